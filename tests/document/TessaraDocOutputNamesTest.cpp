// Names of published pictures, the avatar folder and the site's URL scheme.
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/images/WebImage.h"

#include <gtest/gtest.h>

namespace
{
struct ImageSite
{
    ImageSite()
    {
        index = document.FindPageById(document.AddPage(wxS("index")));
        const int folder = document.AddFolder(wxS("f"));
        nested = document.FindPageById(document.AddPage(wxS("nested"), folder));
    }
    CWebImage* AddImage(CTessaraPageItem* item, const wxString& outputName)
    {
        auto* image = new CWebImage(wxRect(0, 0, 10, 10));
        document.AddObjectToPage(item, image, false);
        image->m_outputImageName = outputName;
        return image;
    }
    CTessaraDoc document;
    CTessaraPageItem* index = nullptr;
    CTessaraPageItem* nested = nullptr;
};

// Application settings changed for one test.
struct PrefixSettings
{
    PrefixSettings(bool usePageName, const wxString& prefix)
    {
        CDocumentServices::Get().UsePageName = usePageName;
        CDocumentServices::Get().ImagesPrefix = prefix;
    }
    ~PrefixSettings()
    {
        CDocumentServices::Get().UsePageName = false;
        CDocumentServices::Get().ImagesPrefix = wxS("img");
    }
};
} // namespace

TEST(TessaraDocOutputNames, NewPictureNamesSkipNamesUsedAnywhereInTheSite)
{
    ImageSite site;
    site.AddImage(site.index, wxS("img0001.png"));
    site.AddImage(site.nested, wxS("IMG0002.jpg"));
    // Objects of kinds that write no picture do not count.
    auto* plain = new CTessaraObject(wxRect(0, 0, 5, 5));
    site.document.AddObjectToPage(site.index, plain, false);
    plain->m_outputImageName = wxS("img0003.png");

    EXPECT_TRUE(site.document.IsImageNameUsed(wxS("img0002.gif")));
    EXPECT_TRUE(site.document.IsImageNameUsed(wxS("img0002.gif"), site.document.m_pageItems[1]));
    EXPECT_FALSE(site.document.IsImageNameUsed(wxS("img0002.gif"), site.index));
    EXPECT_FALSE(site.document.IsImageNameUsed(wxS("img0003.png")));

    EXPECT_EQ(site.document.MakeUniqueImageName(site.index, wxS("png")), "img0003.png");
    EXPECT_EQ(site.document.MakeUniqueImageName(site.index, wxS("gif")), "img0004.gif");
    // A publish starts the counter again: the first free number comes back.
    site.document.m_imageCounter = 0;
    EXPECT_EQ(site.document.MakeUniqueImageName(nullptr, wxS("png")), "img0003.png");
}

TEST(TessaraDocOutputNames, SameNameIgnoresExtensionAndCase)
{
    const struct
    {
        const char* first;
        const char* second;
        bool same;
    } cases[] = {
        {"img0001.png", "IMG0001.jpg", true},  {"img0001", "img0001.png", true}, {"a.b.png", "A.B.gif", true},
        {"img0001.png", "img0002.png", false}, {"a.b.png", "a.png", false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(CTessaraDoc::IsSameImageName(entry.first, entry.second), entry.same)
            << entry.first << " " << entry.second;
}

TEST(TessaraDocOutputNames, PublishedNamesTakeThePageNameOrThePrefix)
{
    ImageSite site;
    site.index->m_name = wxS("home");
    CWebImage* image = site.AddImage(site.index, wxS("img0007.png"));
    const struct
    {
        bool usePageName;
        const char* prefix;
        const char* name;
        const char* published;
    } cases[] = {
        {true, "img", "img0007.png", "home_0007.png"},
        {false, "pic", "img0007.png", "pic0007.png"},
        {false, "img", "img0007.png", "img0007.png"},
        {true, "pic", "img0007_img.png", "home_0007_home_.png"},
    };
    for (const auto& entry : cases)
    {
        PrefixSettings settings(entry.usePageName, entry.prefix);
        EXPECT_EQ(site.document.ApplyImagePrefix(site.index, image, entry.name), entry.published) << entry.name;
    }
    EXPECT_EQ(image->m_outputImageName, "img0007.png");
}

TEST(TessaraDocOutputNames, MasterObjectsArePublishedUnderTheMasterPagesName)
{
    ImageSite site;
    CTessaraPageItem* master = site.document.FindPageById(site.document.AddPage(wxS("master")));
    CTessaraPageItem* about = site.document.FindPageById(site.document.AddPage(wxS("about")));
    about->m_page.m_enableMasterPage = true;
    about->m_page.m_masterPage = CTessaraDoc::MakePageLink(master->m_pageId);
    CWebImage* own = site.AddImage(about, wxS("img0001.png"));
    CWebImage* fromMaster = site.AddImage(master, wxS("img0002.png"));
    PrefixSettings settings(true, wxS("img"));

    site.document.m_currentPageItem = master;
    fromMaster->m_id += CTessaraDoc::MasterFrameIdOffset;
    EXPECT_EQ(site.document.ApplyImagePrefix(about, fromMaster, wxS("img0002.png")), "master_0002.png");
    EXPECT_EQ(site.document.ApplyImagePrefix(about, own, wxS("img0001.png")), "about_0001.png");
    fromMaster->m_id -= CTessaraDoc::MasterFrameIdOffset;
    site.document.m_currentPageItem = nullptr;
    EXPECT_EQ(site.document.ApplyImagePrefix(about, own, wxS("img0001.png")), "about_0001.png");
}

TEST(TessaraDocOutputNames, ResetOutputNamesEmptiesEveryObjectsName)
{
    ImageSite site;
    CWebImage* a = site.AddImage(site.index, wxS("img0001.png"));
    CWebImage* b = site.AddImage(site.nested, wxS("img0002.png"));
    site.document.ResetOutputNames();
    EXPECT_TRUE(a->m_outputImageName.empty());
    EXPECT_TRUE(b->m_outputImageName.empty());
}

TEST(TessaraDocOutputNames, AvatarFolderWithoutAdministrationIsAvatars)
{
    ImageSite site;
    EXPECT_EQ(site.document.GetAvatarFolderPath(site.nested, false), "avatars");
    EXPECT_EQ(site.document.GetAvatarFolderPath(site.index, true), "avatars");
}

TEST(TessaraDocOutputNames, UrlSchemeFollowsTheLastPublishLocation)
{
    CTessaraDoc document;
    CDocumentServices::Get().SetPublishLocationUrlProvider(
        [](const wxString& name)
        { return name == "secure" ? wxString("https://example.com/") : wxString("ftp://example.com/"); });
    EXPECT_EQ(document.GetSiteUrlScheme(), "http://");
    document.LastPublishLocation = wxS("secure");
    EXPECT_EQ(document.GetSiteUrlScheme(), "https://");
    document.LastPublishLocation = wxS("plain");
    EXPECT_EQ(document.GetSiteUrlScheme(), "http://");
    CDocumentServices::Get().SetPublishLocationUrlProvider(nullptr);
    document.LastPublishLocation = wxS("secure");
    EXPECT_EQ(document.GetSiteUrlScheme(), "http://");
}
