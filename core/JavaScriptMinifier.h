// Shrinks JavaScript text: comments and unneeded white space go, string,
// template and regular-expression literals stay as they are. It is the
// classic two-character window with one character of look-ahead, so it is a
// single pass and never fails: a literal or comment still open at the end of
// the text ends the work there, and what was written so far is the result.
//
// Line breaks are kept wherever automatic semicolon insertion could need
// them (after "}", ")", "]", "+", "-", a closing quote or an identifier, when
// the next line starts with an identifier, "{", "[", "(", "+", "-", "!" or
// "~"), so "return\nx" and "a\n++b" keep their meaning.
#pragma once

#include <wx/string.h>

#include <string>

class CJavaScriptMinify
{
public:
    CJavaScriptMinify() = default;
    virtual ~CJavaScriptMinify() = default;

    CJavaScriptMinify(const CJavaScriptMinify&) = delete;
    CJavaScriptMinify& operator=(const CJavaScriptMinify&) = delete;

    // The minified text. One object serves one call.
    wxString Minify(const wxString& text);

private:
    wchar_t Get();
    wchar_t Peek();
    wchar_t Next();
    void Put(wchar_t c) { m_output.push_back(c); }
    // 1: write A, then copy B into A, then read the next B; 2 and 3 start
    // further along.
    void Action(int step);

    std::wstring m_input;
    std::wstring m_output;
    size_t m_position = 0;
    wchar_t m_a = 0;
    wchar_t m_b = 0;
    wchar_t m_lookAhead = 0;
    wchar_t m_x = 0;
    wchar_t m_y = 0;
    // Set when an open literal or comment met the end of the text.
    bool m_stopped = false;
};
