// The lenient JSON reader behind CXmlDocument::ParseJson and LoadJson. The
// text is cut into a flat list of tokens linked to their parents, then the
// tokens are turned into elements. Strings and unquoted values are kept
// exactly as written: escapes are not decoded and numbers, true, false and
// null stay text. A "/" outside a string or value starts a comment that runs
// to the end of the line.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class CXmlElement;

class CJsonToken : public wxObject
{
public:
    enum Kind
    {
        Object = 1,
        Array = 2,
        String = 3,
        Primitive = 4
    };

    CJsonToken(int kind, long start, long end, int parent) : m_kind(kind), m_start(start), m_end(end), m_parent(parent)
    {
    }

    int m_kind;
    // Object and array: the opening bracket; string: the character after the
    // opening quote; primitive: its first character.
    long m_start;
    // Object and array: just after the closing bracket, -1 while open;
    // string: the closing quote; primitive: just after its last character.
    long m_end;
    // Direct children: keys of an object, items of an array, 1 for a string
    // or primitive used as a key.
    int m_size = 0;
    // Index of the enclosing token, -1 for none.
    int m_parent;
};

// Results of the JSON reader.
enum
{
    JSON_OK = 0,
    JSON_INVALID = -2,
    JSON_INCOMPLETE = -3
};

// Cuts the text into tokens. Returns JSON_OK, JSON_INVALID (a closing bracket
// with nothing open or of the wrong kind, a bad escape, a control or non-ASCII
// character in an unquoted value) or JSON_INCOMPLETE (an object, array or
// string left open at the end).
int TokenizeJson(const wxString& text, std::vector<CJsonToken>& tokens);

// Builds elements below `root` from the tokens of `text`.
void BuildJsonTree(const wxString& text, const std::vector<CJsonToken>& tokens, CXmlElement& root);
