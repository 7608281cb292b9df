// Copies the templates, themes, blocks and block libraries that ship with the
// program into the user data folder, where the rest of the program works
// with them. Only what the user lacks is copied: nothing the user has is
// ever replaced or deleted, so a changed item stays as the user left it and a
// deleted one comes back at the next start.
#pragma once

#include <wx/string.h>

// For each sub-folder of the source: copies it whole unless the target has a
// folder of that name. Files lying directly in the source are not copied,
// hidden entries are skipped; a missing source does nothing.
void CopyMissingSubfolders(const wxString& source, const wxString& target);

// The template rule: each file of the source that the target lacks, and for
// each first-level sub-folder the files directly inside it that the target's
// folder of that name lacks. Deeper folders are not copied.
void CopyMissingTemplates(const wxString& source, const wxString& target);
