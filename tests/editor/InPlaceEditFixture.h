// A canvas with its view on a real frame, showing one page of a small site,
// for the tests of in-place text editing.
#pragma once

#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "objects/text/WebText.h"
#include "tests/editor/ControlTestFrame.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScopedHome.h"

#include <memory>

class InPlaceEditFixture : public ControlTestFrame
{
protected:
    void SetUp() override
    {
        ControlTestFrame::SetUp();
        // As the application does at start-up.
        CHtmlRichTextCtrl::Install();
        page = site.AddItem(wxS("index"));
        page->m_page.m_width = 1000;
        page->m_page.m_height = 2000;
        canvas = new CTessaraCanvas(nullptr, frame, wxPoint(0, 0), wxSize(560, 440), 0);
        canvas->SetScrollRate(10, 10);
        CTessaraView::SetCanvasProvider([this] { return canvas; });
        view = std::make_unique<CTessaraView>();
        view->OnCreate(&site.document, 0);
        view->SetPageItem(page);
        view->SetZoom(100);
        frame->SendSizeEvent();
        Idle();
    }

    void TearDown() override
    {
        if (CHtmlRichTextCtrl* editor = CHtmlRichTextCtrl::GetActive())
            editor->Destroy();
        Idle();
        view.reset();
        CTessaraView::SetCanvasProvider({});
        ControlTestFrame::TearDown();
    }

    // A text object on the page with the plain text, in Arial 10.
    CWebText* AddText(const wxRect& rect, const wxString& content = wxS("Hello"))
    {
        CWebText* text = site.Place(page, new CWebText(rect), wxString::Format(wxS("Text%d"), ++texts));
        text->SetPlainText(content, wxS("Arial"), 10, *wxBLACK);
        return text;
    }

    // Opens the editor over the text as a double-click of the selection
    // tool does.
    CHtmlRichTextCtrl* Edit(CWebText* text)
    {
        text->OnDoubleClick(view.get());
        return canvas->GetTextEditor();
    }

    ScopedHome home;
    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CTessaraCanvas* canvas = nullptr;
    std::unique_ptr<CTessaraView> view;
    int texts = 0;
};
