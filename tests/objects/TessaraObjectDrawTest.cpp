// Canvas drawing defaults of the page-object base, painted into real memory
// device contexts and checked pixel by pixel.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/Geometry.h"
#include "core/records/Style.h"
#include "objects/content/WebBadge.h"
#include "platform/FontFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/mstream.h>

#include <memory>

namespace
{

const wxColour kCanvas(0, 0, 128);
const wxColour kWhite(255, 255, 255);
const wxColour kGrey(100, 100, 100);
const wxColour kGreen(0, 255, 0);

// Paints on a canvas of the colour and returns what the canvas shows.
template <typename Paint> wxImage Render(int width, int height, const wxColour& background, Paint paint)
{
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

bool Near(const wxColour& a, const wxColour& b, int tolerance = 12)
{
    return std::abs(a.Red() - b.Red()) <= tolerance && std::abs(a.Green() - b.Green()) <= tolerance &&
           std::abs(a.Blue() - b.Blue()) <= tolerance;
}

int CountPixels(const wxImage& image, const wxRect& area, const wxColour& colour, int tolerance = 40)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            if (Near(Pixel(image, x, y), colour, tolerance))
                ++count;
    return count;
}

bool SameImages(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + size_t(a.GetWidth()) * a.GetHeight() * 3, b.GetData());
}

// Restores the application settings a test changes.
struct SettingsGuard
{
    ~SettingsGuard()
    {
        CAppContext& app = CAppContext::Get();
        app.SetCurrentTool(CAppContext::SelectTool);
        app.SetDarkSchemeShown(false);
        app.SetShowEditButtons(true);
        app.SetOutlineColour(wxColour(192, 192, 192));
        app.SetProtectedContentColour(wxColour(50, 205, 50));
    }
};

class CAddButtonObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    bool HasAddButton() override { return true; }
};

// Fills its rectangle, less a band of 5 pixels, with blue.
class CBlueObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    void Draw(wxDC& dc) override
    {
        wxRect inner = m_rect;
        inner.Deflate(5);
        dc.SetBrush(wxBrush(wxColour(0, 0, 255)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(inner);
    }
    wxRect GetVisibleRect() override { return wxRect(m_rect).Inflate(m_shadow); }
    int m_shadow = 0;
};

// The line object of the program when it is built in, else an object that
// answers to the line's class name.
class CLineStandIn : public CTessaraObject
{
public:
    wxClassInfo* GetClassInfo() const override
    {
        static wxClassInfo info(wxS("CDrawLine"), &CTessaraObject::ms_classInfo, nullptr, int(sizeof(CLineStandIn)),
                                nullptr);
        return &info;
    }
};

std::unique_ptr<CTessaraObject> MakeLine(const wxRect& rect)
{
    std::unique_ptr<CTessaraObject> line;
    if (wxClassInfo::FindClass(wxS("CDrawLine")))
        line.reset(static_cast<CTessaraObject*>(wxCreateDynamicObject(wxS("CDrawLine"))));
    else
        line = std::make_unique<CLineStandIn>();
    line->GetClassInfo(); // registers the stand-in's class name
    line->m_rect = rect;
    return line;
}

// Where a handle shows: its position turned with the object.
wxPoint HandleOnScreen(CTessaraObject& object, int handle)
{
    wxPoint point = object.GetHandlePosition(handle);
    wxRect r = object.m_rect;
    NormalizeRect(r);
    RotatePoint(point, wxPoint(r.x + r.width / 2, r.y + r.height / 2), object.m_rotation);
    return point;
}

enum class Mark
{
    None,
    Square,
    Circle
};

Mark HandleMark(const wxImage& image, const wxPoint& p)
{
    const wxColour centre = Pixel(image, p.x, p.y);
    if (Near(centre, kWhite) && Near(Pixel(image, p.x - 3, p.y - 3), kGrey))
        return Mark::Square;
    if (Near(centre, kGreen) && Near(Pixel(image, p.x - 3, p.y - 3), kCanvas))
        return Mark::Circle;
    return Mark::None;
}

wxImage Selection(CTessaraObject& object)
{
    return Render(160, 120, kCanvas, [&](wxDC& dc) { object.DrawSelection(dc, 1); });
}

// A PNG file of one colour.
wxString WritePng(const ScratchFolder& folder, const wxString& name, int width, int height, const wxColour& colour)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), colour.Red(), colour.Green(), colour.Blue());
    const wxString path = folder.File(name);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

void RegisterIconFonts()
{
    static const bool registered =
        RegisterFontFile(wxString(CORVELA_RESOURCES_DIR) + "/fontawesome/fontawesome-webfont.ttf");
    ASSERT_TRUE(registered);
}

} // namespace

// ---------------------------------------------------------------------------
// Selection handles

TEST(TessaraObjectDraw, SelectionHandlesByToolAndSize)
{
    SettingsGuard guard;
    struct Case
    {
        const char* name;
        wxRect rect;
        bool rotatable;
        int tool;
        Mark expected[9]; // handles 1 to 8 (index 0 unused)
    };
    const Mark S = Mark::Square, C = Mark::Circle, N = Mark::None;
    const Case cases[] = {
        {"plain", wxRect(20, 20, 100, 60), false, CAppContext::SelectTool, {N, S, S, S, S, S, S, S, S}},
        {"rotate tool, rotatable", wxRect(20, 20, 100, 60), true, CAppContext::RotateTool, {N, C, N, C, N, C, N, C, N}},
        {"rotate tool, fixed", wxRect(20, 20, 100, 60), false, CAppContext::RotateTool, {N, S, S, S, S, S, S, S, S}},
        {"select tool, rotatable", wxRect(20, 20, 100, 60), true, CAppContext::SelectTool, {N, S, S, S, S, S, S, S, S}},
        {"18 wide", wxRect(20, 20, 18, 60), false, CAppContext::SelectTool, {N, S, N, S, S, S, N, S, S}},
        {"19 wide", wxRect(20, 20, 19, 60), false, CAppContext::SelectTool, {N, S, S, S, S, S, S, S, S}},
        {"18 high", wxRect(20, 20, 100, 18), false, CAppContext::SelectTool, {N, S, S, S, N, S, S, S, N}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CAppContext::Get().SetCurrentTool(c.tool);
        CTessaraObject object(c.rect);
        object.m_rotatable = c.rotatable;
        const wxImage image = Selection(object);
        for (int handle = 1; handle <= 8; ++handle)
            EXPECT_EQ(HandleMark(image, HandleOnScreen(object, handle)), c.expected[handle]) << "handle " << handle;
    }
}

TEST(TessaraObjectDraw, LineShowsAllHandlesAtAnySize)
{
    const wxRect narrow(20, 20, 16, 16);
    std::unique_ptr<CTessaraObject> line = MakeLine(narrow);
    CTessaraObject box(narrow);
    const wxImage lineImage = Selection(*line);
    const wxImage boxImage = Selection(box);
    for (int handle : {2, 4, 6, 8})
    {
        EXPECT_EQ(HandleMark(lineImage, HandleOnScreen(*line, handle)), Mark::Square) << handle;
        EXPECT_EQ(HandleMark(boxImage, HandleOnScreen(box, handle)), Mark::None) << handle;
    }
}

TEST(TessaraObjectDraw, HandlesTurnWithTheObject)
{
    CTessaraObject object(wxRect(40, 30, 80, 40));
    object.m_rotation = 90;
    const wxImage image = Selection(object);
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(HandleMark(image, HandleOnScreen(object, handle)), Mark::Square) << handle;
    // Unturned, the top-middle handle would sit on the top edge.
    const wxPoint unturned = object.GetHandlePosition(2);
    EXPECT_TRUE(Near(Pixel(image, unturned.x, unturned.y), kCanvas));
}

TEST(TessaraObjectDraw, AddButtonIsNoDrawnHandle)
{
    CTessaraObject plain(wxRect(20, 20, 100, 60));
    CAddButtonObject withButton(wxRect(20, 20, 100, 60));
    ASSERT_EQ(withButton.GetHandleCount(), 9);
    EXPECT_TRUE(SameImages(Selection(plain), Selection(withButton)));
}

TEST(TessaraObjectDraw, SelectionOnlyForKindsOneAndTwo)
{
    CTessaraObject object(wxRect(20, 20, 100, 60));
    const wxImage empty = Render(160, 120, kCanvas, [](wxDC&) {});
    for (int kind : {0, 3, -1})
        EXPECT_TRUE(SameImages(empty, Render(160, 120, kCanvas, [&](wxDC& dc) { object.DrawSelection(dc, kind); })));
    EXPECT_FALSE(SameImages(empty, Render(160, 120, kCanvas, [&](wxDC& dc) { object.DrawSelection(dc, 2); })));
}

// ---------------------------------------------------------------------------
// Outline, name label, protected content, badges

TEST(TessaraObjectDraw, OutlineInTheOutlineColour)
{
    SettingsGuard guard;
    CAppContext::Get().SetOutlineColour(wxColour(255, 0, 0));
    CTessaraObject object(wxRect(10, 10, 50, 30));
    const wxImage image = Render(80, 60, kCanvas, [&](wxDC& dc) { object.DrawOutline(dc); });
    EXPECT_TRUE(Near(Pixel(image, 30, 10), wxColour(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(image, 10, 25), wxColour(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(image, 59, 25), wxColour(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(image, 30, 39), wxColour(255, 0, 0)));
    EXPECT_TRUE(Near(Pixel(image, 30, 25), kCanvas)); // transparent inside
    EXPECT_TRUE(Near(Pixel(image, 30, 41), kCanvas));
}

TEST(TessaraObjectDraw, NameLabelFitsItsText)
{
    CTessaraObject object(wxRect(0, 0, 10, 10));
    object.m_name = wxS("Heading1");
    const wxColour fill(200, 0, 0);
    const wxImage image =
        Render(200, 60, kCanvas, [&](wxDC& dc) { object.DrawNameLabel(dc, wxRect(10, 10, 150, 40), fill); });
    EXPECT_TRUE(Near(Pixel(image, 11, 11), fill));
    // The box is only as large as the text: right of it the canvas shows.
    EXPECT_TRUE(Near(Pixel(image, 155, 12), kCanvas));
    // White text in the box.
    EXPECT_GT(CountPixels(image, wxRect(11, 11, 100, 20), kWhite, 60), 10);
}

TEST(TessaraObjectDraw, ProtectedIndicatorFrameAndLockGlyph)
{
    RegisterIconFonts();
    SettingsGuard guard;
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraObject* object = site.Place(page, new CTessaraObject(wxRect(10, 10, 80, 50)), wxS("Box"));
    const wxColour colour(50, 205, 50);
    const wxImage image = Render(120, 80, kWhite, [&](wxDC& dc) { object->DrawProtectedIndicator(dc); });

    // A dashed frame: the top edge is partly drawn.
    const int topEdge = CountPixels(image, wxRect(10, 10, 80, 1), colour);
    EXPECT_GT(topEdge, 20);
    EXPECT_LT(topEdge, 80);
    // The lock leaves ink in its 16 x 16 box at the bottom right, and nowhere
    // else inside the frame.
    const wxRect lock(90 - 19, 60 - 19, 16, 16);
    EXPECT_GT(CountPixels(image, lock, colour, 90), 25);
    EXPECT_EQ(CountPixels(image, wxRect(12, 12, 50, 30), colour, 90), 0);

    // Without a colour, or without a document, nothing is drawn.
    const wxImage blank = Render(120, 80, kWhite, [](wxDC&) {});
    CAppContext::Get().SetProtectedContentColour(wxNullColour);
    EXPECT_TRUE(SameImages(blank, Render(120, 80, kWhite, [&](wxDC& dc) { object->DrawProtectedIndicator(dc); })));
    CAppContext::Get().SetProtectedContentColour(colour);
    CTessaraObject loose(wxRect(10, 10, 80, 50));
    EXPECT_TRUE(SameImages(blank, Render(120, 80, kWhite, [&](wxDC& dc) { loose.DrawProtectedIndicator(dc); })));
}

TEST(TessaraObjectDraw, FrameOfProtectedContentLiesInsideTheBorder)
{
    SettingsGuard guard;
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraObject* object = site.Place(page, new CTessaraObject(wxRect(10, 10, 80, 50)), wxS("Box"));
    object->m_borderWidth = 4;
    CAppContext::Get().SetProtectedContentColour(wxColour(255, 0, 0));
    const wxImage image = Render(120, 80, kWhite, [&](wxDC& dc) { object->DrawProtectedIndicator(dc); });
    EXPECT_EQ(CountPixels(image, wxRect(10, 10, 80, 1), wxColour(255, 0, 0)), 0);
    EXPECT_GT(CountPixels(image, wxRect(14, 14, 72, 1), wxColour(255, 0, 0)), 20);
}

TEST(TessaraObjectDraw, second_badge_of_an_object_loses_its_target)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem(wxS("index"));
    CTessaraObject* object = site.Place(page, new CTessaraObject(wxRect(10, 10, 80, 50)), wxS("Text1"));
    CWebBadge* first = site.Place(page, new CWebBadge(wxRect(0, 0, 10, 10)), wxS("Badge1"));
    CWebBadge* second = site.Place(page, new CWebBadge(wxRect(0, 0, 10, 10)), wxS("Badge2"));
    CWebBadge* other = site.Place(page, new CWebBadge(wxRect(0, 0, 10, 10)), wxS("Badge3"));
    first->m_target = wxS("Text1");
    second->m_target = wxS("Text1");
    other->m_target = wxS("Text10"); // not the same length: not a match
    Render(100, 80, kWhite, [&](wxDC& dc) { object->DrawAttachedBadges(dc); });
    EXPECT_EQ(first->m_target, wxS("Text1"));
    EXPECT_EQ(second->m_target, wxString());
    EXPECT_EQ(other->m_target, wxS("Text10"));
}

// ---------------------------------------------------------------------------
// Inverted drawing

TEST(TessaraObjectDraw, InvertedObjectOverUnchangedBackground)
{
    CBlueObject object(wxRect(20, 20, 40, 30));
    const wxColour left(200, 100, 50), right(10, 220, 90);
    const wxImage image = Render(100, 80, left,
                                 [&](wxDC& dc)
                                 {
                                     FillRect(dc, wxRect(40, 0, 60, 80), right);
                                     object.DrawInverted(dc);
                                 });
    // The object's blue comes out inverted.
    EXPECT_TRUE(Near(Pixel(image, 30, 30), wxColour(255, 255, 0), 2));
    EXPECT_TRUE(Near(Pixel(image, 50, 40), wxColour(255, 255, 0), 2));
    // The background, inside the object's box and around it, is unchanged.
    EXPECT_TRUE(Near(Pixel(image, 21, 21), left, 2));
    EXPECT_TRUE(Near(Pixel(image, 58, 48), right, 2));
    EXPECT_TRUE(Near(Pixel(image, 10, 10), left, 2));
    EXPECT_TRUE(Near(Pixel(image, 80, 70), right, 2));
    EXPECT_EQ(object.m_rect, wxRect(20, 20, 40, 30));
}

TEST(TessaraObjectDraw, inverted_object_with_shadow_stays_in_place)
{
    CBlueObject object(wxRect(20, 20, 40, 30));
    object.m_shadow = 8;
    const wxImage image = Render(100, 80, kWhite, [&](wxDC& dc) { object.DrawInverted(dc); });
    // Blue filled (25, 25) to (54, 44); inverted it is yellow exactly there.
    EXPECT_TRUE(Near(Pixel(image, 25, 25), wxColour(255, 255, 0), 2));
    EXPECT_TRUE(Near(Pixel(image, 54, 44), wxColour(255, 255, 0), 2));
    EXPECT_TRUE(Near(Pixel(image, 24, 24), kWhite, 2));
    EXPECT_TRUE(Near(Pixel(image, 55, 45), kWhite, 2));
}

TEST(TessaraObjectDraw, InvertBitmapByDepth)
{
    wxImage source(2, 1);
    source.SetRGB(0, 0, 10, 20, 30);
    source.SetRGB(1, 0, 255, 0, 128);
    source.InitAlpha();
    source.SetAlpha(0, 0, 128);
    source.SetAlpha(1, 0, 255);
    wxBitmap withAlpha(source, 32);
    CTessaraObject::InvertBitmap(withAlpha);
    wxImage inverted = withAlpha.ConvertToImage();
    ASSERT_TRUE(inverted.HasAlpha());
    // Pixels with alpha are stored premultiplied: a step off at most.
    EXPECT_TRUE(Near(Pixel(inverted, 0, 0), wxColour(245, 235, 225), 3));
    EXPECT_TRUE(Near(Pixel(inverted, 1, 0), wxColour(0, 255, 127), 3));
    EXPECT_EQ(inverted.GetAlpha(0, 0), 255);
    EXPECT_EQ(inverted.GetAlpha(1, 0), 255);

    wxImage opaque(1, 1);
    opaque.SetRGB(0, 0, 10, 20, 30);
    wxBitmap plain(opaque, 24);
    CTessaraObject::InvertBitmap(plain);
    EXPECT_EQ(Pixel(plain.ConvertToImage(), 0, 0), wxColour(245, 235, 225));
}

// ---------------------------------------------------------------------------
// Bitmap services

TEST(TessaraObjectDraw, BitmapFromXpmMaskUnlessOpaqueWhite)
{
    static const char* const xpm[] = {"4 2 2 1", "a c #FF00FF", "b c #00FF00", "abab", "baba"};
    CTessaraObject object;
    object.SetBitmapFromXpm(xpm, wxColour(255, 255, 255, 255));
    ASSERT_NE(object.m_bitmap, nullptr);
    EXPECT_EQ(object.m_bitmapWidth, 4);
    EXPECT_EQ(object.m_bitmapHeight, 2);
    EXPECT_EQ(object.m_bitmap->GetMask(), nullptr);

    object.SetBitmapFromXpm(xpm, wxColour(255, 0, 255));
    ASSERT_NE(object.m_bitmap, nullptr);
    EXPECT_NE(object.m_bitmap->GetMask(), nullptr);
}

TEST(TessaraObjectDraw, BitmapFromPngBytes)
{
    wxImage image(6, 3);
    wxMemoryOutputStream out;
    ASSERT_TRUE(image.SaveFile(out, wxBITMAP_TYPE_PNG));
    std::vector<char> bytes(out.GetSize());
    out.CopyTo(bytes.data(), bytes.size());

    CTessaraObject object;
    object.SetBitmapFromPng(bytes.data(), bytes.size());
    ASSERT_NE(object.m_bitmap, nullptr);
    EXPECT_EQ(object.m_bitmapWidth, 6);
    EXPECT_EQ(object.m_bitmapHeight, 3);

    const char garbage[] = "not a picture";
    object.SetBitmapFromPng(garbage, sizeof garbage);
    EXPECT_EQ(object.m_bitmap, nullptr);
    EXPECT_EQ(object.m_bitmapWidth, 0);
}

TEST(TessaraObjectDraw, CenteredBitmapAndSqueezedBitmap)
{
    static const char* const red[] = {"20 10 1 1",
                                      "r c #FF0000",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr",
                                      "rrrrrrrrrrrrrrrrrrrr"};
    CTessaraObject object(wxRect(10, 10, 100, 50));
    object.SetBitmapFromXpm(red, wxColour(255, 255, 255));
    wxImage image = Render(130, 80, kCanvas, [&](wxDC& dc) { object.DrawCenteredBitmap(dc, true); });
    // Centred: x from 10 + 50 - 10 = 50, y from 10 + 25 - 5 = 30.
    EXPECT_EQ(CountPixels(image, wxRect(50, 30, 20, 10), wxColour(255, 0, 0), 2), 200);
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 130, 80), wxColour(255, 0, 0), 2), 200);
    EXPECT_TRUE(Near(Pixel(image, 30, 10), wxColour(204, 204, 204))); // the frame
    EXPECT_TRUE(Near(Pixel(image, 20, 20), kWhite, 2));

    // A rectangle smaller than the bitmap squeezes it into the rectangle.
    object.m_rect = wxRect(10, 10, 12, 6);
    image = Render(130, 80, kCanvas, [&](wxDC& dc) { object.DrawCenteredBitmap(dc, false); });
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 130, 80), wxColour(255, 0, 0), 2), 72);
    EXPECT_EQ(CountPixels(image, wxRect(10, 10, 12, 6), wxColour(255, 0, 0), 2), 72);
}

TEST(TessaraObjectDraw, ImageLoadedOnceIntoTheCallersBitmap)
{
    ScratchFolder folder;
    const wxString path = WritePng(folder, wxS("red.png"), 10, 8, wxColour(255, 0, 0));
    CTessaraObject object;
    wxImage image;
    wxBitmap* bitmap = nullptr;
    wxImage shown =
        Render(40, 30, kCanvas, [&](wxDC& dc) { object.DrawImage(dc, wxRect(5, 5, 20, 20), image, bitmap, path); });
    ASSERT_TRUE(image.IsOk());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(CountPixels(shown, wxRect(0, 0, 40, 30), wxColour(255, 0, 0), 2), 80);
    EXPECT_TRUE(Near(Pixel(shown, 5, 5), wxColour(255, 0, 0), 2));

    // Later calls reuse the bitmap, even when the file has gone.
    wxRemoveFile(path);
    wxBitmap* const loaded = bitmap;
    shown = Render(40, 30, kCanvas, [&](wxDC& dc) { object.DrawImage(dc, wxRect(5, 5, 4, 4), image, bitmap, path); });
    EXPECT_EQ(bitmap, loaded);
    EXPECT_EQ(CountPixels(shown, wxRect(0, 0, 40, 30), wxColour(255, 0, 0), 2), 16);
    delete bitmap;

    // A missing file draws nothing and loads nothing.
    wxImage none;
    wxBitmap* noBitmap = nullptr;
    shown = Render(40, 30, kCanvas,
                   [&](wxDC& dc) { object.DrawImage(dc, wxRect(5, 5, 20, 20), none, noBitmap, folder.File("x.png")); });
    EXPECT_FALSE(none.IsOk());
    EXPECT_EQ(noBitmap, nullptr);
    EXPECT_EQ(CountPixels(shown, wxRect(0, 0, 40, 30), kCanvas, 2), 1200);
}

TEST(TessaraObjectDraw, InvalidateDropsTheCaches)
{
    CTessaraObject object;
    object.m_bitmap = new wxBitmap(2, 2);
    object.m_backgroundBitmap = new wxBitmap(2, 2);
    object.m_cachedImage = new wxImage(2, 2);
    object.m_shadowCache = new wxBitmap(2, 2);
    object.m_backgroundCache.bitmap = new wxBitmap(2, 2);
    object.m_dividers[0].picture = new wxBitmap(2, 2);
    object.Invalidate();
    EXPECT_EQ(object.m_bitmap, nullptr);
    EXPECT_EQ(object.m_backgroundBitmap, nullptr);
    EXPECT_EQ(object.m_cachedImage, nullptr);
    EXPECT_EQ(object.m_shadowCache, nullptr);
    EXPECT_EQ(object.m_backgroundCache.bitmap, nullptr);
    EXPECT_EQ(object.m_dividers[0].picture, nullptr);
}

// ---------------------------------------------------------------------------
// Class-style background

namespace
{
struct ClassSite
{
    ClassSite()
    {
        page = site.AddItem(wxS("index"));
        object = site.Place(page, new CTessaraObject(wxRect(10, 10, 40, 20)), wxS("Box1"));
        CStyle style;
        style.Name = wxS("Box");
        site.document.m_styles.Add(style);
        object->m_class = wxS("Box");
    }
    CStyle& Style() { return site.document.m_styles.Last(); }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CTessaraObject* object = nullptr;
};
} // namespace

TEST(TessaraObjectDraw, ClassBackgroundRadiusClampedToHalfTheSide)
{
    ClassSite s;
    s.Style().BackgroundColor = wxColour(200, 0, 0);
    s.Style().BorderRadius = 500;
    const wxRect rect(10, 10, 40, 20);
    const wxImage drawn =
        Render(60, 40, kWhite, [&](wxDC& dc) { EXPECT_TRUE(s.object->DrawClassBackground(dc, rect, -1, 0)); });
    auto reference = [&](int radius)
    {
        return Render(60, 40, kWhite,
                      [&](wxDC& dc)
                      {
                          dc.SetBrush(wxBrush(wxColour(200, 0, 0)));
                          dc.SetPen(*wxTRANSPARENT_PEN);
                          dc.DrawRoundedRectangle(rect, radius);
                      });
    };
    EXPECT_TRUE(SameImages(drawn, reference(10)));
    EXPECT_FALSE(SameImages(drawn, reference(4)));
    // The style's values are taken over by the object.
    EXPECT_EQ(s.object->m_style.BackgroundColor[0], wxColour(200, 0, 0));
    EXPECT_EQ(s.object->m_style.BackgroundMode[0], 0);
    EXPECT_EQ(s.object->m_borderRadius, 500);
}

TEST(TessaraObjectDraw, ClassBackgroundNeedsClassAndStyle)
{
    ClassSite s;
    s.Style().BackgroundColor = wxColour(200, 0, 0);
    const wxImage blank = Render(60, 40, kWhite, [](wxDC&) {});
    s.object->m_class.clear();
    EXPECT_TRUE(SameImages(
        blank, Render(60, 40, kWhite,
                      [&](wxDC& dc) { EXPECT_FALSE(s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0)); })));
    s.object->m_class = wxS("Missing");
    EXPECT_TRUE(SameImages(
        blank, Render(60, 40, kWhite,
                      [&](wxDC& dc) { EXPECT_FALSE(s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0)); })));
}

TEST(TessaraObjectDraw, ClassBackgroundDarkColoursAndGradient)
{
    SettingsGuard guard;
    ClassSite s;
    CStyle& style = s.Style();
    style.BackgroundColor = wxColour(255, 0, 0);
    style.DarkBackgroundColor = wxColour(0, 0, 200);
    CAppContext::Get().SetDarkSchemeShown(true);
    wxImage image =
        Render(60, 40, kWhite, [&](wxDC& dc) { s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0); });
    EXPECT_TRUE(Near(Pixel(image, 30, 20), wxColour(0, 0, 200), 2));
    CAppContext::Get().SetDarkSchemeShown(false);

    // Style 4 runs from the background colour at the top to the gradient
    // colour at the bottom.
    style.GradientColor = wxColour(0, 0, 255);
    style.GradientStyle = 4;
    image = Render(60, 40, kWhite, [&](wxDC& dc) { s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0); });
    EXPECT_GT(Pixel(image, 30, 10).Red(), 200);
    EXPECT_GT(Pixel(image, 30, 29).Blue(), 200);
    EXPECT_LT(Pixel(image, 30, 29).Red(), 60);
}

TEST(TessaraObjectDraw, ClassBorderOnlyWhenTheObjectHasABorderStyle)
{
    ClassSite s;
    CStyle& style = s.Style();
    style.BorderWidth = wxS("2");
    style.BorderColor = wxColour(0, 160, 0);
    style.BorderStyle = 4; // solid, counted from 1
    auto draw = [&]
    { return Render(60, 40, kWhite, [&](wxDC& dc) { s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0); }); };
    s.object->m_borderStyle = 0;
    EXPECT_TRUE(Near(Pixel(draw(), 30, 10), kWhite, 2));
    s.object->m_borderStyle = 3;
    EXPECT_TRUE(Near(Pixel(draw(), 30, 10), wxColour(0, 160, 0), 2));
    EXPECT_TRUE(Near(Pixel(draw(), 30, 20), kWhite, 2));
}

TEST(TessaraObjectDraw, ClassBackgroundImageWithTheStylesRepeat)
{
    ScratchFolder folder;
    ClassSite s;
    CStyle& style = s.Style();
    style.BackgroundImage = WritePng(folder, wxS("tile.png"), 8, 8, wxColour(0, 200, 0));
    style.BackgroundRepeat = 1; // no-repeat in the style's numbering
    style.BackgroundHPos = 2;   // center
    s.object->m_style.BackgroundRepeat[0] = 0;
    const wxImage image =
        Render(60, 40, kWhite, [&](wxDC& dc) { s.object->DrawClassBackground(dc, s.object->m_rect, 0, 0); });
    // One tile, centred horizontally at the top: x from 10 + 20 - 4 = 26.
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 60, 40), wxColour(0, 200, 0), 2), 64);
    EXPECT_EQ(CountPixels(image, wxRect(26, 10, 8, 8), wxColour(0, 200, 0), 2), 64);
}

TEST(TessaraObjectDraw, BackgroundImageTilesAndIsCached)
{
    ScratchFolder folder;
    CTessaraObject object(wxRect(10, 10, 30, 30));
    const wxString path = WritePng(folder, wxS("tile.png"), 10, 10, wxColour(255, 0, 0));
    object.m_style.BackgroundRepeat[0] = 0;
    wxImage image = Render(50, 50, kWhite, [&](wxDC& dc) { object.DrawBackgroundImage(dc, object.m_rect, path); });
    EXPECT_EQ(CountPixels(image, wxRect(10, 10, 30, 30), wxColour(255, 0, 0), 2), 900);
    EXPECT_EQ(CountPixels(image, wxRect(0, 0, 50, 50), wxColour(255, 0, 0), 2), 900);
    ASSERT_NE(object.m_backgroundBitmap, nullptr);
    const wxBitmap* cached = object.m_backgroundCache.bitmap;
    ASSERT_NE(cached, nullptr);

    // The same values paint the cached picture again, without the file.
    wxRemoveFile(path);
    image = Render(50, 50, kWhite, [&](wxDC& dc) { object.DrawBackgroundImage(dc, object.m_rect, path); });
    EXPECT_EQ(object.m_backgroundCache.bitmap, cached);
    EXPECT_EQ(CountPixels(image, wxRect(10, 10, 30, 30), wxColour(255, 0, 0), 2), 900);
}
