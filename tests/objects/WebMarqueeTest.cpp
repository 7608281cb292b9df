// The marquee: defaults, its record with the version gate of the output
// form, copying, sizing, both output forms with their keyframes, and its
// property sheet.
#include "objects/text/WebMarquee.h"
#include "objects/content/WebBadge.h"
#include "objects/layout/WebLayoutGrid.h"
#include "tests/objects/ObjectRecordBytes.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/propgrid/advprops.h>

#include <memory>

using namespace recordbytes;

namespace
{

struct MarqueePage
{
    MarqueePage()
    {
        page = site.AddItem(wxS("index"));
        marquee = site.Place(page, new CWebMarquee(wxRect(10, 10, 402, 60)), wxS("Marquee1"));
    }
    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CWebMarquee* marquee = nullptr;
};

// The text object's part of a record: what CWebText writes after the
// common record.
Bytes TextPart()
{
    CWebText text(wxRect(10, 20, 300, 40));
    const Bytes all = Write(text);
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        text.CTessaraObject::Serialize(archive);
    }
    const size_t common = out.GetLength() - Header().size();
    return Bytes(all.begin() + common, all.end());
}

// The marquee's own items; the output-form flag from version 680.
Bytes MarqueeItems(int version, int behaviour, bool css)
{
    Bytes b = Join({Str("Stored"), Color(wxColour(1, 2, 3)), Int(2), Int(50), Int(3), Int(2), Int(behaviour), Int(4),
                    Color(wxColour(9, 9, 9)), Bool(true)});
    if (version >= 680)
        Append(b, Bool(css));
    return b;
}

// The common and text parts of a project of version 679: the text part
// has no Responsive Text flag (its last item) yet.
Bytes TextRecordAt679()
{
    Bytes text = TextPart();
    text.resize(text.size() - Bool(false).size());
    return Join({BaseAt(679), text});
}

// A badge with a known element.
class CCountedBadge : public CWebBadge
{
public:
    using CWebBadge::CWebBadge;
    wxString GetHTML(bool, bool) override { return wxS("<span class=\"badge\">3</span>"); }
};

wxString RuleOf(const wxString& css, const wxString& selector)
{
    const wxString head = selector + wxS("\r\n{\r\n");
    const int start = css.Find(head);
    if (start == wxNOT_FOUND)
        return wxString();
    const wxString rest = css.Mid(start + head.length());
    return rest.Left(rest.Find(wxS("\r\n}\r\n")) + 2);
}

} // namespace

TEST(WebMarquee, new_marquee_has_the_marquee_defaults)
{
    CWebMarquee m(wxRect(0, 0, 300, 60));
    EXPECT_EQ(m.GetType(), 5);
    EXPECT_EQ(m.GetTypeName(), "Marquee");
    EXPECT_EQ(m.m_ReservedText, "Marquee");
    EXPECT_EQ(m.m_Direction, 0);
    EXPECT_EQ(m.m_ScrollDelay, 90);
    EXPECT_EQ(m.m_ScrollAmount, 6);
    EXPECT_EQ(m.m_Loop, 0);
    EXPECT_EQ(m.m_Behaviour, 0);
    EXPECT_FALSE(m.m_PauseOnHover);
    EXPECT_TRUE(m.m_UseCssAnimation);
    EXPECT_EQ(m.m_style.TextColor[0], wxColour(255, 255, 255));
    EXPECT_EQ(m.m_style.BackgroundColor[0], wxColour(147, 190, 235));
    EXPECT_EQ(m.m_style.BackgroundMode[0], 2);
    EXPECT_EQ(m.m_style.BorderColor[0], wxColour(0, 0, 0));
    EXPECT_TRUE(m.m_FixedEditHeight);
    EXPECT_EQ(m.GetWrapperStyle(false), "overflow:hidden;");
    EXPECT_TRUE(m.HasWrapper());
    EXPECT_TRUE(m.HasWrapperId());
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("CWebMarquee"));
    EXPECT_NE(dynamic_cast<CWebMarquee*>(made.get()), nullptr);
    EXPECT_TRUE(made->IsKindOf(wxCLASSINFO(CWebText)));
}

TEST(WebMarquee, record_round_trip_keeps_every_marquee_field)
{
    CWebMarquee m(wxRect(5, 6, 300, 60));
    m.m_name = wxS("Ticker");
    m.m_ReservedText = wxS("kept");
    m.m_style.TextColor[0] = wxColour(10, 20, 30);
    m.m_Direction = 3;
    m.m_ScrollDelay = 40;
    m.m_ScrollAmount = 9;
    m.m_Loop = 4;
    m.m_Behaviour = 2;
    m.m_borderWidth = 3;
    m.m_style.BorderColor[0] = wxColour(200, 100, 0);
    m.m_PauseOnHover = true;
    m.m_UseCssAnimation = false;
    const Bytes bytes = Write(m);

    CWebMarquee read;
    Reader reader(bytes, 1310);
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.m_name, "Ticker");
    EXPECT_EQ(read.m_ReservedText, "kept");
    EXPECT_EQ(read.m_style.TextColor[0], wxColour(10, 20, 30));
    EXPECT_EQ(read.m_Direction, 3);
    EXPECT_EQ(read.m_ScrollDelay, 40);
    EXPECT_EQ(read.m_ScrollAmount, 9);
    EXPECT_EQ(read.m_Loop, 4);
    EXPECT_EQ(read.m_Behaviour, 2);
    EXPECT_EQ(read.m_borderWidth, 3);
    EXPECT_EQ(read.m_style.BorderColor[0], wxColour(200, 100, 0));
    EXPECT_TRUE(read.m_PauseOnHover);
    EXPECT_FALSE(read.m_UseCssAnimation);
    EXPECT_EQ(Write(read), bytes);
}

TEST(WebMarquee, marquees_of_older_projects_keep_the_element)
{
    struct Case
    {
        int version;
        int behaviour;
        bool storedCss;
        bool element;
    };
    const Case cases[] = {{679, 0, true, true}, {679, 3, true, false}, {1310, 0, false, true}, {1310, 0, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.behaviour);
        const Bytes common = c.version == 679 ? TextRecordAt679() : Join({BaseAt(1310), TextPart()});
        const Bytes bytes = Join({common, MarqueeItems(c.version, c.behaviour, c.storedCss)});
        MarqueePage p;
        Reader reader(bytes, c.version);
        ASSERT_TRUE(p.marquee->Serialize(reader.archive));
        {
            wxLogNull quiet;
            int more = 0;
            EXPECT_FALSE(reader.archive.ReadInt(more)) << "items left";
        }
        EXPECT_EQ(p.marquee->m_ScrollDelay, 50);
        EXPECT_TRUE(p.marquee->m_PauseOnHover);
        const wxString html = p.marquee->GetHTML(false, false);
        EXPECT_EQ(html.Contains(wxS("<marquee ")), c.element) << html;
        EXPECT_EQ(p.marquee->m_UseCssAnimation, !c.element);
    }
}

TEST(WebMarquee, element_form_writes_attributes_in_order)
{
    MarqueePage p;
    CWebMarquee& m = *p.marquee;
    m.m_name = wxS("Ticker");
    m.m_UseCssAnimation = false;
    m.m_Behaviour = 2;
    m.m_Direction = 2;
    m.m_ScrollDelay = 50;
    m.m_ScrollAmount = 3;
    m.m_Loop = 2;
    m.m_PauseOnHover = true;
    m.m_class = wxS("News");
    const wxString html = m.GetHTML(false, false);
    const wxString start =
        wxS("<marquee direction=\"up\" scrolldelay=\"50\" scrollamount=\"3\" behavior=\"alternate\" loop=\"2\" "
            "style=\"position:absolute;left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;z-index:$Z_INDEX$;\""
            " id=\"Ticker\" class=\"News\" onmouseover=\"this.stop()\" onmouseout=\"this.start()\">\r\n");
    EXPECT_TRUE(html.StartsWith(start)) << html;
    EXPECT_TRUE(html.EndsWith(wxS("</marquee>"))) << html;

    // Out-of-range values are brought into range and kept.
    m.m_Behaviour = 7;
    m.m_Direction = -2;
    EXPECT_TRUE(m.GetHTML(false, true)
                    .StartsWith(wxS("<marquee direction=\"left\" scrolldelay=\"50\" "
                                    "scrollamount=\"3\" behavior=\"alternate\" loop=\"2\" "
                                    "style=\"display:inline-block;width:$WIDTH$px;")));
    EXPECT_EQ(m.m_Behaviour, 2);
    EXPECT_EQ(m.m_Direction, 0);
}

TEST(WebMarquee, new_marquee_writes_the_css_animation)
{
    MarqueePage p;
    CWebMarquee& m = *p.marquee;
    const wxString html = m.GetHTML(false, false);
    EXPECT_TRUE(html.StartsWith(wxS("<div id=\"Marquee1\">\r\n"))) << html;
    EXPECT_TRUE(html.EndsWith(wxS("</div>")));

    const wxString css = m.GetCSS();
    EXPECT_EQ(RuleOf(css, wxS("#ts_Marquee1")).Find(wxS("border: 0px solid #000000;")) != wxNOT_FOUND, true) << css;
    const wxString expected =
        wxS("#ts_Marquee1\r\n{\r\n   overflow: hidden;\r\n   position: relative;\r\n}\r\n"
            "#Marquee1\r\n{\r\n   position: absolute;\r\n   width: 100%;\r\n   height: 100%;\r\n   margin: 0;\r\n"
            "   padding: 0;\r\n   -webkit-animation: Marquee1-marquee 9000ms linear infinite;\r\n"
            "   animation: Marquee1-marquee 9000ms linear infinite;\r\n}\r\n"
            "@-webkit-keyframes Marquee1-marquee\r\n{\r\n   0%\r\n   {\r\n   -webkit-transform: translateX(100%);\r\n"
            "   }\r\n   100%\r\n   {\r\n   -webkit-transform: translateX(-100%);\r\n   }\r\n}\r\n"
            "@keyframes Marquee1-marquee\r\n{\r\n   0%\r\n   {\r\n   transform: translateX(100%);\r\n"
            "   }\r\n   100%\r\n   {\r\n   transform: translateX(-100%);\r\n   }\r\n}\r\n");
    EXPECT_NE(css.Find(expected), wxNOT_FOUND) << css;
}

TEST(WebMarquee, keyframes_follow_behaviour_and_direction)
{
    struct Case
    {
        int behaviour;
        int direction;
        const char* first;
        const char* last;
        const char* animation;
    };
    const Case cases[] = {
        {0, 1, "translateX(-100%)", "translateX(100%)", "9000ms linear 3;"},
        {0, 2, "translateY(100%)", "translateY(-100%)", "9000ms linear 3;"},
        {0, 3, "translateY(-100%)", "translateY(100%)", "9000ms linear 3;"},
        {1, 0, "translateX(100%)", "translateX(-0%)", "9000ms linear 1 forwards;"},
        {1, 1, "translateX(-100%)", "translateX(0%)", "9000ms linear 1 forwards;"},
        {2, 2, "translateY(50%)", "translateY(-50%)", "9000ms linear 3 alternate;"},
        {2, 3, "translateY(-50%)", "translateY(50%)", "9000ms linear 3 alternate;"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.behaviour << " " << c.direction);
        MarqueePage p;
        CWebMarquee& m = *p.marquee;
        m.m_Behaviour = c.behaviour;
        m.m_Direction = c.direction;
        m.m_Loop = 3;
        const wxString css = m.GetCSS();
        const wxString keyframes = css.Mid(css.Find(wxS("@keyframes")));
        const int first = keyframes.Find(wxS("   0%"));
        const int last = keyframes.Find(wxS("   100%"));
        ASSERT_NE(first, wxNOT_FOUND);
        EXPECT_NE(keyframes.Mid(first, last - first).Find(wxS("transform: ") + wxString(c.first)), wxNOT_FOUND) << css;
        EXPECT_NE(keyframes.Mid(last).Find(wxS("transform: ") + wxString(c.last)), wxNOT_FOUND) << css;
        EXPECT_NE(css.Find(wxS("   animation: Marquee1-marquee ") + wxString(c.animation)), wxNOT_FOUND) << css;
        EXPECT_EQ(css.Find(wxS("-webkit-animation: Marquee1-marquee 9000ms linear 3 ")), wxNOT_FOUND)
            << "the prefixed line has no suffix";
    }
    MarqueePage alternate;
    alternate.marquee->m_Behaviour = 2;
    const wxString css = alternate.marquee->GetCSS();
    EXPECT_NE(css.Find(wxS("   animation: Marquee1-marquee 9000ms linear infinite alternate;\r\n")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("   -webkit-animation: Marquee1-marquee 9000ms linear infinite;\r\n")), wxNOT_FOUND);
}

TEST(WebMarquee, star_wars_tilts_fades_and_rises)
{
    MarqueePage p;
    CWebMarquee& m = *p.marquee;
    m.m_Behaviour = 3;
    m.m_Direction = 0;
    m.m_UseCssAnimation = false;
    m.m_style.BackgroundColor[0] = wxColour(0, 0, 64);
    const wxString html = m.GetHTML(false, false);
    EXPECT_TRUE(m.m_UseCssAnimation);
    EXPECT_TRUE(html.StartsWith(wxS("<div id=\"Marquee1-3d\">\r\n<div id=\"Marquee1\">\r\n"))) << html;
    EXPECT_TRUE(html.EndsWith(wxS("</div></div>\r\n"))) << html;

    const wxString css = m.GetCSS();
    EXPECT_EQ(m.m_Direction, 2);
    EXPECT_NE(css.Find(wxS("   transform: perspective(100px) rotateX(25deg);\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("linear-gradient(to top, rgba(0, 0, 64, 0.00) 0%, rgba(0, 0, 64, 1.00) 75%, "
                           "rgba(0, 0, 64, 1.00) 100%)")),
              wxNOT_FOUND)
        << css;
    EXPECT_NE(css.Find(wxS("   transform: translateY(100%);\r\n   opacity: 1.0\r\n   }\r\n   90%\r\n   {\r\n"
                           "      opacity: 1.0\r\n   }\r\n   100%\r\n   {\r\n   transform: translateY(-200%);\r\n"
                           "   opacity: 0.0\r\n")),
              wxNOT_FOUND)
        << css;
}

TEST(WebMarquee, css_marquee_in_a_layout_container_writes_its_badge_once)
{
    MarqueePage p;
    CWebLayoutGrid* grid = p.site.Place(p.page, new CWebLayoutGrid(wxRect(0, 0, 600, 300)), wxS("LayoutGrid1"));
    p.marquee->m_containerId = grid->m_id;
    CCountedBadge* badge = p.site.Place(p.page, new CCountedBadge(wxRect(0, 0, 20, 20)), wxS("Badge1"));
    badge->m_target = wxS("Marquee1");
    ASSERT_TRUE(p.marquee->HasBadge());
    const wxString badgeHtml = p.marquee->GetBadgeHtml();
    ASSERT_FALSE(badgeHtml.empty());

    const wxString html = p.marquee->GetHTML(false, false);
    EXPECT_TRUE(html.StartsWith(wxS("<div id=\"ts_Marquee1\">\r\n"))) << html;
    EXPECT_EQ(html.find(wxS("ts_Marquee1")), html.rfind(wxS("ts_Marquee1"))) << "one element carries ts_: " << html;
    EXPECT_NE(html.Find(wxS("id=\"Marquee1\"")), wxNOT_FOUND) << html;
    size_t count = 0;
    for (size_t at = html.find(badgeHtml); at != wxString::npos; at = html.find(badgeHtml, at + 1))
        ++count;
    EXPECT_EQ(count, 1u) << html;

    // The container rule sizes the window.
    const wxString css = p.marquee->GetCSS();
    EXPECT_NE(css.Find(wxS("   display: block;\r\n   float: left;\r\n   width: 100%;\r\n   height: 60px;\r\n"
                           "   vertical-align: top;\r\n")),
              wxNOT_FOUND)
        << css;
    EXPECT_EQ(p.marquee->GetWidthMode(), 3);
    p.marquee->m_widthMode = 0;
    EXPECT_NE(p.marquee->GetWidthMode(), 3);
}

TEST(WebMarquee, paddings_inset_the_moving_text_and_class_drops_the_box_rule)
{
    MarqueePage p;
    CWebMarquee& m = *p.marquee;
    m.m_style.PaddingLeft = 10;
    m.m_style.PaddingRight = 5;
    m.m_PauseOnHover = true;
    wxString css = m.GetCSS();
    EXPECT_NE(RuleOf(css, wxS("}\r\n#Marquee1")).Find(wxS("   width: calc(100% - 15px);\r\n")), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find(wxS("#ts_Marquee1:hover #Marquee1\r\n{\r\n   -webkit-animation-play-state: paused;\r\n"
                           "   animation-play-state: paused;\r\n}\r\n")),
              wxNOT_FOUND);

    m.m_class = wxS("News");
    css = m.GetCSS();
    EXPECT_EQ(css.Find(wxS("border")), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find(wxS("text-align")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("overflow: hidden")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS("@keyframes Marquee1-marquee")), wxNOT_FOUND);
    EXPECT_NE(css.Find(wxS(":hover")), wxNOT_FOUND);
}

TEST(WebMarquee, clone_keeps_text_settings_and_marquee_fields)
{
    MarqueePage p;
    CWebMarquee& m = *p.marquee;
    m.SetPlainText(wxS("Breaking news"), wxS("DejaVu Sans"), 14, *wxBLACK);
    m.m_Compatibility = 1;
    m.m_Direction = 1;
    m.m_ScrollDelay = 30;
    m.m_ScrollAmount = 2;
    m.m_Loop = 5;
    m.m_Behaviour = 1;
    m.m_borderStyle = 2;
    m.m_borderWidth = 3;
    m.m_style.BorderColor[0] = wxColour(1, 1, 1);
    m.m_PauseOnHover = true;
    m.m_UseCssAnimation = false;
    m.m_ReservedText = wxS("r");
    std::unique_ptr<CWebMarquee> copy(static_cast<CWebMarquee*>(m.Clone(nullptr, nullptr)));
    EXPECT_EQ(copy->m_name, "Marquee1");
    EXPECT_EQ(copy->m_id, m.m_id);
    EXPECT_EQ(copy->m_Buffer.GetText(), m.m_Buffer.GetText());
    EXPECT_EQ(copy->m_Compatibility, 1);
    EXPECT_EQ(copy->m_Direction, 1);
    EXPECT_EQ(copy->m_ScrollDelay, 30);
    EXPECT_EQ(copy->m_ScrollAmount, 2);
    EXPECT_EQ(copy->m_Loop, 5);
    EXPECT_EQ(copy->m_Behaviour, 1);
    EXPECT_EQ(copy->m_borderStyle, 2);
    EXPECT_EQ(copy->m_borderWidth, 3);
    EXPECT_EQ(copy->m_style.BorderColor[0], wxColour(1, 1, 1));
    EXPECT_TRUE(copy->m_PauseOnHover);
    EXPECT_FALSE(copy->m_UseCssAnimation);
    EXPECT_EQ(copy->m_ReservedText, "r");
}

TEST(WebMarquee, layout_container_sizes_the_width)
{
    MarqueePage p;
    CWebLayoutGrid* grid = p.site.Place(p.page, new CWebLayoutGrid(wxRect(0, 0, 600, 300)), wxS("LayoutGrid1"));
    CWebMarquee& m = *p.marquee;
    m.m_containerId = grid->m_id;
    m.m_widthMode = 0;
    m.m_style.MarginLeft = 8;
    m.m_style.MarginRight = 7;
    m.SetRect(wxRect(0, 0, 20, 60), nullptr);
    EXPECT_EQ(m.m_rect.width, 25);
    m.m_widthMode = 1;
    m.SetRect(wxRect(0, 0, 20, 60), nullptr);
    EXPECT_EQ(m.m_rect.width, m.GetAvailableWidth());
    EXPECT_EQ(m.m_rect.height, 60);
}

// ---------------------------------------------------------------------------
// Property sheet

namespace
{
class MarqueeSheet : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        grid->Bind(wxEVT_PG_CHANGED,
                   [this](wxPropertyGridEvent& event) { p.marquee->OnPropertyChanged(event.GetProperty()); });
        p.marquee->m_rect = wxRect(10, 10, 200, 100);
        p.marquee->CreateProperties(grid);
    }
    MarqueePage p;
};
} // namespace

TEST_F(MarqueeSheet, rows_of_the_marquee_and_none_of_the_text)
{
    for (const char* absent : {"Use Theme", "Compatibility", "Defragment", "Overflow", "Responsive Fonts", "Events",
                               "Video", "Background Clip"})
        EXPECT_EQ(grid->GetPropertyByName(wxGetTranslation(absent)), nullptr) << absent;
    for (const char* present : {"Behaviour", "Direction", "Loop", "Pause on Hover", "Scroll Amount", "Scroll Delay",
                                "Use CSS Animation", "Full Width", "Background Alpha", "Border Width"})
        EXPECT_NE(grid->GetPropertyByName(wxGetTranslation(present)), nullptr) << present;
    // Padding stands between Loop and Pause on Hover.
    const unsigned loop = grid->GetPropertyByName(_("Loop"))->GetIndexInParent();
    EXPECT_EQ(grid->GetPropertyByName(_("Padding"))->GetIndexInParent(), loop + 1);
    EXPECT_EQ(grid->GetPropertyByName(_("Pause on Hover"))->GetIndexInParent(), loop + 2);
}

TEST_F(MarqueeSheet, border_keeps_the_size_and_padding_grows_it)
{
    grid->ChangePropertyValue(_("Border Width"), 5);
    EXPECT_EQ(p.marquee->m_borderWidth, 5);
    EXPECT_EQ(p.marquee->m_rect, wxRect(10, 10, 200, 100));
    grid->ChangePropertyValue(_("Padding") + wxS(".") + _("left"), 10);
    EXPECT_EQ(p.marquee->m_style.PaddingLeft, 10);
    EXPECT_EQ(p.marquee->m_rect, wxRect(10, 10, 210, 100));
}

TEST_F(MarqueeSheet, marquee_rows_are_stored)
{
    // A transparent marquee took the page's colour when it was placed; the
    // alpha row changes only the alpha.
    wxColour expected = p.marquee->m_style.BackgroundColor[0];
    expected.Set(expected.Red(), expected.Green(), expected.Blue(), 128);
    grid->ChangePropertyValue(_("Behaviour"), 3);
    grid->ChangePropertyValue(_("Loop"), 4);
    grid->ChangePropertyValue(_("Scroll Delay"), 20);
    grid->ChangePropertyValue(_("Scroll Amount"), 8);
    grid->ChangePropertyValue(_("Pause on Hover"), true);
    grid->ChangePropertyValue(_("Use CSS Animation"), false);
    grid->ChangePropertyValue(_("Background Alpha"), 128);
    CWebMarquee& m = *p.marquee;
    EXPECT_EQ(m.m_Behaviour, 3);
    EXPECT_EQ(m.m_Direction, 0) << "star wars does not change the direction row";
    EXPECT_EQ(m.m_Loop, 4);
    EXPECT_EQ(m.m_ScrollDelay, 20);
    EXPECT_EQ(m.m_ScrollAmount, 8);
    EXPECT_TRUE(m.m_PauseOnHover);
    EXPECT_FALSE(m.m_UseCssAnimation);
    EXPECT_EQ(m.m_style.BackgroundColor[0], expected);
    EXPECT_EQ(m.m_style.BackgroundColor[0].Alpha(), 128);
}
