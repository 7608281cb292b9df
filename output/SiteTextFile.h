// The text files that site generation writes (the search index, sitemap.xml,
// robots.txt, cached style sheets): UTF-8, replacing an existing file only
// with the complete new one. They are made again at every generation, so
// they are not synced to the disk.
#pragma once

#include "core/SafeFileWriter.h"

#include <wx/string.h>

// Writes the bytes, after a UTF-8 byte-order mark when `bom` is set, through
// a safe writer of that durability: an existing file is replaced only by the
// complete new one. False with the reason in `error`.
bool WriteFileBytes(const wxString& path, const char* data, size_t length, bool bom, wxString* error,
                    CSafeFileWriter::Durability durability);

// Writes the text as UTF-8 (after a byte-order mark when `bom` is set), no
// line ends changed. False, with the reason logged as an error, when the
// file could not be written; a file of that name is then left as it was.
bool WriteTextFile(const wxString& path, const wxString& text, bool bom = false);
