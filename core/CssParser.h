// The CSS parser: turns style-sheet text into an ordered set of rules (one
// per distinct selector, each with its property names and values) that
// callers query by selector and property, and on request records the token
// stream from which the style sheet is written back formatted, compact or
// minified.
//
// The parser never fails: any text is read by the same fixed rules, and
// malformed text is absorbed (an unterminated comment or quoted text swallows
// the rest, a declaration that the text ends before its ";" or "}" is lost).
// Only declarations outside at-rule blocks reach the rules; the contents of
// media, keyframes, supports and the other grouping at-rules are read as rules
// and recorded, but not stored.
//
// A parser is a plain object for one task, used by one thread at a time.
// Several texts may be fed to one parser in turn; their rules merge.
#pragma once

#include "core/CssRule.h"
#include "core/CssToken.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCssParser
{
public:
    CCssParser();
    virtual ~CCssParser();
    CCssParser(const CCssParser&) = delete;
    CCssParser& operator=(const CCssParser&) = delete;

    // Adds the rules of the text; records its tokens when m_recording is set.
    // Always true. What one text may store is bounded by 16 characters of
    // names and values per character of the text (far above what real style
    // sheets need), so that a long selector list over many declarations
    // cannot exhaust memory.
    bool Parse(const wxString& text);

    // Reads the style sheet at the path (encoding detected from a byte-order
    // mark, else UTF-8, else the toolkit's fallback), remembers its folder for
    // relative image paths and parses it. False, with the parser unchanged,
    // when the file is missing or cannot be read.
    bool ParseFile(const wxString& path);

    // Adds the declarations of one element's style attribute ("name: value"
    // separated by ";") to the rule of the selector. Names are stored as
    // written.
    void ParseInlineStyle(const wxString& selector, const wxString& text);

    // Stores one declaration when media is exactly "standard": the rule of
    // the selector (compared ignoring case) is created when missing, and the
    // property (compared exactly) is appended or gets the new value in place.
    void AddProperty(const wxString& selector, const wxString& property, const wxString& value, const wxString& media);

    // The stored value; empty when the selector or the property is missing.
    // Selectors are compared ignoring case, property names exactly (stored
    // names are lower case).
    wxString GetValue(const wxString& selector, const wxString& property) const;
    bool HasSelector(const wxString& selector) const;
    bool HasValue(const wxString& selector, const wxString& property) const;

    // The recorded style sheet in layout 0 (formatted: one declaration a
    // line, indented), 1 (compact: one rule a line) or 2 (minified); any
    // other layout gives the formatted one. Empty when nothing was recorded.
    wxString GetFormattedCss(int layout) const;

    // The rules in order of first appearance.
    size_t GetRuleCount() const { return m_rules.size(); }
    const CCssRule& GetRule(size_t index) const { return *m_rules[index]; }
    // Changes the selector of a rule in place (the style import strips the
    // leading "." this way); later look-ups find the rule under the new text.
    void SetRuleSelector(size_t index, const wxString& selector);

    const std::vector<CCssToken>& GetTokens() const { return m_tokens; }
    // Folder of the last file read by ParseFile, ending in "/"; empty before.
    const wxString& GetFolder() const { return m_folder; }
    // Number of characters of the text last given to Parse.
    int GetLength() const { return m_length; }
    double GetEmBase() const { return m_emBase; }

    // Typed readers of single properties (no cascade, no inheritance).

    // "#rgb", "#rrggbb", rgb() and rgba() and seven-letter colour names; the
    // alpha goes to the out-parameter. Black for an empty or unreadable text,
    // the null colour when a seven-character text is no colour.
    static wxColour ParseColor(const wxString& text, int& alpha);
    // Pixels of "px", "em" (times the em base) and "pt" lengths; 0 otherwise.
    int ParseLength(const wxString& text) const;

    wxColour GetColor(const wxString& selector) const;           // black when missing
    wxColour GetBackgroundColor(const wxString& selector) const; // black when missing
    wxColour GetBorderColor(const wxString& selector) const;     // null colour when missing
    int GetBorderWidth(const wxString& selector) const;
    int GetBorderStyle(const wxString& selector) const; // 0 none .. 8 outset; 3 when missing
    wxString GetBackgroundImage(const wxString& selector) const;
    wxString GetBackgroundPosition(const wxString& selector, bool horizontal) const;
    int GetBackgroundPositionX(const wxString& selector) const; // 0 left, 1 center, 2 right
    int GetBackgroundPositionY(const wxString& selector) const; // 0 top, 1 center, 2 bottom
    int GetBackgroundRepeat(const wxString& selector) const;    // 0 repeat .. 5 round
    wxColour GetBoxShadowColor(const wxString& selector) const;
    int GetBoxShadowValue(const wxString& selector, int n) const;
    int GetBoxShadowOffsetX(const wxString& selector) const { return GetBoxShadowValue(selector, 0); }
    int GetBoxShadowOffsetY(const wxString& selector) const { return GetBoxShadowValue(selector, 1); }
    int GetBoxShadowRadius(const wxString& selector) const { return GetBoxShadowValue(selector, 2); }
    wxColour GetTextShadowColor(const wxString& selector, int& alpha) const;
    int GetLengthValue(const wxString& selector, int n, const wxString& property) const;
    int GetTextShadowOffsetX(const wxString& selector) const { return GetLengthValue(selector, 0, "text-shadow"); }
    int GetTextShadowOffsetY(const wxString& selector) const { return GetLengthValue(selector, 1, "text-shadow"); }
    int GetTextShadowRadius(const wxString& selector) const { return GetLengthValue(selector, 2, "text-shadow"); }

    // Users set this before Parse to record the tokens of the text (and keep
    // the quotes of quoted texts).
    bool m_recording = false;

private:
    friend class CCssTextReader;

    const CCssRule* FindRule(const wxString& selector) const;
    // The rule of the selector (compared ignoring case), appended when missing.
    CCssRule& RuleFor(const wxString& selector);
    // The stored value without a trailing "!important", for the typed readers.
    wxString GetPlainValue(const wxString& selector, const wxString& property) const;
    void AddToken(int kind, const wxString& text);

    std::vector<std::unique_ptr<CCssRule>> m_rules;
    std::vector<CCssToken> m_tokens;
    wxString m_folder;
    int m_length = 0;
    double m_emBase = 12.0;
    // Lower-cased selector to the position of the first rule with it.
    std::unordered_map<std::wstring, size_t> m_selectorIndex;
};

// Splits the text at the separator with the toolkit's tokenizer in its
// default mode and trims every part. With a blank as separator, runs of
// blanks count as one and no empty part arises; with any other separator an
// empty part arises between two separators, but trailing separators add none.
// Returns the number of parts.
int SplitAndTrim(const wxString& text, wxChar separator, wxArrayString& parts);

// Tab, line feed, vertical tab, carriage return and blank; form feed and other
// control characters are ordinary characters.
bool IsCssWhitespace(wxChar c);

// The 29 punctuation characters of the parser: { } ; : ( ) @ = ' " / , \ ! $
// % & * + . < > ? [ ] ^ ` | ~ (not "#", "-" or "_").
bool IsCssSpecialChar(wxChar c);
