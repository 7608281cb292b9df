// Background, border and radius declarations of page objects, and the
// output services of the same family (state backgrounds, style names, links,
// objects found by id during output, canvas painting).
#include "core/AppContext.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>

namespace
{
// Publishes style sheets to "css", JPEG files to "images" and MP4 files to
// "videos" while it lives.
struct PublishFolders
{
    PublishFolders()
    {
        CAppContext::Get().SetPublishFolderProvider(
            [](const wxString& path, const CTessaraObject*)
            {
                if (path.EndsWith(wxS(".css")))
                    return wxString(wxS("css"));
                if (path.EndsWith(wxS(".jpg")))
                    return wxString(wxS("images"));
                if (path.EndsWith(wxS(".mp4")))
                    return wxString(wxS("videos"));
                return wxString();
            });
    }
    ~PublishFolders() { CAppContext::Get().SetPublishFolderProvider(nullptr); }
};

// Empties the application's gradient lists for the test's lifetime.
struct NoGradients
{
    NoGradients() { saved.swap(CAppContext::Get().GetGradients()); }
    ~NoGradients() { saved.swap(CAppContext::Get().GetGradients()); }
    std::vector<CGradientColor> saved;
};
} // namespace

TEST(TessaraObjectBackground, SolidColourWithClipAndAlpha)
{
    CTessaraObject o;
    o.m_backgroundClip = 1;
    o.m_style.BackgroundColor[0] = wxColour(0x12, 0xAB, 0xCD, 128);
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-clip: padding-box;\r\n"
                                              "   background-color: #12ABCD;\r\n"
                                              "   background-color: rgba(18, 171, 205, 0.50);\r\n"
                                              "   background-image: none;\r\n");
}

TEST(TessaraObjectBackground, TransparentAndEmptyImage)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 2;
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-color: transparent;\r\n   background-image: none;\r\n");
    o.m_style.BackgroundMode[0] = 1;
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-color: transparent;\r\n");
}

TEST(TessaraObjectBackground, TwoColourGradientAsCss)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 3;
    o.m_style.BackgroundColor[0] = wxColour(255, 0, 0);
    o.m_style.GradientColor[0] = wxColour(0, 0, 255);
    const wxString css = o.GetBackgroundCss(wxString());
    EXPECT_TRUE(css.StartsWith("   background-color: #FF0000;\r\n")) << css;
    EXPECT_TRUE(css.Contains("gradient")) << css;
    EXPECT_FALSE(css.Contains("background-image: url")) << css;
}

TEST(TessaraObjectBackground, GradientPictureWhenCssGradientsAreOff)
{
    CTessaraDoc document;
    document.UseCSS3Gradients = false;
    auto* item = new CTessaraPageItem();
    item->m_name = wxS("index");
    document.m_pageItems.push_back(item);
    CTessaraObject o;
    o.m_document = &document;
    o.m_pageItem = item;
    o.m_name = wxS("Layer1");
    o.m_style.BackgroundMode[0] = 3;
    o.m_style.BackgroundRepeat[0] = 3;
    o.m_style.BackgroundHAlign[0] = 2;
    EXPECT_EQ(o.GetBackgroundCss(wxS("2")), "   background-color: transparent;\r\n"
                                            "   background-image: url('index_Layer1_bkgrnd2.png');\r\n"
                                            "   background-repeat: repeat-x;\r\n"
                                            "   background-position: left top;\r\n");
    EXPECT_EQ(o.m_style.BackgroundRepeat[0], 3);
}

TEST(TessaraObjectBackground, ImageWithSizeVariants)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 1;
    o.m_style.BackgroundImage[0] = wxS("/home/user/my photo.jpg");
    o.m_style.BackgroundRepeat[0] = 3;
    o.m_style.BackgroundHAlign[0] = 1;
    o.m_style.BackgroundVAlign[0] = 2;
    const wxString head = "   background-color: transparent;\r\n"
                          "   background-image: url('my%20photo.jpg');\r\n"
                          "   background-repeat: no-repeat;\r\n"
                          "   background-position: center bottom;\r\n";
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head);

    o.m_style.BackgroundSize[0] = wxS("parallax");
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head + "   background-attachment: fixed;\r\n"
                                                     "   background-position: 50% 0;\r\n"
                                                     "   background-size: cover;\r\n");
    o.m_style.BackgroundSize[0] = wxS("50px 50px");
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head + "   background-size: 50px 50px;\r\n");
    o.m_style.BackgroundSize[0] = wxS("universal-parallax");
    EXPECT_TRUE(o.GetBackgroundCss(wxString()).EndsWith("   background-size: cover;\r\n"));
    EXPECT_TRUE(o.GetBackgroundCss(wxString()).Contains("   position: fixed;\r\n"));

    o.m_style.BackgroundImage[0] = wxS("https://cdn.example/a b.jpg");
    o.m_style.BackgroundSize[0].clear();
    o.m_backgroundOverlay = 1;
    o.m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    EXPECT_TRUE(o.GetBackgroundCss(wxString())
                    .StartsWith("   background-color: #010203;\r\n"
                                "   background-image: url('https://cdn.example/a b.jpg');"));
}

TEST(TessaraObjectBackground, BorderAndRadius)
{
    CTessaraObject o;
    EXPECT_EQ(o.GetBorderCss(), "");
    o.m_style.BorderColor[0] = wxColour(0, 0x80, 0xFF);
    EXPECT_EQ(o.GetBorderCss(), "   border: 0px none #0080FF;\r\n");
    o.m_borderWidth = 2;
    o.m_borderStyle = 3;
    EXPECT_EQ(o.GetBorderCss(), "   border: 2px solid #0080FF;\r\n");

    EXPECT_EQ(o.GetBorderRadiusCss(), "");
    o.m_borderRadius = 8;
    EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 8px;\r\n");
    o.m_borderRadius = 500;
    EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 50%;\r\n");
}

TEST(TessaraObjectBackground, DeclarationsByMode)
{
    PublishFolders folders;
    NoGradients none;
    const wxString noImage = "   background-image: none;\r\n";
    const struct
    {
        const char* name;
        int mode;
        wxColour colour;
        int overlay;
        const char* image;
        int repeat;
        const char* size;
        bool priority;
        const char* css;
    } cases[] = {
        {"opaque colour", 0, wxColour(0x10, 0x20, 0x30), 0, "", 0, "", false,
         "   background-color: #102030;\r\n   background-image: none;\r\n"},
        {"named gradient not found", 4, wxColour(0x10, 0x20, 0x30), 0, "", 0, "", false,
         "   background-color: #102030;\r\n"},
        {"image over translucent colour", 1, wxColour(255, 0, 0, 51), 1, "/p/a.jpg", 1, "", false,
         "   background-color: rgba(255, 0, 0, 0.20);\r\n   background-image: url('images/a.jpg');\r\n"
         "   background-repeat: repeat-x;\r\n   background-position: left top;\r\n"},
        {"image with overlay colour", 1, wxColour(255, 0, 0, 51), 2, "/p/a.jpg", 3, "", true,
         "   background-color: transparent;\r\n   background-image: url('images/a.jpg');\r\n"
         "   background-repeat: no-repeat;\r\n   background-position: left top !important;\r\n"},
        {"repeat code outside the table", 1, wxColour(0, 0, 0), 0, "/p/a.jpg", 7, "fixed", false,
         "   background-color: transparent;\r\n   background-image: url('images/a.jpg');\r\n"
         "   background-repeat: ;\r\n   background-position: left top;\r\n"
         "   background-attachment: fixed;\r\n   background-size: cover;\r\n"},
        {"cover without breakpoints", 1, wxColour(0, 0, 0), 0, "/p/a.jpg", 0, "cover", false,
         "   background-color: transparent;\r\n   background-image: url('images/a.jpg');\r\n"
         "   background-repeat: repeat;\r\n   background-position: left top;\r\n"
         "   background-size: cover;\r\n"},
        {"overlay size", 1, wxColour(0, 0, 0), 0, "/p/a.jpg", 0, "overlay", false,
         "   background-color: transparent;\r\n   background-image: url('images/a.jpg');\r\n"
         "   background-repeat: repeat;\r\n   background-position: left top;\r\n"
         "   background-size: cover;\r\n"},
        {"web video", 5, wxColour(0, 0, 0), 0, "https://cdn.example.com/v.mp4", 0, "", false,
         "   background-color: transparent;\r\n   background-image: url('https://cdn.example.com/v.mp4');\r\n"
         "   background-repeat: repeat;\r\n   background-position: left top;\r\n"},
        {"local video", 5, wxColour(0, 0, 0), 0, "/p/my clip.mp4", 0, "", false,
         "   background-color: transparent;\r\n   background-image: url('videos/my%20clip.mp4');\r\n"
         "   background-repeat: repeat;\r\n   background-position: left top;\r\n"},
        {"texture", 6, wxColour(0, 0, 0), 0, "/p/a.jpg", 0, "", false, "   background-color: transparent;\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTessaraObject o;
        o.m_style.BackgroundMode[0] = c.mode;
        o.m_style.BackgroundColor[0] = c.colour;
        o.m_backgroundOverlay = c.overlay;
        o.m_style.BackgroundImage[0] = c.image;
        o.m_style.BackgroundRepeat[0] = c.repeat;
        o.m_style.BackgroundSize[0] = c.size;
        o.m_backgroundPositionPriority = c.priority;
        EXPECT_EQ(o.GetBackgroundCss(wxString()), c.css);
    }
}

TEST(TessaraObjectBackground, GradientsFollowTheCss3Setting)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* layer = site.Place(page, new CTessaraObject(wxRect(0, 0, 100, 50)), "Layer1");
    layer->m_style.BackgroundMode[0] = 3;
    layer->m_style.BackgroundColor[0] = wxColour(255, 0, 0);
    layer->m_style.GradientColor[0] = wxColour(0, 0, 255);
    layer->m_style.GradientStyle[0] = 4;

    site.document.UseCSS3Gradients = true;
    CGradientColor gradient;
    gradient.AddColor(wxColour(255, 0, 0), 255, 0, 0.0, 0.0);
    gradient.AddColor(wxColour(0, 0, 255), 255, 0, 1.0, 0.0);
    const wxString css = layer->GetBackgroundCss(wxString());
    EXPECT_EQ(css, "   background-color: #FF0000;\r\n" + gradient.GetCss(4));
    EXPECT_TRUE(css.Contains("   background-image: linear-gradient(")) << css;

    site.document.UseCSS3Gradients = false;
    EXPECT_EQ(layer->GetBackgroundCss(wxString()), "   background-color: transparent;\r\n"
                                                   "   background-image: url('index_Layer1_bkgrnd.png');\r\n"
                                                   "   background-repeat: repeat-x;\r\n"
                                                   "   background-position: left top;\r\n");
    layer->m_style.GradientStyle[0] = 27;
    EXPECT_TRUE(layer->GetBackgroundCss(wxS("2")).Contains("url('index_Layer1_bkgrnd2.png');\r\n"
                                                           "   background-repeat: repeat;\r\n"));
}

TEST(TessaraObjectBackground, ExternalStyleSheetsReachThePicturesFolder)
{
    PublishFolders folders;
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* layer = site.Place(page, new CTessaraObject(wxRect(0, 0, 100, 50)), "Layer1");
    layer->m_style.BackgroundMode[0] = 1;
    layer->m_style.BackgroundImage[0] = wxS("photos/sea.jpg");
    site.document.ExternalStyleSheet = true;
    EXPECT_TRUE(layer->GetBackgroundCss(wxString()).Contains("url('../images/sea.jpg')"));
    site.document.ExternalStyleSheet = false;
    EXPECT_TRUE(layer->GetBackgroundCss(wxString()).Contains("url('images/sea.jpg')"));
}

TEST(TessaraObjectBackground, StateBackgroundLeavesTheObjectAsItWas)
{
    ObjectTestSite site;
    site.document.UseCSS3Gradients = false;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* button = site.Place(page, new CTessaraObject(wxRect(0, 0, 100, 50)), "Button1");
    button->m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    button->m_style.BackgroundMode[3] = 4;
    button->m_style.GradientStyle[3] = 2;
    const CTessaraStyle before = button->m_style;

    EXPECT_EQ(button->GetStateBackgroundCss(3, wxS(":hover")).ToStdString(),
              std::string("   background-color: transparent;\r\n"
                          "   background-image: url('index_Button1%3Ahover_bkgrnd.png');\r\n"
                          "   background-repeat: repeat-y;\r\n"
                          "   background-position: left top;\r\n"));
    EXPECT_EQ(button->m_name, "Button1");
    for (int n = 0; n < CTessaraStyle::StateCount; ++n)
        EXPECT_TRUE(button->m_style.IsSameBackground(before, n)) << n;
    EXPECT_EQ(button->GetStateBackgroundCss(0, wxS(":hover")), button->GetBackgroundCss(wxString()));
}

TEST(TessaraObjectBackground, StyleNamesOfClassAndClassEvents)
{
    CTessaraObject o;
    wxArrayString names;
    o.GetStyleNames(names);
    EXPECT_TRUE(names.empty());

    o.m_class = wxS("Card");
    const struct
    {
        int action;
        const char* className;
    } events[] = {{CEventEx::ActionSetClass, "Active"},
                  {CEventEx::ActionToggleClass, "Card"},
                  {CEventEx::ActionShow, "Ignored"},
                  {CEventEx::ActionToggleClass, "Open"}};
    for (const auto& e : events)
    {
        CEventEx* event = new CEventEx();
        event->m_Action = e.action;
        event->m_FileName = e.className;
        o.m_events.Add(event);
    }
    names.Add(wxS("Open"));
    o.GetStyleNames(names);
    EXPECT_EQ(wxJoin(names, ','), "Open,Card,Active");
}

TEST(TessaraObjectBackground, LinksWrittenToTheOutput)
{
    PublishFolders folders;
    CTessaraObject o;
    const struct
    {
        const char* link;
        const char* resolved;
    } cases[] = {
        {"https://example.com/a.jpg", "https://example.com/a.jpg"},
        {"file:///home/u/photos/sea.jpg", "./images/sea.jpg"},
        {"file:///home/u/doc.pdf", "./doc.pdf"},
        {"javascript:displaylightbox('file:///home/u/big.jpg',{})",
         "javascript:displaylightbox('./images/big.jpg',{})"},
        {"a/b?file:", "a/b?file:"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(o.ResolveLink(c.link), c.resolved) << c.link;
}

TEST(TessaraObjectBackground, ObjectsFoundByIdDuringOutput)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraPageItem* master = site.AddItem("master");
    CTessaraObject* self = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), "Self");
    CTessaraObject* neighbour = site.Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), "Neighbour");
    CTessaraObject* frame = site.Place(master, new CTessaraObject(wxRect(0, 0, 10, 10)), "Frame");
    CTessaraObject* other = site.Place(master, new CTessaraObject(wxRect(0, 0, 10, 10)), "Other");

    EXPECT_EQ(self->FindObjectInScope(neighbour->m_id), neighbour);
    EXPECT_EQ(self->FindObjectInScope(99), nullptr);

    // The page being generated is searched after the object's own page.
    other->m_id = 7;
    site.document.m_currentPageItem = master;
    EXPECT_EQ(self->FindObjectInScope(7), other);
    site.document.m_currentPageItem = nullptr;

    // The objects written with it come first; master objects carry id +
    // 25000.
    wxList written;
    frame->m_id = 25000 + neighbour->m_id;
    written.Append(frame);
    self->m_outputObjects = &written;
    EXPECT_EQ(self->FindObjectInScope(neighbour->m_id), frame);
    self->m_outputObjects = nullptr;

    CTessaraObject loose;
    EXPECT_EQ(loose.FindObjectInScope(neighbour->m_id), nullptr);
}

TEST(TessaraObjectBackground, CoverScrollsOnPagesWithBreakpoints)
{
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* layer = site.Place(page, new CTessaraObject(wxRect(0, 0, 100, 50)), "Layer1");
    layer->m_style.BackgroundMode[0] = 1;
    layer->m_style.BackgroundImage[0] = wxS("https://example.com/a.jpg");
    layer->m_style.BackgroundSize[0] = wxS("cover");
    const wxString tail = "   background-position: left top;\r\n   background-size: cover;\r\n";
    EXPECT_FALSE(layer->PageHasBreakpoints());
    EXPECT_TRUE(layer->GetBackgroundCss(wxString()).EndsWith(tail));

    page->m_page.m_breakpoints.Add(new CBreakPoint());
    EXPECT_TRUE(layer->PageHasBreakpoints());
    EXPECT_TRUE(layer->GetBackgroundCss(wxString())
                    .EndsWith("   background-position: left top;\r\n   background-attachment: scroll;\r\n"
                              "   background-size: cover;\r\n"));
    // Fixed and parallax keep their own attachment.
    layer->m_style.BackgroundSize[0] = wxS("fixed");
    EXPECT_FALSE(layer->GetBackgroundCss(wxString()).Contains("scroll"));

    CTessaraObject loose;
    EXPECT_FALSE(loose.PageHasBreakpoints());
}

TEST(TessaraObjectBackground, DrawBackgroundPaintsStateZeroAndKeepsTheImage)
{
    ScratchFolder folder;
    wxImage picture(8, 8);
    picture.SetRGB(wxRect(0, 0, 8, 8), 0, 0, 255);
    const wxString path = folder.File("tile.png");
    ASSERT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));

    CTessaraObject o(wxRect(10, 10, 40, 20));
    o.m_style.BackgroundColor[0] = wxColour(255, 0, 0);
    o.m_style.BorderColor[0] = wxColour(0, 128, 0);
    o.m_borderWidth = 1;
    o.m_borderStyle = 3;
    const auto paint = [&o]()
    {
        wxBitmap bitmap(60, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            o.DrawBackground(dc, o.m_rect);
        }
        return bitmap.ConvertToImage();
    };
    wxImage image = paint();
    EXPECT_EQ(image.GetRed(30, 20), 255);
    EXPECT_EQ(image.GetBlue(30, 20), 0);
    EXPECT_EQ(image.GetGreen(10, 20), 128) << "the border";
    EXPECT_EQ(image.GetRed(5, 5), 255);
    EXPECT_EQ(image.GetGreen(5, 5), 255);
    EXPECT_EQ(o.m_backgroundBitmap, nullptr);

    o.m_style.BackgroundMode[0] = 1;
    o.m_style.BackgroundImage[0] = path;
    image = paint();
    EXPECT_EQ(image.GetBlue(30, 20), 255);
    EXPECT_EQ(image.GetRed(30, 20), 0);
    ASSERT_NE(o.m_backgroundBitmap, nullptr);
    EXPECT_EQ(o.m_backgroundBitmap->GetSize(), wxSize(8, 8));
    EXPECT_EQ(o.m_backgroundCache.rect.GetSize(), wxSize(40, 20));
}
