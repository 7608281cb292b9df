// A picture frame of the photo gallery: eight images (four corners and four
// edges) kept in the program's resources folder under "gallery", one folder
// per frame style. The frame is drawn around a rectangle on the canvas and
// pasted into the pictures that the gallery publishes. It is program data,
// never stored in a project; the gallery loads a style by its name.
#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

class wxDC;
class wxImage;
class wxRect;

class CFrameStyle
{
public:
    CFrameStyle();
    virtual ~CFrameStyle();

    // The image file of part `part` ("left", "topleft", "top", "topright",
    // "right", "bottomright", "bottom", "bottomleft") of the frame style:
    // <resources>/gallery/<style>/<part> with the first of ".gif", ".jpg",
    // ".png" that exists. Empty when none exists, or when the style or part
    // name would lead out of the gallery folder.
    static wxString GetPartPath(const wxString& style, const wxString& part);

    // Releases the images and loads the eight parts of the style, stopping
    // at the first part that is missing or unreadable (then the style stays
    // not loaded and the name unchanged). On success the name becomes
    // `style`.
    void Load(const wxString& style);

    // Releases the images; not loaded, sizes 0; the name stays.
    void Clear();

    // Draws the frame into the rectangle, the parts stretched to their
    // places; nothing when not loaded.
    void Draw(wxDC& dc, const wxRect& rect) const;

    // Pastes the frame into an image of the given size, the edges rescaled
    // to fit between the corners; nothing when not loaded.
    void PaintOnImage(wxImage& image, int width, int height) const;

    // All eight images were loaded.
    bool m_loaded = false;
    // The style whose images are loaded.
    wxString m_name;
    wxBitmap m_left;
    wxBitmap m_topLeft;
    wxBitmap m_top;
    wxBitmap m_topRight;
    wxBitmap m_right;
    wxBitmap m_bottomRight;
    wxBitmap m_bottom;
    wxBitmap m_bottomLeft;
    // Width of the left image, height of the top image, width of the right
    // image and height of the bottom image, in pixels.
    int m_leftWidth = 0;
    int m_topHeight = 0;
    int m_rightWidth = 0;
    int m_bottomHeight = 0;
};
