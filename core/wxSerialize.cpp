#include "core/wxSerialize.h"

#include <wx/log.h>
#include <wx/mstream.h>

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

inline wxUint32 LoadBE32(const wxUint8* p)
{
    return (wxUint32(p[0]) << 24) | (wxUint32(p[1]) << 16) | (wxUint32(p[2]) << 8) | wxUint32(p[3]);
}

// Writes the UTF-16 code units of length characters as big-endian bytes
// (four bytes per character at most); characters beyond U+FFFF become
// surrogate pairs. Returns the number of units.
wxUint32 EncodeUtf16BE(const wchar_t* text, size_t length, wxUint8* out)
{
    wxUint8* const start = out;
    for (size_t i = 0; i < length; ++i)
    {
        wxUint32 cp = wxUint32(text[i]);
        if (cp > 0xFFFF && cp <= 0x10FFFF)
        {
            cp -= 0x10000;
            const wxUint16 high = wxUint16(0xD800 + (cp >> 10));
            const wxUint16 low = wxUint16(0xDC00 + (cp & 0x3FF));
            out[0] = wxUint8(high >> 8);
            out[1] = wxUint8(high);
            out[2] = wxUint8(low >> 8);
            out[3] = wxUint8(low);
            out += 4;
        }
        else
        {
            out[0] = wxUint8(cp >> 8);
            out[1] = wxUint8(cp);
            out += 2;
        }
    }
    return wxUint32((out - start) / 2);
}

bool ValidDateFields(int day, int month, int year, int hour, int minute, int second, int ms)
{
    if (month < 0 || month > 11 || day < 1 || hour > 23 || minute > 59 || second > 59 || ms > 999)
        return false;
    return day <= wxDateTime::GetNumberOfDays(wxDateTime::Month(month), year);
}
} // namespace

wxSerialize::wxSerialize(wxOutputStream& stream, wxUint32 version, const wxString& header)
    : m_writeMode(true), m_headerVersion(version), m_output(&stream), m_outputBlock(new wxUint8[OutputBlockBytes])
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
    if (auto* memory = dynamic_cast<wxMemoryInputStream*>(&stream))
        m_memory = memory->GetInputStreamBuffer();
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

wxSerialize::~wxSerialize()
{
    Flush();
}

void wxSerialize::Flush()
{
    if (m_outputUsed == 0)
        return;
    const size_t used = m_outputUsed;
    m_outputUsed = 0;
    if (m_output->IsOk())
        m_output->Write(m_outputBlock.get(), used);
}

wxOutputStream* wxSerialize::GetOutputStream() const
{
    const_cast<wxSerialize*>(this)->Flush();
    return m_output;
}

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
    Flush(); // the items written before the failure reach the stream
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

void wxSerialize::PutLargeBytes(const void* data, size_t size)
{
    Flush();
    if (size < OutputBlockBytes)
    {
        std::memcpy(m_outputBlock.get(), data, size);
        m_outputUsed = size;
    }
    else if (m_output->IsOk())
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
    const size_t length = value.length();
    const wchar_t* text = value.wc_str();
    const size_t most = 4 + 4 * length;
    if (most > OutputBlockBytes - m_outputUsed)
        Flush();
    if (most <= OutputBlockBytes)
    {
        wxUint8* at = m_outputBlock.get() + m_outputUsed;
        const wxUint32 units = EncodeUtf16BE(text, length, at + 4);
        StoreBE32(at, units);
        m_outputUsed += 4 + 2 * size_t(units);
        return;
    }
    std::vector<wxUint8> body(most);
    const wxUint32 units = EncodeUtf16BE(text, length, body.data() + 4);
    StoreBE32(body.data(), units);
    PutLargeBytes(body.data(), 4 + 2 * size_t(units));
}

void wxSerialize::GetBytes(void* data, size_t size)
{
    if (m_memory)
    {
        if (m_input->GetLastError() == wxSTREAM_READ_ERROR)
        {
            std::memset(data, 0, size);
            m_hitEnd = true;
            return;
        }
        const size_t count = std::min(size, MemoryLeft());
        if (count)
            std::memcpy(data, MemoryPosition(), count);
        SkipMemory(count);
        if (count < size)
        {
            std::memset(static_cast<wxUint8*>(data) + count, 0, size - count);
            m_hitEnd = true;
            m_input->Reset(wxSTREAM_EOF);
        }
        return;
    }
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

void wxSerialize::DecodeText(const wxUint8* units, size_t count, wxString& value)
{
    if (m_text.size() < count)
        m_text.resize(count);
    wchar_t* out = m_text.data();
    size_t length = 0;
    for (size_t i = 0; i < count; ++i)
    {
        wxUint32 unit = (wxUint32(units[2 * i]) << 8) | units[2 * i + 1];
        // A high surrogate pairs with a low one that follows; unpaired
        // halves are kept as they are.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < count)
        {
            const wxUint32 next = (wxUint32(units[2 * i + 2]) << 8) | units[2 * i + 3];
            if (next >= 0xDC00 && next <= 0xDFFF)
            {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00);
                ++i;
            }
        }
        out[length++] = wchar_t(unit);
    }
    value.assign(out, length);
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
    if (m_memory)
    {
        // The whole body is there or the stream ends inside it.
        if (MemoryLeft() / 2 < count)
        {
            SkipMemory(MemoryLeft());
            m_hitEnd = true;
            m_input->Reset(wxSTREAM_EOF);
            if (reportEnd)
                CanRead(); // reports the end of the stream
            return false;
        }
        DecodeText(MemoryPosition(), count, value);
        SkipMemory(size_t(count) * 2);
        return true;
    }
    // Read block by block, so that a damaged count never reserves memory
    // ahead of the data.
    std::vector<wxUint8> bytes;
    wxUint8 block[StringBlockUnits * 2];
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
        bytes.insert(bytes.end(), block, block + units * 2);
        count -= wxUint32(units);
    }
    if (!Assignable())
        return false;
    DecodeText(bytes.data(), bytes.size() / 2, value);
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

bool wxSerialize::FastInt(int& value)
{
    const wxUint8* p = PeekMemory(6);
    if (!p || p[0] != TypeInt || p[1] != 4)
        return false;
    value = int(LoadBE32(p + 2));
    SkipMemory(6);
    return true;
}

bool wxSerialize::FastString(wxString& value)
{
    const wxUint8* p = PeekMemory(5);
    if (!p || p[0] != TypeString)
        return false;
    const size_t count = LoadBE32(p + 1);
    if ((MemoryLeft() - 5) / 2 < count)
        return false;
    DecodeText(p + 5, count, value);
    SkipMemory(5 + 2 * count);
    return true;
}

bool wxSerialize::ExpectItem(wxUint8 type)
{
    if (const wxUint8* p = PeekMemory(1); p && *p == type)
    {
        SkipMemory(1);
        return true;
    }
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
    if (const wxUint8* p = PeekMemory(2); p && p[0] == TypeUint8)
    {
        value = p[1];
        SkipMemory(2);
        return *this;
    }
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
    if (FastInt(value))
        return *this;
    wxUint32 v;
    if (ExpectItem(TypeInt) && GetSizedInts(&v, 1))
        value = int(v);
    return *this;
}

wxSerialize& wxSerialize::operator>>(wxString& value)
{
    if (FastString(value))
        return *this;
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
    if (const wxUint8* p = PeekMemory(2); p && p[0] == TypeBool)
    {
        value = p[1] != 0;
        SkipMemory(2);
        return *this;
    }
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
    if (const wxUint8* p = PeekMemory(11); p && p[0] == TypeDouble)
    {
        value = ExtendedToDouble(p + 1);
        SkipMemory(11);
        return *this;
    }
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
    if (FastInt(value))
        return true;
    wxUint32 v;
    if (!ExpectItem(TypeInt) || !GetSizedInts(&v, 1) || !IsOk())
        return false;
    value = int(v);
    return true;
}

bool wxSerialize::ReadString(wxString& value)
{
    if (FastString(value))
        return true;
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

    if (m_memory)
    {
        if (length > MemoryLeft())
        {
            m_hitEnd = true;
            CanRead(); // reports the end of the stream
            return false;
        }
        if (buffer.GetBufSize() < length)
            buffer.SetBufSize(length + 1024);
        std::memcpy(buffer.GetWriteBuf(length), MemoryPosition(), length);
        buffer.UngetWriteBuf(length);
        SkipMemory(length);
        return IsOk();
    }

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
