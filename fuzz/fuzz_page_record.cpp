// Reads arbitrary bytes as a page record, at the data version that the first
// two bytes name: the reader must fail cleanly, never crash, hang or
// allocate what the data does not hold.
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    static CTessaraDoc document;
    if (size < 2)
        return 0;
    const int version = 100 + ((data[0] << 8) | data[1]) % 1300;
    // An empty header text and archive version 1, then the record.
    std::string bytes("\0\0\0\0\0\0\0\1", 8);
    bytes.append(reinterpret_cast<const char*>(data + 2), size - 2);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize archive(in);
    archive.SetFileVersion(version);
    archive.SetDocument(&document);
    CTessaraPageItem item;
    item.m_page.m_document = &document;
    item.m_page.m_pageItem = &item;
    item.m_page.Serialize(archive);
    return 0;
}
