// Archive throughput: writing and reading back about 100 MB of mixed items,
// as a large project or a long undo history produces them.
#include "core/wxSerialize.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/mstream.h>

namespace
{
constexpr int Rounds = 400000; // about 100 MB of items

void WriteMixed(wxSerialize& ar, const wxString& text, const wxArrayString& list, const wxMemoryBuffer& record)
{
    for (int i = 0; i < Rounds; ++i)
    {
        ar << i << text << true << 12.5 << wxUint8(i) << wxSize(i, i + 1) << list;
        wxColour c(i & 0xFF, 10, 20);
        SerializeColor(ar, c);
        ar.WriteRecord(record);
    }
}

struct Fixture
{
    wxString text = wxString::FromUTF8("<p class=\"ts_text\">Corvela – typed archive text with ümlauts</p>");
    wxArrayString list;
    wxMemoryBuffer record;
    Fixture()
    {
        list.Add("Home");
        list.Add("About us");
        list.Add("Contact");
        record.AppendData(std::string(64, 'x').data(), 64);
    }
};

void BM_ArchiveWrite(benchmark::State& state)
{
    Fixture f;
    size_t bytes = 0;
    for (auto _ : state)
    {
        wxMemoryOutputStream out;
        wxSerialize ar(out);
        WriteMixed(ar, f.text, f.list, f.record);
        bytes = out.GetLength();
    }
    state.SetBytesProcessed(int64_t(bytes) * state.iterations());
}

void BM_ArchiveRead(benchmark::State& state)
{
    Fixture f;
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        WriteMixed(ar, f.text, f.list, f.record);
    }
    const size_t size = out.GetLength();
    std::vector<char> data(size);
    out.CopyTo(data.data(), size);
    for (auto _ : state)
    {
        wxMemoryInputStream in(data.data(), size);
        wxSerialize ar(in);
        int i = 0;
        wxString s;
        bool b = false;
        double d = 0;
        wxUint8 u = 0;
        wxSize sz;
        wxArrayString l;
        wxColour c;
        wxMemoryBuffer r;
        for (int n = 0; n < Rounds; ++n)
        {
            ar >> i >> s >> b >> d >> u >> sz >> l;
            SerializeColor(ar, c);
            ar.ReadRecord(r);
        }
        if (!ar.IsOk())
            state.SkipWithError("archive failed");
    }
    state.SetBytesProcessed(int64_t(size) * state.iterations());
}
} // namespace

BENCHMARK(BM_ArchiveWrite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ArchiveRead)->Unit(benchmark::kMillisecond)->Iterations(3);
