// Colours and single CSS declarations as the generated style sheets write
// them. Every declaration writer returns complete lines of the form
// "   property: value;\r\n"; an empty result means that the declaration is
// left out. Numbers always use a point as decimal separator, whatever the
// locale the application runs under.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

#include <locale.h>

// While it lives, the calling thread formats numbers with the "C" rules
// (point as decimal separator, no grouping), whatever the process locale.
// Only this thread is affected; the previous setting comes back at the end
// of the scope.
class CClassicNumericLocale
{
public:
    CClassicNumericLocale();
    ~CClassicNumericLocale();

    CClassicNumericLocale(const CClassicNumericLocale&) = delete;
    CClassicNumericLocale& operator=(const CClassicNumericLocale&) = delete;

private:
    locale_t m_previous = nullptr;
};

// Colour and size helpers

// "#RRGGBB" in upper-case hexadecimal; the colour's alpha is not written.
wxString ColorToHex(const wxColour& colour);
// "rgba(r, g, b, a)" with a = alpha / 255 written with two decimals.
wxString ColorToRgba(const wxColour& colour, int alpha);
// An opaque colour mixed per channel: first x weight / 255 + second x
// (255 - weight) / 255, each quotient truncated. Weight 255 gives the first.
wxColour BlendColor(const wxColour& first, const wxColour& second, int weight);
// 255 minus red, green and blue; alpha kept. The null colour stays null.
wxColour InvertColor(const wxColour& colour);
// Points to CSS pixels: points x 96 / 72.
float PointsToPixels(float points);
// The pixel size of a font size in points, from the fixed table of the
// generated style sheets ("9.3" for 7 points, "16" for 12 points, ...).
wxString PointsToPixelString(int points);
// True when the text contains "%", "em", "pt" or "px" (case-sensitive).
bool HasCssUnit(const wxString& text);

// Declaration writers

wxString WriteCssBorder(int style, int width, const wxColour& colour, int alpha);
// A radius of 500 is written as 50% (a circle).
wxString WriteCssBorderRadius(int radius);
// Type 0 is an outer shadow, 1 an inset shadow; types 2 and 3 write nothing.
wxString WriteCssBoxShadow(int x, int y, int blur, const wxColour& colour, int alpha, int type, int spread);
wxString WriteCssDropShadow(int x, int y, int blur, const wxColour& colour, int alpha);
// Opacity in percent; 100 writes nothing. The compact form has no blanks
// and no line end ("opacity:0.50;").
wxString WriteCssOpacity(int opacity, bool compact = false);
wxString WriteCssFontWeight(bool bold, bool compact = false);
wxString WriteCssFontStyle(bool italic);
// A name with a blank is put in double quotes.
wxString WriteCssFontFamily(const wxString& fontName);
wxString WriteCssFontSize(int points);
// "inherit" for the null colour, "transparent" for transparent black.
wxString WriteCssColor(const wxColour& colour);
wxString WriteCssBackgroundColor(const wxColour& colour, int alpha);
wxString WriteCssBorderColor(const wxColour& colour, int alpha);
wxString WriteCssTextDecoration(bool underline);
// 0 "none", 2 "line-through", anything else "underline".
wxString WriteCssTextDecorationEx(int mode);
// 0 "none", 1 "uppercase", 2 "lowercase", 3 "capitalize".
wxString WriteCssTextTransform(int mode);
// 1 "center", 2 "right", 3 "justify", anything else "left".
wxString WriteCssTextAlign(int mode);
// The four values in CSS order (top, right, bottom, left).
wxString WriteCssPadding(int top, int right, int bottom, int left);
// Like the padding, but "0" when all four are 0.
wxString WriteCssMargin(int top, int right, int bottom, int left);
// "width: 100%" or "width: calc(100% - Npx)"; the trimmed form has no
// leading blanks and no line end.
wxString WriteCssFullWidth(int inset, bool trimmed = false);
// A whole rule "#id { width; height }".
wxString WriteCssSizeRule(const wxString& elementId, int width, int height, bool important = false);
// "   " + "property: value" + ";\r\n".
wxString WriteCssDeclaration(const wxString& declaration);
// The declarations of an item of a flex container. Align-self: 0
// "flex-start", 1 "flex-end", 2 "center", 3 "stretch", 4 "auto".
wxString WriteCssFlexItem(int grow, int shrink, const wxString& basis, int alignSelf, const wxString& order,
                          const wxString& minWidth, const wxString& minHeight);

// "   " + the text formatted like wxString::Format + ";\r\n". Decimal
// numbers ("%0.2f", ...) are written with a point.
template <typename... Args> wxString FormatCssDeclaration(const wxFormatString& format, Args... args)
{
    wxString text;
    {
        CClassicNumericLocale classic;
        if constexpr (sizeof...(Args) == 0)
        {
            text = format.InputAsString();
            text.Replace("%%", "%");
        }
        else
            text = wxString::Format(format, args...);
    }
    return WriteCssDeclaration(text);
}

// The same text as FormatCssDeclaration.
template <typename... Args> wxString FormatCssDeclarationEx(const wxFormatString& format, Args... args)
{
    return FormatCssDeclaration(format, args...);
}
