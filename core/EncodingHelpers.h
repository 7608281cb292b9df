// Escaping of user text for generated pages (HTML, XML, URLs), HTML entity
// decoding, base64 preparation, MD5 digests, HTTP dates and MIME types.
//
// The three escapers are not interchangeable:
//   HtmlEncode   quotes, "&", "<", ">" escaped; apostrophes, line ends and
//                spaces kept; characters from 128 up as "&#N;".
//   XmlEncode    text mode keeps both quotes, attribute mode escapes both.
//   TextToHtml   plain text to HTML: line feeds become "<br>", carriage
//                returns vanish, runs of spaces keep their width with
//                "&nbsp;", named entities where HTML 4.01 has them.
// A text that contains "<?" (server script) passes HtmlEncode and XmlEncode
// unchanged.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

wxString HtmlEncode(const wxString& text);
// Named entities of HTML 4.01, "&apos;" and numeric references are
// decoded; unknown entities stay as they are.
wxString HtmlDecode(const wxString& text);
wxString XmlEncode(const wxString& text, bool attribute = false);
wxString TextToHtml(const wxString& text);

// True for the characters that UrlEncode writes as percent escapes.
bool NeedsUrlEncoding(wxUniChar c);
// Percent-encodes a text for a URL. Characters from 128 up are written as
// the escapes of their UTF-8 bytes ("é" gives "%C3%A9").
wxString UrlEncode(const wxString& text);

// Removes line ends and pads with "=" to a multiple of 4 characters.
wxString NormalizeBase64(const wxString& text);

// The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal
// digits. Safe to call from any thread.
wxString MD5String(const wxString& text);
wxString MD5OfText(const wxString& text);

// "Tue, 05 Mar 2024 09:07:00 GMT" (the date taken in UTC). An invalid
// date-time gives the empty text.
void FormatHttpDate(const wxDateTime& dateTime, wxString& result);

// The MIME type of the path's extension from the platform's database;
// "application/octet-stream" when the extension is known without a type;
// mimeType is left unchanged when the extension is unknown, so callers put
// their default in it first.
void GetMimeType(const wxString& path, wxString& mimeType);
