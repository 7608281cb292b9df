// Reads arbitrary bytes as the look records of an object (the object style
// with its per-state sets, a background, a border) of a project of some file
// version, with stored file paths resolved against a project folder, then
// writes the record again: reading must fail cleanly and never crash or hang.
#include "core/records/BackgroundStyle.h"
#include "core/records/BorderStyle.h"
#include "core/records/TessaraStyle.h"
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
    // The first byte picks the record, the file version and whether a
    // project folder is bound.
    static const int versions[] = {100, 479, 480, 579, 580, 809, 810, 880, 980, 1279, 1280, 1310};
    const int kind = data[0] % 4;
    const int version = versions[(data[0] / 4) % 12];
    const bool project = (data[0] / 48) % 2 == 1;
    std::vector<uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0, 1};
    bytes.insert(bytes.end(), data + 1, data + size);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize reader(in);
    reader.SetFileVersion(version);

    wxMemoryOutputStream out;
    wxSerialize writer(out);
    if (project)
    {
        reader.SetProjectFolder("/tmp/corvela-fuzz-project");
        writer.SetProjectFolder("/tmp/corvela-fuzz-project");
    }
    switch (kind)
    {
    case 0:
    {
        CTessaraStyle style;
        style.Serialize(reader);
        CTessaraStyle copy;
        copy = style;
        copy.ApplyState(data[0] % 5);
        copy.Serialize(writer);
        break;
    }
    case 1:
    {
        CTessaraStyle style;
        style.SerializeStates(reader);
        style.SerializeStates(writer);
        break;
    }
    case 2:
    {
        CBackgroundStyle background;
        background.Serialize(reader);
        background.Serialize(writer);
        break;
    }
    default:
    {
        CBorderStyle border;
        border.Serialize(reader);
        border.Serialize(writer);
        break;
    }
    }
    return 0;
}
