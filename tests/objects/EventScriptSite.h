// A page with one object of each kind that event actions, conditions and
// scroll events treat differently, for the tests of the script writers.
#pragma once

#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "objects/content/WebBadge.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebFlipSwitch.h"
#include "objects/forms/WebjQueryButton.h"
#include "objects/forms/WebjQuerySlider.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/layout/WebLayer.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryToolTip.h"

// An object whose own element carries its ID (no wrapper): scripts address
// it by the ID alone.
class CBareObject : public CTessaraObject
{
public:
    explicit CBareObject(const wxRect& rect = wxRect(0, 0, 10, 10)) : CTessaraObject(rect) {}
    bool HasWrapper() override { return false; }
};

struct EventScriptSite : public ObjectTestSite
{
    EventScriptSite()
    {
        page = AddItem(wxS("index"));
        owner = Place(page, new CBareObject(), wxS("Owner"));
        Place(page, new CBareObject(), wxS("Plain"));
        Place(page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("Wrapped"));

        Layer(wxS("Modal"), CWebLayer::ModeModal)->m_ModalMode = 1;
        Layer(wxS("Dialog"), CWebLayer::ModeModal);
        Layer(wxS("Lightbox"), CWebLayer::ModeLightbox);
        Layer(wxS("Panel"), CWebLayer::ModePanel);
        Layer(wxS("Floating"), CWebLayer::ModeFloating);

        Carousel(wxS("Flexible"), CWebCarousel::TypeFlexible);
        Carousel(wxS("FullPage"), CWebCarousel::TypeFullPage);
        Carousel(wxS("Slides"), CWebCarousel::TypeNone);
        CardContainer(wxS("Coverflow"), CWebBootstrapCardContainer::TypeCoverflow);
        CardContainer(wxS("Deck"), CWebBootstrapCardContainer::TypeCardDeck);
        Place(page, new CWebSlideShow(wxRect(0, 0, 10, 10)), wxS("SlideShow"));
        Carousel(wxS("Effects"), CWebCarousel::TypeNone)->m_Animation = 5;
        Place(page, new CWebSlideShow(wxRect(0, 0, 10, 10)), wxS("BootstrapSlides"))->m_Type = 4;
        Place(page, new CWebSlideShow(wxRect(0, 0, 10, 10)), wxS("Swiper"))->m_Type = 8;

        Place(page, new CWebjQueryToolTip(wxRect(0, 0, 10, 10)), wxS("Tip"));
        CWebBootstrapCard* popover = Place(page, new CWebBootstrapCard(wxRect(0, 0, 10, 10)), wxS("Popover"));
        popover->m_Trigger = 1;
        CWebjQueryToolTip* bootstrapTip = Place(page, new CWebjQueryToolTip(wxRect(0, 0, 10, 10)), wxS("BsTip"));
        bootstrapTip->m_Type = 1;
        bootstrapTip->m_TargetObject = wxS("Wrapped");
        CWebBootstrapCard* attached = Place(page, new CWebBootstrapCard(wxRect(0, 0, 10, 10)), wxS("Attached"));
        attached->m_Trigger = 2;
        attached->m_Container = wxS("Plain");

        Button(wxS("Check"), CWebButton::KindCheckbox, wxS("agree"));
        Button(wxS("Radio1"), CWebButton::KindRadio, wxS("size"));
        Button(wxS("Radio2"), CWebButton::KindRadio, wxS("size"));
        Button(wxS("Push"), CWebButton::KindPushButton, wxS("go"));
        Place(page, new CWebEditbox(wxRect(0, 0, 10, 10)), wxS("Edit1"));
        Place(page, new CWebEditbox(wxRect(0, 0, 10, 10)), wxS("Edit2"));
        Place(page, new CWebCombobox(wxRect(0, 0, 10, 10)), wxS("Select"));
        Place(page, new CWebFileUpload(wxRect(0, 0, 10, 10)), wxS("Upload"));
        Place(page, new CWebFileUpload(wxRect(0, 0, 10, 10)), wxS("NativeUpload"))->m_bInputGroup = false;
        Place(page, new CWebjQueryButton(wxRect(0, 0, 10, 10)), wxS("PlainIcon"));
        Place(page, new CWebjQueryButton(wxRect(0, 0, 10, 10)), wxS("ThemedIcon"))->m_useTheme = true;
        Place(page, new CWebFlipSwitch(wxRect(0, 0, 10, 10)), wxS("Switch"));
        Place(page, new CWebjQuerySlider(wxRect(0, 0, 10, 10)), wxS("Slider"));
        Place(page, new CWebText(wxRect(0, 0, 10, 10)), wxS("Text"));
        Place(page, new CWebBadge(wxRect(0, 0, 10, 10)), wxS("Badge"));
    }

    ~EventScriptSite() { CAppContext::Get().SetPublishFolderProvider(nullptr); }

    CWebLayer* Layer(const wxString& name, int mode)
    {
        CWebLayer* layer = Place(page, new CWebLayer(wxRect(0, 0, 10, 10)), name);
        layer->m_LayerMode = mode;
        return layer;
    }

    CWebCarousel* Carousel(const wxString& name, int type)
    {
        CWebCarousel* carousel = Place(page, new CWebCarousel(wxRect(0, 0, 10, 10)), name);
        carousel->m_type = type;
        return carousel;
    }

    CWebBootstrapCardContainer* CardContainer(const wxString& name, int type)
    {
        CWebBootstrapCardContainer* container = Place(page, new CWebBootstrapCardContainer(wxRect(0, 0, 10, 10)), name);
        container->m_LayoutMode = type;
        return container;
    }

    CWebButton* Button(const wxString& name, int kind, const wxString& fieldName)
    {
        CWebButton* button = Place(page, new CWebButton(wxRect(0, 0, 10, 10), kind), name);
        button->m_fieldName = fieldName;
        return button;
    }

    CTessaraPageItem* page;
    CTessaraObject* owner;
};

inline CEventEx MakeEvent(int action, const wxString& target, const wxString& eventName = wxS("onclick"))
{
    CEventEx event;
    event.m_EventName = eventName;
    event.m_Action = action;
    event.m_Target = target;
    return event;
}

inline CCondition MakeCondition(const wxString& keyword, int action, const wxString& target,
                                const wxString& value = wxString(), const wxString& actionValue = wxString())
{
    CCondition condition;
    condition.m_Condition = keyword;
    condition.m_Action = action;
    condition.m_Target = target;
    condition.m_Value = value;
    condition.m_ActionValue = actionValue;
    return condition;
}
