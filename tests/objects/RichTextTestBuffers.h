// Rich-text buffers built run by run for the writer and text object tests,
// and a check that HTML closes every element it opens.
#pragma once

#include "objects/text/RichTextHtmlWriter.h"

#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/richtext/richtextbuffer.h>

#include <string>
#include <vector>

struct TestRun
{
    wxString text;
    wxRichTextAttr style = wxRichTextAttr();
    RichTextLinkFields link = RichTextLinkFields();
};

inline wxRichTextAttr TestBasicStyle(const wxString& face = wxS("Arial"), int points = 10)
{
    wxRichTextAttr style;
    style.SetFontFaceName(face);
    style.SetFontPointSize(points);
    style.SetFontWeight(wxFONTWEIGHT_NORMAL);
    style.SetFontStyle(wxFONTSTYLE_NORMAL);
    style.SetFontUnderlined(false);
    style.SetTextColour(*wxBLACK);
    style.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    return style;
}

inline void StartTestBuffer(wxRichTextBuffer& buffer, const wxRichTextAttr& basic = TestBasicStyle())
{
    buffer.Clear();
    buffer.SetBasicStyle(basic);
    buffer.SetMargins(0);
}

inline wxRichTextParagraph* AddTestParagraph(wxRichTextBuffer& buffer, const std::vector<TestRun>& runs,
                                             const wxRichTextAttr& paragraphStyle = wxRichTextAttr())
{
    auto* paragraph = new wxRichTextParagraph(&buffer);
    paragraph->SetAttributes(paragraphStyle);
    for (const TestRun& run : runs)
    {
        auto* text = new wxRichTextPlainText(run.text, paragraph, const_cast<wxRichTextAttr*>(&run.style));
        run.link.ApplyTo(*text);
        paragraph->AppendChild(text);
    }
    buffer.AppendChild(paragraph);
    buffer.UpdateRanges();
    return paragraph;
}

inline wxRichTextAttr Bold()
{
    wxRichTextAttr style;
    style.SetFontWeight(wxFONTWEIGHT_BOLD);
    return style;
}

inline wxRichTextAttr Link(const wxString& url)
{
    wxRichTextAttr style;
    style.SetURL(url);
    return style;
}

inline void LayOutTestBuffer(wxRichTextBuffer& buffer, int width = 400)
{
    wxBitmap bitmap(width, 400);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&buffer);
    const wxRect area(0, 0, width, 400);
    buffer.Invalidate(wxRICHTEXT_ALL);
    buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH);
    dc.SelectObject(wxNullBitmap);
}

template <class Writer> std::string WriteWith(Writer& writer, wxRichTextBuffer& buffer)
{
    writer.SetFlags(wxRICHTEXT_HANDLER_NO_HEADER_FOOTER);
    wxMemoryOutputStream out;
    writer.SaveFile(&buffer, out);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Empty when every element that the HTML opens is closed in order, else a
// description of the first mismatch. Void elements (br, img) need no end.
inline std::string UnbalancedTags(const std::string& html)
{
    std::vector<std::string> open;
    size_t at = 0;
    while ((at = html.find('<', at)) != std::string::npos)
    {
        const size_t end = html.find('>', at);
        if (end == std::string::npos)
            return "unterminated tag";
        std::string tag = html.substr(at + 1, end - at - 1);
        at = end + 1;
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing)
            tag.erase(0, 1);
        const std::string name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        if (name == "br" || name == "img")
            continue;
        if (!closing)
        {
            open.push_back(name);
            continue;
        }
        if (open.empty() || open.back() != name)
            return "</" + name + "> while " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">") +
                   " is open";
        open.pop_back();
    }
    return open.empty() ? std::string() : "<" + open.back() + "> left open";
}
