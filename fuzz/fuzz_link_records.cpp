// Reads arbitrary bytes as the event, condition, popup-window, hyperlink-style
// and headline records of a project of any version: every read must end
// cleanly, and a record that was read must write and read back the same.
#include "core/records/Condition.h"
#include "core/records/EventEx.h"
#include "core/records/HeadLine.h"
#include "core/records/HyperLinkStyle.h"
#include "core/records/PopupWindowInfo.h"
#include "core/wxSerialize.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
// Writes the record and reads it into a fresh one at the current version;
// the second writing must give the same bytes.
template <typename Record> void CheckRewrite(Record& record)
{
    wxMemoryOutputStream first;
    {
        wxSerialize ar(first);
        record.Serialize(ar);
    }
    wxMemoryInputStream in(first);
    wxSerialize reader(in);
    Record copy;
    if (!copy.Serialize(reader))
        std::abort();
    wxMemoryOutputStream second;
    {
        wxSerialize ar(second);
        copy.Serialize(ar);
    }
    const size_t size = first.GetLength();
    if (second.GetLength() != size)
        std::abort();
    const char* a = static_cast<const char*>(first.GetOutputStreamBuffer()->GetBufferStart());
    const char* b = static_cast<const char*>(second.GetOutputStreamBuffer()->GetBufferStart());
    if (std::memcmp(a, b, size) != 0)
        std::abort();
}

template <typename Record> bool ReadOne(wxSerialize& ar)
{
    Record record;
    const bool ok = record.Serialize(ar);
    if (ok)
        CheckRewrite(record);
    return ok;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Dates are stored as local time; a zone without daylight saving keeps
    // every stored time a time that exists exactly once.
    static const bool utc = (setenv("TZ", "UTC", 1), tzset(), true);
    (void)utc;
    static wxInitializer init;
    static wxLogNull quiet;
    if (size < 3)
        return 0;
    // The first two bytes give the project version, the third the order of
    // the records; the rest is the archive.
    const int version = (data[0] << 8) | data[1];
    const unsigned pick = data[2];
    wxMemoryInputStream in(data + 3, size - 3);
    wxSerialize ar(in);
    ar.SetFileVersion(version);
    for (int step = 0; step < 64 && ar.IsOk(); ++step)
    {
        switch ((pick + step) % 5)
        {
        case 0:
            ReadOne<CEventEx>(ar);
            break;
        case 1:
            ReadOne<CCondition>(ar);
            break;
        case 2:
            ReadOne<CPopupWindowInfo>(ar);
            break;
        case 3:
            ReadOne<CHyperLinkStyle>(ar);
            break;
        case 4:
            ReadOne<CHeadLine>(ar);
            break;
        }
    }
    return 0;
}
