// The picture that a page object shows on the design canvas: an image file of
// the site, the thumbnail of a web video or a picture fetched from the web.
// Downloads are kept in the cache folder "import" of the user data folder, so
// that each is fetched once; SVG files that cannot be rendered stand in as a
// placeholder box; drawing reuses a scaled bitmap while the size stays.
#pragma once

#include "core/ImageEx.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CTessaraImage
{
public:
    CTessaraImage() = default;
    virtual ~CTessaraImage();
    CTessaraImage(const CTessaraImage&) = delete;
    CTessaraImage& operator=(const CTessaraImage&) = delete;

    // Loads a local file or an http(s) address (YouTube and Vimeo addresses
    // give the video's thumbnail). An empty name, or the name that failed
    // last, returns false at once and keeps the current picture.
    bool Load(const wxString& name, int alpha);
    bool LoadFile(const wxString& name) { return Load(name, 255); }

    // Writes the picture as PNG, JPEG or GIF after the path's extension (PNG
    // for any other); false when there is no picture or writing fails.
    bool SaveFile(const wxString& path);

    // A picture is loaded, or an SVG stands in as a placeholder.
    bool IsOk() const { return m_image.IsOk() || m_isSvg; }

    // Draws the picture scaled into the rectangle.
    void Draw(wxDC& dc, const wxRect& rect);

    // Draw under a clip to the clip rectangle, with rounded corners for a
    // radius of 3 or more (500: as round as the clip rectangle allows). The
    // clipping is removed afterwards.
    void DrawClipped(wxDC& dc, const wxRect& rect, const wxRect& clip, int radius);

    // Drops the scaled bitmap; for callers that changed m_image in place.
    void ClearCache();

    // Drops the bitmap and the picture and forgets the failed name; the file
    // name and the SVG fields stay.
    void Destroy();

    // Takes over the other holder's file name and a deep copy of its
    // picture. Always true.
    bool Copy(const CTessaraImage& other);

    // Cuts the picture to (left, top)-(right, bottom); false without picture.
    bool Crop(int left, int top, int right, int bottom);

    CImageEx m_image;
    wxString m_fileName;
    wxString m_failedFileName;
    wxRect m_cacheRect;
    wxBitmap* m_cacheBitmap = nullptr;
    bool m_isSvg = false;
    int m_svgWidth = 0;
    int m_svgHeight = 0;

private:
    bool LoadLocal(const wxString& name, int alpha);
    bool LoadWeb(const wxString& name);
    bool LoadThumbnail(const wxString& address, const wxString& cachePath);
    void DrawSvgPlaceholder(wxDC& dc, const wxRect& rect);
};

// A local path for a picture name: the name itself when it is no web address,
// else its file in the download cache (fetched when missing), or the built-in
// "placeholder.png" when it cannot be fetched.
wxString GetCachedImagePath(const wxString& name);

// The download cache folder "import" of the user data folder.
wxString GetDownloadCacheFolder();

// The cache file for a web address: a name the program makes from the address
// (never taken from it), with the extension when it is a plain one. Two
// different addresses never share a file.
wxString GetDownloadCachePath(const wxString& address, const wxString& extension);

// The extension of an address's last path component (query and fragment cut
// off) when it is 1 to 5 letters or digits; empty otherwise.
wxString GetSafeExtension(const wxString& address);
