// Reads arbitrary bytes as the common record of a page object, at the data
// version that the first two bytes name: the reader must fail cleanly, never
// crash, hang or allocate what the data does not hold.
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "objects/TessaraObject.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    static CTessaraDoc document;
    if (size < 2)
        return 0;
    const int version = 100 + ((data[0] << 8) | data[1]) % 1300;
    wxMemoryInputStream in(data + 2, size - 2);
    wxSerialize archive(in);
    archive.SetFileVersion(version);
    archive.SetDocument(&document);
    CTessaraObject object;
    object.Serialize(archive);
    return 0;
}
