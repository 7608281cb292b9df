// Reads arbitrary bytes as a card item of a project of any version, with and
// without a bound document: every read must end cleanly without allocating
// what the data does not hold, and an item that was read must write and read
// back the same bytes.
#include "core/wxSerialize.h"
#include "objects/records/CardItem.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
// Never dereferenced: the records only ask whether a document is bound.
CTessaraDoc* const kDocument = reinterpret_cast<CTessaraDoc*>(0x1000);

std::vector<char> Write(CCardItem& item, bool bound)
{
    wxMemoryOutputStream out;
    {
        wxSerialize ar(out);
        if (bound)
            ar.SetDocument(kDocument);
        item.Serialize(ar);
    }
    std::vector<char> bytes(out.GetLength());
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

void CheckRewrite(CCardItem& item, bool bound)
{
    const std::vector<char> first = Write(item, bound);
    wxMemoryInputStream in(first.data(), first.size());
    wxSerialize reader(in);
    if (bound)
        reader.SetDocument(kDocument);
    CCardItem copy;
    if (!copy.Serialize(reader))
        std::abort();
    if (Write(copy, bound) != first)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    if (size < 2)
        return 0;
    // The first two bytes pick the project version and the binding.
    static const int versions[] = {100, 679, 680, 879, 880, 979, 980, 1079, 1080, 1310};
    const int version = versions[data[0] % 10];
    const bool bound = (data[1] & 1) != 0;
    wxMemoryInputStream in(data + 2, size - 2);
    wxSerialize ar(in);
    ar.SetFileVersion(version);
    if (bound)
        ar.SetDocument(kDocument);
    CCardItem item;
    const bool read = item.Serialize(ar);
    // Placing an item with whatever values it read must stay defined.
    const int side = static_cast<int>(data[1]) * 1000003;
    const wxRect area(-side, side, side, static_cast<int>(data[0]) << 20);
    const wxRect placed = item.GetRect(area);
    item.SetRect(area, placed);
    if (read)
    {
        CCardItem copy(item);
        CheckRewrite(copy, bound);
    }
    return 0;
}
