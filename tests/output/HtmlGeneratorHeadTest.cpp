// The document head: document type, html element, meta and social tags,
// links, icons, and the files it copies into the output folder.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/image.h>

namespace
{

wxString Head(CHtmlGenerator& generator)
{
    wxString page;
    generator.AppendDocumentHead(page);
    return page;
}

void WritePng(const wxString& path, int width, int height)
{
    wxImage image(width, height);
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
}

} // namespace

TEST(DocumentHead, DocumentTypeDecidesLanguageAndCharsetForms)
{
    CHtmlGenerator generator;
    generator.m_language = wxS("de");
    generator.m_direction = 1;
    generator.m_charset = wxS("UTF-8");
    generator.m_title = wxS("T");

    generator.m_documentType = 3;
    EXPECT_EQ(Head(generator), wxS("<!doctype html>\r\n<html lang=\"de\" dir=\"rtl\">\r\n<head>\r\n"
                                   "<meta charset=\"utf-8\">\r\n<title>T</title>\r\n"));

    generator.m_documentType = 1;
    EXPECT_EQ(Head(generator), wxS("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
                                   "\"https://www.w3.org/TR/html4/loose.dtd\">\r\n<html dir=\"rtl\">\r\n<head>\r\n"
                                   "<meta http-equiv=\"Content-Language\" content=\"de\">\r\n"
                                   "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n"
                                   "<title>T</title>\r\n"));

    generator.m_documentType = 2;
    EXPECT_TRUE(Head(generator).StartsWith(wxS("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                                               "\"https://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n")));

    generator.m_documentType = 0;
    generator.m_direction = 0;
    generator.m_charset.clear();
    generator.m_language.clear();
    generator.m_title.clear();
    generator.m_customCode[CHtmlGenerator::CodeInsideHtml] = wxS("class=\"no-js\"");
    EXPECT_EQ(Head(generator), wxS("<html class=\"no-js\">\r\n<head>\r\n<title></title>\r\n"));
}

TEST(DocumentHead, MetaChoicesAndExpiry)
{
    const struct
    {
        int robots, revisit;
        const char* robotsText;
        const char* revisitText;
    } cases[] = {{1, 1, "index, follow", "1 day"},     {2, 2, "index, nofollow", "7 days"},
                 {3, 3, "noindex, follow", "31 days"}, {4, 4, "noindex, nofollow", "180 days"},
                 {7, 5, "index, follow", "365 days"},  {1, 9, "index, follow", "365 days"}};
    for (const auto& c : cases)
    {
        CHtmlGenerator generator;
        generator.m_robots = c.robots;
        generator.m_revisitAfter = c.revisit;
        const wxString head = Head(generator);
        EXPECT_NE(head.Find(wxString::Format(wxS("<meta name=\"robots\" content=\"%s\">\r\n"), c.robotsText)),
                  wxNOT_FOUND);
        EXPECT_NE(head.Find(wxString::Format(wxS("<meta name=\"revisit-after\" content=\"%s\">\r\n"), c.revisitText)),
                  wxNOT_FOUND);
    }

    CHtmlGenerator none;
    const wxString plain = Head(none);
    EXPECT_EQ(plain.Find(wxS("robots")), wxNOT_FOUND);
    EXPECT_EQ(plain.Find(wxS("revisit")), wxNOT_FOUND);

    CHtmlGenerator expiring;
    expiring.m_expiresAfter = wxS("2 years");
    const wxString head = Head(expiring);
    const int at = head.Find(wxS("<meta name=\"expires\" content=\""));
    ASSERT_NE(at, wxNOT_FOUND);
    EXPECT_NE(head.Mid(at).BeforeFirst('>').Find(wxString::Format(wxS(" %d "), wxDateTime::Now().GetYear() + 2)),
              wxNOT_FOUND)
        << head;
    EXPECT_TRUE(head.Mid(at).BeforeFirst('>').EndsWith(wxS(" GMT\""))) << head;
    for (const char* text : {"0", "2500", "never", ""})
    {
        CHtmlGenerator generator;
        generator.m_expiresAfter = text;
        EXPECT_EQ(Head(generator).Find(wxS("expires")), wxNOT_FOUND) << text;
    }
}

TEST(DocumentHead, UserDefinedMetaGoesEarlyOrAfterTheViewport)
{
    CHtmlGenerator early;
    early.m_userDefinedMeta = wxS("<meta name=\"a\" content=\"b\">  \r\n");
    early.m_writeViewport = true;
    EXPECT_TRUE(Head(early).StartsWith(wxS("<html>\r\n<head>\r\n<meta name=\"a\" content=\"b\">\r\n<title>")));

    CHtmlGenerator late;
    late.m_userDefinedMeta = wxS("*<meta name=\"a\" content=\"b\">");
    late.m_writeViewport = true;
    late.m_canonicalUrl = wxS("https://example.com/");
    EXPECT_NE(Head(late).Find(wxS("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">\r\n"
                                  "<meta name=\"a\" content=\"b\">\r\n"
                                  "<link href=\"https://example.com/\" rel=\"canonical\">\r\n")),
              wxNOT_FOUND);
    EXPECT_EQ(Head(late).Find(wxS("*")), wxNOT_FOUND);
}

TEST(DocumentHead, typed_double_quote_never_ends_an_attribute_early)
{
    CHtmlGenerator generator;
    generator.m_description = wxS("Say \"hi\" & <wave>");
    generator.m_redirectUrl = wxS("next.html\" onload=\"x");
    generator.m_redirectDelay = 3;
    generator.m_hreflangs.push_back(wxS("en|https://example.com/?a=\"1\""));
    const wxString head = Head(generator);
    EXPECT_NE(head.Find(wxS("<meta name=\"description\" content=\"Say &quot;hi&quot; & <wave>\">\r\n")), wxNOT_FOUND);
    EXPECT_NE(head.Find(wxS("<meta http-equiv=\"refresh\" content=\"3; URL=next.html&quot; onload=&quot;x\">\r\n")),
              wxNOT_FOUND);
    EXPECT_NE(head.Find(wxS("<link href=\"https://example.com/?a=&quot;1&quot;\" hreflang=\"en\" rel=\"alternate\">")),
              wxNOT_FOUND);
}

TEST(DocumentHead, TwitterCardTagsByKind)
{
    CHtmlGenerator summary;
    summary.m_twitterCardType = 1;
    summary.m_twitterCreator = wxS("@me");
    summary.m_twitterPlayerWidth = wxS("640");
    const wxString first = Head(summary);
    EXPECT_NE(first.Find(wxS("<meta name=\"twitter:card\" content=\"summary\">")), wxNOT_FOUND);
    EXPECT_EQ(first.Find(wxS("creator")), wxNOT_FOUND);
    EXPECT_EQ(first.Find(wxS("player")), wxNOT_FOUND);

    CHtmlGenerator player;
    player.m_twitterCardType = 3;
    player.m_twitterPlayerWidth = wxS("640");
    player.m_twitterPlayerHeight = wxS("360");
    const wxString third = Head(player);
    EXPECT_NE(third.Find(wxS("<meta name=\"twitter:player:width\" content=\"640\">\r\n"
                             "<meta name=\"twitter:player:height\" content=\"360\">\r\n")),
              wxNOT_FOUND);
    EXPECT_EQ(third.Find(wxS("twitter:player\" ")), wxNOT_FOUND);

    CHtmlGenerator none;
    none.m_twitterTitle = wxS("x");
    EXPECT_EQ(Head(none).Find(wxS("twitter")), wxNOT_FOUND);
}

TEST(DocumentHead, SocialImageIsCopiedAndAddressedFromTheSiteRoot)
{
    ScratchFolder scratch;
    ObjectTestSite site;
    CTessaraPageItem* folder = site.AddItem(wxS("shop"), nullptr, true);
    CTessaraPageItem* item = site.AddItem(wxS("index"), folder);
    const wxString image = scratch.Write("source/logo.png", "png bytes");

    CHtmlGenerator generator;
    generator.m_document = &site.document;
    generator.m_pageItem = item;
    generator.m_outputFolder = scratch.File("site");
    generator.m_ogUrl = wxS("https://example.com/shop/index.html");
    generator.m_ogImage = image;
    generator.m_twitterCardType = 2;
    generator.m_twitterImage = wxS("https://cdn.example.com/card.png");
    const wxString head = Head(generator);
    EXPECT_NE(head.Find(wxS("<meta property=\"og:image\" content=\"https://example.com/shop/logo.png\">")), wxNOT_FOUND)
        << head;
    EXPECT_NE(head.Find(wxS("<meta name=\"twitter:image\" content=\"https://cdn.example.com/card.png\">")),
              wxNOT_FOUND);
    EXPECT_EQ(ReadFileText(scratch.File("site/logo.png")), "png bytes");

    // Without an Open Graph URL the address is relative.
    CHtmlGenerator relative;
    relative.m_ogImage = image;
    EXPECT_NE(Head(relative).Find(wxS("<meta property=\"og:image\" content=\"logo.png\">")), wxNOT_FOUND);
}

TEST(DocumentHead, IconsAreCopiedToTheRootWithTheirKindsAndSizes)
{
    ScratchFolder scratch;
    const wxString ico = scratch.Write("src/My Icon.ico", "ico");
    const wxString png = scratch.File("src/fav32.png");
    WritePng(png, 32, 32);
    const wxString broken = scratch.Write("src/broken.png", "not a png");
    const wxString touch = scratch.File("src/touch me.png");
    WritePng(touch, 180, 180);

    CHtmlGenerator generator;
    generator.m_outputFolder = scratch.File("site");
    generator.m_favIcons = ico + wxS("|") + png + wxS("|") + broken + wxS("  ");
    generator.m_appleTouchIcons = touch + wxS("|");
    const wxString head = Head(generator);
    EXPECT_NE(head.Find(wxS("<link href=\"My%20Icon.ico\" rel=\"shortcut icon\" type=\"image/x-icon\">\r\n"
                            "<link href=\"fav32.png\" rel=\"icon\" sizes=\"32x32\" type=\"image/png\">\r\n"
                            "<link href=\"broken.png\" rel=\"icon\" type=\"image/png\">\r\n"
                            "<link href=\"touch me.png\" rel=\"apple-touch-icon\" sizes=\"180x180\">\r\n")),
              wxNOT_FOUND)
        << head;
    for (const char* name : {"My Icon.ico", "fav32.png", "broken.png", "touch me.png"})
        EXPECT_TRUE(wxFileExists(scratch.File(wxString("site/") + name))) << name;
    EXPECT_TRUE(generator.m_errors.empty());

    // Without an output folder every tag is written.
    CHtmlGenerator textOnly;
    textOnly.m_favIcons = generator.m_favIcons;
    EXPECT_NE(Head(textOnly).Find(wxS("My%20Icon.ico")), wxNOT_FOUND);
}

TEST(DocumentHead, PreloaderPictureIsCopiedFromTheResources)
{
    ScratchFolder scratch;
    scratch.Write("resources/preloaders/spinner.gif", "GIF89a");
    const wxString oldResources = CAppContext::Get().GetResourcesFolder();
    CAppContext::Get().SetResourcesFolder(scratch.File("resources"));

    CHtmlGenerator generator;
    generator.m_outputFolder = scratch.File("site");
    generator.m_preloaderImage = wxS("spinner");
    const wxString head = Head(generator);
    EXPECT_EQ(head.Find(wxS("spinner")), wxNOT_FOUND);
    EXPECT_EQ(ReadFileText(scratch.File("site/spinner.gif")), "GIF89a");

    // A name that would lead out of the preloaders folder copies nothing.
    CHtmlGenerator outside;
    outside.m_outputFolder = scratch.File("site2");
    outside.m_preloaderImage = wxS("../preloaders/spinner");
    Head(outside);
    EXPECT_FALSE(wxFileExists(scratch.File("site2/spinner.gif")));
    CAppContext::Get().SetResourcesFolder(oldResources);
}

TEST(DocumentHead, IconThatCannotBeWrittenIsReportedByName)
{
    ScratchFolder scratch;
    const wxString ico = scratch.Write("src/favicon.ico", "ico");
    scratch.MakeFolder("site/favicon.ico"); // a folder where the copy belongs
    CHtmlGenerator generator;
    generator.m_outputFolder = scratch.File("site");
    generator.m_favIcons = ico;
    const wxString head = Head(generator);
    EXPECT_NE(head.Find(wxS("<link href=\"favicon.ico\"")), wxNOT_FOUND);
    ASSERT_EQ(generator.m_errors.size(), 1u);
    EXPECT_NE(generator.m_errors[0].Find(wxS("favicon.ico")), wxNOT_FOUND);
}
