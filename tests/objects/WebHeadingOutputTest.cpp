// What a heading writes into a page: its element, its CSS in both forms, its
// breakpoint rules and its smooth-scrolling script.
#include "core/AppContext.h"
#include "core/records/AnimationKeyFrames.h"
#include "core/records/BreakPoint.h"
#include "core/records/EventEx.h"
#include "objects/text/WebHeading.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace
{

struct HeadingPage
{
    HeadingPage()
    {
        page = site.AddItem(wxS("index"));
        heading = site.Place(page, new CWebHeading(wxRect(10, 10, 400, 40)), wxS("Heading1"));
    }
    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CWebHeading* heading = nullptr;
};

CEventEx ClickScript(const wxString& script)
{
    CEventEx event;
    event.m_EventName = wxS("onclick");
    event.m_Action = CEventEx::ActionJavascript;
    event.m_Script = script;
    return event;
}

// The declarations of the rule for the selector (the first one).
wxString RuleOf(const wxString& css, const wxString& selector)
{
    const wxString head = selector + wxS("\r\n{\r\n");
    const int start = css.Find(head);
    if (start == wxNOT_FOUND)
        return wxString();
    const wxString rest = css.Mid(start + head.length());
    return rest.Left(rest.Find(wxS("}")));
}

} // namespace

TEST(WebHeadingOutput, element_html_by_settings)
{
    struct Case
    {
        const char* what;
        std::function<void(CWebHeading&)> set;
        bool disable;
        const char* expected;
    };
    const Case cases[] = {
        {"default", [](CWebHeading&) {}, false, "<h1 id=\"Heading1\">Heading</h1>"},
        {"paragraph", [](CWebHeading& h) { h.m_HeaderSize = 6; }, false, "<p id=\"Heading1\">Heading</p>"},
        {"h4", [](CWebHeading& h) { h.m_HeaderSize = 3; }, false, "<h4 id=\"Heading1\">Heading</h4>"},
        {"line feeds",
         [](CWebHeading& h)
         {
             h.m_Text = wxS("One\r\nTwo&nbsp;3");
             h.m_htmlBeforeTag = wxS("<div>\n");
             h.m_htmlAfterTag = wxS("\n</div>");
         },
         false, "<div><br><h1 id=\"Heading1\">One<br>Two&nbsp;3</h1>\n</div>"},
        {"custom code",
         [](CWebHeading& h)
         {
             h.m_customStyle = wxS("color:red");
             h.m_htmlInsideTag = wxS("data-x=\"1\"");
             h.m_htmlBeforeTag = wxS("<!-- b -->");
             h.m_htmlAfterTag = wxS("<!-- a -->");
         },
         false, "<!-- b --><h1 id=\"Heading1\" style=\"color:red\" data-x=\"1\">Heading</h1><!-- a -->"},
        {"custom code disabled",
         [](CWebHeading& h)
         {
             h.m_customStyle = wxS("color:red");
             h.m_htmlInsideTag = wxS("data-x=\"1\"");
             h.m_htmlBeforeTag = wxS("<!-- b -->");
             h.m_htmlAfterTag = wxS("<!-- a -->");
         },
         true, "<h1 id=\"Heading1\">Heading</h1>"},
        {"theme wins over class",
         [](CWebHeading& h)
         {
             h.m_useTheme = true;
             h.m_class = wxS("Big");
         },
         false, "<h1 id=\"Heading1\" class=\"ts-theme-header\">Heading</h1>"},
        {"class", [](CWebHeading& h) { h.m_class = wxS("Big"); }, false,
         "<h1 id=\"Heading1\" class=\"Big\">Heading</h1>"},
        {"link",
         [](CWebHeading& h)
         {
             h.m_linkUrl = wxS("https://example.com/");
             h.m_linkRel = 3;
             h.m_linkTarget = wxS("_blank");
             h.m_linkTitle = wxS("Go^Open example");
         },
         false,
         "<h1 id=\"Heading1\"><a href=\"https://example.com/\" rel=\"nofollow noopener\" target=\"_blank\" "
         "title=\"Go\" aria-label=\"Open example\">Heading</a></h1>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        HeadingPage p;
        c.set(*p.heading);
        EXPECT_EQ(p.heading->GetHTML(c.disable, false), wxString::FromUTF8(c.expected));
    }
}

TEST(WebHeadingOutput, events_open_an_anchor_with_or_without_a_link)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_events.Add(ClickScript(wxS("go()")));
    const wxString attributes = h.GetEventAttributes();
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(h.GetHTML(false, false),
              wxS("<h1 id=\"Heading1\"><a href=\"#\" ") + attributes + wxS(">Heading</a></h1>"));
    h.m_linkUrl = wxS("https://example.com/");
    EXPECT_EQ(h.GetHTML(false, false),
              wxS("<h1 id=\"Heading1\"><a href=\"https://example.com/\" ") + attributes + wxS(">Heading</a></h1>"));
    EXPECT_NE(RuleOf(h.GetCSS(), wxS("#Heading1 a")).Find(wxS("color: inherit")), wxNOT_FOUND);
}

TEST(WebHeadingOutput, link_attributes_cannot_end_the_attribute)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_linkUrl = wxS("page.html\" onmouseover=\"alert(1)");
    h.m_linkTarget = wxS("_blank\"><script>x()</script>");
    h.m_class = wxS("a\" onclick=\"b");
    const wxString html = h.GetHTML(false, false);
    EXPECT_EQ(html.Find(wxS("\" onmouseover")), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find(wxS("<script>")), wxNOT_FOUND) << html;
    EXPECT_EQ(html.Find(wxS("\" onclick")), wxNOT_FOUND) << html;
    EXPECT_NE(html.Find(wxS("href=\"page.html&quot; onmouseover=&quot;alert(1)\"")), wxNOT_FOUND) << html;
}

TEST(WebHeadingOutput, own_style_writes_box_on_wrapper_and_font_on_element)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_borderWidth = 2;
    h.m_style.PaddingLeft = 5;
    h.m_textAlign = 1;
    h.m_underline = true;
    h.m_textTransform = 1;
    h.m_style.TextColor[0] = wxColour(0x12, 0x34, 0x56);
    h.m_style.FontName = wxS("DejaVu Sans");
    const wxString css = h.GetCSS();

    const wxString wrapper = RuleOf(css, wxS("#ts_Heading1"));
    EXPECT_NE(wrapper.Find(wxS("   border: 2px solid #000000;\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(wrapper.Find(wxS("   margin: 0;\r\n")), wxNOT_FOUND);
    EXPECT_NE(wrapper.Find(wxS("   padding: 0px 0px 0px 5px;\r\n")), wxNOT_FOUND) << wrapper;
    EXPECT_NE(wrapper.Find(wxS("   text-align: center;\r\n")), wxNOT_FOUND);
    EXPECT_EQ(wrapper.Find(wxS("\n   color:")), wxNOT_FOUND);

    const wxString element = RuleOf(css, wxS("}\r\n#Heading1"));
    EXPECT_EQ(element,
              wxS("   color: #123456;\r\n   font-family: \"DejaVu Sans\";\r\n   font-weight: normal;\r\n"
                  "   font-style: normal;\r\n   font-size: 32px;\r\n   margin: 0;\r\n   text-align: center;\r\n"
                  "   text-decoration: underline;\r\n   text-transform: uppercase;\r\n"));
    // No link, no events: no rule for anchors.
    EXPECT_EQ(css.Find(wxS("#Heading1 a")), wxNOT_FOUND);

    h.m_linkUrl = wxS("about.html");
    EXPECT_EQ(RuleOf(h.GetCSS(), wxS("#Heading1 a")), wxS("   color: inherit;\r\n   text-decoration: none;\r\n"));
}

TEST(WebHeadingOutput, class_form_writes_no_look_of_its_own)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_class = wxS("Big");
    h.m_borderWidth = 3;
    h.m_rotation = 15;
    h.m_opacity = 50;
    CAnimation pop;
    pop.name = wxS("text-pop-up");
    h.m_animations.Add(pop);
    const wxString css = h.GetCSS();
    for (const wxChar* absent : {wxS("border"), wxS("color"), wxS("font"), wxS("animation"), wxS("background")})
        EXPECT_EQ(css.Find(absent), wxNOT_FOUND) << absent << "\n" << css;
    EXPECT_NE(css.Find(wxS("   opacity: 0.50;\r\n")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("   transform: rotate(15deg);\r\n")), wxNOT_FOUND);
    EXPECT_EQ(RuleOf(css, wxS("}\r\n#Heading1")), wxS("   height: 100%;\r\n   margin: 0;\r\n   width: 100%;\r\n"));
}

TEST(WebHeadingOutput, theme_drops_colour_and_clears_box_without_border)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_useTheme = true;
    h.m_borderStyle = 0;
    wxString css = h.GetCSS();
    EXPECT_EQ(css.Find(wxS("color:")), wxNOT_FOUND) << css;
    EXPECT_EQ(RuleOf(css, wxS("#ts_Heading1")).Find(wxS("border")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("#Heading1\r\n{\r\n   height: 100%;\r\n   margin: 0;\r\n   width: 100%;\r\n"
                           "   background: transparent !important;\r\n   border: none !important;\r\n}\r\n")),
              wxNOT_FOUND)
        << css;
    h.m_borderStyle = 3;
    css = h.GetCSS();
    EXPECT_EQ(css.Find(wxS("!important")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("#Heading1\r\n{\r\n   height: 100%;\r\n   margin: 0;\r\n   width: 100%;\r\n}\r\n")),
              wxNOT_FOUND);
}

TEST(WebHeadingOutput, text_animations_go_on_the_element_others_on_the_wrapper)
{
    // The catalogue knows both animations for the test's lifetime.
    struct Catalogue
    {
        Catalogue()
        {
            for (const char* name : {"text-pop-up", "bounce"})
            {
                CAnimationKeyFrames* animation = new CAnimationKeyFrames();
                animation->name = name;
                CAppContext::Get().GetAnimations().Add(animation);
            }
        }
        ~Catalogue() { CAppContext::Get().GetAnimations().Clear(); }
    } catalogue;
    HeadingPage p;
    CWebHeading& h = *p.heading;
    CAnimation pop;
    pop.name = wxS("text-pop-up");
    CAnimation bounce;
    bounce.name = wxS("bounce");
    h.m_animations.Add(pop);
    h.m_animations.Add(bounce);
    const wxString css = h.GetCSS();
    const wxString wrapper = RuleOf(css, wxS("#ts_Heading1"));
    const wxString element = RuleOf(css, wxS("}\r\n#Heading1"));
    EXPECT_NE(wrapper.Find(wxS("bounce")), wxNOT_FOUND);
    EXPECT_EQ(wrapper.Find(wxS("text-pop-up")), wxNOT_FOUND);
    EXPECT_NE(element.Find(wxS("text-pop-up")), wxNOT_FOUND);
    EXPECT_EQ(element.Find(wxS("bounce")), wxNOT_FOUND);
    EXPECT_EQ(h.m_animations.GetCount(), 2u) << "the object keeps its animations";
}

TEST(WebHeadingOutput, text_animation_names_are_exact)
{
    EXPECT_TRUE(CWebHeading::IsTextAnimation(wxS("rainbow-text")));
    EXPECT_TRUE(CWebHeading::IsTextAnimation(wxS("text-letterspacing-focus-in")));
    EXPECT_FALSE(CWebHeading::IsTextAnimation(wxS("Rainbow-text")));
    EXPECT_FALSE(CWebHeading::IsTextAnimation(wxS("bounce")));
}

TEST(WebHeadingOutput, line_height_scales_the_measured_line)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    h.m_LineHeight = wxS("1");
    const double one = wxAtof(h.GetLineHeightPixels());
    ASSERT_GT(one, 20.0);
    EXPECT_EQ(h.GetLineHeightPixels().Find('.'), wxNOT_FOUND);
    const std::pair<const char*, double> cases[] = {{"1.5", 1.5}, {"1.25", 1.25}, {"2", 2.0}};
    for (const auto& [factor, times] : cases)
    {
        h.m_LineHeight = wxString::FromUTF8(factor);
        const wxString value = h.GetLineHeightPixels();
        EXPECT_NEAR(wxAtof(value), one * times, 0.005) << factor;
        const int point = value.Find('.');
        EXPECT_TRUE(point == wxNOT_FOUND || value.length() - point <= 3) << value;
        EXPECT_NE(h.GetCSS().Find(wxS("   line-height: ") + value + wxS("px;\r\n")), wxNOT_FOUND);
    }
    h.m_LineHeight.clear();
    EXPECT_EQ(h.GetCSS().Find(wxS("line-height")), wxNOT_FOUND);
}

TEST(WebHeadingOutput, breakpoint_css_only_when_font_or_colours_differ)
{
    HeadingPage p;
    CWebHeading& h = *p.heading;
    CBreakPoint same;
    same.m_deviceWidth = 768;
    same.AddState(h.m_id, true, h.m_rect, h.m_style);
    EXPECT_TRUE(h.GetBreakpointCSS(0, 0, &same, nullptr, wxString()).empty());

    CTessaraStyle smaller = h.m_style;
    smaller.FontSize = 12;
    CBreakPoint changed;
    changed.m_deviceWidth = 480;
    changed.AddState(h.m_id, true, h.m_rect, smaller);
    const wxString css = h.GetBreakpointCSS(0, 0, &changed, &same, wxString());
    EXPECT_NE(css.Find(wxS("   font-size: 16px;\r\n")), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find(wxS("margin")), wxNOT_FOUND) << "no wrapper declarations";
    EXPECT_EQ(css.Find(wxS("padding")), wxNOT_FOUND);
    EXPECT_EQ(h.m_style.FontSize, 24) << "the own style is put back";

    wxString text, box;
    h.GetBreakpointSelectors(text, box);
    EXPECT_EQ(text, "Heading1");
    EXPECT_EQ(box, "ts_Heading1, #Heading1");
}

TEST(WebHeadingOutput, smooth_scrolling_script_and_files)
{
    struct Case
    {
        int offset;
        int easing;
        const char* target;
        const char* easingName;
        size_t files;
    };
    const Case cases[] = {
        {70, 0, "top-70", "linear", 1}, {-20, 5, "top+20", "easeInOutQuad", 2}, {0, 1, "top", "swing", 2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.offset);
        CWebHeading h;
        h.m_name = wxS("Chapter");
        EXPECT_TRUE(h.GetScript().empty());
        wxArrayString none;
        h.GetScriptFiles(none);
        EXPECT_TRUE(none.IsEmpty());

        h.m_SmoothScrolling = true;
        h.m_ScrollOffset = c.offset;
        h.m_ScrollEasing = c.easing;
        const wxString expected = wxString::Format(
            "   $(\"a[href*='#Chapter']\").click(function(event)\r\n   {\r\n      event.preventDefault();\r\n"
            "      $('html, body').stop().animate({ scrollTop: $('#ts_Chapter').offset().%s }, 600, '%s');\r\n"
            "   });\r\n",
            c.target, c.easingName);
        EXPECT_EQ(h.GetScript(), expected);
        wxArrayString files;
        h.GetScriptFiles(files);
        ASSERT_EQ(files.GetCount(), c.files);
        EXPECT_EQ(files[0], "jquery-1.12.4.min.js");
        if (c.files == 2)
        {
            EXPECT_EQ(files[1], "jquery.ui.effect.min.js");
        }
        h.GetScriptFiles(files);
        EXPECT_EQ(files.GetCount(), c.files) << "no duplicates";
    }
}

namespace
{
// Runs the file with node; its standard output, or the report of a failure.
std::string RunNode(const wxString& path)
{
    const std::string command = "node '" + std::string(path.utf8_str()) + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "node could not be started";
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return status == 0 ? output : "failed: " + output;
}
} // namespace

TEST(WebHeadingOutput, smooth_scrolling_script_runs_and_scrolls_to_the_wrapper)
{
    // A stand-in for jQuery that records the selectors, the click handler
    // and the animation, with the wrapper's top at 500.
    const wxString jquery =
        wxS("var handler = null, seen = [];\n"
            "function $(selector) {\n"
            "  seen.push(String(selector));\n"
            "  return { click: function (f) { handler = f; },\n"
            "    offset: function () { return { top: 500 }; },\n"
            "    stop: function () { return this; },\n"
            "    animate: function (p, d, e) { console.log(JSON.stringify([p.scrollTop, d, e])); } };\n"
            "}\n");
    const struct
    {
        int offset;
        int duration;
        int easing;
        const char* expected;
    } cases[] = {{70, 600, 0, "[430,600,\"linear\"]"},
                 {-20, 1200, 32, "[520,1200,\"easeInOutBounce\"]"},
                 {0, 0, 1, "[500,0,\"swing\"]"}};
    ScratchFolder folder;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.offset);
        CWebHeading h;
        h.m_name = wxS("Chapter");
        h.m_SmoothScrolling = true;
        h.m_ScrollOffset = c.offset;
        h.m_ScrollDuration = c.duration;
        h.m_ScrollEasing = c.easing;
        const wxString script = jquery + h.GetScript() +
                                wxS("if (seen[0] !== \"a[href*='#Chapter']\") throw new Error(seen[0]);\n"
                                    "handler({ preventDefault: function () {} });\n"
                                    "if (seen.indexOf('#ts_Chapter') < 0) throw new Error(seen.join());\n");
        const wxString path = folder.Write(wxS("scroll.js"), std::string(script.utf8_str()));
        EXPECT_EQ(RunNode(path), std::string(c.expected) + "\n");
    }
}
