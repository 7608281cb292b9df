// The base of every page object: what all objects share (rectangle, identity,
// state flags, the embedded style, the lists of events, animations,
// transitions and conditions, the hyperlink, the custom code, the shape
// dividers, the easy-breakpoint overrides) and the fixed set of virtual
// operations through which the canvas, the property inspector, the page
// generator and publishing talk to any object. Object kinds override only
// what differs.
//
// The bodies are spread over several files so that each concern reads on its
// own: TessaraObject.cpp (construction, copying, accessors, virtual
// defaults), TessaraObjectRecord.cpp (the project-file record), and the
// geometry, ids, output, style, drawing, property, action, event, condition,
// scroll, background, border CSS, shadow, video and transitions files of the
// same stem.
#pragma once

#include "core/FileHelpers.h"
#include "core/records/Animation.h"
#include "core/records/BackgroundStyle.h"
#include "core/records/BreakPointEasy.h"
#include "core/records/Condition.h"
#include "core/records/EventEx.h"
#include "core/records/TessaraStyle.h"
#include "core/records/Transition.h"
#include "objects/BackgroundCache.h"

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/dynarray.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class wxDC;
class wxFont;
class wxMouseEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxSerialize;

class CBreakPoint;
class CMenuBarItemArray;
class CStyle;
class CTessaraDoc;
class CTessaraPage;
class CTessaraPageItem;
class CTessaraViewBase;
class CWebBadge;

// One shape divider of a container (top or bottom). Its height and offset
// live in the embedded style (DividerHeight, DividerOffset).
struct ShapeDivider
{
    ShapeDivider() = default;
    ~ShapeDivider() { delete picture; }

    ShapeDivider(const ShapeDivider&) = delete;
    ShapeDivider& operator=(const ShapeDivider&) = delete;

    // Copies the settings; the cached picture stays this divider's own.
    void CopyValuesFrom(const ShapeDivider& other);

    wxString shape;
    int arrangement = 0;
    bool flipHorizontal = false;
    bool flipVertical = false;
    // Width in percent.
    int width = 100;
    bool entranceAnimation = false;
    bool rotate = false;
    CBackgroundStyle fill;
    // Cached picture of the divider, owned; null until drawn.
    wxBitmap* picture = nullptr;
};

class CTessaraObject : public wxObject
{
public:
    // Indexes of the two shape dividers.
    enum
    {
        DividerTop = 0,
        DividerBottom = 1
    };

    // Mouse effects (UsesMouseEffect).
    enum
    {
        MouseEffectTracking = 0,
        MouseEffectTilt = 1
    };

    // Default objects carry no rectangle; the rectangle constructor takes it.
    CTessaraObject();
    explicit CTessaraObject(const wxRect& rect);
    ~CTessaraObject() override;

    CTessaraObject(const CTessaraObject&) = delete;
    CTessaraObject& operator=(const CTessaraObject&) = delete;

    // -----------------------------------------------------------------------
    // Virtual operations, in the order of the virtual table.

    // Type keyword, the stem of default object names ("Unknown").
    virtual wxString GetTypeName();
    // Numeric object kind code (0).
    virtual int GetType();
    // Part of the site theme that styles the object: 0 header, 1 content,
    // 2 default button state, -1 all five states.
    virtual int GetThemePart();
    // True when every container up the chain shows the panel, tab or card
    // the object sits on.
    virtual bool IsShownInContainer();
    virtual bool AlwaysFalseQuery();
    // True when the object spans the whole browser width as a stacked band.
    virtual bool IsFullWidthSection();
    // True for objects that can be targets of in-page links.
    virtual bool IsBookmarkTarget();
    // True when border and padding lie inside width and height.
    virtual bool IsBorderBox();
    // Sets the rotation angle in degrees.
    virtual void SetRotation(int angle);
    virtual bool HasAddButton();
    virtual void OnAddButton();
    virtual bool HasEditButton();
    virtual void OnEditButton();
    // Horizontal alignment that the wrapper writes (-1 none).
    virtual int GetTextAlign();
    virtual int GetVerticalAlign();
    virtual void SetTextAlign(int align);
    virtual void SetVerticalAlign(int align);
    // Opacity in percent.
    virtual int GetOpacity();
    // Sets both changed-since-last-publish flags.
    virtual void SetPublishPending(bool pending);
    // Adds references to the object's own file texts, which callers may read
    // or rewrite in place.
    virtual void GetFileReferences(CFileReferenceList& list);
    virtual int GetFileCount();
    // File reference i; the local path behind a "file://" link.
    virtual wxString GetFile(int index);
    // Replaces file reference i (a "file://" link keeps its form), marks the
    // object for publishing and drops the drawing caches.
    virtual void SetFile(int index, const wxString& path);
    virtual int GetLinkCount();
    virtual wxString GetLink(int index);
    virtual void SetLink(int index, const wxString& link);
    // The object's own hyperlink.
    virtual void GetHyperlink(wxString& url, wxString& target, wxString& title, int& rel);
    // Stores the hyperlink; rel flags of -1 leave the flags as they are.
    virtual void SetHyperlink(const wxString& url, const wxString& target, const wxString& title, int rel);
    // Applies a colour command to every colour of the object.
    virtual void AdjustColors(int command, const wxArrayInt& parameters);
    // Adds the names of the site styles the object uses.
    virtual void GetStyleNames(wxArrayString& names);
    virtual bool UsesjQueryUITheme();
    virtual bool UsesStyle(const wxString& name);
    // Extra inline CSS, attributes and class names of the wrapper element.
    virtual wxString GetWrapperStyle(bool flowLayout);
    virtual wxString GetWrapperAttributes();
    virtual wxString GetWrapperClass();
    // The form-field name of a form control.
    virtual wxString GetFieldName();
    virtual void SetDrawingInProgress(bool drawing);
    // Containers: true when the dragged object may be dropped into them.
    virtual bool AcceptsDrop(const wxRect& rect, const wxPoint& point, CTessaraObject* object);
    // Adds the script files the object needs.
    virtual void GetScriptFiles(wxArrayString& files);
    virtual void EmptyHook();
    // Adds the font families the object uses.
    virtual void GetFonts(wxArrayString& fonts);
    virtual bool UsesTheme();
    // Adds the element id that the dark colour scheme inverts.
    virtual void GetInvertedElementIds(wxArrayString& ids);
    virtual bool UsesFontAwesome();
    // Adds the names of further icon-font libraries the object uses.
    virtual void GetIconLibraries(wxArrayString& libraries);
    virtual wxString EmptyTextQuery();
    // Replaces the object with ordinary page objects; true when it did.
    virtual bool ConvertToObjects();
    virtual void ShowAllChildObjects();
    virtual bool IsSticky();
    virtual bool SupportsEvents();
    virtual bool SupportsAnimation();
    // Text and background colour of all five states.
    virtual void SetTextColor(const wxColour& colour);
    virtual void SetBackgroundColor(const wxColour& colour);
    // Which commands of the format toolbar apply.
    virtual bool HasTextColor();
    virtual bool HasBackgroundColor();
    virtual bool HasFontStyle();
    virtual bool HasAlignment();
    virtual bool IsTextItemSelected();
    virtual bool HasLineSpacing();
    virtual wxString GetFontName();
    virtual int GetFontSize();
    virtual bool IsBold();
    virtual bool IsItalic();
    virtual bool IsUnderline();
    virtual bool IsStrikethrough();
    virtual int GetAlignment();
    virtual wxString GetItemExtraValue();
    virtual wxString GetLineSpacing();
    virtual wxString GetStyleName();
    virtual wxColour GetTextColor();
    virtual wxColour GetBackgroundColor();
    virtual void SetFontName(const wxString& name);
    virtual void SetFontSize(int size);
    virtual void SetBold(bool bold);
    virtual void SetItalic(bool italic);
    virtual void SetUnderline(bool underline);
    virtual void SetStrikethrough(bool strikethrough);
    virtual void SetAlignment(int align);
    virtual void AppendItemExtraValue(const wxString& value);
    virtual void SetLineSpacing(const wxString& spacing);
    virtual void SetStyleName(const wxString& name);
    // Letter case by mode: 1 upper, 2 lower, 3 each word capitalised,
    // 4 each letter swapped, 5 sentence case.
    virtual void ChangeTextCase(int mode);
    virtual bool HasMargin();
    virtual bool HasPadding();
    // Whether the object writes an explicit CSS width or height.
    virtual bool HasFixedWidth();
    virtual bool HasFixedHeight();
    // True when every picture the object shows has a file set.
    virtual bool HasImageFiles();
    virtual bool IsFormField();
    virtual bool HasProtectedContent();
    virtual bool IsFullWidth();
    virtual bool KeepsHeightInFlow();
    // Sizing mode in the page flow (inside a flex container 0, 4, 5 or 6).
    virtual int GetWidthMode();
    // Flex-item minimum and maximum sizes in pixels, -1 for none.
    virtual int GetMinWidth();
    virtual int GetMinHeight();
    virtual int GetMaxWidth();
    virtual int GetMaxHeight();
    virtual void SetDefaultFont(const wxString& name, int size, const wxColour& colour);
    // True when the file name is the name of one of the object's files or
    // script files.
    virtual bool UsesFile(const wxString& fileName);
    // Border width of one side in effect for a style state.
    virtual int GetBorderLeft(int state);
    virtual int GetBorderTop(int state);
    virtual int GetBorderRight(int state);
    virtual int GetBorderBottom(int state);
    virtual int GetPaddingLeft();
    virtual int GetPaddingTop();
    virtual int GetPaddingRight();
    virtual int GetPaddingBottom();
    // The object's own margins, without breakpoint overrides.
    virtual int GetOwnMarginLeft();
    virtual int GetOwnMarginTop();
    virtual int GetOwnMarginRight();
    virtual int GetOwnMarginBottom();
    // Fills the list with the object's menu items.
    virtual void GetMenuItems(CMenuBarItemArray& items);
    // Colour kind: 0 all, 1 fill, 2 border, 3 shadow, 4 text.
    virtual void ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind);
    virtual void RenameFont(const wxString& oldName, const wxString& newName);
    virtual void ReplaceFontSize(int oldSize, int newSize);
    // Find and replace in the object's texts; returns the number replaced.
    virtual int ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord);
    virtual void ReplaceInLinks(const wxString& oldText, const wxString& newText);
    virtual void ReplaceFile(const wxString& oldPath, const wxString& newPath);
    virtual void RenameStyle(const wxString& oldName, const wxString& newName);
    // Selection handles: 1 to 8 clockwise from the top-left, 9 the add or
    // edit button.
    virtual int GetHandleCount();
    virtual wxPoint GetHandlePosition(int handle);
    virtual wxCursor GetHandleCursor(int handle);
    // Receives the page background when an object without fill is inserted.
    virtual void InheritPageBackground(const wxColour& colour);
    // Colour the object paints its background with.
    virtual wxColour GetFillColor();
    virtual void Draw(wxDC& dc);
    // Selection frame and handles; the base draws for kind 1 and 2.
    virtual void DrawSelection(wxDC& dc, int kind);
    virtual void SetRect(const wxRect& rect, CTessaraViewBase* view);
    // With handles: the handle under the point (0 none); without: 1 when the
    // point lies on the object.
    virtual int HitTest(const wxPoint& point, bool handles);
    virtual bool IntersectsRect(const wxRect& rect);
    virtual bool IntersectsBounds(const wxRect& rect);
    virtual void MoveHandle(int handle, const wxPoint& point, CTessaraViewBase* view);
    virtual void OnDoubleClick();
    virtual void Edit();
    virtual void ShowObjectHTML();
    // A copy of the object for the document and page item (see the .cpp).
    virtual CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem);
    // Removes the object from its containing form and destroys it.
    virtual void Delete(CTessaraPageItem* pageItem);
    virtual void OnMouseDown(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnMouseUp(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point);
    virtual void OnMouseMove(CTessaraViewBase* view, wxMouseEvent& event, const wxPoint& point);
    virtual bool HasEvent(int action);
    virtual void GetEventScriptFiles(wxArrayString& files);
    virtual bool PublishEventFiles(const wxString& outputFolder);
    // True when the object uses a named page feature.
    virtual bool UsesFeature(const wxString& name);
    // Paints a picture file into a rectangle, loading it into the caller's
    // cached bitmap on first use.
    virtual void DrawImage(wxDC& dc, const wxRect& rect, wxImage& image, wxBitmap*& bitmap, const wxString& path);
    virtual bool HasLinkContaining(const wxString& text);
    virtual bool HasZIndex();
    virtual bool HasCartButtons();
    // True when the HTML is wrapped in a positioned element "ts_" + ID.
    virtual bool HasWrapper();
    // Reads or writes the object's record; true while the archive is good.
    virtual bool Serialize(wxSerialize& archive);
    // Carries the object's files through clipboard and template archives.
    virtual void SerializeFiles(wxSerialize& archive);
    // Rectangle covered including rotation, shadow or reflection.
    virtual wxRect GetBoundingRect();
    virtual wxRect GetVisibleRect();
    // Pixels the shadow reaches beyond the box.
    virtual int GetShadowExtent();
    virtual void CreateProperties(wxPropertyGrid* grid);
    // True when the property was one of the base's and was applied.
    virtual bool OnPropertyChanged(wxPGProperty* property);
    virtual void UpdateSyncProperties(wxPropertyGrid* grid);
    virtual void OnUseThemeChanged(wxPropertyGrid* grid);
    virtual void OnStyleChanged(wxPropertyGrid* grid, wxPGProperty* property);
    // Border style and width in effect for a style state.
    virtual int GetBorderStyle(int state);
    virtual int GetBorderWidth(int state);
    virtual bool UsesScrollAnimation();
    virtual wxString GetScrollScript();
    virtual bool UsesMouseEffect(int effect);
    // Appends copies of the object's events (and of its items' events).
    virtual void GetEvents(CEventExArray& events);
    virtual bool UsesBoxRect();
    // Replaces an object name wherever the object's events and settings
    // target it.
    virtual void RenameReferences(const wxString& oldName, const wxString& newName);
    virtual void OnCopied();
    virtual void DrawOutline(wxDC& dc);
    // Output at publish time.
    virtual bool WriteFiles(const wxString& outputFolder, bool onlyChanged);
    virtual wxString GetHTML(bool bare, bool inFlow);
    virtual wxString GetHeadExtraHTML();
    virtual wxString GetHeadHTML();
    virtual wxString GetValidationScript();
    virtual wxString GetValidationPHP();
    virtual wxString GetPHPHeader();
    virtual wxString GetExtraHTML();
    virtual wxString GetCSS();
    virtual bool UsesValidation();
    virtual wxString GetScript();
    virtual wxString GetPageScript();
    virtual bool HasClassOnWrapper();
    virtual wxString GetSetClassScript(const wxString& className);
    virtual void AppendPageScript(wxString& list);
    virtual wxString GetEventHandlers();
    // Drops cached bitmaps and measurements.
    virtual void Invalidate();
    virtual void ApplyTheme();
    virtual void ClearCachedHeight();
    virtual wxColour GetParentBackground();
    // Layouts: -1 and 0 select the default layout.
    virtual void SetBreakpoint(int deviceWidth, int orientation);
    virtual void ChangeBreakpoint(int oldWidth, int newWidth);
    virtual void DeleteBreakpoint(int width);
    virtual void PropagateDatabaseSettings();
    // Kind: 0 pages, 1 menu data, 2 bookmarks.
    virtual void SynchronizeItems(int kind, bool flag);
    virtual void ClearBreakpointValues(bool keep);
    virtual int GetAvailableWidth();
    virtual int GetInnerWidth(CTessaraObject* child);
    virtual void LayoutChildren(int x, int y, int width, int height);
    virtual bool ScalesWithBreakpoint();
    virtual bool HasBreakpointStyle();
    virtual bool KeepsBreakpointStyle();
    virtual bool HasBreakpointPadding();
    virtual bool HasBreakpointMargin();
    virtual bool CopiesStyleFontToBreakpoints();
    virtual bool UsesWrapperForParallax();
    virtual bool CanBeFlexItem();
    virtual bool CanHaveBadge();
    virtual bool SupportsFilters();
    virtual bool CanUseTheme();
    // Editable texts.
    virtual bool HasEditableText();
    virtual int GetTextCount();
    virtual wxString GetText(int index, int selector);
    virtual void SetText(int index, const wxString& text);
    virtual int GetSelectedTextIndex();
    virtual bool ContainsText(const wxString& text, bool matchCase);
    virtual void TranslateTexts(const wxString& language, int selector);
    // Tag and CSS display keyword of the wrapper.
    virtual wxString GetTagName();
    virtual wxString GetDisplay();
    // Extra rules for one breakpoint, written inside its media rule.
    virtual wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                                      const wxString& outputFolder);
    virtual wxString GetMediaCSS();
    virtual bool SupportsBreakpoints();
    virtual bool SupportsBreakpointFontSize();
    virtual bool SupportsBreakpointAlignment();
    virtual bool AutoSizesWithFont();
    // Selectors (without "#") of the object's text and box.
    virtual void GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector);
    virtual wxSize GetFlexItemSize(int width, int height, int mirror, int widthMode, int heightMode);

    // -----------------------------------------------------------------------
    // Construction, copying and small services.

    // Copies the values that all objects share into another object.
    void CopyCommonFields(CTessaraObject* destination);
    void ClearShadowCache();
    // Page to window coordinates through the object's view.
    void PageToClient(wxRect& rect);
    // Drawing hook of combo boxes and photo albums; does nothing.
    void DrawHook(wxDC& dc, const wxRect& rect, int value) {}
    // The page the object lies on, through its page item; null without one.
    CTessaraPage* GetPage() const;
    // The asset folder is a relative path that cannot leave the output
    // folder; anything else is refused (false) and the folder stays.
    bool SetAssetFolder(const wxString& folder);
    static bool IsSafeAssetFolder(const wxString& folder);

    // -----------------------------------------------------------------------
    // Colour, class-style, theme and effect helpers (TessaraObjectStyle.cpp).

    // Outputs of GetClassStyleValues; only the outputs given are filled.
    struct ClassStyleOutputs
    {
        int* backgroundMode = nullptr;
        wxColour* backgroundColor = nullptr;
        wxColour* gradientColor = nullptr;
        int* gradientStyle = nullptr;
        wxString* gradientName = nullptr;
        int* patternStyle = nullptr;
        wxString* texture = nullptr;
        wxString* imagePath = nullptr;
        int* hAlign = nullptr;
        int* vAlign = nullptr;
        int* repeat = nullptr;
        wxString* backgroundSize = nullptr;
        wxColour* borderColor = nullptr;
        int* borderWidth = nullptr;
        int* borderStyle = nullptr;
        int* borderRadius = nullptr;
        wxColour* textColor = nullptr;
        wxString* fontName = nullptr;
        int* fontSize = nullptr;
        bool* bold = nullptr;
    };

    CStyle* FindClassStyle(const wxString& name, int state, bool useTheme);
    int GetEffectiveBorderRadius(int state);
    wxColour GetEffectiveBorderColour(int state);
    wxColour GetEffectiveTextColour(int state);
    wxColour GetEffectiveBackgroundColour(int state);
    int GetEffectiveFontSize();
    wxString GetEffectiveFontName();
    // A new font built by the class style, or null; the caller owns it.
    wxFont* GetClassFont();
    static int AlignToWxFlags(int alignment);
    bool GetClassStyleValues(const wxString& className, const ClassStyleOutputs& outputs, int state, bool useTheme);
    void CopyFormat(CTessaraObject* target);
    bool HasGradientShadow();
    bool HasBoxShadow();
    wxString GetGradientShadowCss(bool withPrefix, const wxString& selector);
    int GetMarginTop();
    int GetMarginBottom();
    int GetFontSizeAtBreakpoint();
    int GetAlignmentAtBreakpoint(int defaultAlignment);
    CWebBadge* FindBadge();
    bool HasBadge();
    wxString GetBadgeHtml();

    // Shared object styling used by the base.
    // Margins in effect: a breakpoint override when one applies.
    int GetMarginLeft();
    int GetMarginRight();
    // CSS class name of the Class: the class style's own CSS name when set.
    wxString GetCssClassName();
    // Background declarations of style state 0; the name suffix changes only
    // the picture name of the gradient modes.
    wxString GetBackgroundCss(const wxString& nameSuffix);
    // Page name, "_", ID and "_bkgrnd" + suffix + ".png".
    wxString GetBackgroundImageName(const wxString& nameSuffix = wxString());
    // "   border: ..." from the state-0 border colour; empty while it is unset.
    wxString GetBorderCss();
    // "   border-radius: ..."; empty for 0, "50%" for 500.
    wxString GetBorderRadiusCss();
    // The background declarations of style state 0 to 4, written as if the
    // object's ID carried the suffix (":hover"); the object is unchanged
    // afterwards.
    wxString GetStateBackgroundCss(int state, const wxString& idSuffix);
    // True when the object's page has at least one responsive breakpoint.
    bool PageHasBreakpoints();
    // The link as written to the output: smartlinks resolved, the folder of
    // a "file://" link replaced by "./" and its publish sub-folder.
    wxString ResolveLink(const wxString& link);
    // The object with that numeric id as the object sees it during output:
    // the objects being written with it first (master objects carry their
    // id plus 25000), then its own page, then the page being generated.
    CTessaraObject* FindObjectInScope(int id);
    // Paints the object's state-0 background into the rectangle through
    // PaintBackground and keeps the loaded image bitmap.
    void DrawBackground(wxDC& dc, const wxRect& rect);
    // The HTML of a video background (mode 5): a wrapper "<ID>-video" with a
    // YouTube or Vimeo player frame or an HTML5 video; empty in other modes.
    wxString GetVideoBackgroundHtml();

    // -----------------------------------------------------------------------
    // Canvas shadow (TessaraObjectShadow.cpp).

    // Draws the object's shadow for its rectangle. Pass 0 draws outer
    // shadows (types 0, 2, 3), pass 1 inset shadows, passes 2 and 3 only
    // shadows of that type. With noClip a blurred outer shadow is not kept
    // out of the object's own box.
    void DrawShadow(wxDC& dc, bool noClip, int pass);
    // DrawShadow as if the object had that rectangle.
    void DrawShadowAt(wxDC& dc, const wxRect& rect, bool noClip, int pass);

    // -----------------------------------------------------------------------
    // Transitions and animations CSS (TessaraObjectTransitions.cpp).

    // True when a transition of the object has exactly that property.
    bool HasTransitionOn(const wxString& property);
    // The transition rules, one per selector state; the selector is "#ts_"
    // + ID with `wrapper`, else "#" + ID. Scroll transitions write nothing.
    wxString GetTransitionCss(bool wrapper);
    // GetTransitionCss of only the transitions of that property.
    wxString GetTransitionCssFor(const wxString& property, bool wrapper);
    // The "animation" declaration of the entries whose keyframe animation
    // the application knows, and "animation-play-state: paused" when asked;
    // empty when nothing is written.
    wxString GetAnimationCss();

    // -----------------------------------------------------------------------
    // Geometry, selection handles and hit testing (TessaraObjectGeometry.cpp).

    bool IsVisible();
    wxRect GetHandleRect(int handle);
    void UpdateAllViews();
    wxRect GetRotatedBounds();
    void ExtendByRotatedCorners(wxRect& rect);
    CTessaraObject* GetContainer();
    bool IsInLayoutContainer();
    CTessaraObject* GetFlexContainer();
    bool HasFlexContainer();

    // -----------------------------------------------------------------------
    // Element ids and lookup by ID (TessaraObjectIds.cpp).

    bool IsIdOnWrapper();
    bool IsAnchorTarget(const wxString& name);
    bool IsObjectOfClass(const wxString& name, wxClassInfo* classInfo);
    CTessaraObject* FindObjectByName(const wxString& name);
    bool IsFlowTarget(const wxString& name);
    bool IsLayerOfMode(const wxString& name, int code);
    bool IsScrollTarget(const wxString& name);

    // -----------------------------------------------------------------------
    // Output helpers, smart links and linked files (TessaraObjectOutput.cpp).

    wxString PrepareOutputFolder(const wxString& outputFolder, const wxString& fileName);
    wxString ResolveSmartLinks(const wxString& link);
    void ResolveLinksInHtml(wxString& html, bool smartLinks);
    void PublishLinkedFile(const wxString& outputFolder, const wxString& link);
    void PublishLinkedFiles(const wxString& outputFolder, const wxString& text);

    // -----------------------------------------------------------------------
    // Canvas drawing helpers (TessaraObjectDraw.cpp).

    void DrawNameLabel(wxDC& dc, const wxRect& rect, const wxColour& colour);
    void DrawProtectedIndicator(wxDC& dc);
    void DrawAttachedBadges(wxDC& dc);
    void DrawInverted(wxDC& dc);
    static void InvertBitmap(wxBitmap& bitmap);
    void DrawOverlay(wxDC& dc) {}
    void SetBitmapFromXpm(const char* const* xpm, const wxColour& mask);
    void SetBitmapFromPng(const void* data, size_t size);
    void DrawCenteredBitmap(wxDC& dc, bool framed);
    bool DrawClassBackground(wxDC& dc, const wxRect& rect, int radius, int state);
    void DrawBackgroundImage(wxDC& dc, const wxRect& rect, const wxString& path);

    // -----------------------------------------------------------------------
    // General property group (TessaraObjectProperties.cpp).

    void AddClassProperty(wxPropertyGrid* grid, const wxString& className);
    void AddMarginProperties(wxPropertyGrid* grid);
    bool OnMarginPropertyChanged(wxPGProperty* property);

    // -----------------------------------------------------------------------
    // Event code (TessaraObjectActions.cpp, TessaraObjectEvents.cpp,
    // TessaraObjectConditions.cpp, TessaraObjectScroll.cpp).

    // The statement of one event action.
    wxString GetActionScript(const CEventEx& event);
    // Event attributes of the object's element, without a leading blank.
    wxString GetEventAttributes();
    wxString GetConditionsScript();

    // -----------------------------------------------------------------------
    // Members. Object kinds and the document, page, canvas and generator read
    // and write them directly.

    // Canvas picture that an object kind draws for itself, with its size.
    int m_bitmapWidth = 0;
    int m_bitmapHeight = 0;
    wxBitmap* m_bitmap = nullptr;
    // Last rendered background.
    wxBitmap* m_backgroundBitmap = nullptr;
    // Drawing cache of object kinds.
    wxImage* m_cachedImage = nullptr;
    BackgroundCache m_backgroundCache;

    // Position and size in page pixels.
    wxRect m_rect;
    // Not owned.
    CTessaraDoc* m_document = nullptr;
    CTessaraViewBase* m_view = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

    // The object's own publish sub-folder (SetAssetFolder checks it).
    wxString m_assetFolder;
    // Number of the object, unique within its page.
    int m_id = -1;
    // Numeric id of the container that holds the object; -1 at page level.
    int m_containerId = -1;
    // Objects of one page with the same group id (not -1) form a group.
    int m_groupId = -1;
    // Id of an object that this one is linked with (-1 none).
    int m_linkedId = -1;
    // The ID text; generated element ids are "ts_" + ID.
    wxString m_name;
    bool m_locked = false;
    // Set while the object is edited in place or drawn point by point.
    bool m_editMode = false;
    // Set when the cached drawing must be rebuilt.
    bool m_needsRebuild = true;
    // Kinds without these properties leave them out of the General group.
    bool m_hideGeneralSize = false;
    bool m_hideGeneralOpacity = false;
    bool m_hideGeneralClass = false;
    bool m_hideGeneralUseTheme = false;
    bool m_rotatable = false;
    // Stored values whose meaning lies with the object kinds.
    bool m_storedFlagA = true;
    // Layout of the "Object HTML" window's pages.
    bool m_objectHtmlLayout = false;
    bool m_visible = true;
    // Inverted by the dark colour scheme.
    bool m_invert = false;
    bool m_storedFlagB = false;
    int m_storedValueC = 0;
    // Changed since the site was last published.
    bool m_publishPending1 = false;
    bool m_publishPending2 = false;
    // Custom code after the element, inside its opening tag and before it.
    wxString m_htmlAfterTag;
    wxString m_htmlInsideTag;
    wxString m_htmlBeforeTag;
    wxString m_tabIndex;
    wxString m_kindText;
    // --- added by TEXTC: the object's label
    // Names the object in the CMS administration tool; stored by the kinds
    // that the tool lists.
    wxString m_label;
    // --- end TEXTC
    int m_rotation = 0;
    int m_opacity = 100;
    // 0 left, 1 center, 2 right, 3 justify; -1 none.
    int m_textAlign = -1;
    int m_verticalAlign = -1;
    // 0 image only, 1 image + color, 2 image + overlay, 3 image + fade.
    int m_backgroundOverlay = 0;
    // 0 border-box, 1 padding-box.
    int m_backgroundClip = 0;
    // 0 none, 1 uppercase, 2 lowercase, 3 capitalize.
    int m_textTransform = 0;
    int m_storedValueE = 0;
    wxColour m_spareColour = *wxBLACK;
    // Name of the named style applied to the object.
    wxString m_class;
    int m_borderStyle = 0;
    int m_borderWidth = 0;
    // 500 means a circle.
    int m_borderRadius = 0;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    // Set by the format toolbar; not stored with the base record.
    bool m_strikethrough = false;
    wxString m_customStyle;
    // The object's own hyperlink; rel flags 1 nofollow, 2 noopener,
    // 4 noreferrer, 8 sponsored, 16 ugc.
    wxString m_linkUrl;
    wxString m_linkTarget;
    wxString m_linkTitle;
    int m_linkRel = 0;
    bool m_drawingInProgress = false;
    // "Include Visibility (RWD)".
    bool m_includeVisibility = true;
    bool m_canBeFlexItem = false;
    int m_storedValueF = 800;
    int m_widthMode = 1;
    CBreakPointEasy m_breakpointEasy;
    // Menu objects: 1 and 2 enable "Target", 1 "Level", 2 "Synchronize With".
    int m_synchronize = 0;
    int m_storedValueG = 0;
    // Top and bottom shape dividers.
    ShapeDivider m_dividers[2];
    // Set while the scroll script walks the object's events.
    bool m_scrollScriptActive = false;
    // The object's own look.
    CTessaraStyle m_style;
    CEventExArray m_events;
    CAnimationArray m_animations;
    CTransitionArray m_transitions;
    CConditionArray m_conditions;
    // Mouse effects, 0 = off.
    int m_mouseTracking = 0;
    int m_tilt3d = 0;
    // Non-zero: shown only to logged-in members of the groups.
    int m_protectedMode = 0;
    wxString m_protectedGroups;
    // Cached shadow picture of the canvas.
    wxBitmap* m_shadowCache = nullptr;
    wxString m_failedPreviewPath;
    bool m_useTheme = false;
    // Measured content height; 0 when unknown.
    wxInt64 m_cachedHeight = 0;
    // Kinds whose background alpha may be edited set it.
    bool m_allowBackgroundAlpha = false;
    // Set by the breakpoint CSS writer: the background position is written
    // with " !important".
    bool m_backgroundPositionPriority = false;
    // While the page generator writes a page: the objects written with this
    // one (not owned); FindObjectInScope searches them first.
    const wxList* m_outputObjects = nullptr;

    // --- added by O2: checked publish folder and ID text.
    // The publish sub-folder for a file of the object
    // (CAppContext::GetPublishFolder); empty (the page folder) when that
    // folder is not a relative path that stays inside the output folder.
    wxString GetPublishSubFolder(const wxString& path);
    // True when the text can be an element id: an ASCII letter, "_" or a
    // character beyond ASCII first, then also digits and "-" (nothing that
    // breaks "#id" selectors, attribute values or script strings).
    static bool IsValidElementId(const wxString& name);
    // Gives the object a new ID text. Refused (false, nothing changes) for a
    // text that is no valid element id or that another object carries on the
    // page, in the pages embedded in it or on its master frame page.
    bool SetElementId(const wxString& name);
    // --- end of O2's additions.

    // --- added by C1: shared object styling that card items and the
    // per-breakpoint CSS use (TessaraObjectMotion.cpp,
    // TessaraObjectBackgroundFiles.cpp).
    // The motion-effect data attributes of the scroll keyframes (transitions
    // in state 9), mouse tracking and 3D tilt, each preceded by a blank;
    // empty when the object has none of them.
    wxString GetMotionEffectAttributes();
    // Writes the picture of a drawn background (modes 3 and 4 without CSS
    // gradients, 5 and 6) into the folder under GetBackgroundImageName with
    // the suffix. True when written or when no picture is needed.
    bool WriteBackgroundImage(const wxString& outputFolder, const wxString& nameSuffix);
    // Copies a local file into the folder (into its publish sub-folder,
    // created when needed), overwriting. Addresses and missing files need
    // nothing and give true.
    bool PublishFile(const wxString& outputFolder, const wxString& path);
    // --- end of C1's additions.

    // --- added by STYLE2: the padding, background, shadow and shape-divider
    // property groups (TessaraObjectPaddingProperties.cpp,
    // TessaraObjectBackgroundProperties.cpp, TessaraObjectShadowProperties.cpp,
    // TessaraObjectDividerProperties.cpp) and the divider drawing and output
    // (TessaraObjectDividers.cpp).
    // The composed "Padding" row with its four sides, for any four values.
    void AddPaddingGroup(wxPropertyGrid* grid, int top, int right, int bottom, int left);
    // The group for the object's own padding.
    void AddPaddingProperties(wxPropertyGrid* grid);
    // True when the property was a side of the object's own padding.
    bool OnPaddingPropertyChanged(wxPGProperty* property);
    // The background category under the given (translated) label.
    void AddBackgroundProperties(wxPropertyGrid* grid, bool allowVideo, const wxString& category);
    // Shows the background rows that the mode and overlay use, hides others.
    void UpdateBackgroundProperties(wxPropertyGrid* grid);
    // True when the property was one of the background rows and was stored.
    bool OnBackgroundPropertyChanged(wxPGProperty* property);
    // The "Shadow" category.
    void AddShadowProperties(wxPropertyGrid* grid, bool allowAlpha, bool allowGradient);
    // Shows the gradient rows of the shadow type; uses no value of the object.
    void UpdateShadowProperties(wxPropertyGrid* grid, int shadowType);
    // True when the property lies in "Shadow" and was stored.
    bool OnShadowPropertyChanged(wxPGProperty* property);
    // The "Divider Top" and "Divider Bottom" categories.
    void AddDividerProperties(wxPropertyGrid* grid);
    void UpdateDividerProperties(wxPropertyGrid* grid);
    bool OnDividerPropertyChanged(wxPGProperty* property);
    // Paints the divider of a position (DividerTop, DividerBottom) over the
    // container's area.
    void DrawDivider(wxDC& dc, int position, const wxRect& rect);
    wxString GetDividerHtml(int position);
    // Layer codes: -1 z-index -1, 1 z-index 7777, others none.
    wxString GetDividerCss(int topLayer, int bottomLayer);
    // Empty without a breakpoint, without a divider or without a state.
    wxString GetDividerBreakpointCss(const CBreakPoint* breakpoint);
    wxString GetDividerScript();
    // Kinds that show "Background Overlay" set it.
    bool m_allowBackgroundOverlay = false;
    // --- end STYLE2

    // --- added by STYLE3: responsive breakpoint CSS and the shared object
    // queries (TessaraObjectResponsive.cpp, TessaraObjectQueries.cpp).
    // A copy of the embedded style with the style that the breakpoint keeps
    // for the object (its state with the object's numeric id) laid over it.
    CTessaraStyle GetBreakpointStyle(const CBreakPoint& breakpoint);
    // Sets to true (never clears) the flags of the parts of the style that
    // differ between the default layout and any breakpoint of the page: the
    // font (size, family, bold, italic), the background of some style state,
    // the border colour and the text colour of some state.
    void GetBreakpointStyleChanges(bool& font, bool& state, bool& borderColour, bool& textColour);
    // "   margin: ...;\r\n" from the object's own margins.
    wxString GetMarginCss();
    // True when the document has a named style of the Class.
    bool HasClassStyle();
    // Applies the set font values of the class style (state 1) to the font.
    void ApplyClassFont(wxFont& font);
    // Document type and settings of the object's page; false without a page.
    bool IsHtml5Page();
    bool IsXhtmlPage();
    bool IsUtf8Page();
    bool IsRightToLeftPage();
    // True when the page that the link's target names is the object's own.
    bool IsLinkToOwnPage(const wxString& link);
    // The item whose sub-items hold the item, searched depth first below the
    // start item or from the top level; null for a top-level item and an
    // item that is not in the tree.
    CTessaraPageItem* FindParentPageItem(CTessaraPageItem* start, CTessaraPageItem* item);
    // The declaration that hides an element: "display:none;" or
    // "visibility:hidden;", as the site setting says.
    wxString GetHiddenCss();
    // Site settings; false without a document.
    bool UsesImageSizeAttributes();
    bool UsesStructuredData();
    bool UsesHtml5SemanticTags();
    bool UsesSvgIcons(const wxString& library);
    // Replaces the colour field by the new colour when it equals the old one
    // and the requested kind is 0 or the field's kind; true when it did.
    static bool ReplaceColour(wxColour& field, const wxColour& oldColour, const wxColour& newColour, int kind,
                              int fieldKind);
    // Sets the rectangle through the base SetRect after applying the sizing
    // mode to the width and the own margins to the height.
    void SetRectWithSizeMode(const wxRect& rect, CTessaraViewBase* view);
    // The size along an axis (0, 1 horizontal; 2, 3 vertical) limited by the
    // object's maximum and minimum for it and never below the sum of its
    // paddings on that axis (negative paddings count as 0), which is also
    // given back through `paddingSum`.
    int ClampFlexItemSize(int axis, int size, int* paddingSum = nullptr);
    // The object's cross-axis alignment as a flex item: its own, or the
    // container's when its own is 4 (auto); 3 is stretch.
    int GetEffectiveAlignSelf(int containerAlignment);
    // Writes the built-in "placeholder.gif" into the publish sub-folder of
    // the file under the output folder; true when written.
    bool WritePlaceholderGif(const wxString& outputFolder, const wxString& path);
    // Loads a picture for the canvas preview; a path that failed is not
    // tried again until another one has loaded.
    bool LoadPreviewImage(wxBitmap& bitmap, const wxString& path);
    // When the object sits in a floating-text layer that flows its text
    // around shapes (layout type 2), makes the layer lay its text out again.
    void ResetFloatingTextContainer();
    // Flags that kinds set in their constructors, answered by
    // ScalesWithBreakpoint (a breakpoint derived by scaling scales the size
    // too, not only the position) and HasBreakpointStyle (the object keeps
    // its own style per breakpoint).
    bool m_scalesWithBreakpoint = true;
    bool m_hasBreakpointStyle = false;
    // --- end STYLE3

    // --- added by DOC: the output picture name the site-wide name
    // bookkeeping reads (CTessaraDoc::MakeUniqueImageName).
    // The file name of the picture the object writes ("img0001.png"); empty
    // until its output assigns one.
    wxString m_outputImageName;
    // --- end DOC

    // --- added by EMBED: state that embedded and master page objects set on
    // the objects they write for another page, for the time of one call.
    // A shift of the object for one output call ((0, 0) otherwise), read by
    // objects that place themselves from it.
    wxPoint m_outputShift = wxPoint(0, 0);
    // Set: the object's own files are left out when files are written.
    bool m_skipFiles = false;
    // --- end EMBED

    // --- added by GENFIX: what an object's WriteFiles could not write,
    // handed to the page generator, which reports it with the page.
    // Appends the texts of the last WriteFiles' failures (each naming its
    // file) to `errors` and forgets them; objects that keep none add nothing.
    virtual void TakeWriteErrors(wxArrayString& errors) {}
    // --- end GENFIX

private:
    // Writes the object defaults into the embedded style and the dividers.
    void InitDefaults();

    wxDECLARE_DYNAMIC_CLASS(CTessaraObject);
};

// Colour commands and colour arithmetic (TessaraObjectStyle.cpp).
void AdjustColour(wxColour& colour, int command, const wxArrayInt& parameters);
wxColour NearestPaletteColour(const wxColour& colour, const wxArrayInt& palette);
wxColour OffsetColour(const wxColour& colour, int offset);
void ColourToHsl(const wxColour& colour, double& h, double& s, double& l);
wxColour HslToColour(double h, double s, double l);
wxColour ShadeColour(wxColour& colour, double amount);
int ClampInt(int value, int minimum, int maximum);
// "   border: %dpx %s #%02X%02X%02X;\r\n"-like formats filled with the width,
// the style keyword and the colour channels (upper-case hexadecimal).
wxString FormatBorderCss(const wxString& format, int width, const wxString& style, unsigned char red,
                         unsigned char green, unsigned char blue);
// True when an event of the list is an e-commerce action whose provider's
// feature key ("ecommerce-paypal", ...) is the feature.
bool HasEcommerceFeature(const wxString& feature, const CEventExArray& events);
// The <video> element of a background video.
wxString GetVideoBackgroundHtml(CTessaraObject* object, const wxString& url, const wxString& poster,
                                const wxString& elementId, const wxString& title);
// The text that stands for a link in lists and item tables
// (TessaraObjectOutput.cpp).
wxString ResolveLinkText(const wxString& link, CTessaraDoc* document, CTessaraPageItem* pageItem);
