// The object pass of a page and the children of containers: what every
// object contributes, which objects get a wrapper of the page, and the
// scripts the pass writes itself.
#include "output/HtmlGenerator.h"

#include "document/TessaraPage.h"
#include "document/WebMasterPage.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebForm.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/media/WebYouTube.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/output/GenerationTestSite.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// An object whose shares of the page are set by the test.
class CPassBox : public CTessaraObject
{
public:
    explicit CPassBox(const wxRect& rect) : CTessaraObject(rect) {}
    wxString GetHTML(bool, bool) override { return wxS("<p>") + m_name + wxS("</p>"); }
    wxString GetHeadHTML() override { return head; }
    wxString GetPHPHeader() override { return php; }
    wxString GetCSS() override { return css; }
    bool UsesScrollAnimation() override { return scroll; }
    wxString head, php, css;
    bool scroll = false;
};

// A container that writes its children (the objects of the list being
// generated that name it as their container) with a generator of its own.
class CTestContainer : public CWebForm
{
public:
    explicit CTestContainer(const wxRect& rect) : CWebForm(rect) {}
    wxString GetHTML(bool, bool) override
    {
        ++htmlCalls;
        sawList = m_outputObjects != nullptr;
        wxList children;
        if (m_outputObjects)
            for (wxList::compatibility_iterator node = m_outputObjects->GetFirst(); node; node = node->GetNext())
                if (static_cast<CTessaraObject*>(node->GetData())->m_containerId == m_id)
                    children.Append(node->GetData());
        CHtmlGenerator generator;
        return generator.GetChildObjectsHtml(m_pageItem, children, wxPoint(-m_rect.x, -m_rect.y), true, true);
    }
    int htmlCalls = 0;
    bool sawList = false;
};

struct PassSite
{
    PassSite() { item = site.AddItem(wxS("index")); }

    CPassBox* Box(const wxString& name, const wxRect& rect = wxRect(10, 20, 100, 50))
    {
        return site.Place(item, new CPassBox(rect), name);
    }

    wxString Generate()
    {
        generator.m_document = &site.document;
        CHtmlGenerator::ResetZIndex();
        return generator.GeneratePage(item, item->m_page.m_objects, wxString());
    }

    CHtmlObject* Record(size_t index)
    {
        wxList::compatibility_iterator node = generator.m_htmlObjects.Item(index);
        return node ? static_cast<CHtmlObject*>(node->GetData()) : nullptr;
    }

    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CHtmlGenerator generator;
};

TEST(HtmlGeneratorObjects, HeadHtmlIsWrittenOnceAlsoWhenAnEarlierOneHoldsIt)
{
    PassSite s;
    s.Box(wxS("a"))->head = wxS("<x>\r\n<y>\r\n");
    s.Box(wxS("b"))->head = wxS("<y>\r\n");
    s.Box(wxS("c"))->head = wxS("<x>\r\n<y>\r\n");
    s.Box(wxS("d"))->head = wxS("<z>\r\n");
    // Its lines are there, but not one after the other.
    s.Box(wxS("e"))->head = wxS("<x>\r\n<z>\r\n");
    // Held by the earlier text, whose last line it starts.
    s.Box(wxS("f"))->head = wxS("<x>\r\n<y");
    s.Box(wxS("g"))->head = wxS("<y>");
    s.Generate();
    EXPECT_EQ(s.generator.m_headHtml, wxS("<x>\r\n<y>\r\n<z>\r\n<x>\r\n<z>\r\n"));
}

TEST(HtmlGeneratorObjects, CaptchaCodeComesFirstInThePhpCode)
{
    PassSite s;
    s.Box(wxS("form"))->php = wxS("<?php $form = 1; ?>\r\n");
    s.Box(wxS("captcha"))->php = wxS("<?php if ($_POST['captcha_answer'] == '') {} ?>\r\n");
    s.Generate();
    EXPECT_TRUE(s.generator.m_phpHeader.StartsWith(wxS("<?php if ($_POST['captcha_answer']")));
    EXPECT_TRUE(s.generator.m_phpHeader.EndsWith(wxS("<?php $form = 1; ?>\r\n")));
}

TEST(HtmlGeneratorObjects, ChildrenAreCollectedButOnlyTheirContainerIsWrappedOnThePage)
{
    PassSite s;
    CTestContainer* container = s.site.Place(s.item, new CTestContainer(wxRect(100, 100, 300, 200)), wxS("box"));
    CPassBox* child = s.Box(wxS("child"), wxRect(110, 130, 50, 20));
    child->m_containerId = container->m_id;
    child->css = wxS("#child { color: red; }\r\n");
    child->head = wxS("<!-- child -->\r\n");
    CPassBox* hidden = s.Box(wxS("hidden"));
    hidden->m_visible = false;

    const wxString page = s.Generate();
    EXPECT_EQ(container->htmlCalls, 1);
    EXPECT_TRUE(container->sawList);
    EXPECT_EQ(container->m_outputObjects, nullptr);
    EXPECT_NE(s.generator.m_objectCss.Find(wxS("#child { color: red; }")), wxNOT_FOUND);
    EXPECT_NE(s.generator.m_headHtml.Find(wxS("<!-- child -->")), wxNOT_FOUND);

    ASSERT_EQ(s.generator.m_htmlObjects.GetCount(), 2u);
    EXPECT_EQ(s.Record(0)->m_id, wxS("box"));
    EXPECT_EQ(s.Record(1)->m_id, wxS("hidden"));
    EXPECT_FALSE(s.Record(1)->m_visible);
    EXPECT_NE(page.Find(wxS("visibility:hidden;")), wxNOT_FOUND);

    // The child sits relative to its container and was numbered before the
    // container's own wrapper.
    EXPECT_NE(page.Find(wxS("id=\"ts_child\" style=\"position:absolute;left:10px;top:30px;width:50px;height:20px;"
                            "z-index:0;\"")),
              wxNOT_FOUND)
        << page;
    EXPECT_NE(page.Find(wxS("id=\"ts_box\" style=\"position:absolute;left:100px;top:100px;width:300px;height:200px;"
                            "z-index:1;\"")),
              wxNOT_FOUND)
        << page;
    EXPECT_EQ(page.Freq(wxS('<')) > 0, true);
    EXPECT_EQ(page.Find(wxS("<p>child</p>")), page.rfind(wxS("<p>child</p>")));
}

TEST(HtmlGeneratorObjects, LinkedObjectsLoseTheirLinkExceptEditBoxes)
{
    PassSite s;
    CPassBox* linked = s.Box(wxS("linked"));
    linked->m_linkedId = 77;
    CWebEditbox* field = s.site.Place(s.item, new CWebEditbox(wxRect(0, 0, 80, 20)), wxS("field"));
    field->m_linkedId = 78;
    s.Generate();
    EXPECT_EQ(linked->m_linkedId, -1);
    EXPECT_EQ(field->m_linkedId, 78);
    ASSERT_EQ(s.generator.m_htmlObjects.GetCount(), 1u);
    EXPECT_EQ(s.Record(0)->m_id, wxS("linked"));
}

struct SkrollrCase
{
    const char* name;
    bool small;
    const char* width;
    const char* browsers;
    bool reduced;
    const char* present;
    const char* absent;
};

class SkrollrCases : public ::testing::TestWithParam<SkrollrCase>
{
};

TEST_P(SkrollrCases, StartUpIsWrittenOnceForThePageOptions)
{
    const SkrollrCase& c = GetParam();
    PassSite s;
    s.Box(wxS("a"))->scroll = true;
    s.Box(wxS("b"))->scroll = true;
    CTessaraPage& page = s.item->m_page;
    page.m_disableScrollTransitionsSmall = c.small;
    page.m_minimumWidth = wxString::FromUTF8(c.width);
    page.m_excludeBrowsers = wxString::FromUTF8(c.browsers);
    page.m_disableAnimationsReducedMotion = c.reduced;
    s.generator.m_siteVariables.push_back(wxS("$SKROLLR_FORCEHEIGHT$|no"));
    s.Generate();
    const std::string ready = s.generator.m_readyScript.utf8_string();
    EXPECT_EQ(s.generator.m_readyScript.Freq(wxS('{')) > 0, true);
    size_t count = 0;
    for (size_t at = ready.find("function skrollrInit()"); at != std::string::npos;
         at = ready.find("function skrollrInit()", at + 1))
        ++count;
    EXPECT_EQ(count, 1u);
    EXPECT_NE(ready.find("skrollr.init({forceHeight: true, mobileCheck: function() { return false; }, "
                         "smoothScrolling: false});"),
              std::string::npos);
    EXPECT_NE(ready.find(c.present), std::string::npos) << ready;
    if (*c.absent)
    {
        EXPECT_EQ(ready.find(c.absent), std::string::npos) << ready;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, SkrollrCases,
    ::testing::Values(SkrollrCase{"plain", false, "768", "", false, "   }\r\n   skrollrInit();\r\n", "if ("},
                      SkrollrCase{"smallScreens", true, "800", "", false,
                                  "   if ($(window).width() > 800)\r\n   {\r\n      skrollrInit();\r\n   }\r\n"
                                  "   $(window).on('resize', function()",
                                  "validBrowser"},
                      SkrollrCase{"browsersAndReducedMotion", true, "", "MSIE", true,
                                  "   var validBrowser = !(/MSIE/i).test(navigator.userAgent || navigator.vendor);\r\n"
                                  "   var mediaQuery = window.matchMedia('(prefers-reduced-motion: reduce)');\r\n"
                                  "   var reducedMotion = (!mediaQuery || mediaQuery.matches);\r\n"
                                  "   if (validBrowser && !reducedMotion)\r\n",
                                  "resize"},
                      SkrollrCase{"widthAndBrowsers", true, "600", "Edge", false,
                                  "   if ($(window).width() > 600 && validBrowser)\r\n", ""}),
    [](const ::testing::TestParamInfo<SkrollrCase>& info) { return std::string(info.param.name); });

TEST(HtmlGeneratorObjects, ParallaxCallsCarryTheSiteSpeedAndThePageMinimumWidth)
{
    PassSite s;
    CPassBox* box = s.Box(wxS("hero"));
    box->m_style.BackgroundSize[0] = wxS("parallax");
    s.item->m_page.m_disableScrollTransitionsSmall = true;
    s.item->m_page.m_minimumWidth = wxS("800");
    s.generator.m_siteVariables.push_back(wxS("$PARALLAX_SPEED$|0.3"));
    s.Generate();
    const wxString selector = box->UsesWrapperForParallax() ? wxS("ts_hero") : wxS("hero");
    EXPECT_NE(
        s.generator.m_readyScript.Find(wxS("   $('#") + selector + wxS("').parallax({speed:0.3,minWidth:800});\r\n")),
        wxNOT_FOUND)
        << s.generator.m_readyScript;
    ASSERT_EQ(s.generator.m_fixedBackgroundSelectors.size(), 1u);
    EXPECT_EQ(s.generator.m_fixedBackgroundSelectors[0], wxS("#") + selector);
}

TEST(HtmlGeneratorObjects, ScrollRevealTargetsAreListedUnlessAutoHideIsOff)
{
    for (const bool autoHide : {true, false})
    {
        PassSite s;
        CPassBox* box = s.Box(wxS("card"));
        CEventEx reveal;
        reveal.m_EventName = wxS("onscrollreveal");
        reveal.m_Action = 22;
        reveal.m_Target = wxS("(self)");
        box->m_events.Add(reveal);
        reveal.m_Target = wxS("(None)");
        box->m_events.Add(reveal);
        if (!autoHide)
            s.generator.m_siteVariables.push_back(wxS("$SCROLLREVEAL_AUTOHIDE$|false"));
        s.Generate();
        if (autoHide)
        {
            ASSERT_EQ(s.generator.m_scrollRevealIds.size(), 1u);
            EXPECT_TRUE(s.generator.m_scrollRevealIds[0].EndsWith(wxS("card")));
        }
        else
        {
            EXPECT_TRUE(s.generator.m_scrollRevealIds.empty());
        }
    }
}

TEST(HtmlGeneratorObjects, MasterFooterIsWrittenOnceLastAndTheListIsAsBefore)
{
    PassSite s;
    CTessaraPageItem* master = s.site.AddItem(wxS("master"));
    s.site.Place(master, new CPassBox(wxRect(0, 0, 900, 80)), wxS("banner"));
    s.site.Place(master, new CWebPageFooter(wxRect(0, 700, 900, 60)), wxS("footer"));
    s.site.Place(master, new CWebPageFooter(wxRect(0, 760, 900, 60)), wxS("second"));
    CWebMasterPage* frame = s.site.Place(s.item, new CWebMasterPage(wxRect(0, 0, 900, 800)), wxS("frame"));
    frame->m_page = wxS("master");
    s.Box(wxS("content"));
    wxList& objects = s.item->m_page.m_objects;
    std::vector<wxObject*> before;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        before.push_back(node->GetData());

    s.Generate();
    EXPECT_TRUE(s.generator.m_masterFooterBorrowed);
    std::vector<wxObject*> after;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        after.push_back(node->GetData());
    EXPECT_EQ(after, before);
    ASSERT_GE(s.generator.m_htmlObjects.GetCount(), 1u);
    EXPECT_EQ(s.Record(s.generator.m_htmlObjects.GetCount() - 1)->m_id, wxS("footer"));
    size_t footers = 0;
    for (size_t i = 0; i < s.generator.m_htmlObjects.GetCount(); ++i)
        footers += s.Record(i)->m_id == wxS("footer") || s.Record(i)->m_id == wxS("second");
    EXPECT_EQ(footers, 1u);
    EXPECT_FALSE(frame->m_outerPart);
}

// Kinds whose HTML shows where the placeholders went.
template <typename Base> class CPlaced : public Base
{
public:
    explicit CPlaced(const wxRect& rect) : Base(rect) {}
    wxString GetHTML(bool, bool) override
    {
        return wxS("<i data-kind=\"") + this->m_name +
               wxS("\" style=\"left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px\"></i>");
    }
};

TEST(HtmlGeneratorObjects, ObjectsBoundToTheWindowLeaveTheContainerOfACentredPage)
{
    PassSite s;
    s.generator.m_centerInBrowser = true;
    auto* wide = s.site.Place(s.item, new CPlaced<CWebSlideShow>(wxRect(0, 40, 600, 300)), wxS("wide"));
    wide->m_fullScreenMode = CWebSlideShow::FullScreenFullWidth;
    auto* cover = s.site.Place(s.item, new CPlaced<CWebSlideShow>(wxRect(0, 0, 600, 300)), wxS("cover"));
    cover->m_fullScreenMode = CWebSlideShow::FullScreenCover;
    auto* header = s.site.Place(s.item, new CPlaced<CWebLayer>(wxRect(5, 6, 70, 80)), wxS("header"));
    header->m_LayerMode = CWebLayer::ModeHeaderFooter;
    auto* sticky = s.site.Place(s.item, new CPlaced<CWebLayer>(wxRect(1, 2, 3, 4)), wxS("sticky"));
    sticky->m_LayerMode = CWebLayer::ModeSticky;
    s.site.Place(s.item, new CPlaced<CWebLayer>(wxRect(1, 2, 3, 4)), wxS("plain"));
    auto* carousel = s.site.Place(s.item, new CPlaced<CWebCarousel>(wxRect(0, 100, 800, 200)), wxS("carousel"));
    carousel->m_type = CWebCarousel::TypeFullWidth;

    const wxString page = s.Generate();
    const wxString& outside = s.generator.m_outsideHtml;
    EXPECT_NE(outside.Find(wxS("data-kind=\"wide\" style=\"left:0;top:40px;width:100%;height:300px\"")), wxNOT_FOUND)
        << outside;
    EXPECT_NE(outside.Find(wxS("data-kind=\"cover\" style=\"left:0;top:0;width:100%;height:100%\"")), wxNOT_FOUND);
    EXPECT_NE(outside.Find(wxS("data-kind=\"header\" style=\"left:5px;top:6px;width:70px;height:80px\"")), wxNOT_FOUND);
    const wxString& extra = s.generator.m_extraHtml;
    EXPECT_NE(extra.Find(wxS("data-kind=\"sticky\"")), wxNOT_FOUND);
    EXPECT_NE(extra.Find(wxS("<div id=\"ts_carousel\" style=\"position:absolute;left:0px;top:100px;width:800px;"
                             "height:200px;z-index:")),
              wxNOT_FOUND)
        << extra;
    // Only the plain layer is wrapped on the page; every placeholder is
    // numbered or filled.
    ASSERT_EQ(s.generator.m_htmlObjects.GetCount(), 1u);
    EXPECT_EQ(s.Record(0)->m_id, wxS("plain"));
    EXPECT_EQ(page.Find(wxS("$Z_INDEX$")), wxNOT_FOUND);
}

TEST(HtmlGeneratorObjects, YouTubePlayerGetsTheFunctionsOfItsEvents)
{
    PassSite s;
    CWebYouTube* clip = s.site.Place(s.item, new CWebYouTube(wxRect(0, 0, 320, 180)), wxS("my-clip"));
    CEventEx event;
    event.m_Action = CEventEx::ActionJavascript;
    event.m_EventName = wxS("onplaying");
    event.m_Script = wxS("playing()");
    clip->m_events.Add(event);
    event.m_EventName = wxS("onerror");
    event.m_Script = wxS("failed()");
    clip->m_events.Add(event);
    s.Generate();
    ASSERT_EQ(s.generator.m_youTubePlayerIds.size(), 1u);
    EXPECT_EQ(s.generator.m_youTubeFunctions, wxS("function onStateChangemy_clip(event) {\r\n"
                                                  "   switch(event.data) {\r\n"
                                                  "      case 1:\r\n"
                                                  "         playing();\r\n"
                                                  "         break;\r\n"
                                                  "   }\r\n"
                                                  "}\r\n"
                                                  "function onErrormy_clip(event) {\r\n"
                                                  "   failed();\r\n"
                                                  "}\r\n"));
    // Without a ready function the last entry loses its comma.
    EXPECT_EQ(s.generator.m_youTubePlayers, wxS("   playermy_clip = new YT.Player('my-clip', {\r\n"
                                                "      events: {\r\n"
                                                "         'onStateChange': onStateChangemy_clip,\r\n"
                                                "         'onError': onErrormy_clip\r\n"
                                                "      }\r\n   });\r\n"));
}

// ---------------------------------------------------------------------------
// Children of containers

struct ChildSite
{
    ChildSite() { item = site.AddItem(wxS("index")); }
    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    wxList children;
};

TEST(HtmlGeneratorObjects, ContainerWithoutChildrenGivesEmptyText)
{
    ChildSite s;
    CHtmlGenerator generator;
    EXPECT_EQ(generator.GetChildObjectsHtml(s.item, s.children, wxPoint(0, 0), true, true), wxString());
}

TEST(HtmlGeneratorObjects, ChildrenAreRecordedRelativeToTheirContainer)
{
    ChildSite s;
    CPassBox* shown = s.site.Place(s.item, new CPassBox(wxRect(50, 60, 20, 10)), wxS("shown"), 9);
    CPassBox* hidden = s.site.Place(s.item, new CPassBox(wxRect(55, 65, 20, 10)), wxS("hidden"), 9);
    hidden->m_visible = false;
    // Linked to a sibling of the same container: written by that sibling.
    CWebEditbox* confirm = s.site.Place(s.item, new CWebEditbox(wxRect(0, 0, 20, 10)), wxS("confirm"), 9);
    confirm->m_linkedId = shown->m_id;
    // Linked to an object outside the container: recorded.
    CWebEditbox* outside = s.site.Place(s.item, new CWebEditbox(wxRect(0, 0, 20, 10)), wxS("outside"), 9);
    outside->m_linkedId = 999;
    for (CTessaraObject* object : std::initializer_list<CTessaraObject*>{shown, hidden, confirm, outside})
        s.children.Append(object);

    CHtmlGenerator generator;
    const wxString html = generator.GetChildObjectsHtml(s.item, s.children, wxPoint(-50, -60), true, true);
    EXPECT_NE(html.Find(wxS("id=\"ts_shown\" style=\"position:absolute;left:0px;top:0px;width:20px;height:10px;")),
              wxNOT_FOUND)
        << html;
    EXPECT_NE(html.Find(wxS("id=\"ts_hidden\" style=\"position:absolute;left:5px;top:5px;width:20px;height:10px;"
                            "visibility:hidden;")),
              wxNOT_FOUND)
        << html;
    EXPECT_EQ(html.Find(wxS("ts_confirm")), wxNOT_FOUND);
    EXPECT_NE(html.Find(wxS("ts_outside")), wxNOT_FOUND);
}

TEST(HtmlGeneratorObjects, ObjectsOfAnotherPageSkipFootersAndContainerChildren)
{
    ChildSite s;
    s.site.Place(s.item, new CPassBox(wxRect(0, 0, 20, 10)), wxS("top"));
    s.site.Place(s.item, new CPassBox(wxRect(0, 0, 20, 10)), wxS("inner"), 4);
    s.site.Place(s.item, new CWebPageFooter(wxRect(0, 500, 200, 40)), wxS("foot"));
    for (wxList::compatibility_iterator node = s.item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
        s.children.Append(node->GetData());

    CHtmlGenerator generator;
    const wxString html = generator.GetChildObjectsHtml(s.item, s.children, wxPoint(0, 0), false, false);
    EXPECT_NE(html.Find(wxS("<p>top</p>")), wxNOT_FOUND);
    EXPECT_EQ(html.Find(wxS("inner")), wxNOT_FOUND);
    EXPECT_EQ(html.Find(wxS("foot")), wxNOT_FOUND);

    EXPECT_EQ(generator.m_htmlObjects.GetCount(), 1u);

    CHtmlGenerator withFooters;
    withFooters.GetChildObjectsHtml(s.item, s.children, wxPoint(0, 0), false, true);
    ASSERT_EQ(withFooters.m_htmlObjects.GetCount(), 2u);
    EXPECT_EQ(static_cast<CHtmlObject*>(withFooters.m_htmlObjects.GetLast()->GetData())->m_id, wxS("foot"));
}

} // namespace
