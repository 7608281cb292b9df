// Paths and folders, files built into the program, the link values that page
// objects store, and a few HTML attributes that many objects write.
//
// A link value is the text of a hyperlink property. Besides ordinary
// addresses it has three forms that the functions below take apart and
// rebuild:
//   "file://" + the absolute path of a file on the user's computer;
//   "javascript:popupwnd('target',toolbar,menubar,location,resizable,
//       scrollbars,status,left,top,width,height)";
//   "javascript:displaylightbox('target',...)".
//
// Paths and names that come from outside (an imported page, downloaded data,
// a server's directory listing) must go through the checked forms
// (ResolvePathInFolder, GetFileNameInFolder, GetLinkFilePathInFolder) before
// a file is created, read or copied with them.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

#include <cstddef>
#include <vector>

// The file fields of page objects, gathered so that callers can read or
// rewrite them in place. The list does not own the texts.
using CFileReferenceList = std::vector<wxString*>;

// ---------------------------------------------------------------------------
// Paths and addresses

// The last component after the last "/" (a query string stays attached);
// empty for a path that ends in "/".
wxString GetFileName(const wxString& path);
// The extension of the last component in lower case, without point; a name
// that starts with its only "." has none.
wxString GetFileExtension(const wxString& path);
// Everything up to and including the last "." of the whole text, then the
// new extension; unchanged when the text holds no ".".
wxString ChangeFileExtension(const wxString& fileName, const wxString& extension);
// The path with "/" appended unless it already ends with "/".
wxString AddTrailingSlash(const wxString& path);
// True when the text, lower-cased, contains "http://" or "https://".
bool IsHttpUrl(const wxString& text);
// True when the text contains "file://" (case-sensitive).
bool IsFileUrl(const wxString& text);
// The video or picture id of an address: "watch?v=" removed, then what
// follows the last "/", cut before the first "?".
wxString GetVideoId(const wxString& address);

// ---------------------------------------------------------------------------
// Checked paths for names from outside

// Joins a relative path that came from outside to a folder. False, with
// fullPath untouched, when the path is empty, absolute, starts with "~",
// holds a NUL character, names the folder itself or leads out of it with
// "..". Both "/" and "\" separate components; "." and inner ".." are
// resolved, so the result always lies inside the folder (lexically: a
// symbolic link inside the folder is not followed).
bool ResolvePathInFolder(const wxString& folder, const wxString& relativePath, wxString& fullPath);
// The path in the folder for the last component of a path or address
// (GetFileName), checked as ResolvePathInFolder does: false for an address
// whose last component is empty, "." or ".." or starts with "~".
bool GetFileNameInFolder(const wxString& folder, const wxString& pathOrAddress, wxString& fullPath);
// The local path of a link value (GetLinkFilePath) when it lies inside the
// folder: a relative path is resolved against the folder, an absolute one is
// accepted only inside it. False when the link names no local file or one
// outside the folder.
bool GetLinkFilePathInFolder(const wxString& link, const wxString& folder, wxString& fullPath);

// ---------------------------------------------------------------------------
// Folders and files

// Creates the folder and every missing parent (mode 0777 less the umask);
// true when the folder exists afterwards.
bool MakeDirectory(const wxString& path);
// Deletes the folder with everything in it. Refuses paths of 6 characters or
// fewer and paths that are not folders. Symbolic links inside the folder are
// removed, never followed.
bool DeleteDirectory(const wxString& path);
// Copies a folder tree; files that already exist in the target are kept.
// Errors are logged.
bool CopyDirectory(const wxString& source, const wxString& target);
// Writes bytes kept in the program (a script, style sheet or picture) as a
// file into the folder, replacing an existing file. Fails silently.
void WriteEmbeddedFile(const wxString& fileName, const wxString& folder, const void* data, size_t size);
// Reads one line of a Unix-style directory listing as FTP servers send it.
// Permission bits read like the octal mode in hexadecimal (rwxr-xr-x gives
// 0x755). The name comes from the server: use ResolvePathInFolder before
// naming a local file with it.
void ParseFtpListLine(const wxString& line, wxString& name, bool& isFolder, unsigned int& permissions, long long& size,
                      wxDateTime& modified);

// ---------------------------------------------------------------------------
// Link values

// The target address of a popup-window or lightbox link; any other link
// value unchanged.
wxString GetLinkUrl(const wxString& link);
// What follows the first "file://" of GetLinkUrl; empty without "file://".
wxString GetLinkFilePath(const wxString& link);
// Points the link at a local file, keeping a popup-window or lightbox call
// around it.
void SetLinkFilePath(wxString& link, const wxString& path);
// Adds the class names used by the links ("<a href=...") of an HTML text.
void CollectLinkClasses(const wxString& html, wxArrayString& classes);
// With fileLinksOnly, records the text when it contains "file://";
// otherwise whenever it is not empty.
void AddFileReference(wxString* text, CFileReferenceList& list, bool fileLinksOnly);

// ---------------------------------------------------------------------------
// HTML attributes (each appends to `html`)

// The title value holds "title^accessible label"; each non-empty part is
// written XML-escaped as a title or aria-label attribute.
void AppendHtmlTitleAttributes(wxString& html, const wxString& titleValue);
// Rel flags: 1 nofollow, 2 noopener, 4 noreferrer, 8 sponsored, 16 ugc.
void AppendHtmlRelAttribute(wxString& html, int relFlags);
void AppendHtmlSizeAttributes(wxString& html, int width, int height);
