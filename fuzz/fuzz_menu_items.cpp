// Reads arbitrary bytes as a menu item tree of a project of any version, with
// and without a bound document: every read must end cleanly, and a tree that
// was read must write and read back the same bytes.
#include "core/records/MenuBarItem.h"
#include "core/wxSerialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace
{
CTessaraDoc* const kDocument = reinterpret_cast<CTessaraDoc*>(0x1000);

void Write(CMenuBarItem& item, wxMemoryOutputStream& out)
{
    wxSerialize ar(out);
    ar.SetDocument(kDocument);
    item.Serialize(ar);
}

void CheckRewrite(CMenuBarItem& item)
{
    wxMemoryOutputStream first;
    Write(item, first);
    wxMemoryInputStream in(first);
    wxSerialize reader(in);
    reader.SetDocument(kDocument);
    CMenuBarItem copy;
    if (!copy.Serialize(reader))
        std::abort();
    wxMemoryOutputStream second;
    Write(copy, second);
    const size_t size = first.GetLength();
    if (second.GetLength() != size)
        std::abort();
    std::vector<char> a(size), b(size);
    first.CopyTo(a.data(), size);
    second.CopyTo(b.data(), size);
    if (size && std::memcmp(a.data(), b.data(), size) != 0)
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
    static const int versions[] = {100, 479, 480, 579, 580, 979, 980, 1310};
    const int version = versions[data[0] % 8];
    const bool bound = (data[1] & 1) != 0;
    wxMemoryInputStream in(data + 2, size - 2);
    wxSerialize ar(in);
    ar.SetFileVersion(version);
    if (bound)
        ar.SetDocument(kDocument);
    CMenuBarItem item;
    if (item.Serialize(ar))
    {
        CMenuBarItem copy(item);
        CheckRewrite(copy);
    }
    return 0;
}
