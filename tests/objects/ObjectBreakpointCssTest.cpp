// The CSS of one page object at one responsive breakpoint: the box rule with
// its position, size and visibility, the class-dependent choices, the
// container corrections, the inner rule and the style values that differ
// from the layout before.
#include "objects/ObjectBreakpointCss.h"
#include "core/records/BreakPoint.h"
#include "document/TessaraPage.h"
#include "objects/content/WebHtml.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebForm.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/layout/WebPageHeader.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "tests/objects/ObjectTestSite.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace
{
// Switches the whole process to a locale for the test's duration.
class ProcessLocale
{
public:
    explicit ProcessLocale(const char* name)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};

// A page object whose breakpoint answers the test chooses; it records what
// the writer hands its own GetBreakpointCSS.
class ProbeObject : public CTessaraObject
{
public:
    ProbeObject() : CTessaraObject(wxRect(0, 0, 100, 50)) {}

    bool HasBreakpointStyle() override { return breakpointStyle; }
    bool HasBreakpointPadding() override { return breakpointPadding; }
    bool HasBreakpointMargin() override { return breakpointMargin; }
    wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                              const wxString& folder) override
    {
        ownWidth = width;
        ownHeight = height;
        ownBreakpoint = breakpoint;
        return wxS("/* own */\r\n");
    }

    bool breakpointStyle = false;
    bool breakpointPadding = false;
    bool breakpointMargin = false;
    int ownWidth = -1;
    int ownHeight = -1;
    CBreakPoint* ownBreakpoint = nullptr;
};

// A container that places its children below a band of its own.
class BandForm : public CWebForm
{
public:
    wxPoint GetChildOffset(int id, int breakpointWidth, int orientation) override
    {
        asked = wxString::Format("%d %d %d", id, breakpointWidth, orientation);
        return wxPoint(5, 7);
    }
    wxString asked;
};

// A style that a breakpoint state keeps: the object's own one, changed by
// the test.
CTessaraStyle StateStyle(const CTessaraObject& object)
{
    return object.m_style;
}

// A style that marks a state as keeping no style of its own.
CTessaraStyle NoStyle()
{
    CTessaraStyle style;
    style.BackgroundMode[0] = -1;
    return style;
}

class ObjectBreakpointCss : public testing::Test
{
protected:
    ObjectBreakpointCss()
    {
        page = site.AddItem("index");
        breakpoint.m_deviceWidth = 768;
        breakpoint.m_pageHeight = 900;
        none.m_deviceWidth = -1;
    }

    template <typename T> T* Add(T* object, const wxString& name, int containerId = -1)
    {
        return site.Place(page, object, name, containerId);
    }

    void AddState(CTessaraObject* object, const wxRect& rect, bool visible = true,
                  const CTessaraStyle& style = NoStyle())
    {
        breakpoint.AddState(object->m_id, visible, rect, style);
    }

    wxString Css(CTessaraObject* object, const wxString& folder = wxString())
    {
        wxString css;
        GetObjectBreakpointCss(*object, breakpoint, none, css, folder);
        return css;
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CBreakPoint breakpoint;
    CBreakPoint none;
};

const char* const kBoxRule = "#ts_Box\r\n"
                             "{\r\n"
                             "   left: 10px;\r\n"
                             "   top: 20px;\r\n"
                             "   width: 300px;\r\n"
                             "   height: 40px;\r\n"
                             "   visibility: visible;\r\n"
                             "   display: inline;\r\n"
                             "}\r\n"
                             "/* own */\r\n";
} // namespace

TEST_F(ObjectBreakpointCss, BoxRuleOfAPlacedObject)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    AddState(box, wxRect(10, 20, 300, 40));
    EXPECT_EQ(Css(box), kBoxRule);
    EXPECT_EQ(box->ownWidth, 300);
    EXPECT_EQ(box->ownHeight, 40);
    EXPECT_EQ(box->ownBreakpoint, &breakpoint);

    // The writer appends to what the caller has.
    wxString css = wxS("@media only screen and (max-width: 768px)\r\n{\r\n");
    GetObjectBreakpointCss(*box, breakpoint, none, css, wxString());
    EXPECT_EQ(css, wxString("@media only screen and (max-width: 768px)\r\n{\r\n") + kBoxRule);
}

TEST_F(ObjectBreakpointCss, ObjectWithoutGeometryWritesNothing)
{
    ProbeObject* missing = Add(new ProbeObject, "Missing");
    ProbeObject* empty = Add(new ProbeObject, "Empty");
    AddState(empty, wxRect(0, 0, 0, 0), false);
    EXPECT_EQ(Css(missing), "");
    EXPECT_EQ(Css(empty), "");
    EXPECT_EQ(missing->ownWidth, -1);
    EXPECT_EQ(empty->ownWidth, -1);
}

TEST_F(ObjectBreakpointCss, KeepInlineStylesMakesTheBoxRuleImportant)
{
    site.document.KeepInlineStylesResponsive = true;
    ProbeObject* box = Add(new ProbeObject, "Box");
    AddState(box, wxRect(10, 20, 300, 40), false);
    EXPECT_EQ(Css(box), "#ts_Box\r\n"
                        "{\r\n"
                        "   left: 10px !important;\r\n"
                        "   top: 20px !important;\r\n"
                        "   width: 300px !important;\r\n"
                        "   height: 40px !important;\r\n"
                        "   visibility: hidden !important;\r\n"
                        "   display: none !important;\r\n"
                        "}\r\n"
                        "/* own */\r\n");
}

TEST_F(ObjectBreakpointCss, VisibilityFollowsTheObjectsFlag)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->m_includeVisibility = false;
    AddState(box, wxRect(10, 20, 300, 40), false);
    const wxString css = Css(box);
    EXPECT_EQ(css.Find("visibility"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("display"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, BorderPaddingAndMarginAreTakenOffTheSize)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->m_borderStyle = 3;
    box->m_borderWidth = 2;
    box->m_style.PaddingLeft = 1;
    box->m_style.PaddingRight = 3;
    box->m_style.PaddingTop = 4;
    box->m_style.PaddingBottom = 6;
    box->m_style.MarginLeft = 10;
    box->m_style.MarginTop = 20;
    CTessaraStyle state = StateStyle(*box);
    state.MarginLeft = 30; // the breakpoint's margins count only when the object keeps them
    AddState(box, wxRect(0, 0, 300, 200), true, state);
    Css(box);
    EXPECT_EQ(box->ownWidth, 300 - 4 - 4 - 10);
    EXPECT_EQ(box->ownHeight, 200 - 4 - 10 - 20);

    box->breakpointMargin = true;
    const wxString css = Css(box);
    EXPECT_EQ(box->ownWidth, 300 - 4 - 4 - 30);
    EXPECT_NE(css.Find("   margin: 20px 0px 0px 30px;\r\n"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, StretchingLayerGivesPercentages)
{
    CWebLayer* layer = Add(new CWebLayer(wxRect(100, 50, 400, 200)), "Layer");
    layer->m_Alignment = 3;
    ProbeObject* child = Add(new ProbeObject, "Child", layer->m_id);
    AddState(child, wxRect(150, 70, 80, 40));

    // The layer's state at the breakpoint has a width of 0: the horizontal
    // values are written as 100%.
    AddState(layer, wxRect(100, 50, 0, 200));
    wxString css = Css(child);
    EXPECT_NE(css.Find("   left: 100%;\r\n   top: 10%;\r\n   width: 100%;\r\n   height: 20%;\r\n"), wxNOT_FOUND) << css;

    breakpoint.Clear();
    AddState(child, wxRect(150, 70, 80, 40));
    AddState(layer, wxRect(100, 50, 400, 200));
    css = Css(child);
    EXPECT_NE(css.Find("   left: 12%;\r\n   top: 10%;\r\n   width: 20%;\r\n   height: 20%;\r\n"), wxNOT_FOUND) << css;

    // Without a state of the layer the bases are 0 and nothing is moved.
    breakpoint.Clear();
    AddState(child, wxRect(150, 70, 80, 40));
    css = Css(child);
    EXPECT_NE(css.Find("   left: 100%;\r\n   top: 100%;\r\n"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, ContainerOffsetsAreTakenOffThePosition)
{
    BandForm* form = Add(new BandForm, "Form");
    form->m_borderWidth = 2;
    ProbeObject* child = Add(new ProbeObject, "Child", form->m_id);
    breakpoint.m_orientation = 2;
    AddState(form, wxRect(100, 100, 400, 300));
    AddState(child, wxRect(130, 150, 50, 50));
    const wxString css = Css(child);
    EXPECT_NE(css.Find("   left: 23px;\r\n   top: 41px;\r\n"), wxNOT_FOUND) << css;
    EXPECT_EQ(form->asked, wxString::Format("%d 768 2", child->m_id));
}

TEST_F(ObjectBreakpointCss, FooterSitsAtTheBottomOfTheBreakpointPage)
{
    CWebPageFooter* footer = Add(new CWebPageFooter(wxRect(0, 700, 994, 100)), "Footer");
    AddState(footer, wxRect(0, 650, 768, 120));
    // Page headers and footers carry their id on their own element and write
    // neither left nor width.
    EXPECT_EQ(Css(footer), "#Footer\r\n"
                           "{\r\n"
                           "   top: 780px;\r\n"
                           "   height: 120px;\r\n"
                           "   visibility: visible;\r\n"
                           "}\r\n");

    footer->m_HeaderMode = 1; // fixed: no top
    EXPECT_EQ(Css(footer).Find("top:"), wxNOT_FOUND);
}

TEST_F(ObjectBreakpointCss, LayerModesChooseTheDeclarations)
{
    struct Case
    {
        int mode;
        int dockMode;
        const char* declarations; // l t w h v d
    };
    const Case cases[] = {{CWebLayer::ModeDefault, 0, "ltwhvd"},  {CWebLayer::ModeSticky, 0, "whvd"},
                          {CWebLayer::ModeDocking, 3, "vd"},      {CWebLayer::ModeDocking, 4, "wvd"},
                          {CWebLayer::ModeDocking, 7, "hvd"},     {CWebLayer::ModeDocking, 0, "whvd"},
                          {CWebLayer::ModeAnchored, 0, "ltwhvd"}, {CWebLayer::ModeFloating, 0, "whvd"},
                          {CWebLayer::ModeModal, 0, "v"},         {CWebLayer::ModePanel, 0, "ltw"},
                          {CWebLayer::ModeLightbox, 0, "whv"},    {42, 0, "ltwhvd"}};
    for (const Case& c : cases)
    {
        CWebLayer* layer = Add(new CWebLayer(wxRect(0, 0, 10, 10)), wxString::Format("Layer%d_%d", c.mode, c.dockMode));
        layer->m_LayerMode = c.mode;
        layer->m_DockMode = c.dockMode;
        breakpoint.Clear();
        AddState(layer, wxRect(10, 20, 300, 40));
        const wxString css = Css(layer);
        wxString found;
        for (const char* name : {"left:", "top:", "width:", "height:", "visibility:", "display:"})
            if (css.Find(name) != wxNOT_FOUND)
                found += name[0];
        EXPECT_EQ(found, c.declarations) << "mode " << c.mode << " dock " << c.dockMode << "\n" << css;
    }

    // The "Right" and "Bottom" distances replace left and top; relative
    // sizing leaves the size to the layer.
    CWebLayer* layer = Add(new CWebLayer(wxRect(0, 0, 10, 10)), "Anchored");
    layer->m_Right = wxS("20");
    layer->m_RelativeVerticalSizing = true;
    breakpoint.Clear();
    AddState(layer, wxRect(10, 20, 300, 40));
    wxString css = Css(layer);
    EXPECT_EQ(css.Find("left:"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("height:"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("   width: 300px;\r\n"), wxNOT_FOUND) << css;

    // A Bootstrap modal layer addresses its content box.
    layer->m_LayerMode = CWebLayer::ModeModal;
    layer->m_ModalMode = 1;
    EXPECT_NE(Css(layer).Find("Anchored .modal-content\r\n{\r\n"), wxNOT_FOUND);
}

TEST_F(ObjectBreakpointCss, DialogWritesItsWidthOnlyAsBootstrapModal)
{
    CWebjQueryDialog* dialog = Add(new CWebjQueryDialog(wxRect(0, 0, 10, 10)), "Dialog");
    dialog->m_style.MarginLeft = 15;
    dialog->m_style.MarginRight = 15;
    AddState(dialog, wxRect(10, 20, 300, 200));
    const wxString selector = wxString(dialog->IsIdOnWrapper() ? "#ts_" : "#") + "Dialog";
    EXPECT_EQ(Css(dialog), selector + "\r\n{\r\n}\r\n");

    // In Bootstrap mode the margins are subtracted and the left and right
    // ones added back.
    dialog->m_mode = 1;
    EXPECT_EQ(Css(dialog), selector + " .modal-dialog\r\n{\r\n   width: 300px;\r\n}\r\n");
}

TEST_F(ObjectBreakpointCss, RawHtmlByType)
{
    class OwnCssHtml : public CWebHtml
    {
    public:
        wxString GetBreakpointCSS(int width, int height, CBreakPoint*, CBreakPoint*, const wxString&) override
        {
            return wxString::Format("/* %d x %d */", width, height);
        }
    };
    OwnCssHtml* html = Add(new OwnCssHtml, "Html");
    AddState(html, wxRect(10, 20, 300, 40));
    html->m_type = 1;
    EXPECT_TRUE(Css(html).StartsWith("#Html\r\n{\r\n   left: 10px;\r\n")) << Css(html);
    html->m_type = 9;
    EXPECT_EQ(Css(html), "/* 0 x 0 */");
    html->m_type = 3;
    EXPECT_EQ(Css(html), "");
}

TEST_F(ObjectBreakpointCss, FlexItemsWriteAutomaticSizes)
{
    CWebFlexBoxContainer* flex = Add(new CWebFlexBoxContainer(wxRect(0, 0, 800, 400)), "Flex");
    flex->m_LayerMode = CWebLayer::ModeFloating;
    ProbeObject* item = Add(new ProbeObject, "Item", flex->m_id);
    AddState(flex, wxRect(0, 0, 800, 400));
    CTessaraStyle state = StateStyle(*item);
    state.FlexGrow = 1;
    AddState(item, wxRect(10, 10, 200, 100), true, state);

    // A row at this breakpoint: the growing item's width is automatic, its
    // height fixed (align-items center).
    flex->m_BreakpointFlexSettings[wxS("768")] = wxS("0|0|4|2|0");
    wxString css = Css(item);
    EXPECT_NE(css.Find("   width: auto;\r\n   height: 100px;\r\n"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("left:"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("   flex-grow: 1;\r\n"), wxNOT_FOUND) << css;

    // A column with stretched items: the axes swap.
    flex->m_BreakpointFlexSettings[wxS("768")] = wxS("2|0|4|3|0");
    css = Css(item);
    EXPECT_NE(css.Find("   width: auto;\r\n   height: auto;\r\n"), wxNOT_FOUND) << css;

    // An item that grows by its own setting writes no size at all.
    item->m_style.FlexGrow = 1;
    css = Css(item);
    EXPECT_EQ(css.Find("width:"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("height:"), wxNOT_FOUND) << css;
    // Its flex values equal its own: they are not written again.
    EXPECT_EQ(css.Find("flex-grow"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, FullWidthFlowObjectGetsCalculatedWidth)
{
    class FlowProbe : public ProbeObject
    {
    public:
        bool IsFullWidth() override { return true; }
    };
    CWebLayer* flow = Add(new CWebLayer(wxRect(0, 0, 800, 400)), "Flow");
    flow->m_PositionChildren = 1;
    FlowProbe* item = Add(new FlowProbe, "Item", flow->m_id);
    item->breakpointMargin = true;
    CTessaraStyle state = StateStyle(*item);
    state.MarginLeft = 10;
    state.MarginRight = 15;
    AddState(item, wxRect(10, 10, 200, 100), true, state);
    wxString css = Css(item);
    EXPECT_NE(css.Find("   width: calc(100% - 25px);\r\n"), wxNOT_FOUND) << css;

    site.document.KeepInlineStylesResponsive = true;
    breakpoint.Clear();
    state.MarginLeft = state.MarginRight = 0;
    AddState(item, wxRect(10, 10, 200, 100), true, state);
    css = Css(item);
    EXPECT_NE(css.Find("   width: 100% !important;\r\n"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, RotatedObjectUsesItsRotatedBounds)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->m_rotation = 90;
    AddState(box, wxRect(100, 100, 200, 100));
    const wxString css = Css(box);
    EXPECT_NE(css.Find("   width: 100px;\r\n"), wxNOT_FOUND) << css;
    EXPECT_EQ(box->m_rect, wxRect(0, 0, 100, 50)); // the object keeps its own rectangle
}

TEST_F(ObjectBreakpointCss, ImagesAndBootstrapInputsOpenAnInnerRule)
{
    CWebImage* image = Add(new CWebImage(wxRect(0, 0, 10, 10)), "Photo");
    AddState(image, wxRect(10, 20, 300, 40));
    EXPECT_TRUE(Css(image).EndsWith("   display: inline;\r\n}\r\n#Photo\r\n{\r\n}\r\n")) << Css(image);

    CWebEditbox* edit = Add(new CWebEditbox(wxRect(0, 0, 10, 10)), "Edit");
    AddState(edit, wxRect(10, 20, 300, 40));
    EXPECT_EQ(Css(edit).Find("}\r\n#Edit"), wxNOT_FOUND);
    edit->m_ValidationMode = 3;
    EXPECT_NE(Css(edit).Find("}\r\n#Edit\r\n{\r\n"), wxNOT_FOUND);
}

TEST_F(ObjectBreakpointCss, CarouselChildrenAndFullPageCarousel)
{
    CWebCarousel* carousel = Add(new CWebCarousel(wxRect(0, 0, 800, 400)), "Slides");
    ProbeObject* child = Add(new ProbeObject, "Child", carousel->m_id);
    AddState(child, wxRect(10, 10, 100, 100));
    AddState(carousel, wxRect(0, 0, 800, 400));

    carousel->m_type = CWebCarousel::TypeFlexible;
    carousel->m_KeepContentWidth = false;
    EXPECT_EQ(Css(child), "");

    carousel->m_type = CWebCarousel::TypeFullPage;
    carousel->m_LayerMode = CWebLayer::ModeFloating;
    const wxString css = Css(carousel);
    EXPECT_EQ(css.Find("width:"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("height:"), wxNOT_FOUND) << css;
    EXPECT_FALSE(Css(child).empty());
}

TEST_F(ObjectBreakpointCss, StyleValuesUseAPointUnderAGermanLocale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";

    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    box->m_style.FontSize = 10;
    CTessaraStyle state = StateStyle(*box);
    state.TextColor[0] = wxColour(255, 0, 0);
    state.FontSize = 7;
    state.Opacity = 50;
    state.ShadowX = 2;
    state.ShadowY = 2;
    state.BlurRadius = 4;
    state.ShadowColor = wxColour(0, 0, 0, 128);
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    const wxString css = Css(box);
    EXPECT_NE(css.Find("   display: inline;\r\n"
                       "   color: #FF0000;\r\n"
                       "   font-size: 9.3px;\r\n"
                       "   opacity: 0.50;\r\n"
                       "   box-shadow: 2px 2px 4px rgba(0, 0, 0, 0.50);\r\n"
                       "}\r\n"),
              wxNOT_FOUND)
        << css;
}

TEST_F(ObjectBreakpointCss, StyleValuesCompareWithTheLayoutBefore)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    box->m_style.FontSize = 10;
    CTessaraStyle tablet = StateStyle(*box);
    tablet.FontSize = 12;
    AddState(box, wxRect(10, 20, 300, 40), true, tablet);

    // The first breakpoint compares with the object's own style.
    EXPECT_NE(Css(box).Find("   font-size: 16px;\r\n"), wxNOT_FOUND);

    // A later breakpoint compares with the state of the one before.
    CBreakPoint phone;
    phone.m_deviceWidth = 480;
    phone.AddState(box->m_id, true, wxRect(0, 0, 200, 40), tablet);
    wxString css;
    GetObjectBreakpointCss(*box, phone, breakpoint, css, wxString());
    EXPECT_EQ(css.Find("font-size"), wxNOT_FOUND) << css;
    // The colour is written at every breakpoint.
    EXPECT_NE(css.Find("   color: "), wxNOT_FOUND) << css;

    // In min-width mode the values are written even when unchanged.
    page->m_page.m_activateWhenLarger = true;
    css.clear();
    GetObjectBreakpointCss(*box, phone, breakpoint, css, wxString());
    EXPECT_NE(css.Find("   font-size: 16px;\r\n"), wxNOT_FOUND) << css;
    EXPECT_NE(css.Find("   background-color: #FFFFFF;\r\n"), wxNOT_FOUND) << css;

    // An object with a class takes its looks from the class.
    box->m_class = wxS("Heading 1");
    css.clear();
    GetObjectBreakpointCss(*box, phone, breakpoint, css, wxString());
    EXPECT_EQ(css.Find("color"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, BackgroundPictureIsNamedForTheBreakpoint)
{
    site.document.UseCSS3Gradients = false;
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    CTessaraStyle state = StateStyle(*box);
    state.BackgroundMode[0] = 3;
    state.GradientColor[0] = wxColour(0, 0, 255);
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    const wxString css = Css(box);
    EXPECT_NE(css.Find("_Box_bkgrnd768.png"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("_bkgrnd.png"), wxNOT_FOUND) << css;
}

TEST_F(ObjectBreakpointCss, breakpoint_image_background_is_not_cancelled)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    CTessaraStyle state = StateStyle(*box);
    state.BackgroundMode[0] = 1;
    state.BackgroundImage[0] = wxS("https://example.com/sky.jpg");
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    wxString css = Css(box);
    EXPECT_NE(css.Find("   background-image: url('https://example.com/sky.jpg');\r\n"), wxNOT_FOUND) << css;
    EXPECT_EQ(css.Find("background-image: none"), wxNOT_FOUND) << css;

    // A solid background at the breakpoint still clears the picture.
    breakpoint.Clear();
    box->m_style.BackgroundMode[0] = 1;
    box->m_style.BackgroundImage[0] = wxS("https://example.com/sky.jpg");
    state = StateStyle(*box);
    state.BackgroundMode[0] = 0;
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    css = Css(box);
    EXPECT_TRUE(css.EndsWith("   background-image: none;\r\n   background-image: none;\r\n}\r\n/* own */\r\n")) << css;
    // The object's own style is back after writing.
    EXPECT_EQ(box->m_style.BackgroundMode[0], 1);
    EXPECT_FALSE(box->m_backgroundPositionPriority);
}

TEST_F(ObjectBreakpointCss, ParallaxBeforeMakesThePositionImportant)
{
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    box->m_style.BackgroundMode[0] = 1;
    box->m_style.BackgroundImage[0] = wxS("https://example.com/sky.jpg");
    box->m_style.BackgroundSize[0] = wxS("parallax");
    CTessaraStyle state = StateStyle(*box);
    state.BackgroundSize[0].clear();
    state.BackgroundHAlign[0] = 1;
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    const wxString css = Css(box);
    EXPECT_NE(css.Find("   background-position: center top !important;\r\n"), wxNOT_FOUND) << css;
    // A size the layout before had and this one lacks becomes "auto".
    EXPECT_NE(css.Find("   background-size: auto;\r\n"), wxNOT_FOUND) << css;
    EXPECT_FALSE(box->m_backgroundPositionPriority);
    EXPECT_EQ(box->m_style.BackgroundSize[0], "parallax");
}

TEST_F(ObjectBreakpointCss, BackgroundPictureIsWrittenIntoTheImageFolder)
{
    ScratchFolder out;
    site.document.UseCSS3Gradients = false;
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    CTessaraStyle state = StateStyle(*box);
    state.BackgroundMode[0] = 3;
    state.GradientStyle[0] = 12;
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    Css(box, out.Path());
    EXPECT_TRUE(wxFileExists(out.File("index_Box_bkgrnd768.png")));

    // The object's own exclusion flag writes no picture.
    ScratchFolder excluded;
    box->m_storedFlagB = true;
    Css(box, excluded.Path());
    EXPECT_FALSE(wxFileExists(excluded.File("index_Box_bkgrnd768.png")));
}

TEST_F(ObjectBreakpointCss, breakpoint_image_background_file_is_published)
{
    ScratchFolder source;
    ScratchFolder out;
    const wxString picture = source.Write("phone-sky.jpg", "picture bytes");
    ProbeObject* box = Add(new ProbeObject, "Box");
    box->breakpointStyle = true;
    CTessaraStyle state = StateStyle(*box);
    state.BackgroundMode[0] = 1;
    state.BackgroundImage[0] = picture;
    AddState(box, wxRect(10, 20, 300, 40), true, state);
    const wxString css = Css(box, out.Path());
    EXPECT_NE(css.Find("url('phone-sky.jpg')"), wxNOT_FOUND) << css;
    EXPECT_TRUE(wxFileExists(out.File("phone-sky.jpg")));
}
