#include "core/CssValueTables.h"

#include <charconv>
#include <cwctype>
#include <string>

namespace
{

const char* const kTimingFunctions[] = {
    "linear",
    "ease",
    "ease-in",
    "ease-out",
    "ease-in-out",
    "cubic-bezier(0.55, 0.085, 0.68, 0.53)",
    "cubic-bezier(0.25, 0.46, 0.45, 0.94)",
    "cubic-bezier(0.455, 0.03, 0.515, 0.955)",
    "cubic-bezier(0.55, 0.055, 0.675, 0.19)",
    "cubic-bezier(0.215, 0.61, 0.355, 1)",
    "cubic-bezier(0.645, 0.045, 0.355, 1)",
    "cubic-bezier(0.895, 0.03, 0.685, 0.22)",
    "cubic-bezier(0.165, 0.84, 0.44, 1)",
    "cubic-bezier(0.77, 0, 0.175, 1)",
    "cubic-bezier(0.755, 0.05, 0.855, 0.06)",
    "cubic-bezier(0.23, 1, 0.32, 1)",
    "cubic-bezier(0.86, 0, 0.07, 1)",
    "cubic-bezier(0.47, 0, 0.745, 0.715)",
    "cubic-bezier(0.39, 0.575, 0.565, 1)",
    "cubic-bezier(0.445, 0.05, 0.55, 0.95)",
    "cubic-bezier(0.95, 0.05, 0.795, 0.035)",
    "cubic-bezier(0.19, 1, 0.22, 1)",
    "cubic-bezier(1, 0, 0, 1)",
    "cubic-bezier(0.6, 0.04, 0.98, 0.335)",
    "cubic-bezier(0.075, 0.82, 0.165, 1)",
    "cubic-bezier(0.785, 0.135, 0.15, 0.86)",
    "cubic-bezier(0.6, -0.28, 0.735, 0.045)",
    "cubic-bezier(0.175, 0.885, 0.32, 1.275)",
    "cubic-bezier(0.68, -0.55, 0.265, 1.55)",
};
constexpr int kTimingCount = sizeof(kTimingFunctions) / sizeof(kTimingFunctions[0]);
static_assert(kTimingCount == 29, "the choice lists offer 29 timing functions");

// Timing index of the easings 1..32 (index = easing number - 1). Elastic and
// bounce easings have no cubic-bezier form and fall back to the plain eases.
const int kEasingToTiming[] = {
    1,  1,                                                                    // swing, jswing
    5,  6,  7,  8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, // quad .. expo
    24, 25,                                                                   // circ
    2,  3,  4,                                                                // elastic
    26, 27, 28,                                                               // back
    2,  3,  4,                                                                // bounce
};
static_assert(sizeof(kEasingToTiming) / sizeof(kEasingToTiming[0]) == 32, "32 easings after linear");

const char* const kBlendModes[] = {
    "multiply",   "screen",     "overlay",   "darken", "lighten",    "color-dodge", "color-burn", "hard-light",
    "soft-light", "difference", "exclusion", "hue",    "saturation", "color",       "luminosity",
};
constexpr int kFirstBlendCommand = 11408;
constexpr int kBlendCount = sizeof(kBlendModes) / sizeof(kBlendModes[0]);

const char* const kWebSafeFonts[] = {
    "Arial",     "Arial Black",    "Bookman Old Style",   "Comic Sans MS", "Courier New", "Georgia",
    "Impact",    "Lucida Console", "Lucida Sans Unicode", "MS Sans Serif", "MS Serif",    "Palatino Linotype",
    "Symbol",    "Tahoma",         "Times New Roman",     "Trebuchet MS",  "Verdana",     "Webdings",
    "Wingdings",
};

wxString Trimmed(const wxString& text)
{
    wxString result(text);
    result.Trim(true).Trim(false);
    return result;
}

} // namespace

wxString GetCssTimingFunction(int index)
{
    if (index < 0 || index >= kTimingCount)
        return kTimingFunctions[0];
    return kTimingFunctions[index];
}

int EasingToCssIndex(int easing)
{
    if (easing < 1 || easing > 32)
        return 0;
    return kEasingToTiming[easing - 1];
}

wxString GetBlendModeName(int commandId)
{
    const int index = commandId - kFirstBlendCommand;
    if (index < 0 || index >= kBlendCount)
        return "normal";
    return kBlendModes[index];
}

void SplitCssFilters(const wxString& filters, wxArrayString& list)
{
    const wxString text = Trimmed(filters);
    int depth = 0;
    size_t start = 0;
    size_t pos = 0;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it, ++pos)
    {
        const wxUniChar ch = *it;
        if (ch == ')')
        {
            if (depth > 0)
                --depth;
        }
        else if (ch == '(')
            ++depth;
        else if (depth == 0 && std::iswspace(static_cast<wint_t>(ch.GetValue())))
        {
            const wxString item = Trimmed(text.Mid(start, pos - start));
            if (!item.empty())
                list.Add(item);
            start = pos + 1;
        }
    }
    if (start < pos)
    {
        const wxString item = Trimmed(text.Mid(start));
        if (!item.empty())
            list.Add(item);
    }
}

bool ParseCssFilter(const wxString& filter, wxString& name, wxString& arguments)
{
    const int open = filter.Find('(');
    const int close = filter.Find(')', true);
    if (open != wxNOT_FOUND && close != wxNOT_FOUND && open < close)
    {
        name = Trimmed(filter.Left(open));
        arguments = Trimmed(filter.Mid(open + 1, close - open - 1));
        return true;
    }
    name = Trimmed(filter);
    arguments.clear();
    return false;
}

bool StartsWithNoCase(const wxString& text, const wxString& prefix)
{
    if (text.length() < prefix.length())
        return false;
    return text.Left(prefix.length()).Lower() == prefix.Lower();
}

float ParseFloat(const wxString& text)
{
    // Collect the characters that can belong to a number; the conversion
    // below stops at the first one that does not fit.
    std::string number;
    wxString::const_iterator it = text.begin();
    while (it != text.end() && (*it == ' ' || *it == '\t' || *it == '\r' || *it == '\n'))
        ++it;
    bool negative = false;
    if (it != text.end() && (*it == '-' || *it == '+'))
    {
        negative = *it == '-';
        ++it;
    }
    for (; it != text.end(); ++it)
    {
        const wxUniChar ch = *it;
        if (!ch.IsAscii())
            break;
        const char c = static_cast<char>(ch.GetValue());
        if ((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')
            number += c;
        else
            break;
    }
    // Only digits or a point may start the number: "inf" and "nan" are not CSS.
    if (number.empty() || !((number[0] >= '0' && number[0] <= '9') || number[0] == '.'))
        return 0.0f;
    float value = 0.0f;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec != std::errc())
        return 0.0f;
    return negative ? -value : value;
}

bool IsNotWebSafeFont(const wxString& fontName)
{
    for (const char* font : kWebSafeFonts)
    {
        if (fontName.IsSameAs(font, false))
            return false;
    }
    return true;
}
