// The files of a page object's background in the published site: the
// picture of a drawn background and copies of background pictures.
#include "document/TessaraDoc.h"
#include "objects/TessaraObject.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

TEST(TessaraObjectBackgroundFiles, GradientPictureHasTheShapeOfItsStyle)
{
    ScratchFolder out;
    ObjectTestSite site;
    site.document.UseCSS3Gradients = false;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* box = site.Place(page, new CTessaraObject(wxRect(0, 0, 120, 80)), "Box");
    box->m_style.BackgroundMode[0] = 3;
    box->m_style.BackgroundColor[0] = wxColour(255, 0, 0, 128);
    box->m_style.GradientColor[0] = wxColour(0, 0, 255);

    struct Case
    {
        int style;
        wxSize size;
    };
    for (const Case& c : {Case{0, wxSize(1, 80)}, Case{2, wxSize(120, 1)}, Case{12, wxSize(120, 80)}})
    {
        box->m_style.GradientStyle[0] = c.style;
        ASSERT_TRUE(box->WriteBackgroundImage(out.Path(), wxS("768")));
        wxImage picture(out.File("index_Box_bkgrnd768.png"), wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(picture.IsOk()) << c.style;
        EXPECT_EQ(picture.GetSize(), c.size) << c.style;
    }

    // With CSS gradients, and for solid colours, no picture is needed.
    wxRemoveFile(out.File("index_Box_bkgrnd768.png"));
    site.document.UseCSS3Gradients = true;
    EXPECT_TRUE(box->WriteBackgroundImage(out.Path(), wxS("768")));
    site.document.UseCSS3Gradients = false;
    box->m_style.BackgroundMode[0] = 0;
    EXPECT_TRUE(box->WriteBackgroundImage(out.Path(), wxS("768")));
    EXPECT_FALSE(wxFileExists(out.File("index_Box_bkgrnd768.png")));
}

TEST(TessaraObjectBackgroundFiles, PublishFileCopiesLocalFilesOnly)
{
    ScratchFolder source;
    ScratchFolder out;
    const wxString picture = source.Write("sky.jpg", "picture bytes");
    CTessaraObject object;
    EXPECT_TRUE(object.PublishFile(out.Path(), picture));
    EXPECT_TRUE(wxFileExists(out.File("sky.jpg")));

    EXPECT_TRUE(object.PublishFile(out.Path(), wxS("https://example.com/sky.jpg")));
    EXPECT_TRUE(object.PublishFile(out.Path(), source.File("missing.jpg")));
    EXPECT_FALSE(wxFileExists(out.File("missing.jpg")));
}

TEST(TessaraObjectBackgroundFiles, PatternPictureIsOneTile)
{
    ScratchFolder out;
    ObjectTestSite site;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* box = site.Place(page, new CTessaraObject(wxRect(0, 0, 120, 80)), "Box");
    box->m_style.BackgroundMode[0] = 5;
    box->m_style.BackgroundColor[0] = wxColour(200, 0, 0, 60);
    box->m_style.GradientColor[0] = wxColour(0, 0, 200);
    box->m_style.PatternStyle[0] = 3;
    ASSERT_TRUE(box->WriteBackgroundImage(out.Path(), wxString()));
    wxImage picture(out.File("index_Box_bkgrnd.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(40, 40));
    // The translucent colour is written opaque: every pixel is one of the
    // two colours.
    int ink = 0, paper = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
        {
            ink += picture.GetRed(x, y) == 200 && picture.GetBlue(x, y) == 0;
            paper += picture.GetRed(x, y) == 0 && picture.GetBlue(x, y) == 200;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(ink + paper, 1600);

    // An image background needs no picture.
    box->m_style.BackgroundMode[0] = 1;
    EXPECT_TRUE(box->WriteBackgroundImage(out.Path(), wxS("9")));
    EXPECT_FALSE(wxFileExists(out.File("index_Box_bkgrnd9.png")));
}

TEST(TessaraObjectBackgroundFiles, failed_picture_save_is_reported)
{
    ScratchFolder out;
    ObjectTestSite site;
    site.document.UseCSS3Gradients = false;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* box = site.Place(page, new CTessaraObject(wxRect(0, 0, 120, 80)), "Box");
    box->m_style.BackgroundMode[0] = 3;
    // A folder in the way of the picture's file name.
    ASSERT_TRUE(wxMkdir(out.File("index_Box_bkgrnd.png")));
    {
        wxLogNull quiet;
        EXPECT_FALSE(box->WriteBackgroundImage(out.Path(), wxString()));
    }
}

TEST(TessaraObjectBackgroundFiles, picture_names_never_leave_the_output_folder)
{
    ScratchFolder parent;
    const wxString outFolder = parent.File("site");
    ASSERT_TRUE(wxMkdir(outFolder));
    ObjectTestSite site;
    site.document.UseCSS3Gradients = false;
    CTessaraPageItem* page = site.AddItem("index");
    CTessaraObject* box = site.Place(page, new CTessaraObject(wxRect(0, 0, 20, 20)), "Box");
    box->m_style.BackgroundMode[0] = 3;
    // An ID read from a damaged project: the picture stays in the folder
    // under the last component of its name.
    box->m_name = wxS("x/../../escape");
    ASSERT_TRUE(box->WriteBackgroundImage(outFolder, wxString()));
    EXPECT_TRUE(wxFileExists(outFolder + wxS("/escape_bkgrnd.png")));
    EXPECT_FALSE(wxFileExists(parent.File("escape_bkgrnd.png")));
}
