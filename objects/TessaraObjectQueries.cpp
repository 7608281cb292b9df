// Small operations that the canvas, the property inspector, the page
// generator, publishing and the site-wide tools ask of every object: margins
// and margin CSS, page-type and site-option queries, the class style's font,
// colour replacement, sizing in containers and flex containers, the
// placeholder picture and the canvas preview picture.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/ObjectBreakpointCss.h"
#include "objects/TextFlowLayer.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/image.h>
#include <wx/log.h>

// ---------------------------------------------------------------------------
// Margins

wxString CTessaraObject::GetMarginCss()
{
    return WriteCssMargin(GetOwnMarginTop(), GetOwnMarginRight(), GetOwnMarginBottom(), GetOwnMarginLeft());
}

// ---------------------------------------------------------------------------
// Class style

bool CTessaraObject::HasClassStyle()
{
    return m_document && !m_class.empty() && m_document->FindStyle(m_class, m_pageItem, 0, false) != nullptr;
}

namespace
{
// The font flags of a named style are "True" or empty.
bool IsSet(const wxString& flag)
{
    return flag.IsSameAs(wxS("true"), false);
}
} // namespace

void CTessaraObject::ApplyClassFont(wxFont& font)
{
    if (m_class.empty() || !m_document)
        return;
    const CStyle* style = FindClassStyle(m_class, 1, false);
    if (!style)
        return;
    if (!style->FontFamily.empty())
    {
        // A face that is not installed would leave an invalid font behind;
        // the font then keeps its own face.
        wxFont withFace(font);
        if (withFace.SetFaceName(style->FontFamily))
            font = withFace;
    }
    if (!style->FontSize.empty())
        font.SetPointSize(CAppContext::Get().ScaleFontSize(wxAtoi(style->FontSize)));
    if (!style->Bold.empty())
        font.SetNumericWeight(IsSet(style->Bold) ? 700 : 400);
    if (!style->Italic.empty())
        font.SetStyle(IsSet(style->Italic) ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    if (!style->Underline.empty())
        font.SetUnderlined(IsSet(style->Underline));
    if (!style->LineThrough.empty())
        font.SetStrikethrough(IsSet(style->LineThrough));
}

// ---------------------------------------------------------------------------
// The page and the site

bool CTessaraObject::IsHtml5Page()
{
    const CTessaraPage* page = GetPage();
    return page && page->m_documentType == 3;
}

bool CTessaraObject::IsXhtmlPage()
{
    const CTessaraPage* page = GetPage();
    return page && page->m_documentType == 2;
}

bool CTessaraObject::IsUtf8Page()
{
    const CTessaraPage* page = GetPage();
    return page && page->m_characterSet.IsSameAs(wxS("UTF-8"), false);
}

bool CTessaraObject::IsRightToLeftPage()
{
    const CTessaraPage* page = GetPage();
    return page && page->m_direction == 1;
}

bool CTessaraObject::IsLinkToOwnPage(const wxString& link)
{
    if (!m_document || !m_pageItem)
        return false;
    return m_document->FindPageByLink(GetLinkUrl(link)) == m_pageItem;
}

namespace
{
// The item below `node` (at any depth) whose sub-items hold `item`.
CTessaraPageItem* FindParentBelow(CTessaraPageItem* node, const CTessaraPageItem* item)
{
    // An explicit stack: a deep tree cannot exhaust the call stack.
    std::vector<CTessaraPageItem*> pending{node};
    while (!pending.empty())
    {
        CTessaraPageItem* current = pending.back();
        pending.pop_back();
        for (CTessaraPageItem* child : current->m_children)
            if (child == item)
                return current;
        // Children in reverse, so that the first child is searched first.
        for (auto it = current->m_children.rbegin(); it != current->m_children.rend(); ++it)
            pending.push_back(*it);
    }
    return nullptr;
}
} // namespace

CTessaraPageItem* CTessaraObject::FindParentPageItem(CTessaraPageItem* start, CTessaraPageItem* item)
{
    if (!item)
        return nullptr;
    if (start)
        return FindParentBelow(start, item);
    if (!m_document)
        return nullptr;
    for (CTessaraPageItem* top : m_document->m_pageItems)
    {
        if (top == item)
            return nullptr;
        if (CTessaraPageItem* found = FindParentBelow(top, item))
            return found;
    }
    return nullptr;
}

wxString CTessaraObject::GetHiddenCss()
{
    return m_document && m_document->VisibilityDisplayNone ? wxS("display:none;") : wxS("visibility:hidden;");
}

bool CTessaraObject::UsesImageSizeAttributes()
{
    return m_document && m_document->ImageSizeAttributes;
}

bool CTessaraObject::UsesStructuredData()
{
    return m_document && m_document->StructuredData;
}

bool CTessaraObject::UsesHtml5SemanticTags()
{
    return m_document && m_document->HTML5SemanticTags;
}

bool CTessaraObject::UsesSvgIcons(const wxString& library)
{
    return m_document && m_document->SvgIcons;
}

// ---------------------------------------------------------------------------
// Site-wide colour replacement

bool CTessaraObject::ReplaceColour(wxColour& field, const wxColour& oldColour, const wxColour& newColour, int kind,
                                   int fieldKind)
{
    if ((kind != 0 && kind != fieldKind) || field != oldColour)
        return false;
    field = newColour;
    return true;
}

void CTessaraObject::ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind)
{
    ReplaceColour(m_style.TextColor[0], oldColour, newColour, kind, 4);
    ReplaceColour(m_style.BackgroundColor[0], oldColour, newColour, kind, 1);
    ReplaceColour(m_style.GradientColor[0], oldColour, newColour, kind, 1);
    ReplaceColour(m_style.BorderColor[0], oldColour, newColour, kind, 2);
    ReplaceColour(m_spareColour, oldColour, newColour, kind, 3);
    for (ShapeDivider& divider : m_dividers)
        if (ReplaceColour(divider.fill.BackgroundColor, oldColour, newColour, kind, 1))
        {
            delete divider.picture;
            divider.picture = nullptr;
        }
    if (ReplaceColour(m_style.ShadowColor, oldColour, newColour, kind, 3))
        ClearShadowCache();
}

// ---------------------------------------------------------------------------
// Sizing

void CTessaraObject::SetRectWithSizeMode(const wxRect& rect, CTessaraViewBase* view)
{
    wxRect sized = rect;
    if (m_widthMode == 0)
        sized.width = wxMax(sized.width, GetMarginLeft() + GetMarginRight() + 2 * m_borderWidth + 10);
    else if (m_widthMode == 1)
        sized.width = GetAvailableWidth();
    else
        sized.width = 10;
    sized.height = wxMax(sized.height, GetOwnMarginTop() + GetOwnMarginBottom());
    CTessaraObject::SetRect(sized, view);
}

int CTessaraObject::ClampFlexItemSize(int axis, int size, int* paddingSum)
{
    const bool horizontal = axis == 0 || axis == 1;
    const int padding = horizontal ? wxMax(GetPaddingLeft(), 0) + wxMax(GetPaddingRight(), 0)
                                   : wxMax(GetPaddingTop(), 0) + wxMax(GetPaddingBottom(), 0);
    if (paddingSum)
        *paddingSum = padding;
    const int maximum = horizontal ? GetMaxWidth() : GetMaxHeight();
    const int minimum = horizontal ? GetMinWidth() : GetMinHeight();
    if (maximum >= 0 && size > maximum)
        size = maximum;
    if (minimum >= 0 && size < minimum)
        size = minimum;
    return wxMax(size, padding);
}

int CTessaraObject::GetEffectiveAlignSelf(int containerAlignment)
{
    return m_style.AlignSelf == 4 ? containerAlignment : m_style.AlignSelf;
}

wxSize CTessaraObject::GetFlexItemSize(int width, int height, int mirror, int widthMode, int heightMode)
{
    int w = width;
    if (widthMode == 0 || widthMode == 2)
        w = wxMax(GetPaddingLeft(), 0) + wxMax(GetPaddingRight(), 0);
    int h = height;
    if (heightMode == 0 || heightMode == 2)
        h = wxMax(GetPaddingTop(), 0) + wxMax(GetPaddingBottom(), 0);
    w = ClampFlexItemSize(0, w);
    h = ClampFlexItemSize(2, h);
    return wxSize(w == 0 ? 10 : w, h == 0 ? 10 : h);
}

namespace
{
// Whether the object, as an item of its flex container in the default
// layout, has a fixed width and height.
void FixedAxesInFlexContainer(CTessaraObject& object, bool& fixedWidth, bool& fixedHeight)
{
    fixedWidth = true;
    fixedHeight = true;
    CTessaraObject* container = object.GetFlexContainer();
    if (!container)
        return;
    int direction = 0;
    int alignItems = 0;
    GetFlexContainerLayout(*container, object.m_id, -1, direction, alignItems);
    DecideFlexItemAxes(object, direction, alignItems, object.m_style, fixedWidth, fixedHeight);
}
} // namespace

bool CTessaraObject::HasFixedWidth()
{
    bool fixedWidth = true;
    bool fixedHeight = true;
    FixedAxesInFlexContainer(*this, fixedWidth, fixedHeight);
    return fixedWidth;
}

bool CTessaraObject::HasFixedHeight()
{
    bool fixedWidth = true;
    bool fixedHeight = true;
    FixedAxesInFlexContainer(*this, fixedWidth, fixedHeight);
    return fixedHeight;
}

bool CTessaraObject::ScalesWithBreakpoint()
{
    return m_scalesWithBreakpoint;
}

bool CTessaraObject::HasBreakpointStyle()
{
    return m_hasBreakpointStyle;
}

void CTessaraObject::ResetFloatingTextContainer()
{
    if (m_containerId == -1 || !m_document || !m_view)
        return;
    CTessaraObject* container = m_document->FindObjectById(m_view->GetPageItem(), m_containerId);
    CTextFlowLayer* layer = dynamic_cast<CTextFlowLayer*>(container);
    if (layer && layer->GetTextFlowLayoutType() == 2)
        layer->ResetTextFlow();
}

// ---------------------------------------------------------------------------
// Files

namespace
{
// A transparent 1 x 1 GIF.
const unsigned char kPlaceholderGif[43] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                           0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x21, 0xF9, 0x04,
                                           0x01, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01,
                                           0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
} // namespace

bool CTessaraObject::WritePlaceholderGif(const wxString& outputFolder, const wxString& path)
{
    const wxString subFolder = PrepareOutputFolder(outputFolder, path);
    wxString folder = outputFolder;
    if (!subFolder.empty() && !ResolvePathInFolder(outputFolder, subFolder, folder))
        return false;
    const wxString fileName = wxS("placeholder.gif");
    WriteEmbeddedFile(fileName, folder, kPlaceholderGif, sizeof(kPlaceholderGif));
    const wxFileName written(folder, fileName);
    return written.FileExists() && written.GetSize() == wxULongLong(sizeof(kPlaceholderGif));
}

bool CTessaraObject::LoadPreviewImage(wxBitmap& bitmap, const wxString& path)
{
    if (path.empty() || path == m_failedPreviewPath)
        return false;
    static const wxChar* const extensions[] = {wxS("jpeg"), wxS("gif"),  wxS("jpg"), wxS("bmp"),
                                               wxS("ico"),  wxS("tiff"), wxS("png")};
    const wxString extension = wxFileName(path).GetExt().Lower();
    bool known = false;
    for (const wxChar* candidate : extensions)
        known = known || extension == candidate;
    if (!known)
        return false;

    wxImage image;
    if (wxFileExists(path))
    {
        wxLogNull quiet;
        image.LoadFile(path, wxBITMAP_TYPE_ANY);
    }
    if (!image.IsOk())
    {
        m_failedPreviewPath = path;
        return false;
    }
    if (image.HasMask() && !image.HasAlpha())
        image.InitAlpha();
    bitmap = wxBitmap(image);
    m_failedPreviewPath.clear();
    return true;
}
