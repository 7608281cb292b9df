// Google fonts hosted with the site: the names under which the font
// service's CSS and font files are kept in the cache folder, and which of the
// font addresses that the CSS names are taken at all.
//
// Every local name is made here from the family the page asked for, the
// weight and style of the @font-face rule and a fixed extension; nothing the
// server sends ends up in a path. Only https addresses of WOFF and WOFF2
// files are downloaded.
#pragma once

#include <wx/string.h>

// The cache file of the service's CSS for an address: the text after
// "?family=", "+" removed, ":" and "," turned into "-", then "-woff" or
// "-woff2" and ".css". Characters other than ASCII letters, digits and
// "-_.&=" become "-", so the result is always one plain file name.
wxString MakeGoogleFontCssCacheName(const wxString& address, bool woff2);

// The font file name for a family (blanks, not "+"), a weight ("100" to "900"
// or empty), the style and the extension ("woff" or "woff2"): Open Sans, 700,
// normal, woff2 gives "Open-Sans-Bold.woff2"; italic adds "-Italic" before
// the point. Characters of the family other than ASCII letters, digits, "-"
// and "_" become "-".
wxString MakeGoogleFontFileName(const wxString& family, const wxString& weight, bool italic, const wxString& extension);

// The font address of a @font-face "src" value: the text from "https:" to the
// first ")" (quotes trimmed). Empty when the value names no https address.
wxString ExtractGoogleFontSource(const wxString& src);

// The extension ("woff" or "woff2", lower case) of an https address whose
// path ends in ".woff" or ".woff2"; empty for any other address.
wxString GetAcceptedGoogleFontExtension(const wxString& address);

// True when the bytes begin with the signature of the format of the
// extension ("wOFF" for woff, "wOF2" for woff2).
bool HasWebFontSignature(const void* data, size_t size, const wxString& extension);
