// The last image background painted for an owner (a page object, a page or a
// breakpoint), kept so that scaling and tiling run only when something that
// the picture depends on changed.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

struct BackgroundCache
{
    BackgroundCache() = default;
    ~BackgroundCache() { Clear(); }

    BackgroundCache(const BackgroundCache&) = delete;
    BackgroundCache& operator=(const BackgroundCache&) = delete;

    // Drops the picture and the key values it was painted for.
    void Clear()
    {
        delete bitmap;
        bitmap = nullptr;
        rect = wxRect();
        imagePath.clear();
        hAlign = 0;
        vAlign = 0;
        repeat = 0;
        size.clear();
    }

    // The painted background, owned; null while nothing was painted.
    wxBitmap* bitmap = nullptr;
    // The rectangle it was painted for; only its width and height count.
    wxRect rect;
    wxString imagePath;
    int hAlign = 0;
    int vAlign = 0;
    int repeat = 0;
    wxString size;
};
