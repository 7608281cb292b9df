// One picture painted the way a CSS background image paints an element: tiled
// or placed once inside a rectangle according to a repeat mode and a
// horizontal and vertical position. The composed picture is cached per
// rectangle size.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

class CTessaraSimpleImage
{
public:
    CTessaraSimpleImage() = default;
    virtual ~CTessaraSimpleImage();
    CTessaraSimpleImage(const CTessaraSimpleImage&) = delete;
    CTessaraSimpleImage& operator=(const CTessaraSimpleImage&) = delete;

    // Drops the cached bitmap and the picture; the holder stays usable.
    void Destroy();

    // Drops the cached bitmap and the picture, then loads the file in any
    // format the toolkit knows. False at once when the file does not exist.
    bool LoadFile(const wxString& fileName);

    bool IsOk() const { return m_image.IsOk(); }

    // Paints the background into the rectangle. Positions: "left", "center",
    // "right" (or "top", "center", "bottom"), a percentage or a number of
    // pixels; repeat: "repeat-x", "repeat-y", "no-repeat", "sliding-door",
    // anything else tiles both ways; the colour may be wxNullColour.
    void Draw(wxDC& dc, const wxRect& rect, const wxString& positionX, const wxString& positionY,
              const wxString& repeat, const wxColour& background);

    // Builds (or reuses, when only the size is compared) the cached
    // background and draws it at the rectangle's position.
    void ComposeBackground(wxDC& dc, const wxRect& rect, const wxString& positionX, const wxString& positionY,
                           const wxString& repeat, const wxColour& background);

    wxImage m_image;
    wxRect m_cacheRect;
    wxBitmap* m_cacheBitmap = nullptr;

private:
    void DropCache();
};
