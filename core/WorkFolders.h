// The work folders into which the program generates a site before it shows or
// sends it: "~preview" (the browser preview), "~publish" (what the publish
// dialog copies or uploads) and "~pageweight" (the page-weight count).
//
// They live in a folder that belongs to the user alone (mode 0700):
// "corvela" under $XDG_RUNTIME_DIR when that is a private folder of the
// user, else a folder made with mkdtemp in the system's temporary folder
// once per process. A fixed name in the shared temporary folder would let
// another user plant a link there or read the generated files.
#pragma once

#include <wx/string.h>

extern const wxChar WorkFolderPreview[];    // "~preview"
extern const wxChar WorkFolderPublish[];    // "~publish"
extern const wxChar WorkFolderPageWeight[]; // "~pageweight"

// The private folder that holds the work folders, created on first use;
// empty when no private folder can be made.
wxString GetPrivateWorkRoot();

// The full path of the named work folder inside the private folder (without
// a trailing separator); empty when there is no private folder. The work
// folder itself is not created.
wxString GetWorkFolder(const wxString& name);

// Makes the named work folder ready and returns its path: with clear set an
// existing folder is deleted with everything in it first; then the folder is
// created when missing. Returns an empty text, and touches nothing, when
// there is no private folder or when the work folder is a symbolic link or
// anything but a folder: a link is never followed, so its target stays as
// it is.
wxString PrepareWorkFolder(const wxString& name, bool clear);

// Deletes a folder with everything in it without following any symbolic
// link: a link inside it is removed itself, and a folder path that is itself
// a link is refused (false, nothing deleted). True when the folder is gone
// afterwards (also when it did not exist).
bool ClearWorkFolder(const wxString& folder);
