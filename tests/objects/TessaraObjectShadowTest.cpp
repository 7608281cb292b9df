// The box shadow of page objects drawn on a memory device context: sharp
// and blurred shadows, the passes, clipping, the cache and class styles.
#include "core/records/Style.h"
#include "objects/TessaraObject.h"
#include "tests/objects/ObjectTestSite.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace
{
template <typename Paint> wxImage Render(int width, int height, Paint paint)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

bool IsWhite(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 245 && image.GetGreen(x, y) > 245 && image.GetBlue(x, y) > 245;
}

bool IsDark(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) < 10 && image.GetGreen(x, y) < 10 && image.GetBlue(x, y) < 10;
}

// The box around every non-white pixel.
wxRect Inked(const wxImage& image)
{
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (!IsWhite(image, x, y))
            {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

void SetShadow(CTessaraObject& o, int type, int blur, int x, int y, int spread)
{
    o.m_style.ShadowType = type;
    o.m_style.BlurRadius = blur;
    o.m_style.ShadowX = x;
    o.m_style.ShadowY = y;
    o.m_style.ShadowSpread = spread;
    o.m_style.ShadowColor = wxColour(0, 0, 0);
}
} // namespace

TEST(TessaraObjectShadow, SharpShadows)
{
    const struct
    {
        const char* name;
        int type, blur, x, y, spread, pass;
        wxRect inked;
    } cases[] = {
        // Spread is not applied to sharp shadows.
        {"offset", 0, 0, 5, 5, 10, 0, wxRect(25, 25, 40, 30)},
        {"negative blur grows it", 0, -4, 0, 0, 0, 0, wxRect(16, 16, 48, 38)},
        {"inset in the inset pass", 1, 0, 2, 0, 0, 1, wxRect(22, 20, 40, 30)},
        {"inset not in the outer pass", 1, 0, 2, 0, 0, 0, wxRect()},
        {"outer not in the inset pass", 0, 0, 2, 0, 0, 1, wxRect()},
        {"pass 2 only draws type 2", 0, 0, 2, 0, 0, 2, wxRect()},
        {"nothing to draw", 0, 0, 0, 0, 0, 0, wxRect()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTessaraObject o(wxRect(20, 20, 40, 30));
        SetShadow(o, c.type, c.blur, c.x, c.y, c.spread);
        const wxImage image = Render(100, 80, [&](wxDC& dc) { o.DrawShadow(dc, false, c.pass); });
        EXPECT_EQ(Inked(image), c.inked);
        if (!c.inked.IsEmpty())
        {
            EXPECT_TRUE(IsDark(image, c.inked.x + 3, c.inked.y + 3));
        }
    }
}

TEST(TessaraObjectShadow, BlurredOuterShadowStaysOffTheObject)
{
    CTessaraObject o(wxRect(30, 30, 100, 50));
    SetShadow(o, 0, 10, 4, 4, 0);
    wxImage image = Render(200, 140, [&](wxDC& dc) { o.DrawShadow(dc, false, 0); });
    // The 130 x 80 picture at 30 + 4 - 15: nothing under the object itself.
    const wxRect inked = Inked(image);
    EXPECT_TRUE(wxRect(19, 19, 130, 80).Contains(inked)) << inked.x << "," << inked.y << " " << inked.width;
    EXPECT_TRUE(IsWhite(image, 100, 60));
    EXPECT_FALSE(IsWhite(image, 131, 70)) << "beside the object's right edge, inside the shadow";
    ASSERT_NE(o.m_shadowCache, nullptr);
    EXPECT_EQ(o.m_shadowCache->GetSize(), wxSize(130, 80));

    // Without clipping the shadow lies under the object too; the cached
    // picture is drawn again.
    const wxBitmap* cached = o.m_shadowCache;
    image = Render(200, 140, [&](wxDC& dc) { o.DrawShadow(dc, true, 0); });
    EXPECT_TRUE(IsDark(image, 100, 60));
    EXPECT_EQ(o.m_shadowCache, cached);

    // A new size builds a new picture.
    o.m_rect.width = 60;
    Render(200, 140, [&](wxDC& dc) { o.DrawShadow(dc, false, 0); });
    ASSERT_NE(o.m_shadowCache, nullptr);
    EXPECT_EQ(o.m_shadowCache->GetSize(), wxSize(90, 80));
}

TEST(TessaraObjectShadow, InsetShadowIsClippedToTheObject)
{
    CTessaraObject o(wxRect(30, 30, 60, 40));
    SetShadow(o, 1, 6, 0, 0, 0);
    const wxImage image = Render(150, 100, [&](wxDC& dc) { o.DrawShadow(dc, false, 1); });
    EXPECT_TRUE(wxRect(30, 30, 60, 40).Contains(Inked(image)));
    EXPECT_FALSE(IsWhite(image, 31, 50));
    EXPECT_TRUE(IsWhite(image, 60, 50));
}

TEST(TessaraObjectShadow, NoBlurredShadowWhileDrawingInProgress)
{
    CTessaraObject o(wxRect(30, 30, 60, 40));
    SetShadow(o, 0, 8, 5, 5, 0);
    o.m_drawingInProgress = true;
    wxImage image = Render(150, 100, [&](wxDC& dc) { o.DrawShadow(dc, false, 0); });
    EXPECT_TRUE(Inked(image).IsEmpty());
    EXPECT_EQ(o.m_shadowCache, nullptr);

    // A sharp shadow is still drawn.
    o.m_style.BlurRadius = 0;
    image = Render(150, 100, [&](wxDC& dc) { o.DrawShadow(dc, false, 0); });
    EXPECT_EQ(Inked(image), wxRect(35, 35, 60, 40));
}

TEST(TessaraObjectShadow, DrawShadowAtRestoresTheRectangle)
{
    CTessaraObject o(wxRect(30, 30, 60, 40));
    SetShadow(o, 0, 0, 3, 3, 0);
    const wxImage image = Render(150, 100, [&](wxDC& dc) { o.DrawShadowAt(dc, wxRect(10, 10, 20, 20), false, 0); });
    EXPECT_EQ(Inked(image), wxRect(13, 13, 20, 20));
    EXPECT_EQ(o.m_rect, wxRect(30, 30, 60, 40));
}

TEST(TessaraObjectShadow, ClassStyleReplacesTheValuesButNotTheType)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* o = site.Place(page, new CTessaraObject(wxRect(20, 20, 40, 30)), "Box");
    SetShadow(*o, 0, 10, 5, -20, 3);
    EXPECT_EQ(o->GetShadowExtent(), 23);

    CStyle* style = new CStyle();
    style->Name = wxS("Raised");
    style->BlurRadius = 0;
    style->ShadowX = 2;
    style->ShadowY = 6;
    style->ShadowSpread = 0;
    style->ShadowType = 1;
    site.document.m_styles.Add(style);
    o->m_class = wxS("Raised");
    EXPECT_EQ(o->GetShadowExtent(), 6);

    // The style's zero blur makes the shadow sharp; the object's outer type
    // keeps it in the outer pass.
    const wxImage image = Render(100, 80, [&](wxDC& dc) { o->DrawShadow(dc, false, 0); });
    EXPECT_EQ(Inked(image), wxRect(22, 26, 40, 30));

    o->m_class = wxS("Missing");
    EXPECT_EQ(o->GetShadowExtent(), 23);
}
