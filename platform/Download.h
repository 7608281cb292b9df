// Downloads over http and https (libcurl): pictures and video thumbnails for
// the image holders, web pages and their linked files for the page import.
//
// Only http and https are accepted, also for redirects; https certificates
// and host names are verified against the system's authorities. Every
// download has a connection timeout, an overall timeout, a stall timeout and
// a size cap. A file download writes into a temporary file beside the target
// and renames it over the target only when the transfer is complete, so that
// a broken download never leaves a damaged file in a cache.
#pragma once

#include <wx/buffer.h>
#include <wx/string.h>

#include <cstdint>

enum class DownloadStatus
{
    Ok,
    UnsupportedScheme, // not an http or https address (or a redirect to another scheme)
    CannotConnect,     // name lookup or connection failed
    TlsError,          // the https handshake failed, an untrusted certificate included
    HttpError,         // the server answered with status 400 or above
    TooLarge,          // more than the size cap
    TimedOut,
    Interrupted, // the connection ended before the whole body arrived
    WriteError,  // the target's folder cannot be written
    Failed,      // any other transfer error
};

struct DownloadOptions
{
    long connectTimeoutSeconds = 20;
    long timeoutSeconds = 300;     // the whole transfer
    long stallTimeoutSeconds = 30; // no data at all for this long
    uint64_t maxBytes = 256ull * 1024 * 1024;
    long maxRedirects = 10;
    // --- added by LEAF2: the web-font download needs https only, its own
    // user agent (the font service picks the font format by it) and, in
    // tests, a private certificate authority.
    bool httpsOnly = false; // refuse http, also for redirects
    wxString userAgent;     // empty: the program's own
    wxString caFile;        // PEM file of trusted authorities; empty: the system's
    // --- end LEAF2
    // --- added by SHELLC: the update check asks with an empty form POST.
    bool postEmptyForm = false; // POST with an empty url-encoded form instead of GET
    // --- end SHELLC
};

struct DownloadResult
{
    DownloadStatus status = DownloadStatus::Failed;
    long httpStatus = 0;  // the last response's status code, 0 when none arrived
    wxString finalUrl;    // the address finally fetched, after redirects
    wxString contentType; // the Content-Type header, empty when none was sent
    uint64_t bytes = 0;   // body bytes received
    wxString message;     // a description of a failure, for logs

    bool IsOk() const { return status == DownloadStatus::Ok; }
};

// True when the address starts with the http:// or https:// scheme (any case).
bool IsDownloadUrl(const wxString& url);

// Downloads the address into the file at targetPath (created or replaced).
// The target's folder must exist. On failure the target is left as it was.
DownloadResult DownloadToFile(const wxString& url, const wxString& targetPath,
                              const DownloadOptions& options = DownloadOptions());

// Downloads the address into memory (the buffer is replaced; emptied on failure).
DownloadResult DownloadToMemory(const wxString& url, wxMemoryBuffer& data,
                                const DownloadOptions& options = DownloadOptions());

// Resolves a link found in a page against the page's address, as a browser
// does ("img/a.png", "../b.css", "/c.js", "//host/d"); an absolute link is
// returned normalised. Empty when either cannot be parsed.
wxString ResolveUrl(const wxString& base, const wxString& link);
