// CSS parser throughput on a realistic style sheet of about 500 KB (a
// framework-like sheet: comments, comma lists, media queries, web fonts,
// keyframes, vendor prefixes, url() and rgba() values), and how the time
// grows with the size of the sheet.
#include "core/CssParser.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

namespace
{
// One block of about 3 KB; `n` makes its selectors distinct, as the rules of
// a large sheet are.
wxString Block(int n)
{
    wxString b;
    b << "/* ==========================================================\n"
      << "   Component " << n << ": cards, buttons and navigation\n"
      << "   ========================================================== */\n"
      << ".card-" << n << ", .panel-" << n << " > .card-body, .widget-" << n << ":not(.is-hidden) {\n"
      << "  position: relative;\n  display: -webkit-box;\n  display: -ms-flexbox;\n  display: flex;\n"
      << "  -webkit-box-orient: vertical;\n  flex-direction: column;\n  min-width: 0;\n"
      << "  word-wrap: break-word;\n  background-color: #fff;\n  background-clip: border-box;\n"
      << "  border: 1px solid rgba(0, 0, 0, 0.125);\n  border-radius: 0.25rem; /* rounded */\n"
      << "  box-shadow: 0 1px 2px rgba(0,0,0,.05), 0 2px 8px rgba(0,0,0,.08);\n}\n"
      << ".btn-" << n << "{display:inline-block;font-weight:400;color:#212529;text-align:center;"
      << "vertical-align:middle;-webkit-user-select:none;-moz-user-select:none;-ms-user-select:none;"
      << "user-select:none;background:transparent url(\"../img/btn-" << n << ".png\") no-repeat right center;"
      << "border:1px solid transparent;padding:.375rem .75rem;font-size:1rem;line-height:1.5;"
      << "transition:color .15s ease-in-out,background-color .15s ease-in-out,border-color .15s ease-in-out}\n"
      << ".btn-" << n << ":hover,.btn-" << n << ":focus{color:#fff!important;text-decoration:none}\n"
      << "a.nav-link-" << n << "[href^=\"http\"]::after { content: \" \\2197\"; font-family: \"Font Awesome 5 Free\";"
      << " }\n"
      << "@media (min-width: 768px) and (max-width: 991.98px) {\n"
      << "  .card-" << n << " { -ms-flex: 0 0 50%; flex: 0 0 50%; max-width: 50%; }\n"
      << "  .btn-" << n << " { padding: .5rem 1rem; }\n}\n"
      << "@media print { .no-print-" << n << " { display: none !important } }\n"
      << "@-webkit-keyframes pulse-" << n << " { 0% { opacity: 1 } 50% { opacity: .5 } 100% { opacity: 1 } }\n"
      << "@keyframes pulse-" << n << " { from { transform: scale(1) } to { transform: scale(1.05) } }\n"
      << ".icon-" << n << "{width:16px;height:16px;background-image:url(images/ui-icons_444444_256x240.png);"
      << "background-position:-" << (n % 16) * 16 << "px -" << (n % 10) * 16 << "px}\n"
      << ".grid-" << n << " {\n  display: grid;\n  grid-template-columns: repeat(auto-fill, minmax(200px, 1fr));\n"
      << "  gap: calc(1rem + 2px);\n  color: var(--text-color, #333);\n}\n"
      << "@font-face { font-family: 'Family " << n << "'; font-style: normal; font-weight: 400;\n"
      << "  src: local('Family " << n << "'), url(https://fonts.example.com/f" << n << ".woff2) format('woff2'),"
      << " url(fonts/f" << n << ".woff) format('woff'); }\n"
      << ".table-" << n << " th, .table-" << n << " td { padding: .75rem; vertical-align: top;"
      << " border-top: 1px solid #dee2e6; }\n"
      << ".alert-" << n << "{position:relative;padding:.75rem 1.25rem;margin-bottom:1rem;"
      << "border:1px solid transparent;border-radius:.25rem;color:#856404;background-color:#fff3cd;"
      << "border-color:#ffeeba}\n";
    return b;
}

wxString StyleSheet(size_t bytes)
{
    wxString sheet;
    sheet.reserve(bytes + 4096);
    sheet << "@charset \"UTF-8\";\n@import url(\"https://fonts.example.com/css?family=Open+Sans\");\n"
          << ":root{--blue:#007bff;--text-color:#212529;--font-family-sans-serif:-apple-system,"
          << "BlinkMacSystemFont,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,sans-serif}\n";
    for (int n = 0; sheet.length() < bytes; ++n)
        sheet << Block(n);
    return sheet;
}

size_t Utf8Size(const wxString& text)
{
    return text.utf8_str().length();
}

void BM_CssParse(benchmark::State& state)
{
    const wxString sheet = StyleSheet(size_t(state.range(0)));
    for (auto _ : state)
    {
        CCssParser parser;
        parser.Parse(sheet);
        benchmark::DoNotOptimize(parser.GetRuleCount());
    }
    state.SetBytesProcessed(int64_t(Utf8Size(sheet)) * state.iterations());
    state.SetComplexityN(state.range(0));
}

// The page generator's path: recording on, then the sheet written back.
void BM_CssParseAndFormat(benchmark::State& state)
{
    const wxString sheet = StyleSheet(size_t(state.range(0)));
    const int layout = int(state.range(1));
    for (auto _ : state)
    {
        CCssParser parser;
        parser.m_recording = true;
        parser.Parse(sheet);
        benchmark::DoNotOptimize(parser.GetFormattedCss(layout));
    }
    state.SetBytesProcessed(int64_t(Utf8Size(sheet)) * state.iterations());
}

// Look-ups as the importers and theme readers make them.
void BM_CssLookups(benchmark::State& state)
{
    CCssParser parser;
    parser.Parse(StyleSheet(500 * 1024));
    int n = 0;
    for (auto _ : state)
    {
        const wxString selector = wxString::Format(".btn-%d", n++ % 150);
        benchmark::DoNotOptimize(parser.GetColor(selector));
        benchmark::DoNotOptimize(parser.GetBackgroundImage(selector));
        benchmark::DoNotOptimize(parser.GetBorderWidth(selector));
    }
}
} // namespace

BENCHMARK(BM_CssParse)
    ->Unit(benchmark::kMillisecond)
    ->RangeMultiplier(2)
    ->Range(128 * 1024, 2048 * 1024)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_CssParseAndFormat)->Unit(benchmark::kMillisecond)->Args({500 * 1024, 0})->Args({500 * 1024, 2});
BENCHMARK(BM_CssLookups);
