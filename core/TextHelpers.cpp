#include "core/TextHelpers.h"

#include <wx/dc.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cwctype>
#include <locale.h>
#include <string>

namespace
{
// Beyond this many decimals a double has only zeros left to give.
constexpr int MaxDecimals = 1100;

// Letter classification and case mapping with the Unicode tables of the
// "C.UTF-8" locale, independent of the locale the process runs under (where
// that locale could not be loaded, the process locale is used).
class CUnicodeCType
{
public:
    static const CUnicodeCType& Get()
    {
        static const CUnicodeCType instance;
        return instance;
    }

    bool IsAlpha(wxChar c) const { return m_locale ? iswalpha_l(c, m_locale) : iswalpha(c); }
    bool IsAlnum(wxChar c) const { return m_locale ? iswalnum_l(c, m_locale) : iswalnum(c); }
    bool IsLower(wxChar c) const { return m_locale ? iswlower_l(c, m_locale) : iswlower(c); }
    bool IsSpace(wxChar c) const { return m_locale ? iswspace_l(c, m_locale) : iswspace(c); }
    wxChar ToUpper(wxChar c) const { return wxChar(m_locale ? towupper_l(c, m_locale) : towupper(c)); }
    wxChar ToLower(wxChar c) const { return wxChar(m_locale ? towlower_l(c, m_locale) : towlower(c)); }

private:
    CUnicodeCType()
    {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"})
        {
            m_locale = newlocale(LC_CTYPE_MASK, name, locale_t(0));
            if (m_locale)
                break;
        }
    }
    ~CUnicodeCType()
    {
        if (m_locale)
            freelocale(m_locale);
    }

    locale_t m_locale = locale_t(0);
};

// The white space that the string tokenizer and wxString::Trim recognise.
inline bool IsAsciiSpace(wxChar c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

enum class TokenMode
{
    // Runs of separators count as one; no empty tokens.
    Strtok,
    // Every separator cuts; nothing after the last non-separator.
    ReturnEmpty,
    // As ReturnEmpty, each token keeping the separator that ends it.
    ReturnDelims
};

// The string tokenizer's default mode: Strtok when every separator is white
// space, ReturnEmpty otherwise.
TokenMode DefaultMode(const wxString& separators)
{
    for (wxChar c : separators)
    {
        if (!IsAsciiSpace(c))
            return TokenMode::ReturnEmpty;
    }
    return TokenMode::Strtok;
}

// Cuts the text exactly as wxStringTokenizer does in the given mode, in one
// linear pass, and calls onToken(start, length) for every token.
template <typename Fn> void Tokenize(const wxString& text, const wxString& separators, TokenMode mode, Fn onToken)
{
    const size_t n = text.length();
    const wxStringCharType* s = text.wx_str();
    auto isSeparator = [&](wxChar c) { return separators.find(c) != wxString::npos; };

    if (mode == TokenMode::Strtok)
    {
        size_t i = 0;
        while (i < n)
        {
            while (i < n && isSeparator(s[i]))
                ++i;
            const size_t start = i;
            while (i < n && !isSeparator(s[i]))
                ++i;
            if (i > start)
                onToken(start, i - start);
        }
        return;
    }

    if (n == 0)
        return;
    // Tokens are produced while a non-separator lies at or after the
    // current position.
    size_t last = n;
    for (size_t i = n; i-- > 0;)
    {
        if (!isSeparator(s[i]))
        {
            last = i;
            break;
        }
    }
    if (last == n)
    {
        // Separators only: the tokenizer still gives its first token.
        onToken(0, mode == TokenMode::ReturnDelims ? 1 : 0);
        return;
    }
    size_t pos = 0;
    while (pos <= last)
    {
        size_t end = pos;
        while (end < n && !isSeparator(s[end]))
            ++end;
        size_t length = end - pos;
        if (mode == TokenMode::ReturnDelims && end < n)
            ++length;
        onToken(pos, length);
        pos = end + 1;
    }
}

// Removes the tokenizer's white space at both ends.
wxString TrimSpace(const wxString& text, size_t start, size_t length)
{
    const wxStringCharType* s = text.wx_str();
    size_t end = start + length;
    while (start < end && IsAsciiSpace(s[start]))
        ++start;
    while (end > start && IsAsciiSpace(s[end - 1]))
        --end;
    return text.substr(start, end - start);
}

wxString ReplaceChars(const wxString& text, const wxString& chars, wxChar replacement)
{
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        if (chars.find(*it) != wxString::npos)
            *it = replacement;
    }
    return result;
}

wxString BetweenChars(const wxString& text, wxChar open, wxChar close)
{
    const size_t start = text.find(open);
    if (start == wxString::npos)
        return text;
    const size_t end = text.find(close, start + 1);
    if (end == wxString::npos)
        return text.substr(start + 1);
    return text.substr(start + 1, end - start - 1);
}

wxString ToUpperCase(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
        *it = ctype.ToUpper(*it);
    return result;
}

wxString ToLowerCase(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
        *it = ctype.ToLower(*it);
    return result;
}
} // namespace

// ---------------------------------------------------------------------------
// Numbers and truth values

wxString IntToString(int value)
{
    char buffer[16];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return wxString::FromAscii(buffer, size_t(result.ptr - buffer));
}

wxString FormatFixed(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, MaxDecimals);
    // Sign, up to 309 integer digits, the point and the decimals.
    std::string buffer(size_t(320 + decimals), '\0');
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    return wxString::FromAscii(buffer.data(), size_t(result.ptr - buffer.data()));
}

wxString FormatGeneral(double value, int precision)
{
    precision = std::clamp(precision, 0, MaxDecimals);
    std::string buffer(size_t(330 + precision), '\0');
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, precision);
    return wxString::FromAscii(buffer.data(), size_t(result.ptr - buffer.data()));
}

wxString FloatToString(float value, int decimals)
{
    const wxString text = FormatFixed(double(value), decimals);
    const size_t point = text.find('.');
    if (point == wxString::npos)
        return text;
    const wxString integerPart = text.substr(0, point);
    wxString fraction = text.substr(point + 1);
    const size_t secondPoint = fraction.find('.');
    if (secondPoint != wxString::npos)
        fraction.erase(secondPoint);
    while (!fraction.empty() && (fraction.Last() == '0' || fraction.Last() == '.'))
        fraction.RemoveLast();
    if (fraction.empty())
        return integerPart;
    return integerPart + '.' + fraction;
}

bool IsNumber(const wxString& text)
{
    for (wxChar c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool StringToBool(const wxString& text)
{
    return text == wxS("true");
}

int StringToTriState(const wxString& text)
{
    if (text == wxS("true"))
        return 1;
    if (text == wxS("false"))
        return 2;
    return 0;
}

// ---------------------------------------------------------------------------
// Fields and lists

wxString GetToken(const wxString& text, int index, wxChar separator)
{
    if (index < 0)
        return wxString();
    size_t start = 0;
    for (int field = 0; field < index; ++field)
    {
        const size_t next = text.find(separator, start);
        if (next == wxString::npos)
            return wxString();
        start = next + 1;
    }
    const size_t end = text.find(separator, start);
    return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
}

void SetToken(wxString& text, int index, const wxString& value)
{
    if (index < 0)
        return;
    size_t start = 0;
    for (int field = 0; field < index; ++field)
    {
        const size_t next = text.find('|', start);
        if (next == wxString::npos)
            return;
        start = next + 1;
    }
    size_t end = text.find('|', start);
    if (end == wxString::npos)
        end = text.length();
    text.replace(start, end - start, value);
}

int SplitString(const wxString& text, const wxString& separators, wxArrayString& list)
{
    list.clear();
    Tokenize(text, separators, DefaultMode(separators),
             [&](size_t start, size_t length)
             {
                 wxString item = TrimSpace(text, start, length);
                 item.Replace(wxS("'"), wxEmptyString);
                 list.push_back(item);
             });
    return int(list.size());
}

wxString JoinStrings(const wxArrayString& list, wxChar separator)
{
    wxString result;
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (i > 0)
            result += separator;
        result += list[i];
    }
    return result;
}

bool AddUnique(wxArrayString& list, const wxString& text)
{
    if (list.Index(text, true) != wxNOT_FOUND)
        return false;
    list.push_back(text);
    return true;
}

void AddUniqueInt(wxArrayInt& list, int value)
{
    if (list.Index(value) == wxNOT_FOUND)
        list.push_back(value);
}

int AddUniqueWords(const wxString& text, const wxString& separators, wxArrayString& list)
{
    Tokenize(text, separators, DefaultMode(separators),
             [&](size_t start, size_t length)
             {
                 wxString word = TrimSpace(text, start, length);
                 size_t first = 0;
                 size_t end = word.length();
                 while (first < end && word[first] == '\'')
                     ++first;
                 while (end > first && word[end - 1] == '\'')
                     --end;
                 while (first < end && word[first] >= '0' && word[first] <= '9')
                     ++first;
                 if (end - first < 2)
                     return;
                 word = ToLowerCase(word.substr(first, end - first));
                 AddUnique(list, word);
             });
    return int(list.size());
}

int FindCharFrom(const wxString& text, wxChar ch, int start)
{
    const size_t from = start < 0 ? 0 : size_t(start);
    if (from >= text.length())
        return -1;
    const size_t pos = text.find(ch, from);
    return pos == wxString::npos ? -1 : int(pos);
}

int CountChar(const wxString& text, wxChar ch)
{
    return int(std::count(text.begin(), text.end(), ch));
}

wxString RemoveChar(const wxString& text, wxChar ch)
{
    wxString result;
    result.reserve(text.length());
    for (wxChar c : text)
    {
        if (c != ch)
            result += c;
    }
    return result;
}

wxString ReverseString(const wxString& text)
{
    const std::wstring forward = text.ToStdWstring();
    return wxString(std::wstring(forward.rbegin(), forward.rend()));
}

void TrimLeftChars(wxString& text, const wxString& chars)
{
    const size_t first = text.find_first_not_of(chars);
    text.erase(0, first == wxString::npos ? text.length() : first);
}

void TrimRightChars(wxString& text, const wxString& chars)
{
    const size_t last = text.find_last_not_of(chars);
    text.erase(last == wxString::npos ? 0 : last + 1);
}

wxString QuoteIfNeeded(const wxString& text, bool singleQuotes)
{
    if (text.find(' ') == wxString::npos)
        return text;
    const wxChar quote = singleQuotes ? wxChar('\'') : wxChar('"');
    return quote + text + quote;
}

wxString GetTextInParentheses(const wxString& text)
{
    return BetweenChars(text, '(', ')');
}

wxString GetTextInAngleBrackets(const wxString& text)
{
    return BetweenChars(text, '<', '>');
}

wxString ParseLabelStyle(wxString& label, wxColour& firstColour, wxColour& secondColour)
{
    if (label.empty() || label.Last() != '}')
        return wxString();
    const size_t open = label.rfind('{');
    if (open == wxString::npos)
        return wxString();
    wxString value = label.substr(open + 1, label.length() - open - 2);
    label.erase(open);
    if (value.find(',') != wxString::npos && value.find('#') != wxString::npos)
    {
        firstColour = wxColour(GetToken(value, 1, ','));
        secondColour = wxColour(GetToken(value, 2, ','));
        value = GetToken(value, 0, ',');
    }
    return value;
}

// ---------------------------------------------------------------------------
// Letter case

void ChangeCase(wxString& text, int mode)
{
    switch (mode)
    {
    case 1:
        text = ToUpperCase(text);
        break;
    case 2:
        text = ToLowerCase(text);
        break;
    case 3:
        text = ToTitleCase(text);
        break;
    case 4:
        text = ToggleCase(text);
        break;
    case 5:
        text = ToSentenceCase(ToLowerCase(text));
        break;
    default:
        break;
    }
}

void SetTextCase(wxString& text, int mode)
{
    ChangeCase(text, mode);
}

wxString ToTitleCase(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result(text);
    bool wordStart = true;
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        const wxChar c = *it;
        if (!ctype.IsAlpha(c))
        {
            wordStart = true;
            continue;
        }
        *it = wordStart ? ctype.ToUpper(c) : ctype.ToLower(c);
        wordStart = false;
    }
    return result;
}

wxString ToSentenceCase(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result(text);
    const size_t n = result.length();
    bool sentenceStart = true;
    for (size_t i = 0; i < n; ++i)
    {
        const wxChar c = result[i];
        if (c == '.' || c == '!' || c == '?')
        {
            if (i + 1 < n && ctype.IsSpace(result[i + 1]))
                sentenceStart = true;
        }
        else if (sentenceStart && ctype.IsAlpha(c))
        {
            result[i] = ctype.ToUpper(c);
            sentenceStart = false;
        }
    }
    return result;
}

wxString ToggleCase(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result(text);
    for (wxString::iterator it = result.begin(); it != result.end(); ++it)
    {
        const wxChar c = *it;
        *it = ctype.IsLower(c) ? ctype.ToUpper(c) : ctype.ToLower(c);
    }
    return result;
}

// ---------------------------------------------------------------------------
// Names and identifiers

void ReplaceSpecialChars(wxString& text)
{
    text = ReplaceChars(text, wxS("&~!@$%^*()=,./';\"\\?><[]|#"), '_');
}

void MakeSafeName(wxString& text)
{
    text.Replace(wxS(" "), wxS("_"));
    ReplaceSpecialChars(text);
}

wxString MakeJsIdentifier(const wxString& text)
{
    return ReplaceChars(text, wxS(" -"), '_');
}

wxString MakeCssName(const wxString& text)
{
    return ReplaceChars(text, wxS(" ."), '-');
}

wxString StripNonAlphanumeric(const wxString& text)
{
    const CUnicodeCType& ctype = CUnicodeCType::Get();
    wxString result;
    result.reserve(text.length());
    for (wxChar c : text)
    {
        if (ctype.IsAlnum(c))
            result += c;
    }
    return result;
}

wxString HideKitName(const wxString& text)
{
    wxString result(text);
    result.Replace(wxS("Chilkat"), wxS("CVL-API-"));
    // The kit reports the compiler it was built with as "Visual C++ 6.0".
    result.Replace(wxS("Visual C++ 6.0"), wxS("Visual C++"));
    return result;
}

// ---------------------------------------------------------------------------
// Drawing text

void DrawWrappedText(wxDC& dc, const wxString& text, wxRect& box, bool draw)
{
    box.height = 0;
    const int left = box.x;
    int top = box.y;
    int lineHeight = 0;

    // Ends the current output line: draws it and moves the pen down.
    auto newLine = [&](const wxString& line)
    {
        if (draw)
            dc.DrawText(line, left, top);
        box.height += lineHeight;
        top += lineHeight;
    };

    Tokenize(text, wxS("\n"), TokenMode::Strtok,
             [&](size_t lineStart, size_t lineLength)
             {
                 const wxString inputLine = text.substr(lineStart, lineLength);
                 wxString line;
                 int running = 0;
                 Tokenize(inputLine, wxS(" "), TokenMode::ReturnDelims,
                          [&](size_t wordStart, size_t wordLength)
                          {
                              wxString word = inputLine.substr(wordStart, wordLength);
                              wxCoord width = 0;
                              wxCoord height = 0;
                              dc.GetTextExtent(word, &width, &height);
                              lineHeight = height;
                              running += width;
                              if (running > box.width)
                              {
                                  newLine(line);
                                  line.clear();
                                  running = width;
                              }
                              if (width > box.width)
                              {
                                  // Too wide on its own: break it between characters.
                                  running = 0;
                                  wxString piece;
                                  for (wxChar c : word)
                                  {
                                      wxCoord charWidth = 0;
                                      dc.GetTextExtent(wxString(c), &charWidth, nullptr);
                                      running += charWidth;
                                      if (running > box.width)
                                      {
                                          newLine(piece);
                                          piece.clear();
                                          running = charWidth;
                                      }
                                      piece += c;
                                  }
                                  word = piece;
                              }
                              line += word;
                          });
                 if (!line.empty())
                     newLine(line);
             });
}
