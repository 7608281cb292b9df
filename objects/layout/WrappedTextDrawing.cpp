#include "objects/layout/WrappedTextDrawing.h"

#include <wx/dc.h>
#include <wx/defs.h>

#include <cmath>
#include <vector>

namespace
{

bool IsBlank(wxUniChar c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

// The words of one line, cut at white space.
std::vector<wxString> SplitWords(const wxString& line)
{
    std::vector<wxString> words;
    wxString word;
    for (const wxUniChar c : line)
    {
        if (IsBlank(c))
        {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        }
        else
            word += c;
    }
    if (!word.empty())
        words.push_back(word);
    return words;
}

wxString Shown(const wxString& line)
{
    wxString shown = line;
    shown.Replace(wxS("&nbsp;"), wxS(" "));
    return shown;
}

} // namespace

int DrawWrappedText(wxDC& dc, const wxString& text, int x, int y, int width, int height, int flags, double factor,
                    bool draw)
{
    wxString source = text;
    while (source.Replace(wxS("\n\n"), wxS("\n&nbsp;\n")))
    {
    }

    // The lines as they will be drawn.
    std::vector<wxString> lines;
    size_t start = 0;
    while (start <= source.length())
    {
        size_t end = source.find('\n', start);
        if (end == wxString::npos)
            end = source.length();
        const std::vector<wxString> words = SplitWords(source.substr(start, end - start));
        wxString line;
        for (const wxString& word : words)
        {
            const wxString candidate = line.empty() ? word : line + wxS(" ") + word;
            if (!line.empty() && dc.GetTextExtent(Shown(candidate)).x > width)
            {
                lines.push_back(line);
                line = word;
            }
            else
                line = candidate;
        }
        // A trailing line feed adds no line of its own.
        if (!line.empty() || end < source.length())
            lines.push_back(line);
        start = end + 1;
    }

    const int lineHeight = dc.GetTextExtent(wxS("Yy")).y;
    const double advance = lineHeight * factor;
    double top = y;
    if (factor != 1.0)
        top += (advance - lineHeight) / 2.0;
    const int bottom = y + height;
    double used = 0.0;
    for (const wxString& line : lines)
    {
        const int lineTop = static_cast<int>(std::lround(top));
        if (lineTop + lineHeight > bottom)
            return 0;
        if (draw)
        {
            const wxString shown = Shown(line);
            int left = x;
            if ((flags & wxALIGN_CENTER_HORIZONTAL) || (flags & wxALIGN_RIGHT))
            {
                const int lineWidth = dc.GetTextExtent(shown).x;
                left = (flags & wxALIGN_RIGHT) ? x + width - lineWidth : x + (width - lineWidth) / 2;
            }
            dc.DrawText(shown, left, lineTop);
        }
        top += advance;
        used += advance;
    }
    return static_cast<int>(std::lround(used));
}
