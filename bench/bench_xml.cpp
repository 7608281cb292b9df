// Throughput of the XML document, the JSON reader and the expression
// evaluator at growing input sizes: the bytes per second must stay flat as
// the input grows (linear readers and writers).
#include "core/ExpressionEvaluator.h"
#include "core/XmlDocument.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

namespace
{
// A catalogue-like document of n entries with attributes, escaped text and
// nested options.
wxString Catalogue(int entries)
{
    wxString text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<catalogue>\r\n";
    for (int i = 0; i < entries; ++i)
    {
        text << "\t<entry title=\"Entry " << i << "\" name='e" << i << "' method=\"POST\">\r\n"
             << "\t\t<text>Prices &amp; orders &#8211; caf&#233; " << i << " &gt; see the menu</text>\r\n"
             << "\t\t<option name=\"a\" value=\"1\"/><option name=\"b\" value=\"2\"/>\r\n"
             << "\t</entry>\r\n";
    }
    return text + "</catalogue>\r\n";
}

wxString JsonList(int entries)
{
    wxString text = "{\"items\":[";
    for (int i = 0; i < entries; ++i)
    {
        text
            << (i ? "," : "") << "{\"family\":\"Font " << i
            << "\",\"variants\":[\"regular\",\"italic\",\"700\"],\"files\":{\"regular\":\"https:\\/\\/fonts.example\\/f"
            << i << ".ttf\"},\"version\":\"v" << i << "\",\"popular\":true,\"rank\":" << i << "}";
    }
    return text + "]}";
}

void BM_XmlParse(benchmark::State& state)
{
    const wxString text = Catalogue(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        CXmlDocument doc;
        doc.Parse(text);
        benchmark::DoNotOptimize(doc.m_root.m_children.size());
    }
    state.SetBytesProcessed(int64_t(text.length()) * state.iterations());
}

void BM_XmlToString(benchmark::State& state)
{
    CXmlDocument doc;
    doc.Parse(Catalogue(static_cast<int>(state.range(0))));
    size_t length = 0;
    for (auto _ : state)
        length = doc.ToString().length();
    state.SetBytesProcessed(int64_t(length) * state.iterations());
}

void BM_XmlDecodeAll(benchmark::State& state)
{
    CXmlDocument doc;
    const wxString text = Catalogue(static_cast<int>(state.range(0)));
    doc.Parse(text);
    for (auto _ : state)
    {
        size_t total = 0;
        for (CXmlElement* entry = doc.GetFirstChild(&doc.m_root); entry; entry = doc.GetNextChild(&doc.m_root))
            total += doc.GetChildText(entry, "text").length();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(int64_t(text.length()) * state.iterations());
}

void BM_JsonParse(benchmark::State& state)
{
    const wxString text = JsonList(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        CXmlDocument doc;
        if (doc.ParseJson(text) != 0)
            state.SkipWithError("JSON not read");
    }
    state.SetBytesProcessed(int64_t(text.length()) * state.iterations());
}

void BM_Expression(benchmark::State& state)
{
    wxString text = "1";
    for (int64_t i = 0; i < state.range(0); ++i)
        text << "+(300-20)/2*1.5";
    CExpression expression;
    for (auto _ : state)
        benchmark::DoNotOptimize(expression.Evaluate(text));
    state.SetBytesProcessed(int64_t(text.length()) * state.iterations());
}
} // namespace

BENCHMARK(BM_XmlParse)->Unit(benchmark::kMillisecond)->RangeMultiplier(8)->Range(1000, 64000);
BENCHMARK(BM_XmlToString)->Unit(benchmark::kMillisecond)->RangeMultiplier(8)->Range(1000, 64000);
BENCHMARK(BM_XmlDecodeAll)->Unit(benchmark::kMillisecond)->RangeMultiplier(8)->Range(1000, 64000);
BENCHMARK(BM_JsonParse)->Unit(benchmark::kMillisecond)->RangeMultiplier(8)->Range(1000, 64000);
BENCHMARK(BM_Expression)->Unit(benchmark::kMillisecond)->RangeMultiplier(8)->Range(1000, 64000);
