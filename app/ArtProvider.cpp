#include "app/ArtProvider.h"

#include <wx/image.h>

#include <algorithm>

namespace
{

// A 16 x 16 picture with alpha, drawn point by point.
class CPicture
{
public:
    CPicture() : m_image(16, 16)
    {
        m_image.InitAlpha();
        std::fill(m_image.GetAlpha(), m_image.GetAlpha() + 16 * 16, 0);
    }
    void Dot(int x, int y, const wxColour& colour)
    {
        if (x < 0 || y < 0 || x > 15 || y > 15)
            return;
        m_image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        m_image.GetAlpha()[y * 16 + x] = 255;
    }
    void Fill(int left, int top, int right, int bottom, const wxColour& colour)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                Dot(x, y, colour);
    }
    void Frame(int left, int top, int right, int bottom, const wxColour& colour)
    {
        for (int x = left; x <= right; ++x)
            Dot(x, top, colour), Dot(x, bottom, colour);
        for (int y = top; y <= bottom; ++y)
            Dot(left, y, colour), Dot(right, y, colour);
    }
    wxBitmap Bitmap() const { return wxBitmap(m_image); }

private:
    wxImage m_image;
};

// A folder: tab on the upper left, body below.
void DrawFolder(CPicture& picture, const wxColour& outline, const wxColour& fill)
{
    picture.Fill(1, 4, 14, 13, fill);
    picture.Frame(1, 4, 14, 13, outline);
    picture.Fill(1, 2, 6, 3, fill);
    picture.Frame(1, 2, 6, 4, outline);
}

// A page with its upper right corner folded.
void DrawPage(CPicture& picture, const wxColour& outline, const wxColour& fill)
{
    for (int y = 1; y <= 14; ++y)
        for (int x = 3; x <= 12; ++x)
        {
            if (x - 9 > y - 1)
                continue; // cut off by the fold
            const bool edge = x == 3 || x == 12 || y == 1 || y == 14 || x - 9 == y - 1;
            picture.Dot(x, y, edge ? outline : fill);
        }
    for (int n = 1; n <= 3; ++n)
        picture.Dot(9, n, outline), picture.Dot(9 + n, 4, outline);
}

wxBitmap FolderPicture()
{
    CPicture picture;
    DrawFolder(picture, wxColour(110, 110, 110), wxColour(238, 238, 238));
    return picture.Bitmap();
}

wxBitmap NormalFilePicture()
{
    CPicture picture;
    DrawPage(picture, wxColour(120, 120, 120), wxColour(255, 255, 255));
    return picture.Bitmap();
}

wxBitmap ExecutableFilePicture()
{
    CPicture picture;
    DrawPage(picture, wxColour(70, 90, 140), wxColour(255, 255, 255));
    // A small window on the page: title bar and body.
    picture.Fill(5, 6, 10, 7, wxColour(60, 110, 200));
    picture.Frame(5, 6, 10, 12, wxColour(60, 110, 200));
    return picture.Bitmap();
}

wxBitmap HelpFolderPicture()
{
    CPicture picture;
    DrawPage(picture, wxColour(120, 120, 120), wxColour(255, 255, 255));
    // A red prohibition sign: ring and bar.
    const wxColour red(210, 30, 30);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const int dx = x - 10, dy = y - 10;
            const int distance = dx * dx + dy * dy;
            if (distance >= 12 && distance <= 25)
                picture.Dot(x, y, red);
        }
    for (int n = -3; n <= 3; ++n)
        picture.Dot(10 + n, 10 - n, red);
    return picture.Bitmap();
}

wxBitmap HelpPagePicture()
{
    CPicture picture;
    DrawFolder(picture, wxColour(190, 110, 20), wxColour(250, 180, 60));
    const wxColour red(210, 30, 30);
    for (int n = 0; n <= 5; ++n)
    {
        picture.Dot(9 + n, 8 + n, red), picture.Dot(10 + n, 8 + n, red);
        picture.Dot(14 - n, 8 + n, red), picture.Dot(15 - n, 8 + n, red);
    }
    return picture.Bitmap();
}

} // namespace

wxBitmap wxTessaraArtProvider::CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize&)
{
    struct Entry
    {
        const char* id;
        wxBitmap (*make)();
    };
    static const Entry entries[] = {{"wxART_FOLDER", FolderPicture},
                                    {"wxART_NORMAL_FILE", NormalFilePicture},
                                    {"wxART_EXECUTABLE_FILE", ExecutableFilePicture},
                                    {"wxART_HELP_FOLDER", HelpFolderPicture},
                                    {"wxART_HELP_PAGE", HelpPagePicture}};
    for (const Entry& entry : entries)
        if (id == entry.id)
            return entry.make();
    return wxNullBitmap;
}
