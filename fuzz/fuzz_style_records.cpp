// Reads arbitrary bytes as a named style, a breakpoint or an easy
// breakpoint record of a project of some file version, then writes the
// record again: reading must fail cleanly and never crash, hang or nest
// without bound.
#include "core/records/BreakPoint.h"
#include "core/records/BreakPointEasy.h"
#include "core/records/ResponsiveStyle.h"
#include "core/records/Style.h"
#include "core/wxSerialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    if (size < 1)
        return 0;
    // The first byte picks the record and the file version it is read as.
    static const int versions[] = {100, 120, 290, 399, 400, 580, 680, 700, 880, 980, 1280, 1310};
    const int kind = data[0] % 4;
    const int version = versions[(data[0] / 4) % 12];
    std::vector<uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0, 1};
    bytes.insert(bytes.end(), data + 1, data + size);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize reader(in);
    reader.SetFileVersion(version);

    wxMemoryOutputStream out;
    wxSerialize writer(out);
    switch (kind)
    {
    case 0:
    {
        CStyle style;
        style.Serialize(reader);
        CStyle copy(style);
        copy.Serialize(writer);
        break;
    }
    case 1:
    {
        CResponsiveStyle variant;
        variant.Serialize(reader);
        variant.Serialize(writer);
        break;
    }
    case 2:
    {
        CBreakPoint breakpoint;
        breakpoint.Serialize(reader);
        CBreakPoint copy(breakpoint);
        copy.Serialize(writer);
        break;
    }
    default:
    {
        CBreakPointEasy easy;
        easy.Serialize(reader);
        easy.Serialize(writer);
        break;
    }
    }
    return 0;
}
