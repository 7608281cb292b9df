// Reads arbitrary bytes as a project archive: every reader must fail cleanly,
// never crash, hang or allocate what the data does not hold.
#include "core/wxSerialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    if (size == 0)
        return 0;
    wxMemoryInputStream in(data, size);
    wxSerialize ar(in);
    // The last byte picks the sequence of readers, as different stored
    // classes would.
    unsigned pick = data[size - 1];
    for (int step = 0; step < 256 && ar.IsOk(); ++step)
    {
        switch ((pick + step * 7) % 14)
        {
        case 0: { wxUint8 v; ar >> v; break; }
        case 1: { wxUint16 v; ar >> v; break; }
        case 2: { wxUint32 v; ar >> v; break; }
        case 3: { wxUint64 v; ar >> v; break; }
        case 4: { int v; ar.ReadInt(v); break; }
        case 5: { wxString v; ar.ReadString(v); break; }
        case 6: { wxArrayString v; ar >> v; break; }
        case 7: { bool v; ar >> v; break; }
        case 8: { double v; ar >> v; break; }
        case 9: { wxDateTime v; ar >> v; break; }
        case 10: { wxSize v; ar >> v; break; }
        case 11: { wxMemoryBuffer v; ar.ReadRecord(v); break; }
        case 12: { wxColour v; SerializeColor(ar, v); break; }
        case 13: { wxArrayString v; SerializeStringArray(ar, v); break; }
        }
    }
    return 0;
}
