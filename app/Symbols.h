// Text that the designer inserts for the user: placeholder text (lorem ipsum)
// by paragraphs or by words, single special characters and symbols from the
// symbol picker. Placeholder text comes from "loremipsum.txt" of the
// resources folder, whose paragraphs are separated by an empty line.
#pragma once

#include <wx/string.h>

class wxRichTextCtrl;

// Command ranges of the "Lorem Ipsum" submenus.
enum
{
    ID_LOREM_PARAGRAPHS_FIRST = 12330, // "1" paragraph ... 12339: "10"
    ID_LOREM_PARAGRAPHS_LAST = 12339,
    ID_LOREM_WORDS_FIRST = 12340, // 10, 25, 50, 100, 250, 500, 1000 words
    ID_LOREM_WORDS_LAST = 12346,
    ID_MORE_SYMBOLS = 12197
};

// The whole text of "loremipsum.txt" (encoding detected); empty when the file
// cannot be read.
wxString LoadLoremIpsum();

// The first `count` paragraphs of the text (paragraphs end at CR LF CR LF),
// trimmed and without single quotes, separated by CR LF CR LF; all of them
// when there are fewer.
wxString MakeLoremIpsumParagraphs(const wxString& text, int count);
// The first `count` words of the text joined by spaces; no blank before "."
// or ","; the result ends neither with "," nor with a blank.
wxString MakeLoremIpsumWords(const wxString& text, int count);
// How many words a words command asks for (10 for any identifier that is not
// one of the others).
int GetLoremIpsumWordCount(int id);

// The placeholder text of a paragraphs command (id - 12329 paragraphs) and of
// a words command (1000 words take the file's text twice).
wxString GetLoremIpsumParagraphs(int id);
wxString GetLoremIpsumWords(int id);

// Replaces the editor's selection by the text as one undo step named
// "Lorem Ipsum" (line breaks become paragraph breaks). Nothing for an
// empty text.
void InsertPlaceholderText(wxRichTextCtrl& editor, const wxString& text);
// Writes the symbol at the caret; with a font name the inserted characters
// take that face.
void InsertSymbol(wxRichTextCtrl& editor, const wxString& symbol, const wxString& fontName);
// The face name of the character style at the caret; empty when it names no
// valid font.
wxString GetFontAtCaret(wxRichTextCtrl& editor);
