// A text object on a page of a small site, with a rich text built run by run,
// for the tests of the text object's whole-text operations.
#pragma once

#include "document/TessaraPageItem.h"
#include "objects/text/WebText.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/RichTextTestBuffers.h"

#include <gtest/gtest.h>

struct WebTextFixture : public ::testing::Test
{
    WebTextFixture()
    {
        text = site.Place(page, new CWebText(wxRect(10, 10, 300, 100)), wxS("Words"));
        StartTestBuffer(text->m_Buffer, TestBasicStyle(wxS("Arial"), 10));
    }

    // Runs with fonts of their own, as edited text has them.
    static wxRichTextAttr Own(bool bold = false)
    {
        wxRichTextAttr style = TestBasicStyle(wxS("Arial"), 10);
        style.SetFlags(style.GetFlags() & ~wxTEXT_ATTR_ALIGNMENT);
        if (bold)
            style.SetFontWeight(wxFONTWEIGHT_BOLD);
        return style;
    }

    // A run of a named style, larger than the text around it.
    static wxRichTextAttr StyledAs(const wxString& name)
    {
        wxRichTextAttr style = Own();
        style.SetCharacterStyleName(name);
        style.SetFontPointSize(24);
        return style;
    }

    wxRichTextObject* Child(int paragraphIndex, int runIndex)
    {
        auto* paragraph =
            wxDynamicCast(text->m_Buffer.GetChildren().Item(paragraphIndex)->GetData(), wxRichTextParagraph);
        return paragraph->GetChildren().Item(runIndex)->GetData();
    }

    // The run's effective attributes: its paragraph's under its own.
    wxRichTextAttr Run(int paragraphIndex, int runIndex)
    {
        auto* paragraph =
            wxDynamicCast(text->m_Buffer.GetChildren().Item(paragraphIndex)->GetData(), wxRichTextParagraph);
        return paragraph->GetCombinedAttributes(Child(paragraphIndex, runIndex)->GetAttributes());
    }

    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CWebText* text = nullptr;
};
