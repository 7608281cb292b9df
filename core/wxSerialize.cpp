#include "core/wxSerialize.h"

#include <wx/log.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace
{
// Strings are read in blocks of this many 16-bit units, so that a damaged
// count never reserves memory ahead of the data.
constexpr size_t StringBlockUnits = 4096;
// Records of unknown availability are read in blocks of this size.
constexpr size_t RecordBlockBytes = 1 << 20;

inline void StoreBE32(wxUint8* p, wxUint32 v)
{
    p[0] = wxUint8(v >> 24);
    p[1] = wxUint8(v >> 16);
    p[2] = wxUint8(v >> 8);
    p[3] = wxUint8(v);
}

inline wxUint32 LoadBE(const wxUint8* p, size_t size)
{
    wxUint64 v = 0;
    for (size_t i = 0; i < size; ++i)
        v = (v << 8) | p[i];
    return wxUint32(v); // a value of size 8 is cut to its low 32 bits
}

// The 80-bit IEEE 754 extended-precision layout: sign and 15-bit exponent
// biased by 16383, then the 64-bit significand with its integer bit explicit.
void DoubleToExtended(double value, wxUint8 out[10])
{
    std::memset(out, 0, 10);
    if (std::isnan(value))
        value = std::numeric_limits<double>::infinity();
    wxUint16 sign = std::signbit(value) ? 0x8000 : 0;
    if (value == 0.0)
        return; // zero, also negative zero, is ten zero bytes
    wxUint16 exponent;
    wxUint64 significand;
    if (std::isinf(value))
    {
        exponent = 0x7FFF;
        significand = 0;
    }
    else
    {
        int e = 0;
        double m = std::frexp(std::fabs(value), &e); // m in [0.5, 1)
        significand = wxUint64(std::ldexp(m, 64));
        exponent = wxUint16(e + 16382);
    }
    wxUint16 head = sign | exponent;
    out[0] = wxUint8(head >> 8);
    out[1] = wxUint8(head);
    for (int i = 0; i < 8; ++i)
        out[2 + i] = wxUint8(significand >> (56 - 8 * i));
}

double ExtendedToDouble(const wxUint8 in[10])
{
    wxUint16 head = wxUint16((in[0] << 8) | in[1]);
    bool negative = (head & 0x8000) != 0;
    int exponent = head & 0x7FFF;
    wxUint64 significand = 0;
    for (int i = 0; i < 8; ++i)
        significand = (significand << 8) | in[2 + i];
    double value;
    if (exponent == 0x7FFF)
        value = std::numeric_limits<double>::infinity();
    else if (exponent == 0 && significand == 0)
        return 0.0;
    else
        value = std::ldexp(double(significand), exponent - 16383 - 63);
    return negative ? -value : value;
}

// Appends the UTF-16 code units of a text as big-endian bytes; characters
// beyond U+FFFF become surrogate pairs. Returns the number of units.
wxUint32 AppendUtf16BE(const wxString& text, std::string& out)
{
    wxUint32 units = 0;
    out.reserve(out.size() + text.length() * 2);
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUint32 cp = wxUint32((*it).GetValue());
        if (cp > 0xFFFF && cp <= 0x10FFFF)
        {
            cp -= 0x10000;
            wxUint16 high = wxUint16(0xD800 + (cp >> 10));
            wxUint16 low = wxUint16(0xDC00 + (cp & 0x3FF));
            out.push_back(char(high >> 8));
            out.push_back(char(high & 0xFF));
            out.push_back(char(low >> 8));
            out.push_back(char(low & 0xFF));
            units += 2;
        }
        else
        {
            wxUint16 unit = wxUint16(cp);
            out.push_back(char(unit >> 8));
            out.push_back(char(unit & 0xFF));
            units += 1;
        }
    }
    return units;
}

bool ValidDateFields(int day, int month, int year, int hour, int minute, int second, int ms)
{
    if (month < 0 || month > 11 || day < 1 || hour > 23 || minute > 59 || second > 59 || ms > 999)
        return false;
    return day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(month), year);
}
} // namespace

wxSerialize::wxSerialize(wxOutputStream& stream, wxUint32 version, const wxString& header)
    : m_writeMode(true), m_headerVersion(version), m_output(&stream)
{
    if (!stream.IsOk())
    {
        LogError(ErrFailed, "Bad output stream");
        return;
    }
    m_opened = true;
    if (CanWrite())
        PutStringBody(header);
    if (CanWrite())
        PutUint32(version);
    if (!IsOk())
        LogError(ErrFailed, "Cannot write version and/or header information to stream");
}

wxSerialize::wxSerialize(wxInputStream& stream, wxUint32 /*version*/, const wxString& header)
    : m_writeMode(false), m_input(&stream)
{
    if (!stream.IsOk())
    {
        LogError(ErrFailed, "Bad input stream");
        return;
    }
    m_opened = true;
    wxString found;
    GetStringBody(found, false);
    if (!IsOk())
    {
        LogError(ErrFailed, "No valid header found in stream but expected header '" + header + "'");
        return;
    }
    wxUint32 version = 0;
    if (CanRead())
        version = GetUint32();
    if (!IsOk())
    {
        LogError(ErrFailed, "No version information found in stream");
        return;
    }
    m_headerVersion = version;
}

wxSerialize::~wxSerialize() = default;

bool wxSerialize::IsOk() const
{
    return m_errorCode == ErrNone && StreamUsable();
}

bool wxSerialize::StreamUsable() const
{
    if (m_writeMode)
        return m_output && m_output->IsOk();
    return m_input && !m_hitEnd && m_input->GetLastError() != wxSTREAM_READ_ERROR;
}

wxString wxSerialize::TypeName(wxUint8 type)
{
    switch (type)
    {
    case TypeUint8:
        return "8bits uint";
    case TypeUint16:
        return "16bits uint";
    case TypeUint32:
        return "32bits uint";
    case TypeUint64:
        return "64bits uint";
    case TypeString:
        return "string";
    case TypeBool:
        return "bool";
    case TypeDouble:
        return "double";
    case TypeRecord:
        return "data record";
    default:
        break;
    }
    if (type >= 0x30 && type <= 0x7F)
        return wxString::Format("%c", char(type));
    return wxString::Format("0x%02X", unsigned(type));
}

void wxSerialize::LogError(int error, const wxString& message, const wxString& expected, const wxString& found)
{
    if (m_errorCode != ErrNone || error == ErrNone)
        return;
    m_opened = false;
    m_errorCode = error;
    wxString text = message;
    if (!expected.empty() || !found.empty())
        text << expected << "' but got type '" << found << "'";
    wxLogError("%s", text);
}

bool wxSerialize::CanWrite()
{
    if (!m_writeMode)
    {
        LogError(ErrFailed, "Cannot write while in read mode!");
        return false;
    }
    return m_opened && m_errorCode == ErrNone && StreamUsable();
}

bool wxSerialize::CanRead()
{
    if (m_writeMode)
    {
        LogError(ErrFailed, "Cannot read while in write mode!");
        return false;
    }
    if (!m_opened)
        return false;
    if (m_hitEnd)
    {
        LogError(ErrEndOfStream, "End of stream error while reading!");
        return false;
    }
    return m_errorCode == ErrNone;
}

// --- raw transfers -----------------------------------------------------------

void wxSerialize::PutBytes(const void* data, size_t size)
{
    if (size)
        m_output->Write(data, size);
}

void wxSerialize::PutUint32(wxUint32 value)
{
    wxUint8 bytes[4];
    StoreBE32(bytes, value);
    PutBytes(bytes, 4);
}

void wxSerialize::PutStringBody(const wxString& value)
{
    std::string body(4, '\0');
    wxUint32 units = AppendUtf16BE(value, body);
    StoreBE32(reinterpret_cast<wxUint8*>(&body[0]), units);
    PutBytes(body.data(), body.size());
}

void wxSerialize::GetBytes(void* data, size_t size)
{
    std::memset(data, 0, size);
    if (!size)
        return;
    m_input->Read(data, size);
    if (m_input->LastRead() < size || m_input->GetLastError() == wxSTREAM_READ_ERROR)
        m_hitEnd = true;
}

wxUint8 wxSerialize::GetUint8()
{
    wxUint8 value = 0;
    GetBytes(&value, 1);
    return value;
}

wxUint32 wxSerialize::GetUint32()
{
    wxUint8 bytes[4];
    GetBytes(bytes, 4);
    return LoadBE(bytes, 4);
}

wxUint64 wxSerialize::GetUint64()
{
    wxUint8 bytes[8];
    GetBytes(bytes, 8);
    wxUint64 value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

bool wxSerialize::GetStringBody(wxString& value, bool reportEnd)
{
    if (!CanRead())
        return false;
    wxUint32 count = GetUint32();
    if (m_hitEnd && reportEnd)
    {
        CanRead(); // reports the end of the stream
        return false;
    }
    if (!Assignable())
        return false;
    std::wstring text;
    wxUint8 block[StringBlockUnits * 2];
    wxUint32 pendingHigh = 0;
    while (count > 0)
    {
        if (!CanRead())
            return false;
        size_t units = std::min<size_t>(count, StringBlockUnits);
        GetBytes(block, units * 2);
        if (m_hitEnd)
        {
            if (reportEnd)
                CanRead(); // reports the end of the stream
            return false;
        }
        for (size_t i = 0; i < units; ++i)
        {
            wxUint32 unit = wxUint32((block[2 * i] << 8) | block[2 * i + 1]);
            if (pendingHigh)
            {
                if (unit >= 0xDC00 && unit <= 0xDFFF)
                {
                    text.push_back(wchar_t(0x10000 + ((pendingHigh - 0xD800) << 10) + (unit - 0xDC00)));
                    pendingHigh = 0;
                    continue;
                }
                text.push_back(wchar_t(pendingHigh));
                pendingHigh = 0;
            }
            if (unit >= 0xD800 && unit <= 0xDBFF)
                pendingHigh = unit;
            else
                text.push_back(wchar_t(unit));
        }
        count -= wxUint32(units);
    }
    if (pendingHigh)
        text.push_back(wchar_t(pendingHigh));
    if (!Assignable())
        return false;
    value = wxString(text);
    return true;
}

bool wxSerialize::GetSizedInts(wxUint32* values, int count)
{
    if (!CanRead())
        return false;
    wxUint8 size = GetUint8();
    if (!Assignable())
        return false;
    if (size != 1 && size != 2 && size != 4 && size != 8)
    {
        LogError(ErrFailed, "Cannot read back 'int' value because it's of unknown size (need 1, 2, 4 or 8)");
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        if (!CanRead())
            return false;
        wxUint8 bytes[8];
        GetBytes(bytes, size);
        values[i] = LoadBE(bytes, size);
    }
    return Assignable();
}

bool wxSerialize::ExpectItem(wxUint8 type)
{
    if (!CanRead())
        return false;
    wxUint8 found = GetUint8();
    if (found == type)
        return true;
    // A reserved boundary byte (< or >) is as wrong as any other type here:
    // a damaged file must never read as a good one.
    LogError(ErrFailed, "Expected chunk item of type '", TypeName(type), TypeName(found));
    return false;
}

// --- writers -------------------------------------------------------------------

wxSerialize& wxSerialize::operator<<(wxUint8 value)
{
    if (CanWrite())
    {
        wxUint8 bytes[2] = {TypeUint8, value};
        PutBytes(bytes, 2);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(wxUint16 value)
{
    if (CanWrite())
    {
        wxUint8 bytes[3] = {TypeUint16, wxUint8(value >> 8), wxUint8(value)};
        PutBytes(bytes, 3);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(wxUint32 value)
{
    if (CanWrite())
    {
        wxUint8 bytes[5] = {TypeUint32};
        StoreBE32(bytes + 1, value);
        PutBytes(bytes, 5);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(wxUint64 value)
{
    if (CanWrite())
    {
        wxUint8 bytes[9] = {TypeUint64};
        StoreBE32(bytes + 1, wxUint32(value >> 32));
        StoreBE32(bytes + 5, wxUint32(value));
        PutBytes(bytes, 9);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(int value)
{
    if (CanWrite())
    {
        wxUint8 bytes[6] = {TypeInt, 4};
        StoreBE32(bytes + 2, wxUint32(value));
        PutBytes(bytes, 6);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxString& value)
{
    if (CanWrite())
    {
        PutItem(TypeString);
        PutStringBody(value);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxArrayString& value)
{
    if (CanWrite())
    {
        PutItem(TypeArrayString);
        PutUint32(wxUint32(value.GetCount()));
        for (const wxString& s : value)
            PutStringBody(s);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxChar* value)
{
    return *this << (value ? wxString(value) : wxString());
}

wxSerialize& wxSerialize::operator<<(bool value)
{
    if (CanWrite())
    {
        wxUint8 bytes[2] = {TypeBool, wxUint8(value ? 1 : 0)};
        PutBytes(bytes, 2);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(double value)
{
    if (CanWrite())
    {
        wxUint8 bytes[11] = {TypeDouble};
        DoubleToExtended(value, bytes + 1);
        PutBytes(bytes, 11);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxDateTime& value)
{
    if (CanWrite())
    {
        // A date-time that is not valid is written as zeros and reads back
        // as not valid.
        wxUint8 bytes[10] = {TypeDateTime};
        if (value.IsValid())
        {
            wxDateTime::Tm tm = value.GetTm(wxDateTime::Local);
            bytes[1] = wxUint8(tm.mday);
            bytes[2] = wxUint8(tm.mon);
            bytes[3] = wxUint8(tm.year >> 8);
            bytes[4] = wxUint8(tm.year);
            bytes[5] = wxUint8(tm.hour);
            bytes[6] = wxUint8(tm.min);
            bytes[7] = wxUint8(tm.sec);
            bytes[8] = wxUint8(tm.msec >> 8);
            bytes[9] = wxUint8(tm.msec);
        }
        PutBytes(bytes, 10);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxSize& value)
{
    if (CanWrite())
    {
        wxUint8 bytes[10] = {TypeIntPair, 4};
        StoreBE32(bytes + 2, wxUint32(value.x));
        StoreBE32(bytes + 6, wxUint32(value.y));
        PutBytes(bytes, 10);
    }
    return *this;
}

wxSerialize& wxSerialize::operator<<(const wxPoint& value)
{
    return *this << wxSize(value.x, value.y);
}

// --- readers -------------------------------------------------------------------

wxSerialize& wxSerialize::operator>>(wxUint8& value)
{
    if (ExpectItem(TypeUint8) && CanRead())
    {
        wxUint8 v = GetUint8();
        if (Assignable())
            value = v;
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxUint16& value)
{
    if (ExpectItem(TypeUint16) && CanRead())
    {
        wxUint8 bytes[2];
        GetBytes(bytes, 2);
        if (Assignable())
            value = wxUint16((bytes[0] << 8) | bytes[1]);
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxUint32& value)
{
    if (ExpectItem(TypeUint32) && CanRead())
    {
        wxUint32 v = GetUint32();
        if (Assignable())
            value = v;
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxUint64& value)
{
    if (ExpectItem(TypeUint64) && CanRead())
    {
        wxUint64 v = GetUint64();
        if (Assignable())
            value = v;
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(int& value)
{
    wxUint32 v;
    if (ExpectItem(TypeInt) && GetSizedInts(&v, 1))
        value = int(v);
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxString& value)
{
    wxString v;
    if (ExpectItem(TypeString) && GetStringBody(v))
        value = v;
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxArrayString& value)
{
    if (!ExpectItem(TypeArrayString) || !CanRead())
        return *this;
    wxUint32 count = GetUint32();
    if (!Assignable())
        return *this;
    wxArrayString list;
    for (wxUint32 i = 0; i < count; ++i)
    {
        wxString s;
        if (!GetStringBody(s))
            return *this;
        list.Add(s);
    }
    if (Assignable())
        value = list;
    return *this;
}

wxSerialize& wxSerialize::operator>>(bool& value)
{
    if (ExpectItem(TypeBool) && CanRead())
    {
        wxUint8 v = GetUint8();
        if (Assignable())
            value = v != 0;
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(double& value)
{
    if (ExpectItem(TypeDouble) && CanRead())
    {
        wxUint8 bytes[10];
        GetBytes(bytes, 10);
        if (Assignable())
            value = ExtendedToDouble(bytes);
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxDateTime& value)
{
    if (ExpectItem(TypeDateTime) && CanRead())
    {
        wxUint8 b[9];
        GetBytes(b, 9);
        if (!Assignable())
            return *this;
        int day = b[0], month = b[1], year = (b[2] << 8) | b[3];
        int hour = b[4], minute = b[5], second = b[6], ms = (b[7] << 8) | b[8];
        if (ValidDateFields(day, month, year, hour, minute, second, ms))
            value = wxDateTime(wxDateTime::wxDateTime_t(day), wxDateTime::Month(month), year,
                               wxDateTime::wxDateTime_t(hour), wxDateTime::wxDateTime_t(minute),
                               wxDateTime::wxDateTime_t(second), wxDateTime::wxDateTime_t(ms));
        else
            value = wxInvalidDateTime;
    }
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxSize& value)
{
    wxUint32 v[2];
    if (ExpectItem(TypeIntPair) && GetSizedInts(v, 2))
        value = wxSize(int(v[0]), int(v[1]));
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxPoint& value)
{
    wxUint32 v[2];
    if (ExpectItem(TypeIntPair) && GetSizedInts(v, 2))
        value = wxPoint(int(v[0]), int(v[1]));
    return *this;
}

// --- direct operations -----------------------------------------------------------

bool wxSerialize::WriteInt(int value)
{
    *this << value;
    return IsOk();
}

bool wxSerialize::WriteString(const wxString& value)
{
    *this << value;
    return IsOk();
}

bool wxSerialize::WriteRecord(const wxMemoryBuffer& buffer)
{
    if (CanWrite())
    {
        PutItem(TypeRecord);
        size_t length = buffer.GetDataLen();
        PutUint32(wxUint32(length));
        PutBytes(buffer.GetData(), length);
    }
    return IsOk();
}

bool wxSerialize::ReadInt(int& value)
{
    wxUint32 v;
    if (!ExpectItem(TypeInt) || !GetSizedInts(&v, 1) || !IsOk())
        return false;
    value = int(v);
    return true;
}

bool wxSerialize::ReadString(wxString& value)
{
    wxString v;
    if (!ExpectItem(TypeString) || !GetStringBody(v) || !IsOk())
        return false;
    value = v;
    return true;
}

bool wxSerialize::ReadRecord(wxMemoryBuffer& buffer)
{
    if (!ExpectItem(TypeRecord) || !CanRead())
        return false;
    const size_t length = GetUint32();
    if (!Assignable())
        return false;
    if (length == 0)
        return true;

    // Never allocate more than the stream can still deliver: when the
    // stream knows its length, a record that claims more fails at once.
    const wxFileOffset total = m_input->GetLength();
    const wxFileOffset at = m_input->TellI();
    if (total != wxInvalidOffset && at != wxInvalidOffset)
    {
        if (wxFileOffset(length) > total - at)
        {
            m_hitEnd = true;
            CanRead(); // reports the end of the stream
            return false;
        }
        if (buffer.GetBufSize() < length)
            buffer.SetBufSize(length + 1024);
        m_input->Read(buffer.GetWriteBuf(length), length);
        const bool complete = m_input->LastRead() == length;
        buffer.UngetWriteBuf(complete ? length : 0);
        if (!complete)
        {
            m_hitEnd = true;
            CanRead();
            return false;
        }
        return IsOk();
    }

    // Unknown length: grow block by block as the bytes arrive.
    wxMemoryBuffer data;
    size_t done = 0;
    while (done < length)
    {
        const size_t block = std::min(RecordBlockBytes, length - done);
        m_input->Read(data.GetAppendBuf(block), block);
        const size_t got = m_input->LastRead();
        data.UngetAppendBuf(got);
        done += got;
        if (got < block)
        {
            m_hitEnd = true;
            CanRead();
            return false;
        }
    }
    buffer = data;
    return IsOk();
}

// --- helpers for stored classes ------------------------------------------------------

bool SerializeColor(wxSerialize& archive, wxColour& colour)
{
    if (archive.IsStoring())
    {
        const bool valid = colour.IsOk();
        archive << valid << wxUint8(valid ? colour.Red() : 0) << wxUint8(valid ? colour.Green() : 0)
                << wxUint8(valid ? colour.Blue() : 0);
    }
    else
    {
        bool valid = false;
        wxUint8 red = 0, green = 0, blue = 0;
        archive >> valid >> red >> green >> blue;
        if (!archive.IsOk())
            return false;
        if (valid)
            colour = wxColour(red, green, blue, wxALPHA_OPAQUE);
        else
            colour = wxNullColour;
    }
    return archive.IsOk();
}

bool SerializeStringArray(wxSerialize& archive, wxArrayString& strings)
{
    if (archive.IsStoring())
    {
        archive << int(strings.GetCount());
        for (const wxString& s : strings)
            archive << s;
    }
    else
    {
        strings.Clear();
        int count = 0;
        archive >> count;
        for (int i = 0; i < count && archive.IsOk(); ++i)
        {
            wxString s;
            archive >> s;
            strings.Add(s);
        }
    }
    return archive.IsOk();
}
