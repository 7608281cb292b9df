// Texts that ship with the program (the shared form PHP, the program's own
// scripts) read for the page generator: each file is read once per process.
#pragma once

#include <wx/string.h>

// The UTF-8 text of the shipped file at `path`, with every line end turned
// into CR LF. False, with a sentence naming the file in `error`, when it
// cannot be read or is not UTF-8. A file is read only once; later calls
// answer from memory (also for a failure, until the path is read again
// after ForgetShippedTexts).
bool ReadShippedText(const wxString& path, wxString& text, wxString& error);
// Forgets what was read (for tests that change the files).
void ForgetShippedTexts();
// Every line end (CR LF, lone CR, lone LF) turned into CR LF.
wxString ToCrLf(const wxString& text);
