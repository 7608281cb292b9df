#include "core/CssTextSplit.h"

int FindOutsideQuotes(const wxString& text, wxChar separator)
{
    CCssQuoteTracker tracker;
    int position = 0;
    for (wxChar c : text)
    {
        if (tracker.IsOutside(c) && c == separator)
            return position;
        ++position;
    }
    return -1;
}

int SplitOutsideQuotes(const wxString& text, wxChar separator, wxArrayString& parts)
{
    parts.clear();
    CCssQuoteTracker tracker;
    const size_t length = text.length();
    size_t partStart = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxChar c = text[i];
        if (tracker.IsOutside(c) && c == separator)
        {
            parts.Add(text.Mid(partStart, i - partStart).Trim(true).Trim(false));
            partStart = i + 1;
        }
    }
    if (partStart < length)
        parts.Add(text.Mid(partStart).Trim(true).Trim(false));
    return int(parts.size());
}
