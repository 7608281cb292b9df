// Opening a generated page in a web browser: the system's default browser,
// or a browser command line that the user configured.
//
// A configured command is never handed to a shell: it is split into an
// argument vector the way a Unix shell splits words (blanks separate,
// quotes and backslashes keep blanks and quotes in a word; nothing is
// expanded), the page's address is added as one more argument, and the
// program is started directly, without waiting for it.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Opens a local file in the system's default browser; false when the system
// could not be asked.
bool OpenInDefaultBrowser(const wxString& path);

// The argument vector of a browser command for a page: the words of the
// command, then "file://" followed by the page path as one argument. Every
// "Google Chrome.app" in the command first becomes "Google\ Chrome.app", so
// that the application name stays one word. Empty when the command has no
// words.
wxArrayString MakeBrowserArguments(const wxString& command, const wxString& pagePath);

// Starts the browser command for the page as a separate process without
// waiting for it; false when the command is empty or its first word names
// no program that can be run.
bool StartBrowserCommand(const wxString& command, const wxString& pagePath);
