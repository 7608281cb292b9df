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
