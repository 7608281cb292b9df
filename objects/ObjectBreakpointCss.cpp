#include "objects/ObjectBreakpointCss.h"

#include "core/CssWriters.h"
#include "core/TextHelpers.h"
#include "core/records/BreakPoint.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebBadge.h"
#include "objects/content/WebHtml.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebFileUpload.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebTextArea.h"
#include "objects/forms/WebjQueryButton.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/layout/WebPageHeader.h"
#include "objects/media/WebAudioVideo.h"
#include "objects/media/WebVimeo.h"
#include "objects/media/WebYouTube.h"
#include "objects/menus/WebCssMenu.h"
#include "objects/shop/WebPayPal.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryTabs.h"

namespace
{
// Objects of a master page carry ids from this number on; they find their
// container's state under its id plus the same offset.
constexpr int MasterIdOffset = 25000;

// Kinds whose classes belong to other object families; they are recognised
// by their registered class names.
const wxChar* const kTable = wxS("CWebTable");
const wxChar* const kToast = wxS("CWebToast");
const wxChar* const kSnapScroll = wxS("CWebSnapScroll");
const wxChar* const kBookmark = wxS("CWebBookmark");
const wxChar* const kTextMenu = wxS("CWebTextMenu");
const wxChar* const kTabMenu = wxS("CWebTabMenu");
const wxChar* const kLayerMenu = wxS("CWebLayerMenu");
const wxChar* const kRollOverLayer = wxS("CWebRollOverLayer");
const wxChar* const kAccordion = wxS("CWebjQueryAccordion");
const wxChar* const kPhotoGallery = wxS("CWebPhotoGallery");
const wxChar* const kLine = wxS("CDrawLine");

bool IsKindOfName(const wxObject* object, const wxChar* className)
{
    return IsObjectOfKind(object, FindObjectKind(className));
}

template <typename T> bool IsKind(const wxObject* object)
{
    return object->IsKindOf(wxCLASSINFO(T));
}

// What the box rule writes.
struct Switches
{
    bool left = true;
    bool top = true;
    bool width = true;
    bool height = true;
    bool visibility = true;
    bool display = true;
    // Positions and sizes as percentages of the container.
    bool percent = false;

    void AllOff() { left = top = width = height = visibility = display = false; }
};

// What the object's class lets the writer do.
enum class Output
{
    Rules,      // the rules of every object
    OwnCssOnly, // only the object's own GetBreakpointCSS
    Nothing
};

// The layer's own row: what its mode writes. W and H are the sizes that
// scale with the breakpoint unless the layer sizes relative to the page.
void ApplyLayerMode(const CWebLayer& layer, bool scales, Switches& s)
{
    const bool w = scales && !layer.m_RelativeHorizontalSizing;
    const bool h = scales && !layer.m_RelativeVerticalSizing;
    s.width = w;
    s.height = h;
    s.display = true;
    switch (layer.m_LayerMode)
    {
    case CWebLayer::ModeDefault:
    case CWebLayer::ModeHeaderFooter:
        s.left = layer.m_Right.empty();
        s.top = layer.m_Bottom.empty();
        break;
    case CWebLayer::ModeSticky:
        s.left = layer.m_KeepOriginalPosition && layer.m_Delay == 0;
        s.top = s.left;
        break;
    case CWebLayer::ModeDocking:
        s.left = false;
        s.top = false;
        switch (layer.m_DockMode)
        {
        case 3: // fill
            s.width = false;
            s.height = false;
            break;
        case 4: // dock left
        case 5: // dock right
            s.width = true;
            s.height = false;
            break;
        case 6: // dock top
        case 7: // dock bottom
            s.width = false;
            s.height = true;
            break;
        default:
            break;
        }
        break;
    case CWebLayer::ModeAnchored:
        s.left = layer.m_AnchorLeft;
        s.top = layer.m_AnchorTop;
        if (layer.m_AnchorLeft && layer.m_AnchorRight)
            s.width = false;
        if (layer.m_AnchorTop && layer.m_AnchorBottom)
            s.height = false;
        break;
    case CWebLayer::ModeFloating:
        s.left = false;
        s.top = false;
        break;
    case CWebLayer::ModeModal:
        s.left = s.top = s.width = s.height = s.display = false;
        break;
    case CWebLayer::ModePanel:
        s.left = true;
        s.top = true;
        s.height = false;
        s.visibility = false;
        s.display = false;
        break;
    case CWebLayer::ModeLightbox:
        s.left = false;
        s.top = false;
        s.display = false;
        break;
    default:
        s.left = true;
        s.top = true;
        break;
    }
}

// The switches of the object's class, row by row. The dialog, the page
// header and the other layers are one choice (dialogs and headers are
// layers that map their own settings); every further row applies on top.
Output ChooseSwitches(CTessaraObject& object, Switches& s)
{
    const bool scales = object.ScalesWithBreakpoint();
    s.width = scales;
    s.height = scales;
    s.visibility = object.m_includeVisibility;

    if (const CWebjQueryDialog* dialog = wxDynamicCast(&object, CWebjQueryDialog))
    {
        s.left = s.top = s.height = s.visibility = s.display = false;
        s.width = dialog->m_mode == 0 ? false : scales;
    }
    else if (const CWebPageHeader* header = wxDynamicCast(&object, CWebPageHeader))
    {
        s.left = false;
        s.width = false;
        if (header->m_HeaderMode >= 1 && header->m_HeaderMode <= 3)
            s.top = false;
        s.display = header->m_HeaderMode == 3;
    }
    else if (const CWebLayer* layer = wxDynamicCast(&object, CWebLayer))
        ApplyLayerMode(*layer, scales, s);

    if (const CWebHtml* html = wxDynamicCast(&object, CWebHtml))
    {
        if (html->m_type == 9)
            return Output::OwnCssOnly;
        if (html->m_type != 1)
            return Output::Nothing;
    }

    bool fillsWindow = false;
    if (const CWebYouTube* video = wxDynamicCast(&object, CWebYouTube))
        fillsWindow = video->m_fillBrowserWindow;
    else if (const CWebVimeo* vimeo = wxDynamicCast(&object, CWebVimeo))
        fillsWindow = vimeo->m_fillBrowserWindow;
    else if (const CWebAudioVideo* media = wxDynamicCast(&object, CWebAudioVideo))
        fillsWindow = media->m_fillBrowserWindow;
    if (fillsWindow)
        s.left = s.top = s.width = s.height = s.display = false;

    if (const CWebCssMenu* menu = wxDynamicCast(&object, CWebCssMenu))
    {
        if (menu->m_ButtonSize == 2 && object.IsInLayoutContainer())
            s.width = s.height = false;
    }

    if (IsKindOfName(&object, kSnapScroll) || IsKind<CWebBadge>(&object))
        s.AllOff();

    if (IsKindOfName(&object, kToast))
    {
        const bool width = s.width;
        s.AllOff();
        s.width = width;
    }

    if (const CWebPayPal* payPal = wxDynamicCast(&object, CWebPayPal))
    {
        if (payPal->m_customImage.empty())
            s.width = s.height = false;
    }

    if (const CWebCarousel* carousel = wxDynamicCast(&object, CWebCarousel))
    {
        if (carousel->m_type == CWebCarousel::TypeFullPage)
            s.width = s.height = false;
        else if (carousel->m_type != CWebCarousel::TypeNone)
        {
            s.width = s.width && carousel->m_KeepContentWidth;
            s.height = s.height && carousel->m_KeepContentWidth;
        }
    }

    if (IsKind<CWebLayoutGridPro>(&object) || IsKind<CWebFlexBoxContainer>(&object) || IsKind<CWebFlexGrid>(&object))
        s.left = s.top = s.width = s.height = false;

    if (object.IsInLayoutContainer())
    {
        s.left = s.top = false;
        if (object.IsFullWidth())
        {
            s.width = false;
            s.height = object.KeepsHeightInFlow();
        }
        if (IsKindOfName(&object, kBookmark) || IsKind<CWebjQueryTabs>(&object))
            s.width = s.height = false;
    }

    if (object.HasFlexContainer())
    {
        s.left = s.top = false;
        if (object.m_style.FlexGrow != 0 || object.m_style.FlexShrink != 0)
            s.width = s.height = false;
    }
    return Output::Rules;
}

// The first state of the object at the breakpoint, when it holds a
// rectangle. The style is left as it was when the state keeps none.
bool FindState(const CBreakPoint& breakpoint, int id, bool& visible, wxRect& rect, CTessaraStyle& style)
{
    return breakpoint.GetState(id, visible, rect, style);
}

// Keeps a temporary style (and background-position priority) on the object
// for the writers that read the object's own style; restores both at the
// end of the scope.
class AppliedStyle
{
public:
    AppliedStyle(CTessaraObject& object, const CTessaraStyle& style)
        : m_object(object), m_saved(object.m_style), m_priority(object.m_backgroundPositionPriority)
    {
        CopyStyleExactly(object.m_style, style);
    }
    ~AppliedStyle()
    {
        CopyStyleExactly(m_object.m_style, m_saved);
        m_object.m_backgroundPositionPriority = m_priority;
    }
    AppliedStyle(const AppliedStyle&) = delete;
    AppliedStyle& operator=(const AppliedStyle&) = delete;

private:
    CTessaraObject& m_object;
    const CTessaraStyle m_saved;
    const bool m_priority;
};

// A length of the box rule: pixels, or a percentage of the container
// (truncated; 100 when the container's size is 0).
wxString Length(long long value, bool percent, long long base, const wxString& end)
{
    if (!percent)
        return wxString::Format(wxS("%lld"), value) + wxS("px") + end;
    const long long share = base == 0 ? 100 : value * 100 / base;
    return wxString::Format(wxS("%lld"), share) + wxS("%") + end;
}

bool IsInnerRuleObject(CTessaraObject& object)
{
    // Form inputs give their input element its own rule in the Bootstrap
    // input mode (validation mode 3).
    const int bootstrapInput = 3;
    if (IsKind<CWebImage>(&object))
        return true;
    if (const CWebEditbox* edit = wxDynamicCast(&object, CWebEditbox))
        return edit->m_ValidationMode == bootstrapInput;
    if (const CWebTextArea* area = wxDynamicCast(&object, CWebTextArea))
        return area->m_ValidationMode == bootstrapInput;
    if (const CWebCombobox* combo = wxDynamicCast(&object, CWebCombobox))
        return combo->m_ValidationMode == bootstrapInput;
    if (const CWebFileUpload* upload = wxDynamicCast(&object, CWebFileUpload))
        return upload->m_ValidationMode == bootstrapInput;
    return false;
}

bool SameFlexValues(const CTessaraStyle& a, const CTessaraStyle& b)
{
    return a.FlexGrow == b.FlexGrow && a.FlexShrink == b.FlexShrink && a.FlexBasis == b.FlexBasis &&
           a.AlignSelf == b.AlignSelf && a.FlexOrder == b.FlexOrder && a.MinWidth == b.MinWidth &&
           a.MinHeight == b.MinHeight;
}

bool SameShadow(const CTessaraStyle& a, const CTessaraStyle& b)
{
    // Colour comparison takes the alpha in.
    return a.ShadowX == b.ShadowX && a.ShadowY == b.ShadowY && a.BlurRadius == b.BlurRadius &&
           a.ShadowColor == b.ShadowColor && a.ShadowType == b.ShadowType;
}

// The style values that differ from the layout before.
void WriteStyleValues(CTessaraObject& object, CBreakPoint& breakpoint, CBreakPoint& previous,
                      const CTessaraStyle& style, const wxString& imageFolder, wxString& css)
{
    CTessaraStyle before = object.m_style;
    if (previous.m_deviceWidth != -1)
    {
        bool visible = false;
        wxRect rect;
        previous.GetState(object.m_id, visible, rect, before);
    }
    const CTessaraPage* page = object.GetPage();
    const bool minWidthMode = page && page->m_activateWhenLarger;
    const bool isText = IsKind<CWebText>(&object);
    const wxString width = IntToString(breakpoint.m_deviceWidth);

    if (!isText && !IsKind<CWebForm>(&object) && !IsKindOfName(&object, kTextMenu))
        css += wxS("   color: ") + ColorToHex(style.TextColor[0]) + wxS(";\r\n");

    if (minWidthMode || (style.FontSize != before.FontSize && !isText))
        css += wxS("   font-size: ") + PointsToPixelString(style.FontSize) + wxS("px;\r\n");

    const bool backgroundSet = style.BackgroundColor[0].IsOk() && !IsKindOfName(&object, kPhotoGallery);
    if (backgroundSet && (minWidthMode || !style.IsSameBackground(before, 0)))
    {
        const wxString& beforeSize = before.BackgroundSize[0];
        CTessaraStyle shown = style;
        if (!beforeSize.empty() && shown.BackgroundSize[0].empty())
            shown.BackgroundSize[0] = wxS("auto");
        wxString background;
        {
            AppliedStyle applied(object, shown);
            if ((beforeSize == wxS("parallax") || beforeSize == wxS("cover")) &&
                shown.BackgroundSize[0] != wxS("parallax"))
                object.m_backgroundPositionPriority = true;
            if (beforeSize != wxS("universal-parallax"))
                background = object.GetBackgroundCss(wxString());
            // A new solid or image background clears the picture of the
            // layout before; an image background that names its own picture
            // keeps it.
            const int mode = shown.BackgroundMode[0];
            if (mode != before.BackgroundMode[0] && (mode == 0 || (mode == 1 && shown.BackgroundImage[0].empty())))
                background += wxS("   background-image: none;\r\n");
        }
        // Each breakpoint refers to its own background picture.
        background.Replace(wxS("_bkgrnd.png"), wxS("_bkgrnd") + width + wxS(".png"));
        css += background;
    }

    if (style.BorderColor[0] != before.BorderColor[0] && object.m_borderStyle != 9)
    {
        AppliedStyle applied(object, style);
        css += object.GetBorderCss();
    }

    if (minWidthMode || style.BorderRadius != before.BorderRadius)
    {
        const int radius = object.m_borderRadius;
        object.m_borderRadius = style.BorderRadius;
        css += object.GetBorderRadiusCss();
        object.m_borderRadius = radius;
    }

    if (minWidthMode || style.Opacity != before.Opacity)
        css += WriteCssOpacity(style.Opacity);

    if (!SameShadow(style, before))
        css += WriteCssBoxShadow(style.ShadowX, style.ShadowY, style.BlurRadius, style.ShadowColor,
                                 style.ShadowColor.IsOk() ? style.ShadowColor.Alpha() : 255, style.ShadowType,
                                 style.ShadowSpread);

    // The breakpoint's own background picture. The picture of an image
    // background is copied as well: the object's own files do not name it.
    if (!imageFolder.empty() && !object.m_storedFlagB)
    {
        AppliedStyle applied(object, style);
        object.WriteBackgroundImage(imageFolder, width);
        const int mode = style.BackgroundMode[0];
        if (mode == 1 || mode == 2)
            object.PublishFile(imageFolder, style.BackgroundImage[0]);
    }
}

// Carousels of these types take only their margins off their size, and
// write no margins of their own.
bool IsFullPageOrFlexible(const CWebCarousel* carousel)
{
    return carousel &&
           (carousel->m_type == CWebCarousel::TypeFullPage || carousel->m_type == CWebCarousel::TypeFlexible);
}

// The size written is the content box; what CSS adds outside it
// is taken off the state's rectangle.
void ContentSize(CTessaraObject& object, const wxRect& rect, const CTessaraStyle& style, long long& width,
                 long long& height)
{
    width = rect.width;
    height = rect.height;
    const CWebLayer* ownLayer = wxDynamicCast(&object, CWebLayer);
    const bool borderBox = object.IsBorderBox();
    if (object.m_borderStyle != 0 && !IsKind<CWebButton>(&object) && !IsKindOfName(&object, kTable) &&
        !IsKind<CWebPageHeader>(&object) && !borderBox)
    {
        width -= 2LL * object.m_borderWidth;
        height -= 2LL * object.m_borderWidth;
    }
    const CWebCarousel* ownCarousel = wxDynamicCast(&object, CWebCarousel);
    const bool carouselMargins = IsFullPageOrFlexible(ownCarousel);
    const bool breakpointMargins = object.HasBreakpointMargin();
    const auto subtractMargins = [&]()
    {
        if (breakpointMargins)
        {
            width -= style.MarginLeft + style.MarginRight;
            height -= style.MarginTop + style.MarginBottom;
        }
        else
        {
            width -= object.GetOwnMarginLeft() + object.GetOwnMarginRight();
            height -= object.GetOwnMarginTop() + object.GetOwnMarginBottom();
        }
    };
    const CWebjQueryTabs* tabs = wxDynamicCast(&object, CWebjQueryTabs);
    const bool plainTabs = tabs && !IsKindOfName(&object, kAccordion) && !ownCarousel &&
                           !IsKindOfName(&object, kLayerMenu) && !IsKindOfName(&object, kRollOverLayer) &&
                           !IsKind<CWebjQueryDialog>(&object);
    if (IsKind<CWebText>(&object) || IsKind<CWebFlexBoxContainer>(&object) || IsKind<CWebFlexGrid>(&object))
    {
        width -= style.PaddingLeft + style.PaddingRight + style.MarginLeft + style.MarginRight;
        height -= style.PaddingTop + style.PaddingBottom + style.MarginTop + style.MarginBottom;
    }
    else if (plainTabs)
    {
        width -= 2LL * tabs->m_widgetBorderWidth + tabs->m_widgetPadding[0] + tabs->m_widgetPadding[2];
        height -= 2LL * tabs->m_widgetBorderWidth + tabs->m_widgetPadding[1] + tabs->m_widgetPadding[3];
        subtractMargins();
    }
    else if (carouselMargins)
    {
        width -= style.MarginLeft + style.MarginRight;
        height -= style.MarginTop + style.MarginBottom;
    }
    else if (!borderBox)
    {
        if (object.HasBreakpointPadding())
        {
            width -= style.PaddingLeft + style.PaddingRight;
            height -= style.PaddingTop + style.PaddingBottom;
        }
        else
        {
            width -= object.GetPaddingLeft() + object.GetPaddingRight();
            height -= object.GetPaddingTop() + object.GetPaddingBottom();
        }
        if (!(ownLayer && ownLayer->m_LayerMode == CWebLayer::ModeFloating))
            subtractMargins();
        const CWebjQueryDialog* dialog = wxDynamicCast(&object, CWebjQueryDialog);
        if (dialog && dialog->m_mode == 1)
            width += breakpointMargins ? style.MarginLeft + style.MarginRight
                                       : object.GetOwnMarginLeft() + object.GetOwnMarginRight();
    }
}

// Whether a flex item's width and height are automatic at the
// breakpoint.
void FlexItemSizes(CTessaraObject& object, const CBreakPoint& breakpoint, const CTessaraStyle& style, bool& autoWidth,
                   bool& autoHeight)
{
    autoWidth = false;
    autoHeight = false;
    if (CTessaraObject* flexContainer = object.GetFlexContainer())
    {
        bool fixedWidth = object.HasFixedWidth();
        bool fixedHeight = object.HasFixedHeight();
        int direction = 0;
        int alignment = 0;
        if (GetFlexContainerLayout(*flexContainer, object.m_id, breakpoint.m_deviceWidth, direction, alignment))
            DecideFlexItemAxes(object, direction, alignment, style, fixedWidth, fixedHeight);
        const CWebText* text = wxDynamicCast(&object, CWebText);
        if ((text && text->m_Overflow == 0) || object.GetWidthMode() == 6)
            fixedHeight = false;
        autoWidth = !fixedWidth;
        autoHeight = !fixedHeight;
    }
}

} // namespace

void GetObjectBreakpointCss(CTessaraObject& object, CBreakPoint& breakpoint, CBreakPoint& previous, wxString& output,
                            const wxString& imageFolder)
{
    // What to write.
    Switches s;
    const Output kind = ChooseSwitches(object, s);
    if (kind == Output::Nothing)
        return;
    if (kind == Output::OwnCssOnly)
    {
        output += object.GetBreakpointCSS(0, 0, &breakpoint, &previous, imageFolder);
        return;
    }
    const bool important = object.m_document && object.m_document->KeepInlineStylesResponsive;

    // The geometry.
    bool visible = false;
    wxRect rect;
    CTessaraStyle style = object.m_style;
    if (!FindState(breakpoint, object.m_id, visible, rect, style))
        return;

    if (const CWebPageFooter* footer = wxDynamicCast(&object, CWebPageFooter))
    {
        if (object.m_id < MasterIdOffset && footer->m_HeaderMode == 0)
            rect.y = breakpoint.m_pageHeight - rect.height;
    }

    long long containerWidth = 0;
    long long containerHeight = 0;
    if (object.m_containerId != -1)
    {
        const int containerId = object.m_containerId + (object.m_id >= MasterIdOffset ? MasterIdOffset : 0);
        bool containerVisible = false;
        wxRect containerRect;
        CTessaraStyle scratch;
        const bool containerState = FindState(breakpoint, containerId, containerVisible, containerRect, scratch);
        CTessaraObject* container = object.GetContainer();
        if (containerState)
        {
            rect.x -= containerRect.x;
            rect.y -= containerRect.y;
            if (CWebForm* form = wxDynamicCast(container, CWebForm))
            {
                const wxPoint offset =
                    form->GetChildOffset(object.m_id, breakpoint.m_deviceWidth, breakpoint.m_orientation);
                rect.x -= offset.x + form->m_borderWidth;
                rect.y -= offset.y + form->m_borderWidth;
            }
        }
        if (const CWebLayer* layer = wxDynamicCast(container, CWebLayer))
        {
            if (layer->m_Alignment == 3)
            {
                s.percent = true;
                containerWidth = containerState ? containerRect.width : 0;
                containerHeight = containerState ? containerRect.height : 0;
            }
        }
        if (container && IsKindOfName(container, kRollOverLayer))
            s.visibility = false;
        if (const CWebCarousel* carousel = wxDynamicCast(container, CWebCarousel))
        {
            if (carousel->m_type == CWebCarousel::TypeFlexible && !carousel->m_KeepContentWidth)
                return;
        }
    }

    const CWebLayer* ownLayer = wxDynamicCast(&object, CWebLayer);
    if (ownLayer && ownLayer->m_LayerMode == CWebLayer::ModePanel)
    {
        visible = false;
        s.visibility = false;
        s.height = false;
    }

    if ((object.m_rotation != 0 && !object.UsesBoxRect()) || IsKindOfName(&object, kLine))
    {
        const wxRect own = object.m_rect;
        object.m_rect = rect;
        rect = IsKindOfName(&object, kLine) ? object.GetBoundingRect() : object.GetRotatedBounds();
        object.m_rect = own;
    }

    if (CWebImage* image = wxDynamicCast(&object, CWebImage))
    {
        wxPoint from;
        wxPoint to;
        if (image->GetOffsetReferencePoints(rect, from, to))
        {
            rect.x += to.x - from.x;
            rect.y += to.y - from.y;
        }
    }

    long long width = 0;
    long long height = 0;
    ContentSize(object, rect, style, width, height);
    bool autoWidth = false;
    bool autoHeight = false;
    FlexItemSizes(object, breakpoint, style, autoWidth, autoHeight);
    const CWebCarousel* ownCarousel = wxDynamicCast(&object, CWebCarousel);
    const bool carouselMargins = IsFullPageOrFlexible(ownCarousel);
    const bool breakpointMargins = object.HasBreakpointMargin();

    // The box rule.
    const wxString end = important ? wxS(" !important;\r\n") : wxS(";\r\n");
    wxString css = wxS("#");
    if (object.IsIdOnWrapper())
        css += wxS("ts_");
    css += object.m_name;
    if (const CWebjQueryDialog* dialog = wxDynamicCast(&object, CWebjQueryDialog))
    {
        if (dialog->m_mode == 1)
            css += wxS(" .modal-dialog");
    }
    else if (ownLayer && ownLayer->m_LayerMode == CWebLayer::ModeModal && ownLayer->m_ModalMode == 1)
        css += wxS(" .modal-content");
    css += wxS("\r\n{\r\n");

    if (s.left)
        css += wxS("   left: ") + Length(rect.x, s.percent, containerWidth, end);
    if (s.top)
        css += wxS("   top: ") + Length(rect.y, s.percent, containerHeight, end);
    if (s.width)
    {
        if (autoWidth)
            css += wxS("   width: auto") + end;
        else
            css += wxS("   width: ") + Length(width, s.percent, containerWidth, end);
    }
    else if (object.IsFullWidth() && object.IsInLayoutContainer() && breakpointMargins)
    {
        const int margins = style.MarginLeft + style.MarginRight;
        if (margins == 0)
            css += wxS("   width: 100%") + end;
        else
            css += wxString::Format(wxS("   width: calc(100%% - %dpx)"), margins) + end;
    }
    if (s.height)
    {
        if (autoHeight)
            css += wxS("   height: auto") + end;
        else
            css += wxS("   height: ") + Length(height, s.percent, containerHeight, end);
    }
    if (s.visibility)
    {
        css += wxString(wxS("   visibility: ")) + (visible ? wxS("visible") : wxS("hidden")) + end;
        if (s.display)
            css += wxS("   display: ") + (visible ? object.GetDisplay() : wxString(wxS("none"))) + end;
    }
    if (breakpointMargins && !IsKind<CWebLayoutGridPro>(&object) && !IsKind<CWebFlexBoxContainer>(&object) &&
        !IsKind<CWebFlexGrid>(&object) && !IsKind<CWebjQueryDialog>(&object) && !carouselMargins)
        css += WriteCssMargin(style.MarginTop, style.MarginRight, style.MarginBottom, style.MarginLeft);
    const CTessaraPage* page = object.GetPage();
    const bool minWidthMode = page && page->m_activateWhenLarger;
    if (object.HasFlexContainer() && (minWidthMode || !SameFlexValues(style, object.m_style)))
        css += WriteCssFlexItem(style.FlexGrow, style.FlexShrink, style.FlexBasis, style.AlignSelf, style.FlexOrder,
                                style.MinWidth, style.MinHeight);

    // The inner rule, and the declarations that follow either rule.
    if (IsInnerRuleObject(object) && object.IsIdOnWrapper())
        css += wxS("}\r\n#") + object.m_name + wxS("\r\n{\r\n");
    if (object.HasBreakpointPadding() && !IsKind<CWebLayoutGridPro>(&object) &&
        !IsKind<CWebFlexBoxContainer>(&object) && !IsKind<CWebFlexGrid>(&object) &&
        !IsKind<CWebjQueryButton>(&object) && !ownCarousel && !IsKindOfName(&object, kTabMenu))
        css += WriteCssPadding(style.PaddingTop, style.PaddingRight, style.PaddingBottom, style.PaddingLeft);
    if (object.HasBreakpointStyle() && object.m_class.empty())
        WriteStyleValues(object, breakpoint, previous, style, imageFolder, css);
    css += wxS("}\r\n");

    const auto clamp = [](long long value)
    { return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, value))); };
    css += object.GetBreakpointCSS(clamp(width), clamp(height), &breakpoint, &previous, imageFolder);
    output += css;
}

bool GetFlexContainerLayout(CTessaraObject& container, int childId, int breakpointWidth, int& direction,
                            int& alignItems)
{
    if (const CWebFlexBoxContainer* flexBox = wxDynamicCast(&container, CWebFlexBoxContainer))
    {
        const auto found = flexBox->m_BreakpointFlexSettings.find(IntToString(breakpointWidth));
        if (found == flexBox->m_BreakpointFlexSettings.end())
            return false;
        direction = wxAtoi(GetToken(found->second, 0, wxS('|')));
        alignItems = wxAtoi(GetToken(found->second, 3, wxS('|')));
        return true;
    }
    if (CWebFlexGrid* grid = wxDynamicCast(&container, CWebFlexGrid))
        return grid->GetAreaLayoutAt(childId, breakpointWidth, direction, alignItems);
    return false;
}

void DecideFlexItemAxes(CTessaraObject& object, int direction, int containerAlignment, const CTessaraStyle& style,
                        bool& fixedWidth, bool& fixedHeight)
{
    const bool rigid = style.FlexGrow == 0 && style.FlexShrink == 0;
    const bool notStretched = object.GetEffectiveAlignSelf(containerAlignment) != 3;
    if (direction == 0 || direction == 1)
    {
        fixedWidth = rigid;
        fixedHeight = notStretched;
    }
    else if (direction == 2 || direction == 3)
    {
        fixedHeight = rigid;
        fixedWidth = notStretched;
    }
    else
    {
        fixedWidth = true;
        fixedHeight = true;
    }
}
