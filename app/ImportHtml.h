// Importing an existing web page, from a file or a web address, into a new
// page of the main frame's site.
#pragma once

#include <wx/string.h>

#include <functional>

class CMainFrame;

// Adds a new top-level page, imports the source into it on a worker thread
// (the main thread waits, touching nothing), finishes the import on the main
// thread and shows the page, also when the import failed; a failure is
// reported through `report` (a message box when empty). False when there was
// no site or Site Manager to import into, or the import failed.
bool ImportHtml(CMainFrame* frame, const wxString& source, bool isFile,
                const std::function<void(const wxString& message)>& report = {});
