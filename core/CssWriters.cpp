#include "core/CssWriters.h"

#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"

#include <wx/gdicmn.h>

#include <climits>

namespace
{

const wxString kLineEnd = wxS(";\r\n");

locale_t ClassicLocale()
{
    // Created once (thread-safe static initialisation) and kept for the
    // program's lifetime.
    static const locale_t classic = []
    {
        locale_t loc = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
        if (loc == static_cast<locale_t>(nullptr))
            loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return loc;
    }();
    return classic;
}

struct Rgb
{
    int red;
    int green;
    int blue;
};

// The null colour reads as black; asking wxWidgets for its channels would
// assert.
Rgb Channels(const wxColour& colour)
{
    if (!colour.IsOk())
        return {0, 0, 0};
    return {colour.Red(), colour.Green(), colour.Blue()};
}

bool IsTransparentBlack(const wxColour& colour)
{
    return colour.IsOk() && colour.Red() == 0 && colour.Green() == 0 && colour.Blue() == 0 && colour.Alpha() == 0;
}

wxString ColorText(const wxColour& colour, int alpha)
{
    return alpha == 255 ? ColorToHex(colour) : ColorToRgba(colour, alpha);
}

wxString Declaration(const wxString& property, const wxString& value)
{
    return wxS("   ") + property + wxS(": ") + value + kLineEnd;
}

wxString Pixels(int value)
{
    return wxString::Format("%dpx", value);
}

// The compact form: every blank, carriage return and line feed removed.
wxString Compact(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (const wxUniChar c : text)
    {
        if (c != ' ' && c != '\r' && c != '\n')
            result += c;
    }
    return result;
}

wxString FourValues(int top, int right, int bottom, int left)
{
    return wxString::Format("%dpx %dpx %dpx %dpx", top, right, bottom, left);
}

// A length given as text: "px" is added unless it carries a unit.
wxString LengthText(const wxString& value)
{
    return HasCssUnit(value) ? value : value + wxS("px");
}

} // namespace

CClassicNumericLocale::CClassicNumericLocale()
{
    const locale_t classic = ClassicLocale();
    if (classic != static_cast<locale_t>(nullptr))
        m_previous = uselocale(classic);
}

CClassicNumericLocale::~CClassicNumericLocale()
{
    if (m_previous != static_cast<locale_t>(nullptr))
        uselocale(m_previous);
}

wxString ColorToHex(const wxColour& colour)
{
    const Rgb c = Channels(colour);
    return wxString::Format("#%02X%02X%02X", c.red, c.green, c.blue);
}

wxString ColorToRgba(const wxColour& colour, int alpha)
{
    const Rgb c = Channels(colour);
    const float opacity = alpha / 255.0f;
    return wxString::Format("rgba(%d, %d, %d, ", c.red, c.green, c.blue) + FormatFixed(opacity, 2) + wxS(")");
}

wxColour BlendColor(const wxColour& first, const wxColour& second, int weight)
{
    const Rgb a = Channels(first);
    const Rgb b = Channels(second);
    auto mix = [weight](int x, int y)
    { return static_cast<unsigned char>((x * weight / 255 + y * (255 - weight) / 255) & 0xFF); };
    return wxColour(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue), 255);
}

wxColour InvertColor(const wxColour& colour)
{
    if (!colour.IsOk())
        return wxNullColour;
    return wxColour(255 - colour.Red(), 255 - colour.Green(), 255 - colour.Blue(), colour.Alpha());
}

float PointsToPixels(float points)
{
    return points * 96.0f / 72.0f;
}

wxString PointsToPixelString(int points)
{
    // Upper bound of each row (inclusive) and its pixel text.
    struct Row
    {
        int maxPoints;
        const char* pixels;
    };
    static const Row rows[] = {
        {6, "8"},     {7, "9.3"},   {8, "11"},    {9, "12"},    {10, "13"},   {11, "15"},   {12, "16"},
        {13, "17"},   {14, "19"},   {15, "20"},   {16, "21"},   {18, "24"},   {20, "27"},   {22, "29"},
        {24, "32"},   {26, "35"},   {28, "37"},   {32, "43"},   {36, "48"},   {40, "53"},   {48, "64"},
        {56, "75"},   {64, "85"},   {72, "96"},   {80, "107"},  {88, "117"},  {96, "128"},  {104, "139"},
        {112, "149"}, {120, "160"}, {128, "171"}, {136, "181"}, {144, "192"}, {152, "203"}, {160, "213"},
    };
    for (const Row& row : rows)
    {
        if (points <= row.maxPoints)
            return wxString::FromAscii(row.pixels);
    }
    return wxS("12");
}

bool HasCssUnit(const wxString& text)
{
    return text.Contains(wxS("%")) || text.Contains(wxS("em")) || text.Contains(wxS("pt")) || text.Contains(wxS("px"));
}

wxString WriteCssBorder(int style, int width, const wxColour& colour, int alpha)
{
    if (style == 0)
        return wxString::Format("   border: %dpx %s transparent;\r\n", width, GetBorderStyleName(3));
    return wxString::Format("   border: %dpx %s %s;\r\n", width, GetBorderStyleName(style), ColorText(colour, alpha));
}

wxString WriteCssBorderRadius(int radius)
{
    return Declaration(wxS("border-radius"), radius == 500 ? wxString(wxS("50%")) : Pixels(radius));
}

wxString WriteCssBoxShadow(int x, int y, int blur, const wxColour& colour, int alpha, int type, int spread)
{
    if (type == 2 || type == 3)
        return wxString();
    if (blur == 0 && spread == 0 && x == 0 && y == 0)
        return wxString();
    if (blur == -99)
        blur = 0;
    const wxString spreadText = spread != 0 ? wxString::Format(" %dpx", spread) : wxString();
    if (blur < 0 && type == 0)
    {
        // A negative blur on an outer shadow stands for a hard-edged spread.
        const unsigned int hardSpread = 0u - static_cast<unsigned int>(blur);
        return wxString::Format("   box-shadow: %dpx %dpx 0px %upx %s;\r\n", x, y, hardSpread,
                                ColorToRgba(colour, alpha));
    }
    return wxString::Format("   box-shadow: %dpx %dpx %dpx%s %s%s;\r\n", x, y, blur, spreadText,
                            ColorText(colour, alpha), type != 0 ? " inset" : "");
}

wxString WriteCssDropShadow(int x, int y, int blur, const wxColour& colour, int alpha)
{
    if (x == 0 && y == 0 && blur == 0)
        return wxString();
    return wxString::Format("   filter: drop-shadow(%dpx %dpx %dpx %s);\r\n", x, y, blur, ColorToRgba(colour, alpha));
}

wxString WriteCssOpacity(int opacity, bool compact)
{
    if (opacity == 100)
        return wxString();
    const float value = opacity / 100.0f;
    const wxString text = Declaration(wxS("opacity"), FormatFixed(value, 2));
    return compact ? Compact(text) : text;
}

wxString WriteCssFontWeight(bool bold, bool compact)
{
    const wxString text = Declaration(wxS("font-weight"), bold ? wxS("bold") : wxS("normal"));
    return compact ? Compact(text) : text;
}

wxString WriteCssFontStyle(bool italic)
{
    return Declaration(wxS("font-style"), italic ? wxS("italic") : wxS("normal"));
}

wxString WriteCssFontFamily(const wxString& fontName)
{
    return Declaration(wxS("font-family"), QuoteIfNeeded(fontName, false));
}

wxString WriteCssFontSize(int points)
{
    return Declaration(wxS("font-size"), PointsToPixelString(points) + wxS("px"));
}

wxString WriteCssColor(const wxColour& colour)
{
    wxString value;
    if (!colour.IsOk())
        value = wxS("inherit");
    else if (IsTransparentBlack(colour))
        value = wxS("transparent");
    else
        value = ColorToHex(colour);
    return Declaration(wxS("color"), value);
}

wxString WriteCssBackgroundColor(const wxColour& colour, int alpha)
{
    return Declaration(wxS("background-color"),
                       IsTransparentBlack(colour) ? wxString(wxS("transparent")) : ColorText(colour, alpha));
}

wxString WriteCssBorderColor(const wxColour& colour, int alpha)
{
    wxString text = WriteCssBackgroundColor(colour, alpha);
    text.Replace(wxS("background-"), wxS("border-"));
    return text;
}

wxString WriteCssTextDecoration(bool underline)
{
    return Declaration(wxS("text-decoration"), underline ? wxS("underline") : wxS("none"));
}

wxString WriteCssTextDecorationEx(int mode)
{
    const wxChar* value = mode == 0 ? wxS("none") : mode == 2 ? wxS("line-through") : wxS("underline");
    return Declaration(wxS("text-decoration"), value);
}

wxString WriteCssTextTransform(int mode)
{
    static const wxChar* const values[] = {wxS("none"), wxS("uppercase"), wxS("lowercase"), wxS("capitalize")};
    const wxString value = mode >= 0 && mode < 4 ? wxString(values[mode]) : wxString();
    return Declaration(wxS("text-transform"), value);
}

wxString WriteCssTextAlign(int mode)
{
    const wxChar* value = mode == 1   ? wxS("center")
                          : mode == 2 ? wxS("right")
                          : mode == 3 ? wxS("justify")
                                      : wxS("left");
    return Declaration(wxS("text-align"), value);
}

wxString WriteCssPadding(int top, int right, int bottom, int left)
{
    return Declaration(wxS("padding"), FourValues(top, right, bottom, left));
}

wxString WriteCssMargin(int top, int right, int bottom, int left)
{
    if (top == 0 && right == 0 && bottom == 0 && left == 0)
        return Declaration(wxS("margin"), wxS("0"));
    return Declaration(wxS("margin"), FourValues(top, right, bottom, left));
}

wxString WriteCssFullWidth(int inset, bool trimmed)
{
    wxString text = wxS("   width: 100%;\r\n");
    if (inset != 0)
        text.Replace(wxS("100%"), wxString::Format("calc(100%% - %dpx)", inset));
    if (trimmed)
    {
        text.Trim(false);
        while (!text.empty() && (text.Last() == '\r' || text.Last() == '\n'))
            text.RemoveLast();
    }
    return text;
}

wxString WriteCssSizeRule(const wxString& elementId, int width, int height, bool important)
{
    const wxString ending = important ? wxS("px !important;\r\n") : wxS("px;\r\n");
    wxString rule = wxS("#") + elementId + wxS("\r\n{\r\n");
    rule << wxS("   width: ") << width << ending;
    rule << wxS("   height: ") << height << ending;
    rule << wxS("}\r\n");
    return rule;
}

wxString WriteCssDeclaration(const wxString& declaration)
{
    return wxS("   ") + declaration + kLineEnd;
}

wxString WriteCssFlexItem(int grow, int shrink, const wxString& basis, int alignSelf, const wxString& order,
                          const wxString& minWidth, const wxString& minHeight)
{
    static const wxChar* const keywords[] = {wxS("flex-start"), wxS("flex-end"), wxS("center"), wxS("stretch"),
                                             wxS("auto")};
    wxString css;
    css << Declaration(wxS("flex-grow"), wxString::Format("%d", grow));
    css << Declaration(wxS("flex-shrink"), wxString::Format("%d", shrink));
    if (!basis.empty())
        css << Declaration(wxS("flex-basis"), basis == wxS("auto") ? basis : LengthText(basis));
    css << Declaration(wxS("align-self"), alignSelf >= 0 && alignSelf < 5 ? wxString(keywords[alignSelf]) : wxString());
    if (!order.empty())
        css << Declaration(wxS("order"), order);
    if (!minWidth.empty())
        css << Declaration(wxS("min-width"), LengthText(minWidth));
    if (!minHeight.empty())
        css << Declaration(wxS("min-height"), LengthText(minHeight));
    return css;
}
