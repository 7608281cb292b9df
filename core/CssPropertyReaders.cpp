// The typed readers of CCssParser: one property of one selector turned into a
// colour, a border setting, a part of a background, a shadow value or a
// length in pixels. They read single stored values; there is no cascade.
#include "core/CssParser.h"
#include "core/CssWriters.h"
#include "core/NumericHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"

#include <climits>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace
{
bool IsCSpace(wxChar c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(wxChar c)
{
    return c >= '0' && c <= '9';
}

// The integer at the start of the text, read as the C library's atoi reads
// it (leading whitespace, an optional sign, digits); 0 when there is none.
// Values beyond the int range are clamped.
int LeadingInt(const wxString& text)
{
    const size_t length = text.length();
    size_t i = 0;
    while (i < length && IsCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < length && IsDigit(text[i]); ++i)
    {
        value = value * 10 + (text[i] - '0');
        if (value > 1LL + INT_MAX)
            value = 1LL + INT_MAX;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return int(value);
}

// The decimal number at the start of the text (leading whitespace, sign,
// digits, a point and decimals, an exponent), always with a point as the
// decimal separator whatever the locale; 0 when there is none.
double LeadingDouble(const wxString& text)
{
    const size_t length = text.length();
    size_t i = 0;
    while (i < length && IsCSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < length && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    for (; i < length && IsDigit(text[i]); ++i)
        ++digits;
    if (i < length && text[i] == '.')
    {
        ++i;
        for (; i < length && IsDigit(text[i]); ++i)
            ++digits;
    }
    if (digits == 0)
        return 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t j = i + 1;
        if (j < length && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < length && IsDigit(text[j]))
        {
            while (j < length && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    // The prefix holds ASCII digits, sign, point and exponent only; it is
    // converted under the "C" rules, so that a locale with a decimal comma
    // does not cut it short. Overflow gives plus or minus infinity.
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string number = text.Mid(start, i - start).ToStdString();
    return strtod_l(number.c_str(), nullptr, classic);
}

int Clamp255(int value)
{
    return value > 255 ? 255 : value;
}

// "px", "pt" and "em" removed, then the integer at the start.
int IntegerWithoutUnit(wxString text)
{
    text.Replace("px", "");
    text.Replace("pt", "");
    text.Replace("em", "");
    return LeadingInt(text);
}

wxString Word(const wxString& value, int n)
{
    return GetToken(value, n, ' ');
}
} // namespace

wxColour CCssParser::ParseColor(const wxString& text, int& alpha)
{
    const wxColour black(0, 0, 0);
    alpha = 255;
    if (text.empty())
        return black;

    wxString colour = text.Lower();
    wxString rest;
    if (colour.StartsWith("rgb(", &rest))
    {
        wxArrayString parts;
        if (SplitAndTrim(rest, ',', parts) >= 3)
        {
            const int red = Clamp255(LeadingInt(parts[0]));
            const int green = Clamp255(LeadingInt(parts[1]));
            const int blue = Clamp255(LeadingInt(parts[2]));
            // A negative part is no colour component: black, as for any
            // text that does not form "#rrggbb".
            if (red < 0 || green < 0 || blue < 0)
                return black;
            colour.Printf("#%02x%02x%02x", red, green, blue);
        }
    }
    else if (colour.StartsWith("rgba(", &rest))
    {
        wxArrayString parts;
        if (SplitAndTrim(rest, ',', parts) >= 4)
        {
            // Negative components count as 0; the alpha stays within 0..255.
            const double opacity = LeadingDouble(parts[3]) * 255;
            alpha = opacity <= 0 ? 0 : opacity >= 255 ? 255 : int(opacity);
            auto component = [](const wxString& part) { return std::max(0, Clamp255(LeadingInt(part))); };
            return wxColour(component(parts[0]), component(parts[1]), component(parts[2]));
        }
    }

    if (colour.length() == 4)
    {
        const wxString digits = colour;
        colour = "#";
        for (size_t i = 1; i < 4; ++i)
            colour << digits[i] << digits[i];
    }
    if (colour.length() == 7)
    {
        wxColour result;
        if (!result.Set(colour))
            return wxNullColour;
        return result;
    }
    return black;
}

int CCssParser::ParseLength(const wxString& text) const
{
    if (text.Contains("px"))
        return LeadingInt(text);
    if (text.Contains("em"))
        return ScaleAndRound(LeadingDouble(text), m_emBase);
    if (text.Contains("pt"))
        return LeadingInt(PointsToPixelString(LeadingInt(text)));
    return 0;
}

wxString CCssParser::GetPlainValue(const wxString& selector, const wxString& property) const
{
    // "!important" is a flag of the declaration, not part of the value.
    wxString value = GetValue(selector, property);
    static const wxString Important = " !important";
    if (value.length() >= Important.length() && value.Right(Important.length()).IsSameAs(Important, false))
        value.Truncate(value.length() - Important.length());
    return value;
}

wxColour CCssParser::GetColor(const wxString& selector) const
{
    int alpha = 255;
    return ParseColor(GetPlainValue(selector, "color"), alpha);
}

wxColour CCssParser::GetBackgroundColor(const wxString& selector) const
{
    int alpha = 255;
    return ParseColor(GetPlainValue(selector, "background-color"), alpha);
}

wxColour CCssParser::GetBorderColor(const wxString& selector) const
{
    wxString value = GetPlainValue(selector, "border-color");
    if (value.empty())
    {
        const wxString border = GetPlainValue(selector, "border");
        if (border.empty())
            return wxNullColour;
        value = Word(border, 2);
    }
    int alpha = 255;
    return ParseColor(value, alpha);
}

int CCssParser::GetBorderWidth(const wxString& selector) const
{
    wxString value = GetPlainValue(selector, "border-width");
    if (value.empty())
        value = Word(GetPlainValue(selector, "border"), 0);
    return IntegerWithoutUnit(value);
}

int CCssParser::GetBorderStyle(const wxString& selector) const
{
    wxString value = GetPlainValue(selector, "border-style");
    if (value.empty())
        value = Word(GetPlainValue(selector, "border"), 1);
    for (int style = 0; style <= 8; ++style)
    {
        if (value.IsSameAs(GetBorderStyleName(style), false))
            return style;
    }
    return 3;
}

wxString CCssParser::GetBackgroundImage(const wxString& selector) const
{
    wxString path = GetPlainValue(selector, "background-image");
    if (path.empty())
        return path;
    path.Replace("url(", m_folder);
    // Apostrophes go, except one before an "n" (as in "rock'n roll").
    path.Replace("'n", "*n");
    path.Replace("'", "");
    path.Replace("*n", "'n");
    path.Replace("\"", "");
    size_t end = path.length();
    while (end > 0 && (path[end - 1] == ' ' || path[end - 1] == ')'))
        --end;
    path.Truncate(end);
    path.Replace("\\", "/");
    path.Replace("//", "/");
    return path;
}

wxString CCssParser::GetBackgroundPosition(const wxString& selector, bool horizontal) const
{
    const wxString value = GetPlainValue(selector, "background-position");
    if (value.Freq(' ') == 1)
        return Word(value, horizontal ? 0 : 1);
    return value;
}

int CCssParser::GetBackgroundPositionX(const wxString& selector) const
{
    const wxString word = GetBackgroundPosition(selector, true);
    return word == "center" ? 1 : word == "right" ? 2 : 0;
}

int CCssParser::GetBackgroundPositionY(const wxString& selector) const
{
    const wxString word = GetBackgroundPosition(selector, false);
    return word == "center" ? 1 : word == "bottom" ? 2 : 0;
}

int CCssParser::GetBackgroundRepeat(const wxString& selector) const
{
    const wxString value = GetPlainValue(selector, "background-repeat");
    if (value == "repeat-x")
        return 1;
    if (value == "repeat-y")
        return 2;
    if (value == "no-repeat")
        return 3;
    if (value == "space")
        return 4;
    if (value == "round")
        return 5;
    return 0;
}

wxColour CCssParser::GetBoxShadowColor(const wxString& selector) const
{
    const wxString value = GetPlainValue(selector, "box-shadow");
    if (value.empty())
        return wxNullColour;
    int alpha = 255;
    return ParseColor(Word(value, 3), alpha);
}

int CCssParser::GetBoxShadowValue(const wxString& selector, int n) const
{
    return IntegerWithoutUnit(Word(GetPlainValue(selector, "box-shadow"), n));
}

wxColour CCssParser::GetTextShadowColor(const wxString& selector, int& alpha) const
{
    const wxString value = GetPlainValue(selector, "text-shadow");
    if (value.empty())
        return wxNullColour;
    return ParseColor(Word(value, 3), alpha);
}

int CCssParser::GetLengthValue(const wxString& selector, int n, const wxString& property) const
{
    return ParseLength(Word(GetPlainValue(selector, property), n));
}
