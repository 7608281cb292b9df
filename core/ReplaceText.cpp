#include "core/ReplaceText.h"

#include "core/TextHelpers.h"

namespace
{

bool IsWordBoundary(const wxString& text, size_t position)
{
    return position >= text.length() || text[position] == wxT(' ');
}

} // namespace

int ReplaceText(wxString& text, const wxString& find, const wxString& replace, bool wholeWord, bool matchCase)
{
    if (find.empty())
        return 0;
    if (matchCase && !wholeWord)
        return int(text.Replace(find, replace, true));

    // The search runs on a working copy (lower case without matchCase) that
    // is edited in step with the text, so positions agree in both.
    wxString work = text;
    wxString needle = find;
    if (!matchCase)
    {
        ChangeCase(work, 2);
        ChangeCase(needle, 2);
    }
    // Lower-casing changes single characters only, so the needle keeps its
    // length; the replacement is inserted into the working copy as it is, as
    // it is never searched again.
    const size_t length = needle.length();
    int count = 0;
    size_t position = 0;
    for (;;)
    {
        const size_t found = work.find(needle, position);
        if (found == wxString::npos)
            break;
        if (wholeWord && !((found == 0 || work[found - 1] == wxT(' ')) && IsWordBoundary(work, found + length)))
        {
            position = found + length;
            continue;
        }
        work.replace(found, length, replace);
        text.replace(found, length, replace);
        ++count;
        position = found + replace.length();
    }
    return count;
}
