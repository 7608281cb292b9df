// The folder of the block library in use.
#pragma once

#include <wx/string.h>

// The user data folder's "blockslibraries/<name>" when a library is chosen
// in the Blocks pane and that folder exists, else its "blocks" folder;
// without a trailing separator.
wxString GetBlockLibraryFolder();
