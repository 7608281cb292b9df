// The scroll script of objects with scroll events.
#include "EventScriptSite.h"

#include "document/TessaraPage.h"

#include <gtest/gtest.h>

namespace
{

void AddScrollEvent(CTessaraObject* object, const wxString& eventName, int action, const wxString& target)
{
    object->m_events.Add(MakeEvent(action, target, eventName));
}

const wxString Binding = wxS("   onScrollOwner();\r\n   $(window).scroll(function(event)\r\n   {\r\n"
                             "      onScrollOwner();\r\n   });\r\n");

} // namespace

TEST(TessaraObjectScroll, NoScrollEventsWriteNothing)
{
    EventScriptSite site;
    EXPECT_EQ(site.owner->GetScrollScript(), "");
    AddScrollEvent(site.owner, wxS("onclick"), CEventEx::ActionShow, wxS("Plain"));
    AddScrollEvent(site.owner, wxS("OnScrollReveal"), CEventEx::ActionShow, wxS("Plain"));
    EXPECT_EQ(site.owner->GetScrollScript(), "");
}

TEST(TessaraObjectScroll, HideAloneArmsTheObjectWhenInView)
{
    EventScriptSite site;
    AddScrollEvent(site.owner, wxS("onscrollhide"), CEventEx::ActionHide, wxS("Plain"));
    EXPECT_EQ(site.owner->GetScrollScript(),
              wxString(wxS("   function onScrollOwner()\r\n   {\r\n")) + wxS("      var $obj = $(\"#Owner\");\r\n") +
                  wxS("      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n") +
                  wxS("         $obj.removeClass(\"in-viewport\");\r\n") + wxS("         ShowObject('Plain', 0);\r\n") +
                  wxS("      }\r\n") + wxS("      else\r\n      if ($obj.inViewPort(false))\r\n      {\r\n") +
                  wxS("         $obj.addClass(\"in-viewport\");\r\n      }\r\n") + wxS("   }\r\n") +
                  wxS("   if (!$('#Owner').inViewPort(true))\r\n   {\r\n") +
                  wxS("      $('#Owner').addClass(\"in-viewport\");\r\n   }\r\n") + Binding);
    EXPECT_FALSE(site.owner->m_scrollScriptActive);
}

TEST(TessaraObjectScroll, RevealAndHideAreJoinedByElse)
{
    EventScriptSite site;
    CTessaraPage& page = site.page->m_page;
    page.m_disableScrollEventsSmall = true;
    page.m_minimumWidth = wxS("600");
    page.m_excludeBrowsers = wxS("Android|iPhone");
    AddScrollEvent(site.owner, wxS("onscrollreveal"), CEventEx::ActionShow, wxS("(self)"));
    AddScrollEvent(site.owner, wxS("onscrollreveal"), CEventEx::ActionShow, wxS("Plain"));
    AddScrollEvent(site.owner, wxS("onscrollhide"), CEventEx::ActionHide, wxS("(self)"));
    EXPECT_EQ(site.owner->GetScrollScript(),
              wxString(wxS("   function onScrollOwner()\r\n   {\r\n")) +
                  wxS("      if ($(window).width() < 600)\r\n         return;\r\n") +
                  wxS("      if ((/Android|iPhone/i).test(navigator.userAgent || navigator.vendor))\r\n") +
                  wxS("         return;\r\n") + wxS("      var $obj = $(\"#Owner\");\r\n") +
                  wxS("      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(false))\r\n      {\r\n") +
                  wxS("         $obj.addClass(\"in-viewport\");\r\n") + wxS("         ShowObject('Owner', 1);\r\n") +
                  wxS("         ShowObject('Plain', 1);\r\n      }\r\n") + wxS("      else\r\n") +
                  wxS("      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n") +
                  wxS("         $obj.removeClass(\"in-viewport\");\r\n") + wxS("         ShowObject('Owner', 0);\r\n") +
                  wxS("      }\r\n") + wxS("   }\r\n") + wxS("   if (!$('#Owner').inViewPort(true))\r\n   {\r\n") +
                  wxS("      $('#Owner').addClass(\"in-viewport\");\r\n   }\r\n") + Binding);
}

TEST(TessaraObjectScroll, SmallScreenChecksOnlyWhenSwitchedOn)
{
    EventScriptSite site;
    CTessaraPage& page = site.page->m_page;
    page.m_minimumWidth = wxS("600");
    page.m_excludeBrowsers = wxS("Android");
    AddScrollEvent(site.owner, wxS("onscrollrevealpartial"), CEventEx::ActionShow, wxS("Plain"));
    EXPECT_FALSE(site.owner->GetScrollScript().Contains(wxS("return;")));

    page.m_disableScrollEventsSmall = true;
    page.m_minimumWidth.clear();
    const wxString script = site.owner->GetScrollScript();
    EXPECT_FALSE(script.Contains(wxS("$(window).width()")));
    EXPECT_TRUE(script.Contains(wxS("(/Android/i)")));
    EXPECT_TRUE(script.Contains(wxS("$obj.inViewPort(true))\r\n      {\r\n         $obj.addClass")));
}

TEST(TessaraObjectScroll, IdWithSpacesAndHyphensNamesTheFunction)
{
    EventScriptSite site;
    CTessaraObject* box = site.Place(site.page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("my-box 2"));
    AddScrollEvent(box, wxS("onscrollreveal"), CEventEx::ActionShow, wxS("Plain"));
    const wxString script = box->GetScrollScript();
    EXPECT_TRUE(script.StartsWith(wxS("   function onScrollmy_box_2()\r\n")));
    EXPECT_TRUE(script.Contains(wxS("var $obj = $(\"#ts_my-box 2\");")));
    EXPECT_TRUE(script.EndsWith(wxS("      onScrollmy_box_2();\r\n   });\r\n")));
}

TEST(TessaraObjectScroll, EffectsOnItselfFadeTheObject)
{
    EventScriptSite site;
    site.owner->m_opacity = 75;
    CEventEx reveal = MakeEvent(CEventEx::ActionShowWithEffect, wxS("(self)"), wxS("onscrollreveal"));
    reveal.m_Effect = 2;
    reveal.m_Length = 400;
    site.owner->m_events.Add(reveal);
    CEventEx hide = MakeEvent(CEventEx::ActionHideWithEffect, wxS("Owner"), wxS("onscrollhide"));
    hide.m_Length = 300;
    site.owner->m_events.Add(hide);
    CEventEx other = MakeEvent(CEventEx::ActionShowWithEffect, wxS("Plain"), wxS("onscrollreveal"));
    other.m_Effect = 2;
    site.owner->m_events.Add(other);

    const wxString script = site.owner->GetScrollScript();
    EXPECT_TRUE(script.Contains(wxS("         $('#Owner').stop().fadeTo(400,0.75);\r\n")));
    EXPECT_TRUE(script.Contains(wxS("         $('#Owner').stop().fadeTo(300,0);\r\n")));
    EXPECT_TRUE(script.Contains(wxS("         ShowObjectWithEffect('Plain', 1, 'bounce', 500);\r\n")));

    // Outside the scroll script the object's effects use the effect itself.
    EXPECT_EQ(site.owner->GetActionScript(reveal), "ShowObjectWithEffect('Owner', 1, 'bounce', 400)");
}
