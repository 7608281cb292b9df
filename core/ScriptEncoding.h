// Escaping of user text for the script that generated pages carry.
//
// Use JsStringEscape for every value that is written between the quotes of
// a JavaScript string literal (an ID, a product name, a message, a link),
// and HtmlAttributeEncode for a whole text that becomes the value of an HTML
// attribute in double quotes (an "onclick" statement list, a data attribute).
// A statement meant for an attribute is built with JsStringEscape first and
// then encoded as a whole with HtmlAttributeEncode; the browser undoes the
// attribute encoding before it runs the script.
//
// Both leave ordinary text (letters, digits, spaces, "-", "_", ".") as it
// is, so IDs and class names come out unchanged.
#pragma once

#include <wx/string.h>

// The text made safe inside a JavaScript string literal in single or double
// quotes: backslash, both quotes, line ends, tab and other control
// characters, the line and paragraph separators U+2028 and U+2029, and the
// "<" of "</" and "<!" (which would end or open a comment in an HTML script
// element) are written as escape sequences. Everything else is kept,
// characters from 128 up included.
wxString JsStringEscape(const wxString& text);

// The text made safe as an HTML attribute value in double quotes: "&",
// double quote, "<" and ">" become character references; single quotes,
// which scripts use for their strings, stay. Unlike HtmlEncode there is no
// exception for server script ("<?"), and characters from 128 up are kept
// as they are.
wxString HtmlAttributeEncode(const wxString& text);
