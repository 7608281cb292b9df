// Parsing the lines of an FTP LIST answer.
#include "platform/FtpsClient.h"

#include <vector>

namespace
{

struct Token
{
    wxString text;
    size_t end = 0; // position after the token in the line
};

std::vector<Token> Tokens(const wxString& line, size_t count)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.length() && tokens.size() < count)
    {
        while (i < line.length() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const size_t start = i;
        while (i < line.length() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            tokens.push_back({line.Mid(start, i - start), i});
    }
    return tokens;
}

int MonthIndex(const wxString& text)
{
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const wxString lower = text.Lower();
    for (int i = 0; i < 12; ++i)
        if (lower == months[i])
            return i;
    return -1;
}

bool ToNumber(const wxString& text, long long& value)
{
    if (text.empty())
        return false;
    for (wxUniChar c : text)
        if (c < '0' || c > '9')
            return false;
    return text.ToLongLong(&value);
}

int PermissionBits(const wxString& text)
{
    if (text.length() < 10)
        return -1;
    int bits = 0;
    static const int values[9] = {0400, 0200, 0100, 040, 020, 010, 04, 02, 01};
    for (int i = 0; i < 9; ++i)
    {
        const wxUniChar c = text[i + 1];
        const bool on = (i % 3 == 2) ? (c == 'x' || c == 's' || c == 't') : (c != '-');
        if (on)
            bits |= values[i];
    }
    return bits;
}

wxString NameAfter(const wxString& line, size_t position)
{
    // One separator belongs to the columns; further spaces belong to the name.
    if (position < line.length() && (line[position] == ' ' || line[position] == '\t'))
        ++position;
    while (position < line.length() && (line[position] == ' ' || line[position] == '\t'))
        ++position;
    return line.Mid(position);
}

bool ParseUnix(const wxString& line, RemoteEntry& entry, const wxDateTime& now)
{
    const wxUniChar kind = line[0];
    if (wxString("-dlcbps").Find(kind) == wxNOT_FOUND || line.length() < 10)
        return false;
    const std::vector<Token> tokens = Tokens(line, 9);
    // The month column: after the size, which follows owner (and group).
    size_t month = 0;
    for (size_t i = 3; i + 2 < tokens.size(); ++i)
    {
        long long number = 0;
        if (MonthIndex(tokens[i].text) >= 0 && ToNumber(tokens[i - 1].text, number) &&
            ToNumber(tokens[i + 1].text, number))
        {
            month = i;
            break;
        }
    }
    if (!month)
        return false;
    long long size = 0, day = 0;
    ToNumber(tokens[month - 1].text, size);
    ToNumber(tokens[month + 1].text, day);
    const wxString& timeOrYear = tokens[month + 2].text;
    wxString name = NameAfter(line, tokens[month + 2].end);
    if (kind == 'l')
    {
        const int arrow = name.Find(" -> ");
        if (arrow != wxNOT_FOUND)
            name = name.Left(arrow);
    }
    const auto monthValue = static_cast<wxDateTime::Month>(MonthIndex(tokens[month].text));
    wxDateTime modified;
    long long year = 0;
    if (timeOrYear.Contains(":"))
    {
        long hour = 0, minute = 0;
        if (timeOrYear.BeforeFirst(':').ToLong(&hour) && timeOrYear.AfterFirst(':').ToLong(&minute) && day >= 1 &&
            day <= 31 && hour < 24 && minute < 60)
        {
            // No year: the latest such date that is not in the future.
            modified.Set(static_cast<wxDateTime::wxDateTime_t>(day), monthValue, now.GetYear(),
                         static_cast<wxDateTime::wxDateTime_t>(hour), static_cast<wxDateTime::wxDateTime_t>(minute));
            if (modified.IsValid() && modified > now + wxTimeSpan::Day())
                modified.Set(static_cast<wxDateTime::wxDateTime_t>(day), monthValue, now.GetYear() - 1,
                             static_cast<wxDateTime::wxDateTime_t>(hour),
                             static_cast<wxDateTime::wxDateTime_t>(minute));
        }
    }
    else if (ToNumber(timeOrYear, year) && day >= 1 && day <= 31)
        modified.Set(static_cast<wxDateTime::wxDateTime_t>(day), monthValue, static_cast<int>(year));
    entry.name = name;
    entry.size = size;
    entry.modified = modified;
    entry.isFolder = kind == 'd';
    entry.permissions = PermissionBits(tokens[0].text);
    return true;
}

// "12-17-26  10:40PM       <DIR>          name" or "... 1234 name".
bool ParseDos(const wxString& line, RemoteEntry& entry)
{
    const std::vector<Token> tokens = Tokens(line, 3);
    if (tokens.size() < 3)
        return false;
    long month = 0, day = 0, year = 0, hour = 0, minute = 0;
    const wxString& date = tokens[0].text;
    wxString separator = date.Contains("-") ? "-" : "/";
    wxArrayString parts = wxSplit(date, separator[0]);
    if (parts.size() != 3 || !parts[0].ToLong(&month) || !parts[1].ToLong(&day) || !parts[2].ToLong(&year))
        return false;
    if (year < 70)
        year += 2000;
    else if (year < 100)
        year += 1900;
    wxString time = tokens[1].text.Upper();
    const bool pm = time.EndsWith("PM");
    const bool am = time.EndsWith("AM");
    if (pm || am)
        time.RemoveLast(2);
    if (!time.BeforeFirst(':').ToLong(&hour) || !time.AfterFirst(':').ToLong(&minute))
        return false;
    if (pm && hour < 12)
        hour += 12;
    if (am && hour == 12)
        hour = 0;
    long long size = -1;
    bool folder = false;
    if (tokens[2].text.Upper() == "<DIR>")
        folder = true;
    else if (!ToNumber(tokens[2].text, size))
        return false;
    wxDateTime modified;
    if (month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60)
        modified.Set(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1),
                     static_cast<int>(year), static_cast<wxDateTime::wxDateTime_t>(hour),
                     static_cast<wxDateTime::wxDateTime_t>(minute));
    entry.name = NameAfter(line, tokens[2].end);
    entry.size = folder ? 0 : size;
    entry.modified = modified;
    entry.isFolder = folder;
    entry.permissions = -1;
    return true;
}

} // namespace

bool FtpsClient::ParseListLine(const wxString& line, RemoteEntry& entry, const wxDateTime& now)
{
    if (line.empty())
        return false;
    if (line[0] >= '0' && line[0] <= '9')
        return ParseDos(line, entry);
    return ParseUnix(line, entry, now);
}
