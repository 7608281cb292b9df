// The embedded page object: resolving and caching the shown page, matching
// its layout, fitting the rectangle to its content, canvas drawing, the page
// picker, the property sheet, the record and copying.
#include "document/WebEmbeddedPage.h"

#include "core/AppContext.h"
#include "core/wxSerialize.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "document/WebEmbeddedPageScope.h"
#include "objects/layout/WebPageHeader.h"
#include "objects/properties/CollectionProperty.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>

#include <algorithm>
#include <atomic>

wxIMPLEMENT_DYNAMIC_CLASS(CWebEmbeddedPage, CTessaraObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxEmbeddedPageProperty, wxPGProperty);

namespace
{

CWebEmbeddedPage::ObjectsHtmlWriter& ObjectsWriter()
{
    static CWebEmbeddedPage::ObjectsHtmlWriter writer;
    return writer;
}

CWebEmbeddedPage::PagePicker& Picker()
{
    static CWebEmbeddedPage::PagePicker picker;
    return picker;
}

CWebEmbeddedPage::PageOpener& Opener()
{
    static CWebEmbeddedPage::PageOpener opener;
    return opener;
}

// The pages being shown through embedded and master page objects, outermost
// first. Output and drawing run on the main thread only.
std::vector<CTessaraPageItem*>& ShownChain()
{
    static std::vector<CTessaraPageItem*> chain;
    return chain;
}

bool InChain(CTessaraPageItem* item)
{
    const std::vector<CTessaraPageItem*>& chain = ShownChain();
    return std::find(chain.begin(), chain.end(), item) != chain.end();
}

wxRect Normalized(const wxRect& rect)
{
    wxRect result = rect;
    if (result.width < 0)
    {
        result.x += result.width;
        result.width = -result.width;
    }
    if (result.height < 0)
    {
        result.y += result.height;
        result.height = -result.height;
    }
    return result;
}

// A framed box with a centred label, clipped to the box.
void DrawLabelBox(wxDC& dc, const wxRect& rect, const wxColour& frame, const wxColour& textColour, const wxString& text)
{
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(wxPen(frame, 1));
    dc.DrawRectangle(rect);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(textColour);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxDCClipper clip(dc, rect);
    dc.DrawLabel(text, rect, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
}

} // namespace

// ---------------------------------------------------------------------------
// The chain of shown pages

CWebEmbeddedPage::ShowScope::ShowScope(CTessaraPageItem* hostItem, CTessaraPageItem* shownItem)
{
    if (!shownItem || shownItem == hostItem || InChain(shownItem))
        return;
    std::vector<CTessaraPageItem*>& chain = ShownChain();
    if (hostItem && !InChain(hostItem))
    {
        chain.push_back(hostItem);
        ++m_pushed;
    }
    chain.push_back(shownItem);
    ++m_pushed;
    m_entered = true;
}

CWebEmbeddedPage::ShowScope::~ShowScope()
{
    std::vector<CTessaraPageItem*>& chain = ShownChain();
    for (; m_pushed > 0 && !chain.empty(); --m_pushed)
        chain.pop_back();
}

// ---------------------------------------------------------------------------
// One call on the shown page

CEmbeddedPageCall::CEmbeddedPageCall(CWebEmbeddedPage* embedded, CTessaraPageItem* hostItem) : m_embedded(embedded)
{
    CTessaraPageItem* item = embedded->GetEmbeddedPage();
    if (!item)
        return;
    m_show = std::make_unique<CWebEmbeddedPage::ShowScope>(hostItem ? hostItem : embedded->m_pageItem, item);
    if (!m_show->IsEntered())
        return;
    m_item = item;
    m_page = &item->m_page;
}

CEmbeddedPageCall::~CEmbeddedPageCall()
{
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
}

void CEmbeddedPageCall::MatchLayout()
{
    if (!m_page)
        return;
    CTessaraPage* page = m_page;
    const int previous = m_embedded->SelectMatchingBreakpoint();
    OnExit([page, previous]() { page->SelectBreakpoint(previous, false, false, true); });
}

void CEmbeddedPageCall::LendPageItems(bool layerMenus)
{
    if (!m_page)
        return;
    static const wxClassInfo* container = FindObjectKind(wxS("CWebForm"));
    static const wxClassInfo* layerMenu = FindObjectKind(wxS("CWebLayerMenu"));
    CTessaraPageItem* host = m_embedded->m_pageItem;
    ForEachShownObject(m_page,
                       [&](CTessaraObject* object)
                       {
                           if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
                               return;
                           if (IsObjectOfKind(object, container) && !(layerMenus && IsObjectOfKind(object, layerMenu)))
                               return;
                           CTessaraPageItem* previous = object->m_pageItem;
                           object->m_pageItem = host;
                           OnExit([object, previous]() { object->m_pageItem = previous; });
                       });
}

void CEmbeddedPageCall::SetCurrentPageItem()
{
    CTessaraDoc* document = m_embedded->m_document;
    if (!m_page || !document)
        return;
    CTessaraPageItem* previous = document->m_currentPageItem;
    document->m_currentPageItem = m_item;
    OnExit([document, previous]() { document->m_currentPageItem = previous; });
}

// ---------------------------------------------------------------------------
// Construction

namespace
{
std::atomic<int> g_liveEmbeddedPages{0};
} // namespace

CWebEmbeddedPage::CWebEmbeddedPage()
{
    ++g_liveEmbeddedPages;
    Init();
}

CWebEmbeddedPage::CWebEmbeddedPage(const wxRect& rect) : CTessaraObject(rect)
{
    ++g_liveEmbeddedPages;
    Init();
}

CWebEmbeddedPage::~CWebEmbeddedPage()
{
    --g_liveEmbeddedPages;
}

int CWebEmbeddedPage::GetLiveCount()
{
    return g_liveEmbeddedPages.load();
}

void CWebEmbeddedPage::Init()
{
    m_hideGeneralOpacity = true;
    m_hideGeneralClass = true;
    m_hideGeneralUseTheme = true;
    m_canBeFlexItem = true;
    m_objectHtmlLayout = true;
    m_textAlign = 0;
    m_verticalAlign = 0;
    m_needsRebuild = false;
}

// ---------------------------------------------------------------------------
// Services of the layers above

void CWebEmbeddedPage::SetObjectsHtmlWriter(ObjectsHtmlWriter writer)
{
    ObjectsWriter() = std::move(writer);
}

void CWebEmbeddedPage::SetPagePicker(PagePicker picker)
{
    Picker() = std::move(picker);
}

void CWebEmbeddedPage::SetPageOpener(PageOpener opener)
{
    Opener() = std::move(opener);
}

bool CWebEmbeddedPage::PickPage(CTessaraDoc* document, CTessaraPageItem* hostItem, const wxString& reference,
                                int& chosenId)
{
    chosenId = -1;
    if (!Picker() || !document)
        return false;
    // Only a reference in the picker's form preselects a page.
    int preselect = -1;
    const int id = CTessaraDoc::GetPageIdOfLink(reference);
    if (id >= 0 && document->FindPageById(id))
        preselect = id;
    return Picker()(document, hostItem, preselect, chosenId);
}

wxString WriteEmbeddedObjectsHtml(CTessaraDoc* document, CTessaraPageItem* hostItem, wxList& objects,
                                  const wxPoint& offset)
{
    if (ObjectsWriter())
        return ObjectsWriter()(document, hostItem, objects, offset);
    wxString html;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->m_containerId == -1)
            html << object->GetHTML(false, false);
    }
    return html;
}

// ---------------------------------------------------------------------------
// The shown page

CTessaraPageItem* CWebEmbeddedPage::GetEmbeddedPage()
{
    if (m_embeddedPageItem)
        return m_embeddedPageItem;
    if (m_page.empty() || !m_document)
        return nullptr;
    // A reference in the picker's form is looked up by id only; anything
    // else by name. One kind never falls back on the other.
    const int id = CTessaraDoc::GetPageIdOfLink(m_page);
    CTessaraPageItem* found = id >= 0 ? m_document->FindPageById(id) : m_document->FindPageByName(m_page);
    m_embeddedPageItem = found;
    // A lookup ends any pending fit; the fit below may ask for a new one.
    m_needsRebuild = false;
    if (found && found == m_pageItem)
        m_embeddedPageItem = nullptr;
    else if (found && m_view)
        SetRect(m_rect, m_view);
    return m_embeddedPageItem;
}

CTessaraPageItem* CWebEmbeddedPage::GetEmbeddedPage() const
{
    return const_cast<CWebEmbeddedPage*>(this)->GetEmbeddedPage();
}

int CWebEmbeddedPage::SelectMatchingBreakpoint()
{
    CTessaraPage& shown = m_embeddedPageItem->m_page;
    if (!shown.m_document)
        shown.m_document = m_document;
    const int previous = shown.m_activeBreakpoint;
    CTessaraPage* host = GetPage();
    if (host && host->m_activeBreakpoint >= 0)
    {
        int orientation = 0;
        const int width = host->GetActiveBreakpointWidth(orientation);
        const int index = shown.FindBreakpoint(width, orientation);
        if (index >= 0)
            shown.SelectBreakpoint(index, false, false, false);
    }
    else if (shown.m_activeBreakpoint >= 0)
        shown.SelectBreakpoint(-1, false, false, false);
    return previous;
}

wxPoint CWebEmbeddedPage::GetContentExtent()
{
    wxPoint extent(0, 0);
    if (IsInLayoutContainer())
        return extent;
    CEmbeddedPageCall call(this);
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           if (object->m_containerId != -1)
                               return;
                           extent.x = std::max(extent.x, object->m_rect.x + object->m_rect.width - 1);
                           extent.y = std::max(extent.y, object->m_rect.y + object->m_rect.height - 1);
                       });
    return extent;
}

int CWebEmbeddedPage::GetHeaderBottom()
{
    static const wxClassInfo* gridPro = FindObjectKind(wxS("CWebLayoutGridPro"));
    static const wxClassInfo* flexBox = FindObjectKind(wxS("CWebFlexBoxContainer"));
    static const wxClassInfo* footer = FindObjectKind(wxS("CWebPageFooter"));
    CEmbeddedPageCall call(this);
    int bottom = 0;
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           if (object->m_containerId != -1 || !object->IsVisible() || IsObjectOfKind(object, footer))
                               return;
                           if (!object->IsKindOf(wxCLASSINFO(CWebLayer)))
                               return;
                           // Grids and flexbox containers keep their "Position"
                           // in the mode of the layer they derive from: floating,
                           // header/footer (a fixed header) or sticky.
                           const int mode = static_cast<CWebLayer*>(object)->m_LayerMode;
                           bool counts = false;
                           if (IsObjectOfKind(object, gridPro) || IsObjectOfKind(object, flexBox))
                               counts = mode == CWebLayer::ModeFloating || mode == CWebLayer::ModeHeaderFooter ||
                                        mode == CWebLayer::ModeSticky;
                           else if (object->IsKindOf(wxCLASSINFO(CWebPageHeader)))
                               counts = static_cast<CWebPageHeader*>(object)->m_HeaderMode == 3;
                           else
                               counts = mode == CWebLayer::ModeFloating;
                           if (counts)
                               bottom = std::max(bottom, object->m_rect.y + object->m_rect.height - 1);
                       });
    return bottom;
}

// ---------------------------------------------------------------------------
// Fitting

wxRect CWebEmbeddedPage::FitToContent(const wxRect& requested)
{
    wxRect result = requested;
    CEmbeddedPageCall call(this);
    if (call.Page())
    {
        call.MatchLayout();
        bool any = false;
        int left = 0, top = 0, right = 0, bottom = 0;
        ForEachShownObject(call.Page(),
                           [&](CTessaraObject* object)
                           {
                               if (object->m_containerId != -1 || !object->IsVisible())
                                   return;
                               wxRect r = Normalized(object->m_rect);
                               r.Offset(requested.x, requested.y);
                               if (!any)
                               {
                                   left = r.x;
                                   top = r.y;
                                   right = r.GetRight();
                                   bottom = r.GetBottom();
                                   any = true;
                                   return;
                               }
                               left = std::min(left, r.x);
                               top = std::min(top, r.y);
                               right = std::max(right, r.GetRight());
                               bottom = std::max(bottom, r.GetBottom());
                           });
        if (any)
        {
            if (left < result.x)
                result.x = left;
            if (top < result.y)
                result.y = top;
            result.width = right - result.x + 1;
            result.height = bottom - result.y + 1;
        }
    }
    if (IsInLayoutContainer())
        result.width = GetAvailableWidth();
    return result;
}

void CWebEmbeddedPage::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    // While the page that holds the object is not on screen, the fit waits
    // for the next drawing or output: a run of changes to the shown page (a
    // paste or an import of many objects, each passed on to the pages that
    // show it) then costs one walk over the shown page instead of one each.
    const bool onScreen = view && view->GetPageItem() && view->GetPageItem() == m_pageItem;
    if (!onScreen && !IsInLayoutContainer())
    {
        CTessaraObject::SetRect(rect, nullptr);
        m_needsRebuild = true;
        return;
    }
    CTessaraObject::SetRect(FitToContent(rect), view);
}

void CWebEmbeddedPage::FitIfPending()
{
    // Inside layout and flex containers the container decides the size.
    if (!m_needsRebuild || IsInLayoutContainer() || HasFlexContainer())
        return;
    m_needsRebuild = false;
    if (IsMasterPageObject())
        SetRect(m_rect, nullptr);
    else
        CTessaraObject::SetRect(FitToContent(m_rect), nullptr);
}

// ---------------------------------------------------------------------------
// Drawing

void CWebEmbeddedPage::Draw(wxDC& dc)
{
    static const wxClassInfo* footer = FindObjectKind(wxS("CWebPageFooter"));

    CTessaraPageItem* shownItem = GetEmbeddedPage();
    FitIfPending();
    const wxRect box = Normalized(m_rect);
    if (!shownItem)
    {
        DrawLabelBox(dc, box, wxColour(201, 201, 201), *wxBLACK, _("Please select a page"));
        return;
    }
    CTessaraPageItem* viewItem = m_view ? m_view->GetPageItem() : nullptr;
    // The page open in the view is not drawn inside itself.
    if (viewItem == shownItem)
        return;
    CEmbeddedPageCall call(this, viewItem ? viewItem : m_pageItem);
    CTessaraPage* shown = call.Page();
    if (!shown)
        return;

    call.MatchLayout();
    const int width = shown->m_width;
    const int height = shown->m_height;
    call.OnExit(
        [shown, width, height]()
        {
            shown->m_width = width;
            shown->m_height = height;
        });
    CTessaraPage* hostPage = viewItem ? &viewItem->m_page : GetPage();
    if (IsMasterPageObject() && hostPage)
        shown->m_width = hostPage->GetLayoutWidth();
    if (m_document)
    {
        const int previous = m_document->m_availableWidthOverride;
        CTessaraDoc* document = m_document;
        call.OnExit([document, previous]() { document->m_availableWidthOverride = previous; });
        if (IsInLayoutContainer() || HasFlexContainer())
        {
            if (hostPage)
                shown->m_width = hostPage->GetLayoutWidth();
            m_document->m_availableWidthOverride = box.width - 1;
            m_needsRebuild = true;
        }
    }

    // Every shown object is moved by the box's position for the time of
    // drawing, so that containers draw their children moved as well.
    std::vector<CTessaraObject*> drawn;
    ForEachShownObject(shown,
                       [&](CTessaraObject* object)
                       {
                           object->m_view = m_view;
                           if (!object->m_pageItem)
                               object->m_pageItem = viewItem;
                           const wxRect rect = object->m_rect;
                           const bool pinned = IsMasterPageObject() && IsObjectOfKind(object, footer);
                           if (!pinned)
                           {
                               object->m_rect.Offset(box.x, box.y);
                               call.OnExit([object, rect]() { object->m_rect = rect; });
                           }
                           drawn.push_back(object);
                       });

    const bool outlines = CAppContext::Get().GetShowOutlines();
    for (CTessaraObject* object : drawn)
    {
        if (!object->IsVisible() || !object->IsShownInContainer())
            continue;
        if (!IsMasterPageObject() && object->IsKindOf(wxCLASSINFO(CWebPageHeader)))
        {
            // Headers and footers belong to the page that shows them.
            DrawLabelBox(dc, object->m_rect, wxColour(255, 0, 0), wxColour(255, 0, 0),
                         IsObjectOfKind(object, footer) ? wxS("Invalid use of footer") : wxS("Invalid use of header"));
            continue;
        }
        const bool pinnedFooter = IsMasterPageObject() && IsObjectOfKind(object, footer);
        if (pinnedFooter && hostPage)
        {
            // A footer of the master page sits at the bottom of the page
            // being edited.
            shown->m_width = hostPage->m_width;
            shown->m_height = hostPage->m_height;
        }
        if (object->m_containerId == -1)
            object->Draw(dc);
        if (outlines)
            object->DrawOutline(dc);
        if (pinnedFooter)
        {
            shown->m_width = hostPage ? hostPage->GetLayoutWidth() : width;
            shown->m_height = height;
        }
    }
}

// ---------------------------------------------------------------------------
// Links and editing

wxString CWebEmbeddedPage::GetLink(int index)
{
    if (!m_page.Contains(wxS("smartlink://page")) && m_document)
    {
        if (CTessaraPageItem* target = m_document->FindPageByName(m_page))
        {
            // The folder path already starts with "./" or "../" when it
            // leads anywhere but down.
            wxString folder = m_document->GetRelativeFolder(target, m_pageItem);
            if (!folder.StartsWith(wxS(".")))
                folder = wxS("./") + folder;
            return folder + target->m_name + wxS(".") + target->m_page.m_fileExtension;
        }
    }
    return m_page;
}

void CWebEmbeddedPage::SetLink(int index, const wxString& link)
{
    m_page = link;
    m_embeddedPageItem = nullptr;
}

bool CWebEmbeddedPage::ConvertToObjects()
{
    CTessaraPageItem* item = GetEmbeddedPage();
    if (item && Opener())
        Opener()(item);
    return false;
}

void CWebEmbeddedPage::Edit()
{
    int chosen = -1;
    if (!PickPage(m_document, m_pageItem, m_page, chosen))
        return;
    if (chosen >= 0)
    {
        m_page = CTessaraDoc::MakePageLink(chosen);
        m_embeddedPageItem = nullptr;
    }
    UpdateAllViews();
    if (m_document)
        m_document->SetPageModified(m_pageItem);
    if (CTessaraPage* page = GetPage())
        page->SaveUndoState();
}

void CWebEmbeddedPage::Invalidate()
{
    CTessaraObject::Invalidate();
    if (!m_embeddedPageItem)
        return;
    ShowScope scope(m_pageItem, m_embeddedPageItem);
    if (!scope.IsEntered())
        return;
    ForEachShownObject(&m_embeddedPageItem->m_page, [](CTessaraObject* object) { object->Invalidate(); });
}

// ---------------------------------------------------------------------------
// Record and copying

bool CWebEmbeddedPage::SerializeRecord(wxSerialize& archive)
{
    CTessaraObject::Serialize(archive);
    if (archive.IsStoring())
        archive << m_page << m_isLayer;
    else
    {
        archive >> m_page >> m_isLayer;
        m_embeddedPageItem = nullptr;
    }
    return archive.IsOk();
}

bool CWebEmbeddedPage::Serialize(wxSerialize& archive)
{
    return SerializeRecord(archive);
}

void CWebEmbeddedPage::CompleteClone(CWebEmbeddedPage* copy, CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CopyCommonFields(copy);
    copy->m_page = m_page;
    copy->m_isLayer = m_isLayer;
    copy->m_embeddedPageItem = nullptr;
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_locked = m_locked;
    copy->m_groupId = m_groupId;
    if (pageItem)
        pageItem->InvalidateObjectIndex();
}

CTessaraObject* CWebEmbeddedPage::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebEmbeddedPage* copy = new CWebEmbeddedPage(m_rect);
    CompleteClone(copy, document, pageItem);
    return copy;
}

// ---------------------------------------------------------------------------
// Property sheet

void CWebEmbeddedPage::CreatePageProperties(wxPropertyGrid* grid, bool withLayerOption)
{
    CTessaraObject::CreateProperties(grid);
    grid->Append(new wxPropertyCategory(_("Options"), _("Options")));
    if (withLayerOption)
    {
        const wxString label = _("Embedded Page is a Layer");
        wxPGProperty* layer = grid->Append(new wxBoolProperty(label, label, m_isLayer));
        grid->SetPropertyHelpString(
            layer, _("If this option is enabled, all of the elements that make up the embedded page are, in fact, on "
                     "a layer. This layer will block access to any page elements \"beneath\" it (in the z-order)."));
    }
    const wxString label = _("Page");
    wxEmbeddedPageProperty* page = new wxEmbeddedPageProperty(label, label);
    page->m_object = this;
    page->m_document = m_document;
    page->m_pageItem = m_pageItem;
    grid->Append(page);
    grid->SetPropertyHelpString(page, _("Specifies the page to use as embedded page."));
    page->SetAttribute(wxPG_ATTR_HINT, _("Click the button to select a page"));
}

void CWebEmbeddedPage::CreateProperties(wxPropertyGrid* grid)
{
    CreatePageProperties(grid, true);
}

bool CWebEmbeddedPage::OnPropertyChanged(wxPGProperty* property)
{
    if (CTessaraObject::OnPropertyChanged(property))
        return true;
    if (property->GetName() == _("Embedded Page is a Layer"))
    {
        m_isLayer = property->GetValue().GetBool();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The "Page" property

wxEmbeddedPageProperty::wxEmbeddedPageProperty(const wxString& label, const wxString& name) : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxEmbeddedPageProperty::~wxEmbeddedPageProperty() = default;

const wxPGEditor* wxEmbeddedPageProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxEmbeddedPageProperty::ValueToString(wxVariant& value, int flags) const
{
    return _("<<PAGE NAME>>");
}

bool wxEmbeddedPageProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!m_object || !IsCollectionButtonEvent(grid, event))
        return false;
    int chosen = -1;
    if (!CWebEmbeddedPage::PickPage(m_document, m_pageItem, m_object->m_page, chosen))
        return false;
    if (chosen >= 0)
    {
        m_object->m_page = CTessaraDoc::MakePageLink(chosen);
        m_object->ResetEmbeddedPage();
    }
    ReportCollectionChanged(this);
    return true;
}
