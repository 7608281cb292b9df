// One item of a card: a text, an image, a button, a video, a divider, a
// header or footer, an HTML block, a list item, a shape, an e-commerce block
// or a column break. The card keeps its items in order, places them inside
// its area, draws them on the canvas and writes their HTML and CSS; the card
// item editor edits them.
#pragma once

#include "core/records/Animation.h"
#include "core/records/BackgroundStyle.h"
#include "core/records/MenuBarItem.h"
#include "core/records/Transition.h"
#include "objects/shapes/ClipArt.h"

#include <wx/colour.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/graphics.h>
#include <wx/object.h>
#include <wx/string.h>

#include <map>

class wxSerialize;
class CTessaraDoc;
class CTessaraPageItem;

class CCardItem : public wxObject
{
public:
    // Kinds; 12 is a text item with a background of its own, which only
    // stored projects carry.
    enum
    {
        KindText = 0,
        KindImage = 1,
        KindButton = 2,
        KindVideo = 3,
        KindDivider = 4,
        KindHeader = 5,
        KindFooter = 6,
        KindHtml = 7,
        KindListItem = 8,
        KindShape = 9,
        KindEcommerce = 10,
        KindColumnBreak = 11,
        KindStyledText = 12
    };

    // Placement modes of each axis.
    enum
    {
        PlaceStart = 0,
        PlaceCenter = 1,
        PlaceEnd = 2,
        PlaceStretch = 3,
        PlaceScale = 4
    };

    // A text item: black text, a transparent background over white, font
    // "Arial" 10 points, a solid black border of width 0, placement 0, 0,
    // 32, 32 scaled on both axes, the shape "Blobs" 0.
    CCardItem();
    // Copies every field but the drawing caches.
    CCardItem(const CCardItem& other);
    CCardItem& operator=(const CCardItem& other);
    ~CCardItem() override;

    // Reads or writes the item. Writing always writes the newest layout;
    // reading takes the animations, transitions and Alignment from file
    // version 680 on, Decoration from 880, Class, placement, width bounds,
    // motion settings and shape from 980, Use Theme and the extra values
    // from 1080. Breakpoint values read are added to the map; animations
    // and transitions read are appended. Returns whether the archive is OK.
    virtual bool Serialize(wxSerialize& archive);

    // "Text", "Image", ..., "Column Break"; empty for an unknown kind.
    wxString GetKindName() const;
    // The item's line in the editor's list.
    wxString GetDisplayText() const;

    // The item's rectangle inside a card area: placed by the two modes, the
    // width kept between MinWidth and MaxWidth, the height at least 1 and
    // then taken from the width where the kind keeps an aspect ratio.
    wxRect GetRect(const wxRect& area) const;
    // Stores a rectangle drawn for the item back into its placement.
    void SetRect(const wxRect& area, const wxRect& rect);

    // Takes the other item's settings while keeping this item's link, its
    // picture or video address (when the new kind shows one) and, unless the
    // flags say otherwise, its colours, its link events and its animations.
    void CopyFormat(const CCardItem& other, bool takeColours, bool takeLinkEvents, bool takeAnimations);

    // The motion-effect data attributes of the item's transitions and its
    // mouse tracking and 3D tilt; empty when it has none of them.
    // The page object that writes them belongs to the document and page
    // given (when given).
    wxString GetMotionEffectAttributes(CTessaraDoc* document = nullptr, CTessaraPageItem* pageItem = nullptr) const;

    // The outline of a shape item, moved so that its bounding box starts at
    // (0, 0); built on first use (ShapeBounds then holds the box). Null
    // when the shape gives no outline.
    const wxGraphicsPath& GetShapePath();
    // Drops the cached outline; call after changing Shape.
    void ClearDrawingCaches();

    int Kind = KindText;
    // Image, shape and HTML items: the width (for an image with the height
    // text its natural size, whose ratio keeps inline images in shape);
    // column break: the column width; header and footer: the collapse state.
    wxString Value;
    // Image, shape and HTML items: the height text; text-like items keep
    // "~"-separated parts here.
    wxString ExtraValues;
    wxColour TextColor;
    CBackgroundStyle Background;
    // CSS class name given to the item.
    wxString StyleName;
    bool UseTheme = false;
    // By kind: font size in points (text-like items), image layout (0
    // inline, 1 overlay, 2 box), video ratio (0 16:9, 1 4:3), shape ratio
    // (0 custom, 1 1:1, 2 3:2, 3 4:3, 4 16:9, 5 2:3, 6 3:4, 7 9:16).
    int FontSize = 10;
    // 0 regular, 1 italic, 2 bold, 3 bold italic.
    int FontStyle = 0;
    // By kind: font family, image file or video address.
    wxString FontName;
    // Text alignment (WriteCssTextAlign).
    int TextAlign = 0;
    // 0 none, 1 underline, 2 line-through.
    int TextDecoration = 0;
    // Kept for the card; stored from version 1080 on.
    int ExtraInts[4] = {-1, -1, -1, -1};
    wxColour BorderColor;
    int BorderRadius = 0;
    // Alpha of the border colour, 0 to 255.
    int BorderAlpha = 255;
    // Divider line width, border width; heading level (0 paragraph, 1 to 6)
    // of text, header and footer items.
    int BorderWidth = 0;
    // Numbered as GetBorderStyleName.
    int BorderStyle = 3;
    // Inner and outer spacing in pixels.
    int PaddingLeft = 0;
    int PaddingTop = 0;
    int PaddingRight = 0;
    int PaddingBottom = 0;
    int MarginLeft = 0;
    int MarginTop = 0;
    int MarginRight = 0;
    int MarginBottom = 0;
    // Set by the card while it lays out and draws its items; copied, not
    // stored.
    int LayoutHeight = -1;
    // Placement inside the card area, read by the placement modes.
    int Left = 0;
    int Top = 0;
    int Width = 32;
    int Height = 32;
    int HorizontalMode = PlaceScale;
    int VerticalMode = PlaceScale;
    // Where the card last drew the item; copied, not stored.
    wxRect DrawnRect;
    // Copied, not stored.
    int LayoutValues[2] = {};
    // Bounds of the placed width in whole pixels; empty: none (minimum 1).
    wxString MinWidth;
    wxString MaxWidth;
    // Caption (Text), link, target, image or icon, title, relations and
    // link events.
    CMenuBarItem Link;
    // Per-breakpoint values: the breakpoint width as decimal text, "-1" for
    // the base view.
    std::map<wxString, wxString> Options;
    CAnimationArray Animations;
    CTransitionArray Transitions;
    // Motion effects, as the page object's settings of these names.
    int MouseTrack = 0;
    int Tilt3D = 0;
    CClipArt Shape;
    // Bounding box of the cached shape outline (x, y, width, height).
    double ShapeBounds[4] = {};

private:
    void CopyFrom(const CCardItem& other);
    // The height that the kind's aspect rule gives for a width, or the
    // given height when no rule applies.
    int ApplyAspect(int width, int height) const;

    // Drawing cache; never copied or stored.
    wxGraphicsPath m_shapePath;

    wxDECLARE_DYNAMIC_CLASS(CCardItem);
};

// The items of a card: adding and copying store copies, removing and
// clearing delete them.
WX_DECLARE_OBJARRAY(CCardItem, CCardItemArray);

// Exchanges the contents of two items; nothing happens for an index that is
// negative or not below the item count.
void SwapCardItems(CCardItemArray& items, int first, int second);

// True when both lists have the same number of items with the same kind at
// every position.
bool SameCardItemKinds(const CCardItemArray& first, const CCardItemArray& second);
