// The HTML and CSS of a page of text objects: 200 texts of a few paragraphs
// with emphasis and links, written by either rich-text writer, as the page
// generator asks for them.
//
// The writers measure fonts, so this benchmark starts the GUI toolkit (run
// it under a display, e.g. xvfb-run) and has its own main.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/text/RichTextHtmlWriter.h"
#include "objects/text/WebText.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdio>
#include <memory>

namespace
{
constexpr int TextCount = 200;

wxRichTextPlainText* AddRun(wxRichTextParagraph* paragraph, const wxString& text, wxRichTextAttr style = {})
{
    auto* run = new wxRichTextPlainText(text, paragraph, &style);
    paragraph->AppendChild(run);
    return run;
}

void FillText(CWebText& text, int number)
{
    wxRichTextBuffer& buffer = text.m_Buffer;
    buffer.Clear();
    wxRichTextAttr basic;
    basic.SetFontFaceName(wxS("Arial"));
    basic.SetFontPointSize(10);
    basic.SetFontWeight(wxFONTWEIGHT_NORMAL);
    basic.SetFontStyle(wxFONTSTYLE_NORMAL);
    basic.SetFontUnderlined(false);
    basic.SetTextColour(*wxBLACK);
    basic.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    buffer.SetBasicStyle(basic);
    wxRichTextAttr bold;
    bold.SetFontWeight(wxFONTWEIGHT_BOLD);
    wxRichTextAttr link;
    link.SetURL(wxString::Format(wxS("page%d.html"), number));
    link.SetTextColour(*wxBLUE);
    wxRichTextAttr bigger;
    bigger.SetFontPointSize(14);
    for (int p = 0; p < 3; ++p)
    {
        auto* paragraph = new wxRichTextParagraph(&buffer);
        AddRun(paragraph, wxString::Format(wxS("Paragraph %d of text %d tells a short story "), p, number));
        AddRun(paragraph, wxS("with bold words"), bold);
        AddRun(paragraph, wxS(", a few more words about the site & its \"pages\", "));
        RichTextLinkFields fields;
        fields.target = wxS("_blank");
        fields.rel = wxS("2");
        fields.ApplyTo(*AddRun(paragraph, wxS("a link"), link));
        AddRun(paragraph, wxS(" and a larger ending."), bigger);
        buffer.AppendChild(paragraph);
    }
    buffer.UpdateRanges();
    wxBitmap bitmap(400, 300);
    wxMemoryDC dc(bitmap);
    wxRichTextDrawingContext context(&buffer);
    const wxRect area(0, 0, 400, 300);
    buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH);
}

struct TextPage
{
    explicit TextPage(int compatibility)
    {
        item = new CTessaraPageItem();
        item->m_name = wxS("index");
        item->m_pageId = 1;
        item->m_page.m_document = &document;
        item->m_page.m_pageItem = item;
        document.m_pageItems.push_back(item);
        for (int i = 0; i < TextCount; ++i)
        {
            auto* text = new CWebText(wxRect(10, 10 + 160 * i, 400, 150));
            document.AddObjectToPage(item, text, false);
            text->m_name = wxString::Format(wxS("Text%d"), i + 1);
            text->m_Compatibility = compatibility;
            FillText(*text, i);
            texts.push_back(text);
        }
    }

    CTessaraDoc document;
    CTessaraPageItem* item = nullptr;
    std::vector<CWebText*> texts;
};

void WritePage(benchmark::State& state, int compatibility)
{
    TextPage page(compatibility);
    size_t bytes = 0;
    for (auto _ : state)
    {
        bytes = 0;
        for (CWebText* text : page.texts)
        {
            const wxString html = text->GetHTML(false, false);
            const wxString css = text->GetCSS();
            bytes += html.length() + css.length();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}

void BM_TextPageClassicWriter(benchmark::State& state)
{
    WritePage(state, 2);
}
void BM_TextPageCleanUpWriter(benchmark::State& state)
{
    WritePage(state, 3);
}
} // namespace

BENCHMARK(BM_TextPageClassicWriter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPageCleanUpWriter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Fonts and device contexts need the GUI toolkit.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv))
    {
        fprintf(stderr, "bench_text needs a display: run it under xvfb-run -a.\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
