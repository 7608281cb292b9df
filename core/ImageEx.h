// An image with the program's own operations on top of one wxImage. The
// image-effects code adds its filters here; this holds what loading, saving
// and cropping need.
#pragma once

#include <wx/image.h>
#include <wx/string.h>

class CImageEx
{
public:
    CImageEx() = default;
    virtual ~CImageEx() = default;

    // The wrapped image, read and changed directly by the image holders.
    wxImage& GetImage() { return m_image; }
    const wxImage& GetImage() const { return m_image; }
    CImageEx& operator=(const wxImage& image)
    {
        m_image = image;
        return *this;
    }

    // Releases the pixel data; the image is no longer valid. Always true.
    bool Destroy();

    // Releases the old image and loads the file without letting the
    // toolkit's error messages through (wxBITMAP_TYPE_ANY detects the format
    // from the content). When it loaded and alpha is not 255, every pixel's
    // alpha becomes alpha. Returns whether a valid image is held.
    bool LoadFile(const wxString& fileName, wxBitmapType type = wxBITMAP_TYPE_ANY, int alpha = 255);

    // Writes the image through the toolkit's handler for the type; false for
    // an invalid image or when writing fails.
    bool SaveFile(const wxString& fileName, wxBitmapType type) const;

    bool IsOk() const { return m_image.IsOk(); }
    int GetWidth() const { return m_image.IsOk() ? m_image.GetWidth() : 0; }
    int GetHeight() const { return m_image.IsOk() ? m_image.GetHeight() : 0; }

    // Creates the alpha plane when missing and sets every alpha byte to the
    // value; returns whether the image is valid.
    bool FillAlpha(unsigned char alpha);

    // Replaces the image by a deep copy of the other's; nothing when the
    // other image is not valid.
    void CopyFrom(const CImageEx& other);

    // Keeps the rectangle from (left, top) to (right, bottom), right and
    // bottom exclusive; areas outside the old image take the mask colour.
    // Returns whether the image was valid.
    bool Crop(int left, int top, int right, int bottom);

private:
    wxImage m_image;
};
