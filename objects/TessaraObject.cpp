#include "objects/TessaraObject.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"

#include <wx/tokenzr.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTessaraObject, wxObject);

// ---------------------------------------------------------------------------
// Shape dividers

void ShapeDivider::CopyValuesFrom(const ShapeDivider& other)
{
    shape = other.shape;
    arrangement = other.arrangement;
    flipHorizontal = other.flipHorizontal;
    flipVertical = other.flipVertical;
    width = other.width;
    entranceAnimation = other.entranceAnimation;
    rotate = other.rotate;
    fill = other.fill;
}

// ---------------------------------------------------------------------------
// Construction

CTessaraObject::CTessaraObject()
{
    InitDefaults();
}

CTessaraObject::CTessaraObject(const wxRect& rect) : m_rect(rect)
{
    InitDefaults();
}

void CTessaraObject::InitDefaults()
{
    // The object's look replaces some of the style's own defaults.
    m_style.BackgroundColor[0] = wxColour(255, 255, 255, 255);
    m_style.GradientColor[0] = wxColour(255, 255, 255, 255);
    m_style.GradientName[0] = wxS("Aqua");
    m_style.BackgroundMode[0] = 0;
    m_style.BackgroundRepeat[0] = 0;
    m_style.BackgroundHAlign[0] = 0;
    m_style.BackgroundVAlign[0] = 0;
    m_style.GradientStyle[0] = 0;
    m_style.PatternStyle[0] = 0;
    for (int side = 0; side < 4; ++side)
    {
        m_style.SideBorderColor[side] = *wxBLACK;
        m_style.SideBorderStyle[side] = 3;
        m_style.SideBorderWidth[side] = 0;
    }
    m_style.BlurRadius = 0;
    m_style.ShadowX = 0;
    m_style.ShadowY = 0;
    m_style.ShadowColor = *wxBLACK;
    m_style.PaddingTop = m_style.PaddingRight = m_style.PaddingBottom = m_style.PaddingLeft = 0;
    m_style.MarginTop = m_style.MarginRight = m_style.MarginBottom = m_style.MarginLeft = 0;
    m_style.FlexGrow = 0;
    m_style.FlexShrink = 0;
    m_style.FlexBasis.clear();
    m_style.AlignSelf = 4;
    m_style.DividerHeight[DividerTop] = 50;
    m_style.DividerHeight[DividerBottom] = 50;
    m_style.DividerOffset[DividerTop] = wxS("0");
    m_style.DividerOffset[DividerBottom] = wxS("0");

    for (ShapeDivider& divider : m_dividers)
    {
        divider.fill.BackgroundMode = 0;
        divider.fill.BackgroundColor = wxColour(255, 255, 255, 255);
    }
    m_dividers[DividerBottom].flipVertical = true;
}

CTessaraObject::~CTessaraObject()
{
    for (ShapeDivider& divider : m_dividers)
    {
        delete divider.picture;
        divider.picture = nullptr;
    }
    delete m_bitmap;
    m_bitmap = nullptr;
    delete m_backgroundBitmap;
    m_backgroundBitmap = nullptr;
    delete m_cachedImage;
    m_cachedImage = nullptr;
    ClearShadowCache();
    m_conditions.Clear();
    m_transitions.Clear();
    m_animations.Clear();
    m_events.Clear();
}

// ---------------------------------------------------------------------------
// Copying

void CTessaraObject::CopyCommonFields(CTessaraObject* destination)
{
    if (!destination || destination == this)
        return;

    CopyFormat(destination);

    destination->m_htmlAfterTag = m_htmlAfterTag;
    destination->m_htmlInsideTag = m_htmlInsideTag;
    destination->m_htmlBeforeTag = m_htmlBeforeTag;
    destination->m_visible = m_visible;
    destination->m_tabIndex = m_tabIndex;
    destination->m_includeVisibility = m_includeVisibility;
    destination->m_invert = m_invert;
    destination->m_customStyle = m_customStyle;
    destination->m_kindText = m_kindText;

    // The arrays store deep copies of the records.
    destination->m_events = m_events;
    destination->m_animations = m_animations;
    destination->m_transitions = m_transitions;

    destination->m_widthMode = m_widthMode;
    destination->m_style.FlexGrow = m_style.FlexGrow;
    destination->m_style.FlexShrink = m_style.FlexShrink;
    destination->m_style.FlexBasis = m_style.FlexBasis;
    destination->m_style.AlignSelf = m_style.AlignSelf;
    destination->m_style.FlexOrder = m_style.FlexOrder;
    destination->m_style.MinWidth = m_style.MinWidth;
    destination->m_style.MinHeight = m_style.MinHeight;
    destination->m_storedValueG = m_storedValueG;
    destination->m_assetFolder = m_assetFolder;
    destination->m_protectedMode = m_protectedMode;
    destination->m_protectedGroups = m_protectedGroups;
    destination->m_mouseTracking = m_mouseTracking;
    destination->m_tilt3d = m_tilt3d;

    for (int d = DividerTop; d <= DividerBottom; ++d)
    {
        destination->m_dividers[d].CopyValuesFrom(m_dividers[d]);
        destination->m_style.DividerHeight[d] = m_style.DividerHeight[d];
        destination->m_style.DividerOffset[d] = m_style.DividerOffset[d];
    }
}

CTessaraObject* CTessaraObject::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CTessaraObject* copy = new CTessaraObject(m_rect);
    CopyCommonFields(copy);
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    // The copy keeps the identity of its source.
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    return copy;
}

// ---------------------------------------------------------------------------
// Small services

void CTessaraObject::ClearShadowCache()
{
    delete m_shadowCache;
    m_shadowCache = nullptr;
}

void CTessaraObject::PageToClient(wxRect& rect)
{
    if (m_view)
        m_view->PageToClient(rect);
}

CTessaraPage* CTessaraObject::GetPage() const
{
    return m_pageItem ? &m_pageItem->m_page : nullptr;
}

bool CTessaraObject::IsSafeAssetFolder(const wxString& folder)
{
    if (folder.empty())
        return true;
    // Any ".." is refused, also one that would stay inside the folder.
    const wxArrayString parts = wxStringTokenize(folder, wxS("/\\"), wxTOKEN_STRTOK);
    for (const wxString& part : parts)
        if (part == wxS(".."))
            return false;
    wxString resolved;
    return ResolvePathInFolder(wxS("/output"), folder, resolved);
}

bool CTessaraObject::SetAssetFolder(const wxString& folder)
{
    if (!IsSafeAssetFolder(folder))
        return false;
    m_assetFolder = folder;
    return true;
}

// ---------------------------------------------------------------------------
// Virtual defaults: identity and simple queries

wxString CTessaraObject::GetTypeName()
{
    return wxS("Unknown");
}

int CTessaraObject::GetType()
{
    return 0;
}

int CTessaraObject::GetThemePart()
{
    return 1;
}

bool CTessaraObject::AlwaysFalseQuery()
{
    return false;
}

bool CTessaraObject::IsFullWidthSection()
{
    return false;
}

bool CTessaraObject::IsBookmarkTarget()
{
    return false;
}

bool CTessaraObject::IsBorderBox()
{
    return false;
}

void CTessaraObject::SetRotation(int angle)
{
    m_rotation = angle;
    m_needsRebuild = true;
}

bool CTessaraObject::HasAddButton()
{
    return false;
}

void CTessaraObject::OnAddButton() {}

bool CTessaraObject::HasEditButton()
{
    return false;
}

void CTessaraObject::OnEditButton() {}

int CTessaraObject::GetTextAlign()
{
    return m_textAlign;
}

int CTessaraObject::GetVerticalAlign()
{
    return m_verticalAlign;
}

void CTessaraObject::SetTextAlign(int align)
{
    m_textAlign = align;
}

void CTessaraObject::SetVerticalAlign(int align)
{
    m_verticalAlign = align;
}

int CTessaraObject::GetOpacity()
{
    return m_opacity;
}

void CTessaraObject::SetPublishPending(bool pending)
{
    m_publishPending1 = pending;
    m_publishPending2 = pending;
}

// ---------------------------------------------------------------------------
// Files and links

void CTessaraObject::GetFileReferences(CFileReferenceList& list)
{
    for (size_t i = 0; i < m_events.GetCount(); ++i)
    {
        CEventEx& event = m_events[i];
        if (event.m_Action == CEventEx::ActionSetImage && !event.m_FileName.empty() && !IsHttpUrl(event.m_FileName))
            list.push_back(&event.m_FileName);
    }
}

int CTessaraObject::GetFileCount()
{
    CFileReferenceList list;
    GetFileReferences(list);
    return static_cast<int>(list.size());
}

wxString CTessaraObject::GetFile(int index)
{
    CFileReferenceList list;
    GetFileReferences(list);
    if (index < 0 || index >= static_cast<int>(list.size()))
        return wxString();
    const wxString& file = *list[index];
    return IsFileUrl(file) ? GetLinkFilePath(file) : file;
}

void CTessaraObject::SetFile(int index, const wxString& path)
{
    CFileReferenceList list;
    GetFileReferences(list);
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    wxString& file = *list[index];
    if (IsFileUrl(file))
        SetLinkFilePath(file, path);
    else
        file = path;
    m_publishPending1 = true;
    Invalidate();
}

int CTessaraObject::GetLinkCount()
{
    return 0;
}

wxString CTessaraObject::GetLink(int index)
{
    return wxString();
}

void CTessaraObject::SetLink(int index, const wxString& link) {}

void CTessaraObject::GetHyperlink(wxString& url, wxString& target, wxString& title, int& rel)
{
    url = m_linkUrl;
    target = m_linkTarget;
    title = m_linkTitle;
    rel = m_linkRel;
}

void CTessaraObject::SetHyperlink(const wxString& url, const wxString& target, const wxString& title, int rel)
{
    m_linkUrl = url;
    m_linkTarget = target;
    m_linkTitle = title;
    if (rel != -1)
        m_linkRel = rel;
}

// GetStyleNames: TessaraObjectBackground.cpp.

bool CTessaraObject::UsesjQueryUITheme()
{
    return false;
}

bool CTessaraObject::UsesStyle(const wxString& name)
{
    return false;
}

wxString CTessaraObject::GetWrapperStyle(bool flowLayout)
{
    return wxString();
}

wxString CTessaraObject::GetWrapperAttributes()
{
    return wxString();
}

wxString CTessaraObject::GetWrapperClass()
{
    return wxString();
}

wxString CTessaraObject::GetFieldName()
{
    return wxString();
}

void CTessaraObject::SetDrawingInProgress(bool drawing)
{
    m_drawingInProgress = drawing;
}

bool CTessaraObject::AcceptsDrop(const wxRect& rect, const wxPoint& point, CTessaraObject* object)
{
    return false;
}

void CTessaraObject::GetScriptFiles(wxArrayString& files) {}

void CTessaraObject::EmptyHook() {}

void CTessaraObject::GetFonts(wxArrayString& fonts)
{
    if (!m_style.FontName.empty())
        AddUnique(fonts, m_style.FontName);
}

bool CTessaraObject::UsesFontAwesome()
{
    return false;
}

void CTessaraObject::GetIconLibraries(wxArrayString& libraries) {}

wxString CTessaraObject::EmptyTextQuery()
{
    return wxString();
}

bool CTessaraObject::ConvertToObjects()
{
    return false;
}

void CTessaraObject::ShowAllChildObjects() {}

bool CTessaraObject::IsSticky()
{
    return false;
}

bool CTessaraObject::SupportsEvents()
{
    return false;
}

bool CTessaraObject::SupportsAnimation()
{
    return true;
}

// ---------------------------------------------------------------------------
// Format toolbar

void CTessaraObject::SetTextColor(const wxColour& colour)
{
    for (int state = 0; state < CTessaraStyle::StateCount; ++state)
        m_style.TextColor[state] = colour;
    UpdateAllViews();
}

void CTessaraObject::SetBackgroundColor(const wxColour& colour)
{
    if (colour.IsOk() && colour.Alpha() == wxALPHA_TRANSPARENT)
    {
        m_style.BackgroundMode[0] = 2;
        m_style.BackgroundColor[0] = wxColour(255, 255, 255, 255);
    }
    else
    {
        for (int state = 0; state < CTessaraStyle::StateCount; ++state)
            m_style.BackgroundColor[state] = colour;
        if (m_style.BackgroundMode[0] == 2)
            m_style.BackgroundMode[0] = 0;
    }
    UpdateAllViews();
}

bool CTessaraObject::HasTextColor()
{
    return false;
}

bool CTessaraObject::HasBackgroundColor()
{
    return false;
}

bool CTessaraObject::HasFontStyle()
{
    return false;
}

bool CTessaraObject::HasAlignment()
{
    return false;
}

bool CTessaraObject::IsTextItemSelected()
{
    return false;
}

bool CTessaraObject::HasLineSpacing()
{
    return false;
}

wxString CTessaraObject::GetFontName()
{
    return m_style.FontName;
}

int CTessaraObject::GetFontSize()
{
    return m_style.FontSize;
}

bool CTessaraObject::IsBold()
{
    return m_bold;
}

bool CTessaraObject::IsItalic()
{
    return m_italic;
}

bool CTessaraObject::IsUnderline()
{
    return m_underline;
}

bool CTessaraObject::IsStrikethrough()
{
    return m_strikethrough;
}

int CTessaraObject::GetAlignment()
{
    return m_textAlign;
}

wxString CTessaraObject::GetItemExtraValue()
{
    return wxString();
}

wxString CTessaraObject::GetLineSpacing()
{
    return wxString();
}

wxString CTessaraObject::GetStyleName()
{
    return m_class;
}

wxColour CTessaraObject::GetTextColor()
{
    return m_style.TextColor[0];
}

wxColour CTessaraObject::GetBackgroundColor()
{
    return m_style.BackgroundColor[0];
}

void CTessaraObject::SetFontName(const wxString& name)
{
    m_style.FontName = name;
}

void CTessaraObject::SetFontSize(int size)
{
    m_style.FontSize = size;
}

void CTessaraObject::SetBold(bool bold)
{
    m_bold = bold;
}

void CTessaraObject::SetItalic(bool italic)
{
    m_italic = italic;
}

void CTessaraObject::SetUnderline(bool underline)
{
    m_underline = underline;
}

void CTessaraObject::SetStrikethrough(bool strikethrough)
{
    m_strikethrough = strikethrough;
}

void CTessaraObject::SetAlignment(int align)
{
    m_textAlign = align;
}

void CTessaraObject::AppendItemExtraValue(const wxString& value) {}

void CTessaraObject::SetLineSpacing(const wxString& spacing) {}

void CTessaraObject::SetStyleName(const wxString& name)
{
    m_class = name;
}

void CTessaraObject::ChangeTextCase(int mode) {}

// ---------------------------------------------------------------------------
// Layout queries

bool CTessaraObject::HasMargin()
{
    return true;
}

bool CTessaraObject::HasPadding()
{
    return false;
}

bool CTessaraObject::HasImageFiles()
{
    return true;
}

bool CTessaraObject::IsFormField()
{
    return false;
}

bool CTessaraObject::HasProtectedContent()
{
    return m_protectedMode != 0;
}

bool CTessaraObject::IsFullWidth()
{
    return false;
}

bool CTessaraObject::KeepsHeightInFlow()
{
    return false;
}

int CTessaraObject::GetWidthMode()
{
    if (HasFlexContainer() && HasWrapper())
    {
        const bool fixedWidth = HasFixedWidth();
        const bool fixedHeight = HasFixedHeight();
        if (fixedWidth && fixedHeight)
            return 0;
        if (fixedWidth)
            return 4;
        if (fixedHeight)
            return 5;
        return 6;
    }
    return m_widthMode;
}

namespace
{
// A minimum-size text as pixels; -1 when empty.
int SizeTextToPixels(const wxString& text)
{
    return text.empty() ? -1 : wxAtoi(text);
}
} // namespace

int CTessaraObject::GetMinWidth()
{
    return SizeTextToPixels(m_style.MinWidth);
}

int CTessaraObject::GetMinHeight()
{
    return SizeTextToPixels(m_style.MinHeight);
}

int CTessaraObject::GetMaxWidth()
{
    return -1;
}

int CTessaraObject::GetMaxHeight()
{
    return -1;
}

void CTessaraObject::SetDefaultFont(const wxString& name, int size, const wxColour& colour)
{
    m_style.FontName = name;
    m_style.FontSize = size;
    m_style.TextColor[0] = colour;
}

bool CTessaraObject::UsesFile(const wxString& fileName)
{
    const int count = GetFileCount();
    for (int i = 0; i < count; ++i)
        if (GetFileName(GetFile(i)) == fileName)
            return true;
    wxArrayString scripts;
    GetScriptFiles(scripts);
    for (const wxString& script : scripts)
        if (script == fileName)
            return true;
    return false;
}

// All four sides follow the class-or-theme rule of the border width.
int CTessaraObject::GetBorderLeft(int state)
{
    return CTessaraObject::GetBorderWidth(state);
}

int CTessaraObject::GetBorderTop(int state)
{
    return CTessaraObject::GetBorderWidth(state);
}

int CTessaraObject::GetBorderRight(int state)
{
    return CTessaraObject::GetBorderWidth(state);
}

int CTessaraObject::GetBorderBottom(int state)
{
    return CTessaraObject::GetBorderWidth(state);
}

int CTessaraObject::GetPaddingLeft()
{
    return m_style.PaddingLeft;
}

int CTessaraObject::GetPaddingTop()
{
    return m_style.PaddingTop;
}

int CTessaraObject::GetPaddingRight()
{
    return m_style.PaddingRight;
}

int CTessaraObject::GetPaddingBottom()
{
    return m_style.PaddingBottom;
}

int CTessaraObject::GetOwnMarginLeft()
{
    return m_style.MarginLeft;
}

int CTessaraObject::GetOwnMarginTop()
{
    return m_style.MarginTop;
}

int CTessaraObject::GetOwnMarginRight()
{
    return m_style.MarginRight;
}

int CTessaraObject::GetOwnMarginBottom()
{
    return m_style.MarginBottom;
}

void CTessaraObject::GetMenuItems(CMenuBarItemArray& items) {}

// ---------------------------------------------------------------------------
// Site-wide replacements

void CTessaraObject::RenameFont(const wxString& oldName, const wxString& newName)
{
    if (m_style.FontName == oldName)
        m_style.FontName = newName;
}

void CTessaraObject::ReplaceFontSize(int oldSize, int newSize)
{
    if (m_style.FontSize == oldSize)
        m_style.FontSize = newSize;
}

int CTessaraObject::ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord)
{
    return 0;
}

void CTessaraObject::ReplaceInLinks(const wxString& oldText, const wxString& newText)
{
    if (oldText.empty())
        return;
    const int count = GetLinkCount();
    for (int i = 0; i < count; ++i)
    {
        wxString link = GetLink(i);
        if (link.Contains(oldText))
        {
            link.Replace(oldText, newText);
            SetLink(i, link);
        }
    }
}

void CTessaraObject::ReplaceFile(const wxString& oldPath, const wxString& newPath)
{
    const int count = GetFileCount();
    for (int i = 0; i < count; ++i)
        if (GetFile(i) == oldPath)
            SetFile(i, newPath);
}

void CTessaraObject::RenameStyle(const wxString& oldName, const wxString& newName)
{
    if (m_class == oldName)
        m_class = newName;
}

// ---------------------------------------------------------------------------
// Canvas, editor and record defaults

// UsesFeature: TessaraObjectTransitions.cpp.

bool CTessaraObject::HasZIndex()
{
    return true;
}

bool CTessaraObject::HasCartButtons()
{
    return false;
}

void CTessaraObject::SerializeFiles(wxSerialize& archive) {}

wxRect CTessaraObject::GetBoundingRect()
{
    return m_rect;
}

wxRect CTessaraObject::GetVisibleRect()
{
    return GetBoundingRect();
}

// GetShadowExtent: TessaraObjectShadow.cpp.

void CTessaraObject::OnStyleChanged(wxPropertyGrid* grid, wxPGProperty* property) {}

void CTessaraObject::GetEvents(CEventExArray& events)
{
    for (size_t i = 0; i < m_events.GetCount(); ++i)
        events.Add(m_events[i]);
}

bool CTessaraObject::UsesBoxRect()
{
    return false;
}

void CTessaraObject::ClearCachedHeight()
{
    m_cachedHeight = 0;
}

void CTessaraObject::SetBreakpoint(int deviceWidth, int orientation) {}

void CTessaraObject::ChangeBreakpoint(int oldWidth, int newWidth) {}

void CTessaraObject::DeleteBreakpoint(int width) {}

void CTessaraObject::PropagateDatabaseSettings() {}

void CTessaraObject::SynchronizeItems(int kind, bool flag) {}

void CTessaraObject::ClearBreakpointValues(bool keep) {}

int CTessaraObject::GetAvailableWidth()
{
    if (!m_document || !m_pageItem)
        return 0;
    if (m_containerId != -1)
        if (CTessaraObject* container = m_document->FindObjectById(m_pageItem, m_containerId))
            if (container != this)
                return container->GetInnerWidth(this);
    if (m_document->m_availableWidthOverride != -1)
        return m_document->m_availableWidthOverride;
    return m_pageItem->m_page.GetLayoutWidth();
}

int CTessaraObject::GetInnerWidth(CTessaraObject* child)
{
    return m_rect.width;
}

void CTessaraObject::LayoutChildren(int x, int y, int width, int height) {}

bool CTessaraObject::KeepsBreakpointStyle()
{
    return false;
}

bool CTessaraObject::HasBreakpointPadding()
{
    return false;
}

bool CTessaraObject::HasBreakpointMargin()
{
    return false;
}

bool CTessaraObject::CopiesStyleFontToBreakpoints()
{
    return true;
}

bool CTessaraObject::UsesWrapperForParallax()
{
    return HasWrapper();
}

bool CTessaraObject::CanBeFlexItem()
{
    return m_canBeFlexItem;
}

bool CTessaraObject::CanHaveBadge()
{
    return true;
}

bool CTessaraObject::SupportsFilters()
{
    return true;
}

bool CTessaraObject::CanUseTheme()
{
    return true;
}

bool CTessaraObject::HasEditableText()
{
    return false;
}

int CTessaraObject::GetTextCount()
{
    return 0;
}

wxString CTessaraObject::GetText(int index, int selector)
{
    return wxString();
}

void CTessaraObject::SetText(int index, const wxString& text) {}

int CTessaraObject::GetSelectedTextIndex()
{
    return 0;
}

wxString CTessaraObject::GetTagName()
{
    return wxS("div");
}

wxString CTessaraObject::GetDisplay()
{
    if (IsInLayoutContainer())
        return IsFullWidth() ? wxS("block") : wxS("inline-block");
    return wxS("inline");
}

wxString CTessaraObject::GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                                          const wxString& outputFolder)
{
    return wxString();
}

bool CTessaraObject::SupportsBreakpoints()
{
    return true;
}

bool CTessaraObject::SupportsBreakpointFontSize()
{
    return true;
}

bool CTessaraObject::SupportsBreakpointAlignment()
{
    return false;
}

bool CTessaraObject::AutoSizesWithFont()
{
    return false;
}

void CTessaraObject::GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector)
{
    textSelector = m_name;
    boxSelector = m_name;
}

// ---------------------------------------------------------------------------
// Shared object styling used by the base

int CTessaraObject::GetMarginLeft()
{
    CTessaraPage* page = GetPage();
    if (page && SupportsBreakpoints() && m_breakpointEasy.AppliesAt(page->GetLayoutWidth()) &&
        !m_breakpointEasy.m_margin.empty())
        return m_breakpointEasy.GetMargin(3);
    return GetOwnMarginLeft();
}

int CTessaraObject::GetMarginRight()
{
    CTessaraPage* page = GetPage();
    if (page && SupportsBreakpoints() && m_breakpointEasy.AppliesAt(page->GetLayoutWidth()) &&
        !m_breakpointEasy.m_margin.empty())
        return m_breakpointEasy.GetMargin(1);
    return GetOwnMarginRight();
}

wxString CTessaraObject::GetCssClassName()
{
    if (m_document && !m_class.empty())
        if (CStyle* style = m_document->FindStyle(m_class, m_pageItem, 0, false))
            if (!style->Element.empty())
                return style->Element;
    return m_class;
}
