// HTML tokenizer and writers: parsing a generated page of about 1 MB and
// writing it back, as the page generator does for every published page, plus
// pages of 4 and 16 MB to show that the cost grows linearly with the size,
// and inputs built to defeat a naive tree builder (deep nesting, end tags
// that match nothing).
#include "core/HtmlParser.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <memory>

namespace
{
// One positioned object of a generated page, as the page generator writes
// them: a wrapper div with inline geometry and its content.
wxString ObjectBlock(int i)
{
    const wxString n = wxString::Format("%d", i);
    wxString block;
    block << "<div id=\"wb_Text" << n << "\" style=\"position:absolute;left:" << (i * 7) % 900 << "px;top:" << i * 23
          << "px;width:250px;height:96px;z-index:" << i << ";\">\n"
          << "<span style=\"color:#000000;font-family:Arial;font-size:13px;\">Lorem ipsum dolor sit amet, "
          << "consectetur adipiscing elit &amp; sed do eiusmod tempor.<br>Ut enim ad minim veniam, quis nostrud "
          << "<a href=\"./page" << n << ".php?id=" << n << "&amp;lang=en\" class=\"style1\">exercitation</a> "
          << "<strong>ullamco</strong> laboris.</span></div>\n";
    switch (i % 6)
    {
    case 0:
        block << "<div id=\"wb_Image" << n << "\" style=\"position:absolute;left:10px;top:" << i * 23
              << "px;width:320px;height:200px;\">\n<img src=\"images/photo" << n << ".jpg\" id=\"Image" << n
              << "\" alt=\"Photo " << n << "\" width=320 height=200 loading=\"lazy\"></div>\n";
        break;
    case 1:
        block << "<table style=\"width:100%\" id=\"Table" << n << "\">\n<tr>\n<td class=\"cell1\"><p>Name</p></td>\n"
              << "<td class=\"cell2\"><p>Value " << n << "</p></td>\n</tr>\n<tr>\n<td class=\"cell1\"><p>Price</p>"
              << "</td>\n<td class=\"cell2\"><p>&euro; " << n << ",00</p></td>\n</tr>\n</table>\n";
        break;
    case 2:
        block << "<form name=\"Form" << n << "\" method=\"post\" action=\"<?php echo $action; ?>\" id=\"Form" << n
              << "\">\n<input type=\"text\" id=\"Editbox" << n << "\" name=\"email\" value=\"\" required "
              << "placeholder=\"E-mail\">\n<input type=\"submit\" id=\"Button" << n << "\" value=\"Send\">\n"
              << "</form>\n";
        break;
    case 3:
        block << "<script>\n$(document).ready(function()\n{\n   $(\"#wb_Text" << n
              << "\").on('click', function() { if (a < b) { $(this).html('<b>' + t + '</b>'); } });\n});\n"
              << "</script>\n";
        break;
    case 4:
        block << "<!-- object " << n << " -->\n<?php if ($loggedIn) { echo '<p>Welcome back</p>'; } ?>\n";
        break;
    default:
        block << "<ul id=\"Menu" << n << "\">\n<li><a href=\"index.html\">Home</a></li>\n"
              << "<li><a href=\"about.html\">About us</a></li>\n<li><a href=\"contact.html\">Contact</a></li>\n"
              << "</ul>\n";
        break;
    }
    return block;
}

wxString GeneratedPage(size_t size)
{
    wxString page = "<!doctype html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>Home</title>\n"
                    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\n"
                    "<link href=\"font-awesome.min.css\" rel=\"stylesheet\">\n<link href=\"index.css\" "
                    "rel=\"stylesheet\">\n<script src=\"jquery-3.7.1.min.js\"></script>\n<style>\n"
                    "/* Don't edit: generated */\nbody { margin: 0; font-family: \"Open Sans\"; }\n"
                    "a.style1:hover { color: #FF0000; }\n</style>\n</head>\n<body>\n"
                    "<div id=\"container\">\n";
    page.reserve(size + 4096);
    for (int i = 0; page.length() < size; ++i)
        page += ObjectBlock(i);
    page += "</div>\n</body>\n</html>\n";
    return page;
}

void SetBytes(benchmark::State& state, size_t characters)
{
    state.SetBytesProcessed(int64_t(characters) * state.iterations());
}

void BM_HtmlParse(benchmark::State& state)
{
    const wxString page = GeneratedPage(size_t(state.range(0)));
    for (auto _ : state)
    {
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(page));
        benchmark::DoNotOptimize(document.get());
    }
    SetBytes(state, page.length());
}

// Parsing and writing back, indented (level 0), compact (-999) or plain.
void BM_HtmlParseAndWrite(benchmark::State& state)
{
    const wxString page = GeneratedPage(size_t(state.range(0)));
    const int mode = int(state.range(1));
    size_t written = 0;
    for (auto _ : state)
    {
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(page));
        wxString out;
        if (mode == 2)
            document->GetNodes().WriteHtml(out);
        else
        {
            int level = mode == 0 ? 0 : -999;
            document->GetNodes().WriteFormatted(out, level);
        }
        written = out.length();
        benchmark::DoNotOptimize(out);
    }
    SetBytes(state, page.length());
    state.counters["written_chars"] = double(written);
}

void BM_HtmlDeepNesting(benchmark::State& state)
{
    wxString page;
    const int depth = int(state.range(0));
    for (int i = 0; i < depth; ++i)
        page += "<div>";
    page += "x";
    for (int i = 0; i < depth; ++i)
        page += "</div>";
    for (auto _ : state)
    {
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(page));
        wxString out;
        int level = 0;
        document->GetNodes().WriteFormatted(out, level);
        benchmark::DoNotOptimize(out);
    }
    SetBytes(state, page.length());
}

void BM_HtmlUnmatchedEndTags(benchmark::State& state)
{
    wxString page;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i)
        page += "<p>text";
    for (int i = 0; i < count; ++i)
        page += "</div></td>";
    for (auto _ : state)
    {
        CHtmlParser parser;
        std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(page));
        benchmark::DoNotOptimize(document.get());
    }
    SetBytes(state, page.length());
}
} // namespace

constexpr int64_t MB = 1 << 20;

BENCHMARK(BM_HtmlParse)->Arg(MB)->Arg(4 * MB)->Arg(16 * MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlParseAndWrite)
    ->ArgNames({"size", "mode"})
    ->Args({MB, 0})
    ->Args({MB, 1})
    ->Args({MB, 2})
    ->Args({4 * MB, 0})
    ->Args({16 * MB, 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlDeepNesting)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlUnmatchedEndTags)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
