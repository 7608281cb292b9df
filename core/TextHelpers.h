// Text and number helpers used throughout the program: numbers to text,
// fields of delimited values, word lists, letter case and safe names.
//
// Their output goes straight into generated HTML, CSS and scripts and into
// stored property values, so the exact results (rounding, trimming, what a
// missing field gives) are part of the published site and the project file.
//
// Numbers are always written with a point as decimal separator, whatever the
// locale the program runs under. Letter classification and case mapping use
// the platform's Unicode wide-character tables (those of "C.UTF-8"), so they
// give the same result under every user-interface language.
#pragma once

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;

// ---------------------------------------------------------------------------
// Numbers and truth values

// Decimal digits with a leading "-" for negative values, no grouping.
wxString IntToString(int value);

// Fixed-point text of the value (widened to double) with at most `decimals`
// decimals; trailing zeros and a trailing point are dropped. 3.10 with 2
// decimals gives "3.1", 2.0 gives "2", -0.001 gives "-0". A negative count of
// decimals counts as 0.
wxString FloatToString(float value, int decimals);

// Locale-independent formatting for any number written into generated CSS,
// HTML or scripts. Use these instead of wxString::Format or printf with
// floating-point conversions, which follow the process locale (a German
// user-interface language would write "0,50").
//
// FormatFixed: the value with exactly `decimals` decimals, as "%.*f" gives it
// in the C locale ("%0.2f" of 0.5 is FormatFixed(0.5, 2) = "0.50").
// FormatGeneral: the value as "%.*g" gives it in the C locale
// (FormatGeneral(1.25, 3) = "1.25", FormatGeneral(0.5, 3) = "0.5").
// A negative count of decimals or precision counts as 0; counts above 1100
// (where a double has only zeros left) count as 1100.
wxString FormatFixed(double value, int decimals);
wxString FormatGeneral(double value, int precision);

// True when every character is one of the digits 0 to 9 (also for the empty
// text); a sign, point or space makes it false.
bool IsNumber(const wxString& text);

// True exactly for "true" (case-sensitive).
bool StringToBool(const wxString& text);

// 1 for "true", 2 for "false", 0 for anything else: the index among the
// choices "", "true", "false" of a three-way property.
int StringToTriState(const wxString& text);

// ---------------------------------------------------------------------------
// Fields and lists

// The field at the zero-based index of a text whose fields are separated by
// `separator`. No trimming; a missing field (also a negative index) is empty.
wxString GetToken(const wxString& text, int index, wxChar separator);

// Replaces the field at the zero-based index of a "|"-separated text by
// `value`. The other fields are kept exactly as they are. A text has one
// field more than it has separators (the empty text has one empty field);
// when the index is negative or not below the field count the text is left
// unchanged.
void SetToken(wxString& text, int index, const wxString& value);

// Replaces the content of `list` by the items of `text` cut at any of the
// `separators` and returns the item count. When every separator is white
// space, runs of separators count as one and no empty item arises; otherwise
// every separator cuts, an empty item arises before a leading separator and
// between two adjacent ones, trailing separators add nothing, a text made of
// separators only gives one empty item and the empty text gives none. Each
// item loses the white space at both ends and then every single quote.
int SplitString(const wxString& text, const wxString& separators, wxArrayString& list);

// The items in order with the separator between every two.
wxString JoinStrings(const wxArrayString& list, wxChar separator);

// Appends the text unless an equal item (case-sensitive) is already there;
// true when it was appended.
bool AddUnique(wxArrayString& list, const wxString& text);

// Appends the value unless it is already in the list.
void AddUniqueInt(wxArrayInt& list, int value);

// Cuts the text as SplitString does; each word is trimmed, loses its leading
// and trailing single quotes and then its leading digits, and is lower-cased.
// Words of two or more characters are added unless already present. Returns
// the list's count after the call.
int AddUniqueWords(const wxString& text, const wxString& separators, wxArrayString& list);

// Position of the first occurrence of `ch` at or after `start` (a negative
// start searches from the beginning); -1 when there is none.
int FindCharFrom(const wxString& text, wxChar ch, int start);

// Number of occurrences of `ch`.
int CountChar(const wxString& text, wxChar ch);

// The text without any occurrence of `ch`.
wxString RemoveChar(const wxString& text, wxChar ch);

// The characters in reverse order.
wxString ReverseString(const wxString& text);

// Remove characters of `chars` from the start / the end of the text.
void TrimLeftChars(wxString& text, const wxString& chars);
void TrimRightChars(wxString& text, const wxString& chars);

// When the text holds a space (U+0020; a tab does not count) it is returned
// between double quotes, or single quotes when `singleQuotes` is set;
// otherwise unchanged. Quotes inside the text are not escaped.
wxString QuoteIfNeeded(const wxString& text, bool singleQuotes = false);

// The text between the first "(" and the first ")" after it; everything
// after the "(" when no ")" follows; the whole text when there is no "(".
wxString GetTextInParentheses(const wxString& text);

// The same rule with "<" and ">".
wxString GetTextInAngleBrackets(const wxString& text);

// Splits a label of the form "text{value,colour,colour}": the label keeps
// the text before the last "{", and the value is returned. When the value
// holds a "," and a "#", the colours are read from its second and third
// comma-separated fields (a field that is no colour gives an invalid colour)
// and the value becomes its first field. Otherwise the value is empty and
// nothing changes.
wxString ParseLabelStyle(wxString& label, wxColour& firstColour, wxColour& secondColour);

// ---------------------------------------------------------------------------
// Letter case

// Mode 1 upper case, 2 lower case, 3 ToTitleCase, 4 ToggleCase, 5 lower case
// and then ToSentenceCase; any other mode leaves the text unchanged.
void ChangeCase(wxString& text, int mode);
void SetTextCase(wxString& text, int mode);

// First letter of every word upper case, the other letters lower case; every
// character that is not a letter starts a new word ("o'neil-smith 2nd" gives
// "O'Neil-Smith 2Nd").
wxString ToTitleCase(const wxString& text);

// First letter of the text and the first letter after ".", "!" or "?"
// followed by white space upper case; nothing else changes.
wxString ToSentenceCase(const wxString& text);

// Lower-case letters become upper case, everything else goes through the
// lower-case mapping.
wxString ToggleCase(const wxString& text);

// ---------------------------------------------------------------------------
// Names and identifiers

// Each of & ~ ! @ $ % ^ * ( ) = , . / ' ; " \ ? > < [ ] | # becomes "_".
void ReplaceSpecialChars(wxString& text);

// Spaces become "_", then ReplaceSpecialChars.
void MakeSafeName(wxString& text);

// Spaces and "-" become "_".
wxString MakeJsIdentifier(const wxString& text);

// Spaces and "." become "-".
wxString MakeCssName(const wxString& text);

// Only the letters and digits of the text remain.
wxString StripNonAlphanumeric(const wxString& text);

// Hides the internet kit's own name in its error texts before they are shown
// or logged.
wxString HideKitName(const wxString& text);

// ---------------------------------------------------------------------------
// Drawing text

// Word-wraps the text into the box's width and draws it line by line from
// the box's top-left corner with the context's font and text colour, or only
// measures it when `draw` is false. Line feeds start new lines (empty lines
// are skipped); a word wider than the box is broken between characters. On
// return the box's height is the height used.
void DrawWrappedText(wxDC& dc, const wxString& text, wxRect& box, bool draw);
