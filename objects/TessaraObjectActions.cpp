// The statement that carries out one event action in the published page.
// Every writer of event code (event attributes, handler functions, the
// scroll and conditions scripts, page events and the object kinds with
// their own event switches) asks for it here. Statements end without ";".
//
// Most statements call the functions of the program's script library
// (ShowObject, ShowObjectWithEffect, MoveObject, ...), jQuery, jQuery UI or
// Bootstrap methods, or functions that the target objects write themselves
// (timers, lightboxes, video players).
//
// Values that end up between the quotes of a script string go through
// JsStringEscape, so a quote in an ID, a class name, a link or a value
// cannot end the string. Code that the user writes (the Javascript action)
// and values written outside quotes stay as they are.
#include "objects/TessaraObject.h"

#include "core/FileHelpers.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "objects/content/WebBadge.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebFlipSwitch.h"
#include "objects/forms/WebInputRange.h"
#include "objects/forms/WebTextArea.h"
#include "objects/forms/WebjQueryButton.h"
#include "objects/forms/WebjQuerySlider.h"
#include "objects/forms/WebjQuerySpinner.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebBootstrapCardContainer.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryToolTip.h"

namespace
{

// Codes of CTessaraObject::IsLayerOfMode.
enum
{
    LayerDialog = 6,
    LayerPanel = 7,
    LayerLightbox = 8,
    LayerModal = 66,
    LayerPopover = 77,
    LayerTooltip = 88
};

// The animation modes of a carousel from 5 on are the effect modes.
const int FirstCarouselEffectMode = 5;

// Slide-show types with their own script.
const int SlideShowTypeCarousel = 4;
const int SlideShowTypeSwiper = 8;

// Progress-bar types.
const int ProgressbarJQueryUI = 0;
const int ProgressbarBootstrap = 1;

// Animated-headline type whose letters are drawn as SVG.
const int HeadlineHighlight = 1;

// ---------------------------------------------------------------------------
// Settings of object kinds that the statements depend on.

// The object a popover card or a tooltip is attached to.
wxString GetPopoverAnchorId(const CWebBootstrapCard* card)
{
    return card->m_Container;
}

wxString GetTooltipTargetId(const CWebjQueryToolTip* tooltip)
{
    return tooltip->m_TargetObject;
}

bool IsBootstrapTooltip(const CWebjQueryToolTip* tooltip)
{
    return tooltip->m_Type == 1;
}

int GetCarouselAnimationMode(const CWebCarousel* carousel)
{
    return carousel->m_Animation;
}

int GetSlideShowType(const CWebSlideShow* slideShow)
{
    return slideShow->m_Type;
}

// The progress bar and the animated headline are not part of the program
// yet: their types answer with the defaults until their classes exist.

// "Type" of a progress bar: 0 jQuery UI, 1 Bootstrap, others circles.
int GetProgressbarType(const CTessaraObject*)
{
    return ProgressbarJQueryUI;
}

// "Type" of an animated headline: 0 Animate Letters, 1 Highlight, 2 Animate
// Words.
int GetAnimatedHeadlineType(const CTessaraObject*)
{
    return 0;
}

// ---------------------------------------------------------------------------

class ActionWriter
{
public:
    ActionWriter(CTessaraObject* owner, const CEventEx& event) : m_owner(owner), m_event(event)
    {
        m_target = event.m_Target == wxS("(self)") ? owner->m_name : event.m_Target;
        m_quoted = JsStringEscape(m_target);
    }

    wxString Write();

private:
    enum class Kind
    {
        None,
        Modal,
        Dialog,
        Lightbox,
        Popover,
        Tooltip
    };

    // The target as written inside a script string, with and without the
    // "ts_" of a wrapped target.
    const wxString& Quoted() const { return m_quoted; }
    const wxString& Wrapped();

    bool TargetIs(wxClassInfo* info) { return m_owner->IsObjectOfClass(m_target, info); }
    bool TargetIs(const wxChar* className) { return TargetIs(wxClassInfo::FindClass(className)); }
    CTessaraObject* FindTarget() { return m_owner->FindObjectByName(m_target); }

    Kind GetKind();
    bool IsPanel();
    bool IsOverlay() { return TargetIs(wxS("CWebOverlayMenu")); }
    bool IsToast() { return TargetIs(wxS("CWebToast")); }
    bool IsInput();
    // The element of a popover or tooltip: the object it is attached to.
    wxString GetPopupElement(Kind kind);
    bool IsBootstrapTooltipTarget();
    wxString GetAnchorTargetId(const wxString& id);

    wxString ShowHide(bool show);
    wxString ShowHideWithEffect(bool show);
    wxString Media(int action);
    wxString SlideShow(bool next);
    wxString SetImage();
    wxString Toggle();
    wxString EnableDisable(bool disable);
    wxString SetValue();
    wxString EasingArgument() const;

    CTessaraObject* m_owner;
    const CEventEx& m_event;
    wxString m_target;
    wxString m_quoted;
    wxString m_wrapped;
    bool m_wrappedKnown = false;
    Kind m_kind = Kind::None;
    bool m_kindKnown = false;
};

const wxString& ActionWriter::Wrapped()
{
    if (!m_wrappedKnown)
    {
        m_wrapped = (m_owner->IsAnchorTarget(m_target) ? wxS("ts_") : wxString()) + m_quoted;
        m_wrappedKnown = true;
    }
    return m_wrapped;
}

ActionWriter::Kind ActionWriter::GetKind()
{
    if (!m_kindKnown)
    {
        static const struct
        {
            int code;
            Kind kind;
        } kinds[] = {{LayerModal, Kind::Modal},
                     {LayerDialog, Kind::Dialog},
                     {LayerLightbox, Kind::Lightbox},
                     {LayerPopover, Kind::Popover},
                     {LayerTooltip, Kind::Tooltip}};
        for (const auto& entry : kinds)
        {
            if (m_owner->IsLayerOfMode(m_target, entry.code))
            {
                m_kind = entry.kind;
                break;
            }
        }
        m_kindKnown = true;
    }
    return m_kind;
}

bool ActionWriter::IsPanel()
{
    return TargetIs(wxS("CWebPanelMenu")) || m_owner->IsLayerOfMode(m_target, LayerPanel);
}

bool ActionWriter::IsInput()
{
    return TargetIs(wxCLASSINFO(CWebEditbox)) || TargetIs(wxCLASSINFO(CWebCombobox)) ||
           TargetIs(wxCLASSINFO(CWebTextArea)) || TargetIs(wxCLASSINFO(CWebjQuerySpinner)) ||
           TargetIs(wxCLASSINFO(CWebInputRange));
}

wxString ActionWriter::GetAnchorTargetId(const wxString& id)
{
    return (m_owner->IsAnchorTarget(id) ? wxS("ts_") : wxString()) + JsStringEscape(id);
}

wxString ActionWriter::GetPopupElement(Kind kind)
{
    // A popover or tooltip that is attached to nothing stands for itself.
    wxString id;
    if (kind == Kind::Popover)
    {
        if (const CWebBootstrapCard* card = wxDynamicCast(FindTarget(), CWebBootstrapCard))
            id = GetPopoverAnchorId(card);
    }
    else if (kind == Kind::Tooltip)
    {
        if (const CWebjQueryToolTip* tooltip = wxDynamicCast(FindTarget(), CWebjQueryToolTip))
            id = GetTooltipTargetId(tooltip);
    }
    return id.empty() ? Quoted() : GetAnchorTargetId(id);
}

bool ActionWriter::IsBootstrapTooltipTarget()
{
    const CWebjQueryToolTip* tooltip = wxDynamicCast(FindTarget(), CWebjQueryToolTip);
    return tooltip && IsBootstrapTooltip(tooltip);
}

wxString ActionWriter::EasingArgument() const
{
    if (m_event.m_Easing == 0)
        return wxString();
    return wxS(", '") + m_event.GetEasingName() + wxS("'");
}

wxString ActionWriter::ShowHide(bool show)
{
    const Kind kind = GetKind();
    if (kind == Kind::Modal)
        return wxS("$('#") + Quoted() + wxS("').modal('") + (show ? wxS("show") : wxS("hide")) + wxS("')");
    if (kind == Kind::Dialog)
        return wxS("$('#") + Wrapped() + wxS("').dialog('") + (show ? wxS("open") : wxS("close")) + wxS("')");
    if (IsPanel())
        return (show ? wxS("ShowPanel('") : wxS("HidePanel('")) + Quoted() + wxS("', event)");
    if (IsOverlay())
        return wxString(wxS("$.overlay.")) + (show ? wxS("show") : wxS("hide")) + wxS("($('#") + Quoted() +
               wxS("-overlay'))");
    if (kind == Kind::Lightbox)
        return (show ? wxS("openLightbox") : wxS("closeLightbox")) + m_target + wxS("()");
    if (kind == Kind::Popover)
        return wxS("$('#") + GetPopupElement(kind) + wxS("').popover('") + (show ? wxS("show") : wxS("hide")) +
               wxS("')");
    if (kind == Kind::Tooltip)
    {
        if (IsBootstrapTooltipTarget())
            return wxS("bootstrap.Tooltip.getInstance('#") + GetPopupElement(kind) + wxS("').") +
                   (show ? wxS("show()") : wxS("hide()"));
        return wxS("$('#") + GetPopupElement(kind) + wxS("').tooltip('") + (show ? wxS("open") : wxS("close")) +
               wxS("')");
    }
    if (IsToast())
        return wxS("$('#") + Quoted() + wxS("').toast('") + (show ? wxS("show") : wxS("hide")) + wxS("')");
    if (m_owner->IsFlowTarget(m_target))
        return wxS("ShowObjectWithEffect('") + Wrapped() + wxS("', ") + (show ? wxS("1") : wxS("0")) +
               wxS(", 'fade', 1)");
    return wxS("ShowObject('") + Wrapped() + wxS("', ") + (show ? wxS("1") : wxS("0")) + wxS(")");
}

wxString ActionWriter::ShowHideWithEffect(bool show)
{
    // Modals, dialogs, panels, menus, lightboxes, popovers, tooltips and
    // toasts open and close their own way.
    if (GetKind() != Kind::None || IsPanel() || IsOverlay() || IsToast())
        return ShowHide(show);
    // While the object writes its own scroll script it fades itself
    // instead: an element hidden by an effect leaves the layout, and the
    // viewport test could no longer tell when it scrolls back into view.
    if (m_owner->m_scrollScriptActive && m_target == m_owner->m_name)
    {
        const wxString opacity = show ? FloatToString(m_owner->GetOpacity() / 100.0f, 2) : wxString(wxS("0"));
        return wxS("$('#") + Wrapped() + wxS("').stop().fadeTo(") + IntToString(m_event.m_Length) + wxS(",") + opacity +
               wxS(")");
    }
    return wxS("ShowObjectWithEffect('") + Wrapped() + wxS("', ") + (show ? wxS("1") : wxS("0")) + wxS(", '") +
           m_event.GetEffectName() + wxS("', ") + IntToString(m_event.m_Length) + EasingArgument() + wxS(")");
}

wxString ActionWriter::Media(int action)
{
    const bool play = action == CEventEx::ActionMediaPlay;
    const bool stop = action == CEventEx::ActionMediaStop;
    const wxString element = wxS("('#") + Quoted() + wxS("')");

    if (TargetIs(wxCLASSINFO(CWebCarousel)))
    {
        const CWebCarousel* carousel = wxDynamicCast(FindTarget(), CWebCarousel);
        if (!carousel || carousel->m_type == CWebCarousel::TypeFullPage)
            return wxString();
        if (carousel->m_type == CWebCarousel::TypeFlexible)
            return wxS("bootstrap.Carousel.getInstance") + element + (play ? wxS(".cycle()") : wxS(".pause()"));
        const wxString plugin =
            GetCarouselAnimationMode(carousel) < FirstCarouselEffectMode ? wxS("carousel") : wxS("carouseleffects");
        return wxS("$") + element + wxS(".") + plugin + (play ? wxS("('start')") : wxS("('stop')"));
    }
    if (TargetIs(wxCLASSINFO(CWebBootstrapCardContainer)))
        return wxS("$") + element +
               (play ? wxS(".trigger('play.owl.autoplay')") : wxS(".trigger('stop.owl.autoplay')"));
    if (TargetIs(wxS("CWebYouTube")))
        return wxS("player") + m_target + (play ? wxS(".playVideo()") : wxS(".pauseVideo()"));
    if (TargetIs(wxS("CWebVimeo")))
        return wxS("player") + m_target + (play ? wxS(".play()") : wxS(".pause()"));
    if (TargetIs(wxS("CWebLottie")))
        return wxS("document.getElementById") + element +
               (play ? wxS(".play()") : (stop ? wxS(".stop()") : wxS(".pause()")));

    const wxString svgElement = wxS("$('#") + Quoted() + wxS(" svg')");
    const wxString animateSvg = play ? wxS(".animatesvg('animate')") : wxS(".animatesvg('stop')");
    if (TargetIs(wxS("CWebLogo")))
        return FindTarget() ? svgElement + animateSvg : wxString();
    if (TargetIs(wxS("CWebAnimatedHeadline")))
    {
        const CTessaraObject* headline = FindTarget();
        if (!headline)
            return wxString();
        if (GetAnimatedHeadlineType(headline) == HeadlineHighlight)
            return svgElement + animateSvg;
        return wxS("$") + element +
               (play ? wxS(".animatetext('start')")
                     : (stop ? wxS(".animatetext('stop')") : wxS(".animatetext('pause')")));
    }
    if (TargetIs(wxS("CWebShape")) || TargetIs(wxS("CDrawPolygon")))
        return wxS("$") + element + animateSvg;
    return (play ? wxS("PlayAudio('") : (stop ? wxS("StopAudio('") : wxS("PauseAudio('"))) + Quoted() + wxS("')");
}

wxString ActionWriter::SlideShow(bool next)
{
    const wxString element = wxS("('#") + Quoted() + wxS("')");
    const wxString swiper =
        wxS("document.querySelector") + element + (next ? wxS(".swiper.slideNext()") : wxS(".swiper.slidePrev()"));
    const wxString bootstrap =
        wxS("bootstrap.Carousel.getInstance") + element + (next ? wxS(".next()") : wxS(".prev()"));

    if (TargetIs(wxCLASSINFO(CWebBootstrapCardContainer)))
    {
        const CWebBootstrapCardContainer* container = wxDynamicCast(FindTarget(), CWebBootstrapCardContainer);
        if (container && container->m_LayoutMode >= CWebBootstrapCardContainer::TypeCoverflow &&
            container->m_LayoutMode <= CWebBootstrapCardContainer::TypeFlip)
            return swiper;
        return wxS("$") + element + (next ? wxS(".owlCarousel('next')") : wxS(".owlCarousel('prev')"));
    }
    if (TargetIs(wxCLASSINFO(CWebCarousel)))
    {
        const CWebCarousel* carousel = wxDynamicCast(FindTarget(), CWebCarousel);
        if (!carousel)
            return wxString();
        if (carousel->m_type == CWebCarousel::TypeFullPage)
            return next ? wxS("$.fn.fullpage.moveSectionDown()") : wxS("$.fn.fullpage.moveSectionUp()");
        if (carousel->m_type == CWebCarousel::TypeFlexible)
            return bootstrap;
        const wxString plugin =
            GetCarouselAnimationMode(carousel) < FirstCarouselEffectMode ? wxS("carousel") : wxS("carouseleffects");
        return wxS("$") + element + wxS(".") + plugin + (next ? wxS("('next')") : wxS("('prev')"));
    }
    if (TargetIs(wxCLASSINFO(CWebSlideShow)))
    {
        const CWebSlideShow* slideShow = wxDynamicCast(FindTarget(), CWebSlideShow);
        const int type = slideShow ? GetSlideShowType(slideShow) : 0;
        if (type == SlideShowTypeCarousel)
            return bootstrap;
        if (type == SlideShowTypeSwiper)
            return swiper;
        return wxS("$") + element + (next ? wxS(".slideshow('nextimage')") : wxS(".slideshow('previmage')"));
    }
    return wxString();
}

wxString ActionWriter::SetImage()
{
    const wxString& parameter = m_event.m_FileName;
    wxString path;
    if (IsHttpUrl(parameter))
    {
        path = parameter;
    }
    else
    {
        path = m_owner->GetPublishSubFolder(parameter);
        if (!path.empty())
            path << wxS("/");
        path << GetFileName(parameter);
    }
    return wxS("SetImage('") + Quoted() + wxS("','") + JsStringEscape(path) + wxS("')");
}

wxString ActionWriter::Toggle()
{
    const Kind kind = GetKind();
    if (kind == Kind::Modal)
        return wxS("$('#") + Quoted() + wxS("').modal('toggle')");
    if (IsPanel())
        return wxS("TogglePanel('") + Quoted() + wxS("', event)");
    if (kind == Kind::Popover)
        return wxS("$('#") + GetPopupElement(kind) + wxS("').popover('toggle')");
    if (kind == Kind::Tooltip)
    {
        if (IsBootstrapTooltipTarget())
            return wxS("bootstrap.Tooltip.getInstance('#") + GetPopupElement(kind) + wxS("').toggle()");
        return wxS("$('#") + GetPopupElement(kind) + wxS("').tooltip('open')");
    }
    return wxS("Toggle('") + Wrapped() + wxS("', '") + m_event.GetEffectName() + wxS("', ") +
           IntToString(m_event.m_Length) + EasingArgument() + wxS(")");
}

wxString ActionWriter::EnableDisable(bool disable)
{
    const wxString value = disable ? wxS("true") : wxS("false");
    if (TargetIs(wxCLASSINFO(CWebjQueryButton)))
    {
        const CWebjQueryButton* button = wxDynamicCast(FindTarget(), CWebjQueryButton);
        if (!button || !button->IsPlainButton())
            return wxS("$('#") + Quoted() + wxS("').button('option','disabled',") + value + wxS(")");
    }
    if (TargetIs(wxCLASSINFO(CWebFileUpload)))
    {
        const CWebFileUpload* upload = wxDynamicCast(FindTarget(), CWebFileUpload);
        const bool nativeInput = upload && !upload->m_bInputGroup;
        return wxS("document.getElementById('") + Quoted() + (nativeInput ? wxS("-file") : wxString()) +
               wxS("').disabled=") + value;
    }
    return wxS("document.getElementById('") + Quoted() + wxS("').disabled=") + value;
}

wxString ActionWriter::SetValue()
{
    // The value is a script string everywhere it stands in quotes; where it
    // stands bare (a number or true/false) it is written as it is.
    const wxString& value = m_event.m_FileName;
    const wxString quotedValue = JsStringEscape(value);
    const wxString selector = wxS("document.querySelector('#") + Quoted();

    if (TargetIs(wxS("CWebjQueryProgressbar")))
    {
        const CTessaraObject* progressbar = FindTarget();
        const int type = progressbar ? GetProgressbarType(progressbar) : ProgressbarJQueryUI;
        if (type == ProgressbarBootstrap)
            return selector + wxS(" .progress-bar').style.width='") + quotedValue + wxS("%'");
        if (type == ProgressbarJQueryUI)
            return wxS("$('#") + Quoted() + wxS("').progressbar('option','value',") + value + wxS(")");
        return selector + wxS("').style.setProperty('--percentage', ") + value + wxS(")");
    }
    if (TargetIs(wxS("CWebLabel")) || TargetIs(wxS("CWebHeading")))
        return selector + wxS("').innerText='") + quotedValue + wxS("'");
    if (TargetIs(wxCLASSINFO(CWebText)))
        return wxS("document.querySelector('#") + Wrapped() + wxS("').innerHTML='") + quotedValue + wxS("'");
    if (IsInput())
        return selector + wxS("').value='") + quotedValue + wxS("'");
    if (TargetIs(wxCLASSINFO(CWebButton)) || TargetIs(wxCLASSINFO(CWebFlipSwitch)))
    {
        const CTessaraObject* target = FindTarget();
        const CWebButton* button = wxDynamicCast(target, CWebButton);
        const bool checkable =
            (target && target->IsKindOf(wxCLASSINFO(CWebFlipSwitch))) ||
            (button && (button->m_kind == CWebButton::KindCheckbox || button->m_kind == CWebButton::KindRadio));
        if (checkable)
            return selector + wxS("').checked=") + value;
        return selector + wxS("').value='") + quotedValue + wxS("'");
    }
    if (TargetIs(wxCLASSINFO(CWebjQuerySlider)))
        return wxS("$('#") + Quoted() + wxS("').slider('option','value',") + value + wxS(")");
    if (TargetIs(wxCLASSINFO(CWebBadge)))
        return selector + wxS("-text').innerText='") + quotedValue + wxS("'");
    return wxString();
}

wxString ActionWriter::Write()
{
    const wxString parameter = JsStringEscape(m_event.m_FileName);
    switch (m_event.m_Action)
    {
    case CEventEx::ActionShow:
        return ShowHide(true);
    case CEventEx::ActionHide:
        return ShowHide(false);
    case CEventEx::ActionShowWithEffect:
        return ShowHideWithEffect(true);
    case CEventEx::ActionHideWithEffect:
        return ShowHideWithEffect(false);
    case CEventEx::ActionMove:
        return wxS("MoveObject('") + Wrapped() + wxS("',") + IntToString(m_event.m_Left) + wxS(",") +
               IntToString(m_event.m_Top) + wxS(")");
    case CEventEx::ActionSetImage:
        return SetImage();
    case CEventEx::ActionJavascript:
    {
        // The ID usually stands inside a string of the user's code.
        wxString code = m_event.m_Script;
        code.Replace(wxS("$ID$"), Quoted());
        return code;
    }
    case CEventEx::ActionMediaPlay:
    case CEventEx::ActionMediaPause:
    case CEventEx::ActionMediaStop:
        return Media(m_event.m_Action);
    case CEventEx::ActionSlideShowNext:
        return SlideShow(true);
    case CEventEx::ActionSlideShowPrevious:
        return SlideShow(false);
    case CEventEx::ActionSetClass:
    {
        CTessaraObject* target = FindTarget();
        return target ? target->GetSetClassScript(parameter) : wxString();
    }
    case CEventEx::ActionAnimateJavaScript:
        return wxS("Animate('") + Wrapped() + wxS("', '") + JsStringEscape(m_event.m_AnimateLeft) + wxS("', '") +
               JsStringEscape(m_event.m_AnimateTop) + wxS("', '") + JsStringEscape(m_event.m_AnimateWidth) +
               wxS("', '") + JsStringEscape(m_event.m_AnimateHeight) + wxS("', '") +
               JsStringEscape(m_event.m_AnimateOpacity) + wxS("', ") + IntToString(m_event.m_Duration) + wxS(", '") +
               JsStringEscape(m_event.m_Angle) + wxS("')");
    case CEventEx::ActionRotate:
        return wxS("Rotate('") + Wrapped() + wxS("', ") + m_event.m_Angle + wxS(")");
    case CEventEx::ActionTimerStart:
        return wxS("TimerStart") + StripNonAlphanumeric(m_target) + wxS("()");
    case CEventEx::ActionTimerStop:
        return wxS("TimerStop") + StripNonAlphanumeric(m_target) + wxS("()");
    case CEventEx::ActionToggle:
        return Toggle();
    case CEventEx::ActionToggleClass:
    {
        // The easing is always written; index 0 is "linear".
        return wxS("ToggleStyle('") + Wrapped() + wxS("', '") + parameter + wxS("', ") + IntToString(m_event.m_Length) +
               wxS(", '") + m_event.GetEasingName() + wxS("')");
    }
    case CEventEx::ActionCss3AnimationPause:
    case CEventEx::ActionCss3AnimationResume:
    {
        const wxString prefix = m_owner->IsScrollTarget(m_target) ? wxS("ts_") : wxString();
        return (m_event.m_Action == CEventEx::ActionCss3AnimationPause ? wxS("AnimationPause('")
                                                                       : wxS("AnimationResume('")) +
               prefix + Quoted() + wxS("')");
    }
    case CEventEx::ActionLink:
        return wxS("window.location.href='") + JsStringEscape(m_owner->ResolveSmartLinks(m_event.m_FileName)) +
               wxS("'");
    case CEventEx::ActionAnimateCss3:
        return wxS("AnimateCss('") + Wrapped() + wxS("', '") + parameter + wxS("', ") + IntToString(m_event.m_Length) +
               wxS(", ") + IntToString(m_event.m_Duration) + wxS(")");
    case CEventEx::ActionFormSubmit:
        return wxS("document.getElementById('") + Quoted() + wxS("').submit()");
    case CEventEx::ActionFormReset:
        return wxS("document.getElementById('") + Quoted() + wxS("').reset()");
    case CEventEx::ActionDisable:
        return EnableDisable(true);
    case CEventEx::ActionEnable:
        return EnableDisable(false);
    case CEventEx::ActionSetValue:
        return SetValue();
    case CEventEx::ActionToggleDarkColorScheme:
        return wxS("document.documentElement.classList.toggle('darktheme');setCookie('darktheme', "
                   "document.documentElement.classList.contains('darktheme') ? 'true' : '', 7)");
    case CEventEx::ActionPrintDocument:
        return wxS("window.print()");
    case CEventEx::ActionPrintElement:
        return wxS("printElement('") + Wrapped() + wxS("')");
    case CEventEx::ActionClipboardCopyText:
        return wxS("navigator.clipboard.writeText(document.getElementById('") + Quoted() +
               (IsInput() ? wxS("').value)") : wxS("').innerText)"));
    case CEventEx::ActionClipboardPasteText:
        return wxS("navigator.clipboard.readText().then(text => document.getElementById('") + Quoted() +
               (IsInput() ? wxS("').value = text)") : wxS("').innerText = text)"));
    default:
        // Ecommerce is written as data attributes; unknown codes write
        // nothing.
        return wxString();
    }
}

} // namespace

wxString CTessaraObject::GetActionScript(const CEventEx& event)
{
    ActionWriter writer(this, event);
    return writer.Write();
}
