// Runs arbitrary text through the field, list and case helpers and arbitrary
// numbers through the geometry helpers: nothing may crash, hang or invoke
// undefined behaviour, and the field helpers must keep their invariants.
#include "core/Geometry.h"
#include "core/TextHelpers.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <cstring>

namespace
{
template <typename T> T Take(const uint8_t*& data, size_t& size)
{
    T value{};
    if (size >= sizeof(T))
    {
        std::memcpy(&value, data, sizeof(T));
        data += sizeof(T);
        size -= sizeof(T);
    }
    return value;
}

void CheckFields(const wxString& text, int index, const wxString& value)
{
    const int fields = CountChar(text, '|') + 1;
    wxString changed = text;
    SetToken(changed, index, value);
    if (index < 0 || index >= fields)
    {
        if (changed != text)
            std::abort();
        return;
    }
    for (int i = 0; i < fields; ++i)
    {
        if (i == index)
            continue;
        // Fields before the replaced one are unchanged; after it they move
        // by the number of separators in the value.
        const int shift = i < index ? 0 : CountChar(value, '|');
        if (GetToken(changed, i + shift, '|') != GetToken(text, i, '|'))
            std::abort();
    }
    if (value.find('|') == wxString::npos && GetToken(changed, index, '|') != value)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;

    const int index = Take<int8_t>(data, size);
    const int mode = Take<uint8_t>(data, size) % 8;
    const float number = Take<float>(data, size);
    const int decimals = Take<int8_t>(data, size);
    const int ints[6] = {Take<int>(data, size), Take<int>(data, size), Take<int>(data, size),
                         Take<int>(data, size), Take<int>(data, size), Take<int>(data, size)};
    const double angle = Take<double>(data, size);

    const wxString all = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    const size_t cut = all.find('\x01');
    const wxString text = cut == wxString::npos ? all : all.substr(0, cut);
    const wxString value = cut == wxString::npos ? wxString("v") : all.substr(cut + 1);

    // Fields and lists.
    CheckFields(text, index, value);
    wxArrayString list;
    SplitString(text, value.Left(3), list);
    SplitString(text, " ", list);
    AddUniqueWords(text, ", \n", list);
    JoinStrings(list, '|');
    FindCharFrom(text, '|', index);
    wxString trimmed = text;
    TrimLeftChars(trimmed, value.Left(2));
    TrimRightChars(trimmed, value.Left(2));
    GetTextInParentheses(text);
    GetTextInAngleBrackets(text);
    QuoteIfNeeded(text, index & 1);
    ReverseString(text);

    // Case and names.
    wxString cased = text;
    ChangeCase(cased, mode);
    if (cased.length() != text.length())
        std::abort();
    wxString safe = text;
    MakeSafeName(safe);
    MakeJsIdentifier(text);
    MakeCssName(text);
    StripNonAlphanumeric(text);
    HideKitName(text);

    // Numbers.
    FloatToString(number, decimals);
    FormatFixed(angle, decimals);
    FormatGeneral(angle, decimals);

    // Geometry.
    wxRect rect(ints[0], ints[1], ints[2], ints[3]);
    NormalizeRect(rect);
    DeflateRect(rect, ints[4], ints[5], ints[0], ints[1]);
    DeflateRectByMargins(rect, wxRect(ints[2], ints[3], ints[4], ints[5]));
    ScaleRectByPercent(rect, ints[5] % 1000);
    Round(angle);
    RoundToEven(angle);
    NormalizeAngle(ints[0]);
    wxPoint points[3] = {{ints[0], ints[1]}, {ints[2], ints[3]}, {ints[4], ints[5]}};
    RotatePoints(points, 3, wxPoint(ints[5], ints[4]), angle);
    RotateVector(wxPoint(ints[0], ints[1]), ints[2]);
    GetRotatedBoundingSize(ints[3], ints[4], angle);
    IsPointNearSegment(points[0], points[1], points[2]);
    IsPointInPolygon(points, 3, wxPoint(ints[1], ints[2]), wxRect(ints[3], ints[4], ints[5], ints[0]));
    return 0;
}
