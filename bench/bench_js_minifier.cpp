// JavaScript minifier throughput on page-script-like text, and how the time
// grows with the size of the text (it should be linear).
#include "core/JavaScriptMinifier.h"

#include <benchmark/benchmark.h>

namespace
{

wxString Block(int n)
{
    wxString b;
    b << "/* Handler " << n << ": shows and hides the panel */\n"
      << "function toggle" << n << "(id, show) {\n"
      << "    var e = document.getElementById('panel-" << n << "'); // the panel\n"
      << "    if (!e) {\n        return\n    }\n"
      << "    var re = /^ts_[a-z0-9]+\\/(\\d+)$/i, text = \"a \\\"quoted\\\" // text\";\n"
      << "    e.style.display = show ? 'block' : 'none';\n"
      << "    var t = `width: ${e.offsetWidth / 2}px`;\n"
      << "    return re.test(id) && t.length + +show > 0;\n}\n"
      << "$(document).ready(function()\n{\n    $('#ts_button" << n << "').on('click', function(event)\n    {\n"
      << "        toggle" << n << "(this.id, true);\n        event.preventDefault();\n    });\n});\n";
    return b;
}

wxString Script(int blocks)
{
    wxString s;
    for (int i = 0; i < blocks; ++i)
        s << Block(i);
    return s;
}

void BM_MinifyScript(benchmark::State& state)
{
    const wxString script = Script(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(CJavaScriptMinify().Minify(script));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.length()));
    state.SetComplexityN(static_cast<int64_t>(script.length()));
}

BENCHMARK(BM_MinifyScript)->RangeMultiplier(4)->Range(16, 4096)->Complexity(benchmark::oN);

} // namespace
