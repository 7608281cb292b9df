// Element ids of objects, lookups by ID across the page, its embedded pages
// and the document's current embedded page, and the checked ID text.
#include "ObjectTestSite.h"

#include "document/WebEmbeddedPage.h"
#include "objects/forms/WebForm.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryToolTip.h"

#include <gtest/gtest.h>

namespace
{

struct IdSite : public ObjectTestSite
{
    IdSite()
    {
        page = AddItem(wxS("index"));
        other = AddItem(wxS("other"));
        self = Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Self"));
    }

    CTessaraPageItem* page;
    CTessaraPageItem* other;
    CTessaraObject* self;
};

} // namespace

TEST(TessaraObjectIds, TextInALayoutContainerIsAddressedByItsWrapper)
{
    IdSite site;
    CWebText* text = site.Place(site.page, new CWebText(wxRect(0, 0, 10, 10)), wxS("Text1"));
    // --- changed by TEXT1: a text carries its ID on its wrapper (CWebText::HasWrapperId).
    EXPECT_TRUE(text->HasWrapper());
    EXPECT_TRUE(text->IsIdOnWrapper());
    EXPECT_EQ(text->GetSetClassScript(wxS("active")), "SetClass('#ts_Text1','active')");

    CWebLayoutGridPro* grid = site.Place(site.page, new CWebLayoutGridPro(wxRect(0, 0, 100, 100)), wxS("Grid"));
    text->m_containerId = grid->m_id;
    EXPECT_TRUE(text->IsIdOnWrapper());
    EXPECT_TRUE(site.self->IsAnchorTarget(wxS("Text1")));
    EXPECT_EQ(text->GetSetClassScript(wxS("active")), "SetClass('#ts_Text1','active')");
}

TEST(TessaraObjectIds, IdOnWrapperByKind)
{
    IdSite site;
    const auto onWrapper = [&](CTessaraObject* object)
    {
        site.Place(site.page, object, wxS("X"));
        return object->IsIdOnWrapper();
    };
    EXPECT_TRUE(onWrapper(new CTessaraObject()));
    EXPECT_TRUE(onWrapper(new CWebLayoutGridPro()));
    EXPECT_TRUE(onWrapper(new CWebForm()));
    EXPECT_TRUE(onWrapper(new CWebLayer()));

    CWebFlexBoxContainer* flexBox = new CWebFlexBoxContainer();
    EXPECT_TRUE(onWrapper(flexBox));
    CWebCarousel* carousel = new CWebCarousel();
    carousel->m_type = CWebCarousel::TypeFlexible;
    EXPECT_TRUE(onWrapper(carousel));
    CWebSlideShow* slideShow = new CWebSlideShow();
    slideShow->m_fullScreenMode = CWebSlideShow::FullScreenFullWidth;
    EXPECT_TRUE(onWrapper(slideShow));

    // Kinds whose own element carries the id.
    class CBareObject : public CTessaraObject
    {
    public:
        bool HasWrapper() override { return false; }
    };
    EXPECT_FALSE(onWrapper(new CBareObject()));
    // --- changed by TEXT1: a text carries its ID on its wrapper (CWebText::HasWrapperId).
    EXPECT_TRUE(onWrapper(new CWebText()));
}

TEST(TessaraObjectIds, AnchorTargetsOutsideThePage)
{
    IdSite site;
    CWebText* embeddedText = site.Place(site.other, new CWebText(wxRect(0, 0, 10, 10)), wxS("Remote"));
    site.Place(site.other, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Boxed"));
    EXPECT_FALSE(site.self->IsAnchorTarget(wxS("Boxed")));

    // The document's current embedded page is searched after the page.
    site.document.m_currentPageItem = site.other;
    EXPECT_TRUE(site.self->IsAnchorTarget(wxS("Boxed")));
    // --- changed by TEXT1: a text carries its ID on its wrapper (CWebText::HasWrapperId).
    EXPECT_TRUE(site.self->IsAnchorTarget(wxS("Remote")));
    site.document.m_currentPageItem = nullptr;

    // An embedded page on the page is searched inside.
    CWebEmbeddedPage* embedded = site.Place(site.page, new CWebEmbeddedPage(wxRect(0, 0, 10, 10)), wxS("Embed"));
    embedded->m_page = wxString::Format(wxS("smartlink://page%05d"), site.other->m_pageId);
    EXPECT_TRUE(site.self->IsAnchorTarget(wxS("Boxed")));
    EXPECT_EQ(site.self->FindObjectByName(wxS("Remote")), embeddedText);
    EXPECT_TRUE(site.self->IsObjectOfClass(wxS("Remote"), wxCLASSINFO(CWebText)));
    EXPECT_FALSE(site.self->IsObjectOfClass(wxS("Remote"), wxCLASSINFO(CWebForm)));
    EXPECT_FALSE(site.self->IsObjectOfClass(wxS("Remote"), nullptr));
    EXPECT_EQ(site.self->FindObjectByName(wxS("Nobody")), nullptr);
}

TEST(TessaraObjectIds, AnchorTargetOnTheMasterFrame)
{
    IdSite site;
    site.Place(site.other, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Header"));
    CTessaraPage& page = site.page->m_page;
    page.m_masterPage = wxString::Format(wxS("smartlink://page%05d"), site.other->m_pageId);
    page.m_masterPageType = 1;
    EXPECT_FALSE(site.self->IsAnchorTarget(wxS("Header")));
    page.m_masterPageType = 0;
    EXPECT_TRUE(site.self->IsAnchorTarget(wxS("Header")));
}

TEST(TessaraObjectIds, LayersOfAMode)
{
    IdSite site;
    CWebLayer* floating = site.Place(site.page, new CWebLayer(wxRect(0, 0, 10, 10)), wxS("Floating"));
    floating->m_LayerMode = CWebLayer::ModeFloating;
    CWebLayer* modal = site.Place(site.page, new CWebLayer(wxRect(0, 0, 10, 10)), wxS("Modal"));
    modal->m_LayerMode = CWebLayer::ModeModal;
    CWebjQueryDialog* dialog = site.Place(site.page, new CWebjQueryDialog(wxRect(0, 0, 10, 10)), wxS("Dialog"));
    site.Place(site.page, new CWebjQueryToolTip(wxRect(0, 0, 10, 10)), wxS("Tip"));
    CWebBootstrapCard* card = site.Place(site.page, new CWebBootstrapCard(wxRect(0, 0, 10, 10)), wxS("Card"));

    const struct
    {
        const char* name;
        int code;
        bool expected;
    } cases[] = {
        {"Floating", 5, true}, {"Floating", 6, false}, {"Modal", 6, true},  {"Modal", 66, false},
        {"Dialog", 6, true},   {"Dialog", 66, false},  {"Tip", 88, true},   {"Floating", 88, false},
        {"Card", 77, false},   {"Nobody", 5, false},   {"Dialog", 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(site.self->IsLayerOfMode(c.name, c.code), c.expected) << c.name << " " << c.code;

    modal->m_ModalMode = 1;
    dialog->m_mode = 1;
    card->m_Trigger = 2;
    EXPECT_TRUE(site.self->IsLayerOfMode(wxS("Modal"), 66));
    EXPECT_TRUE(site.self->IsLayerOfMode(wxS("Dialog"), 66));
    EXPECT_FALSE(site.self->IsLayerOfMode(wxS("Dialog"), 6));
    EXPECT_TRUE(site.self->IsLayerOfMode(wxS("Card"), 77));

    // A later object with the same ID can still match.
    CWebLayer* twin = site.Place(site.page, new CWebLayer(wxRect(0, 0, 10, 10)), wxS("Floating"));
    twin->m_LayerMode = CWebLayer::ModePanel;
    EXPECT_TRUE(site.self->IsLayerOfMode(wxS("Floating"), 7));
}

TEST(TessaraObjectIds, FlowAndScrollTargets)
{
    IdSite site;
    CWebLayer* layer = site.Place(site.page, new CWebLayer(wxRect(0, 0, 10, 10)), wxS("Layer"));
    site.Place(site.page, new CWebLayoutGridPro(wxRect(0, 0, 10, 10)), wxS("Grid"));
    CWebCarousel* carousel = site.Place(site.page, new CWebCarousel(wxRect(0, 0, 10, 10)), wxS("Carousel"));

    EXPECT_FALSE(site.self->IsFlowTarget(wxS("Layer")));
    layer->m_LayerMode = CWebLayer::ModeFloating;
    EXPECT_TRUE(site.self->IsFlowTarget(wxS("Layer")));
    EXPECT_TRUE(site.self->IsFlowTarget(wxS("Grid")));
    EXPECT_FALSE(site.self->IsFlowTarget(wxS("Carousel")));
    carousel->m_type = CWebCarousel::TypeFullPage;
    EXPECT_TRUE(site.self->IsFlowTarget(wxS("Carousel")));
    EXPECT_FALSE(site.self->IsFlowTarget(wxS("Nobody")));
    // Hidden elements that take no room change the flow whatever they are.
    site.document.VisibilityDisplayNone = true;
    EXPECT_TRUE(site.self->IsFlowTarget(wxS("Nobody")));

    EXPECT_TRUE(site.self->IsScrollTarget(wxS("Layer")));
    EXPECT_FALSE(site.self->IsScrollTarget(wxS("Grid")));
    EXPECT_FALSE(site.self->IsScrollTarget(wxS("Nobody")));
}

TEST(TessaraObjectIds, InvertedElementIds)
{
    IdSite site;
    CWebText* text = site.Place(site.page, new CWebText(wxRect(0, 0, 10, 10)), wxS("Text1"));
    wxArrayString ids;
    site.self->GetInvertedElementIds(ids);
    EXPECT_TRUE(ids.empty());
    site.self->m_invert = true;
    text->m_invert = true;
    site.self->GetInvertedElementIds(ids);
    text->GetInvertedElementIds(ids);
    site.self->GetInvertedElementIds(ids);
    ASSERT_EQ(ids.GetCount(), 3u);
    EXPECT_EQ(ids[0], "ts_Self");
    // --- changed by TEXT1: a text carries its ID on its wrapper (CWebText::HasWrapperId).
    EXPECT_EQ(ids[1], "ts_Text1");
    EXPECT_EQ(ids[2], "ts_Self");
}

TEST(TessaraObjectIds, ElementIdCharacters)
{
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"Text1", true}, {"_private", true}, {"main-menu", true},         {"caf\xc3\xa9", true},   {"", false},
        {"1st", false},  {"-lead", false},   {"two words", false},        {"a\"b", false},         {"a'b", false},
        {"a#b", false},  {"a.b", false},     {"a:hover", false},          {"a<b>", false},         {"a/b", false},
        {"a\\b", false}, {"a[0]", false},    {"\xc3\xa9t\xc3\xa9", true}, {"nbsp\xc2\x85", false}, {"tab\tname", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTessaraObject::IsValidElementId(wxString::FromUTF8(c.name)), c.valid) << c.name;
}

TEST(TessaraObjectIds, element_id_taken_by_another_object_is_refused)
{
    IdSite site;
    site.Place(site.page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Taken"));
    site.Place(site.other, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Embedded"));
    CWebEmbeddedPage* embedded = site.Place(site.page, new CWebEmbeddedPage(wxRect(0, 0, 10, 10)), wxS("Embed"));
    embedded->m_page = wxString::Format(wxS("smartlink://page%05d"), site.other->m_pageId);

    EXPECT_FALSE(site.self->SetElementId(wxS("Taken")));
    EXPECT_FALSE(site.self->SetElementId(wxS("Embedded")));
    EXPECT_FALSE(site.self->SetElementId(wxS("bad id")));
    EXPECT_EQ(site.self->m_name, "Self");
    EXPECT_TRUE(site.self->SetElementId(wxS("Self")));
    EXPECT_TRUE(site.self->SetElementId(wxS("Fresh")));
    EXPECT_EQ(site.self->m_name, "Fresh");
    // The name is free again on the page.
    EXPECT_EQ(site.self->FindObjectByName(wxS("Self")), nullptr);
}
