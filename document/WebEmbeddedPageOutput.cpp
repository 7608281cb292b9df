// Output forwarding of the embedded page object: the page generator and site
// generation ask it every output operation, and it answers for the objects
// of the page it shows, which for the time of the call belong to the page
// being generated. Also the queries by ID text that the object base and the
// host page ask of the shown page.
#include "document/WebEmbeddedPage.h"

#include "core/TextHelpers.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPageScope.h"
#include "objects/ObjectBreakpointCss.h"
#include "objects/content/WebHtml.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/layout/WebPageHeader.h"
#include "objects/widgets/WebjQueryDialog.h"

#include <unordered_set>

namespace
{

// Ids of objects written through another page are raised by this much.
constexpr int ForeignIdOffset = 25000;

// Concatenates what the question gives for each shown object.
template <typename Question> wxString Concatenate(CTessaraPage* page, Question question)
{
    wxString text;
    ForEachShownObject(page, [&](CTessaraObject* object) { text << question(object); });
    return text;
}

// True as soon as one shown object answers true.
template <typename Question> bool AnyObject(CTessaraPage* page, Question question)
{
    if (!page)
        return false;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
        if (question(static_cast<CTessaraObject*>(node->GetData())))
            return true;
    return false;
}

// The first shown object with that ID text (letter case counts).
CTessaraObject* FindByName(CTessaraPage* page, const wxString& name)
{
    CTessaraObject* found = nullptr;
    AnyObject(page,
              [&](CTessaraObject* object)
              {
                  if (object->m_name != name)
                      return false;
                  found = object;
                  return true;
              });
    return found;
}

// The script text of the objects, with the ids of CMS content objects raised
// for the time of each object's call.
template <typename Script> wxString ScriptOf(CTessaraPage* page, Script script)
{
    static const wxClassInfo* cmsContent = FindObjectKind(wxS("CWebCmsContent"));
    wxString text;
    ForEachShownObject(page,
                       [&](CTessaraObject* object)
                       {
                           const bool raise = IsObjectOfKind(object, cmsContent);
                           if (!raise)
                           {
                               text << script(object);
                               return;
                           }
                           // Lowered again however the call ends.
                           struct Raised
                           {
                               CTessaraObject* object;
                               explicit Raised(CTessaraObject* o) : object(o) { object->m_id += ForeignIdOffset; }
                               ~Raised() { object->m_id -= ForeignIdOffset; }
                           } raised(object);
                           text << script(object);
                       });
    return text;
}

} // namespace

// ---------------------------------------------------------------------------
// Body HTML

wxString CWebEmbeddedPage::GetHTML(bool bare, bool inFlow)
{
    wxString html;
    if (!bare)
        html << m_htmlBeforeTag;
    {
        GetEmbeddedPage();
        FitIfPending();
        CEmbeddedPageCall call(this);
        if (CTessaraPage* page = call.Page())
        {
            call.MatchLayout();
            call.LendPageItems(true);
            wxList objects;
            const wxPoint shift(-m_rect.x, -m_rect.y);
            ForEachShownObject(page,
                               [&](CTessaraObject* object)
                               {
                                   object->SynchronizeItems(-1, false);
                                   const wxPoint previous = object->m_outputShift;
                                   object->m_outputShift = shift;
                                   call.OnExit([object, previous]() { object->m_outputShift = previous; });
                                   if (IsWrittenInThisPart(object))
                                       objects.Append(object);
                               });
            call.SetCurrentPageItem();
            const wxPoint offset = m_isLayer ? wxPoint(0, 0) : m_rect.GetPosition();
            html << WriteEmbeddedObjectsHtml(m_document, m_pageItem, objects, offset);
        }
    }
    if (!bare)
        html << m_htmlAfterTag;
    return html;
}

// ---------------------------------------------------------------------------
// Texts written with the page's layout matched, the current page item set
// and the page items lent.

wxString CWebEmbeddedPage::GetHeadHTML()
{
    CEmbeddedPageCall call(this);
    call.MatchLayout();
    call.LendPageItems(false);
    call.SetCurrentPageItem();
    wxString html;
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           const wxString head = object->GetHeadHTML();
                           if (!html.Contains(head))
                               html << head;
                       });
    return html;
}

#define EMBEDDED_FORWARD_LENT(Operation)                                                                               \
    wxString CWebEmbeddedPage::Operation()                                                                             \
    {                                                                                                                  \
        CEmbeddedPageCall call(this);                                                                                  \
        call.MatchLayout();                                                                                            \
        call.LendPageItems(false);                                                                                     \
        call.SetCurrentPageItem();                                                                                     \
        return Concatenate(call.Page(), [](CTessaraObject* object) { return object->Operation(); });                   \
    }

EMBEDDED_FORWARD_LENT(GetCSS)
EMBEDDED_FORWARD_LENT(GetPHPHeader)
EMBEDDED_FORWARD_LENT(GetExtraHTML)
EMBEDDED_FORWARD_LENT(GetMediaCSS)
#undef EMBEDDED_FORWARD_LENT

wxString CWebEmbeddedPage::GetScript()
{
    CEmbeddedPageCall call(this);
    call.MatchLayout();
    call.LendPageItems(false);
    call.SetCurrentPageItem();
    return ScriptOf(call.Page(), [](CTessaraObject* object) { return object->GetScript(); });
}

wxString CWebEmbeddedPage::GetPageScript()
{
    CEmbeddedPageCall call(this);
    call.MatchLayout();
    call.LendPageItems(false);
    call.SetCurrentPageItem();
    return ScriptOf(call.Page(), [](CTessaraObject* object) { return object->GetPageScript(); });
}

bool CWebEmbeddedPage::WriteFiles(const wxString& outputFolder, bool onlyChanged)
{
    CEmbeddedPageCall call(this);
    call.LendPageItems(false);
    call.SetCurrentPageItem();
    // Every object writes its files; a failure of one is reported once all
    // have been asked.
    bool written = true;
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           if (!object->m_skipFiles && !object->WriteFiles(outputFolder, onlyChanged))
                               written = false;
                       });
    return written;
}

// ---------------------------------------------------------------------------
// Texts and collectors that need nothing lent.

#define EMBEDDED_FORWARD_TEXT(Operation)                                                                               \
    wxString CWebEmbeddedPage::Operation()                                                                             \
    {                                                                                                                  \
        CEmbeddedPageCall call(this);                                                                                  \
        return Concatenate(call.Page(), [](CTessaraObject* object) { return object->Operation(); });                   \
    }

EMBEDDED_FORWARD_TEXT(GetHeadExtraHTML)
EMBEDDED_FORWARD_TEXT(GetEventHandlers)
EMBEDDED_FORWARD_TEXT(GetValidationScript)
EMBEDDED_FORWARD_TEXT(GetValidationPHP)
#undef EMBEDDED_FORWARD_TEXT

#define EMBEDDED_FORWARD_COLLECT(Operation, Type)                                                                      \
    void CWebEmbeddedPage::Operation(Type argument)                                                                    \
    {                                                                                                                  \
        CEmbeddedPageCall call(this);                                                                                  \
        ForEachShownObject(call.Page(), [&](CTessaraObject* object) { object->Operation(argument); });                 \
    }

EMBEDDED_FORWARD_COLLECT(AppendPageScript, wxString&)
EMBEDDED_FORWARD_COLLECT(SetPublishPending, bool)
EMBEDDED_FORWARD_COLLECT(GetFonts, wxArrayString&)
EMBEDDED_FORWARD_COLLECT(GetStyleNames, wxArrayString&)
EMBEDDED_FORWARD_COLLECT(GetInvertedElementIds, wxArrayString&)
EMBEDDED_FORWARD_COLLECT(GetIconLibraries, wxArrayString&)
#undef EMBEDDED_FORWARD_COLLECT

// ---------------------------------------------------------------------------
// Questions: true as soon as one shown object answers true.

bool CWebEmbeddedPage::UsesFeature(const wxString& name)
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [&](CTessaraObject* object) { return object->UsesFeature(name); });
}

bool CWebEmbeddedPage::HasLinkContaining(const wxString& text)
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [&](CTessaraObject* object) { return object->HasLinkContaining(text); });
}

bool CWebEmbeddedPage::UsesjQueryUITheme()
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [](CTessaraObject* object) { return object->UsesjQueryUITheme(); });
}

bool CWebEmbeddedPage::UsesTheme()
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [](CTessaraObject* object) { return object->UsesTheme(); });
}

bool CWebEmbeddedPage::UsesStyle(const wxString& name)
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [&](CTessaraObject* object) { return object->UsesStyle(name); });
}

bool CWebEmbeddedPage::UsesFontAwesome()
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [](CTessaraObject* object) { return object->UsesFontAwesome(); });
}

bool CWebEmbeddedPage::HasEvent(int action)
{
    if (CTessaraObject::HasEvent(action))
        return true;
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [action](CTessaraObject* object) { return object->HasEvent(action); });
}

bool CWebEmbeddedPage::UsesScrollAnimation()
{
    if (CTessaraObject::UsesScrollAnimation())
        return true;
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [](CTessaraObject* object) { return object->UsesScrollAnimation(); });
}

// The shown page's cart buttons and mouse effects need their scripts on the
// host page as much as its own objects' do, so both questions look into the
// shown page (resolving it when needed).
bool CWebEmbeddedPage::HasCartButtons()
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [](CTessaraObject* object) { return object->HasCartButtons(); });
}

bool CWebEmbeddedPage::UsesMouseEffect(int effect)
{
    if (CTessaraObject::UsesMouseEffect(effect))
        return true;
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(), [effect](CTessaraObject* object) { return object->UsesMouseEffect(effect); });
}

// ---------------------------------------------------------------------------
// Script files

void CWebEmbeddedPage::GetScriptFiles(wxArrayString& files)
{
    CEmbeddedPageCall call(this);
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           object->GetScriptFiles(files);
                           const wxString& size = object->m_style.BackgroundSize[0];
                           if (size == wxS("parallax"))
                           {
                               AddUnique(files, wxS("jquery-1.12.4.min.js"));
                               AddUnique(files, wxS("ts.parallax.min.js"));
                           }
                           else if (size == wxS("universal-parallax"))
                           {
                               AddUnique(files, wxS("jquery-1.12.4.min.js"));
                               AddUnique(files, wxS("universal-parallax.min.js"));
                           }
                           if (object->UsesScrollAnimation())
                           {
                               AddUnique(files, wxS("jquery-1.12.4.min.js"));
                               AddUnique(files, wxS("skrollr.min.js"));
                           }
                       });
}

void CWebEmbeddedPage::GetEventScriptFiles(wxArrayString& files)
{
    CEmbeddedPageCall call(this);
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           object->GetEventScriptFiles(files);
                           if (object->UsesScrollAnimation())
                           {
                               AddUnique(files, wxS("jquery-1.12.4.min.js"));
                               AddUnique(files, wxS("skrollr.min.js"));
                           }
                       });
}

// ---------------------------------------------------------------------------
// Breakpoint CSS

wxString CWebEmbeddedPage::GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                                            const wxString& outputFolder)
{
    CEmbeddedPageCall call(this);
    CTessaraPage* page = call.Page();
    if (!page || !breakpoint || !previous)
        return wxString();
    const int index = page->FindBreakpoint(breakpoint->m_deviceWidth, breakpoint->m_orientation);
    if (index < 0 || size_t(index) >= page->m_breakpoints.GetCount())
        return wxString();
    CBreakPoint copy(page->m_breakpoints[index]);
    copy.m_pageWidth = breakpoint->m_pageWidth;
    copy.m_pageHeight = breakpoint->m_pageHeight;
    CTessaraPage* host = GetPage();
    if (!m_isLayer && host && host->FindBreakpoint(breakpoint->m_deviceWidth, breakpoint->m_orientation) >= 0)
    {
        const CBreakPoint& hostRecord =
            host->m_breakpoints[host->FindBreakpoint(breakpoint->m_deviceWidth, breakpoint->m_orientation)];
        bool visible = true;
        wxRect rect = m_rect;
        CTessaraStyle style;
        if (hostRecord.GetState(m_id, visible, rect, style))
            for (size_t i = 0; i < copy.m_states.GetCount(); ++i)
                copy.m_states[i].m_rect.Offset(rect.x, rect.y);
    }
    wxString css;
    ForEachShownObject(page, [&](CTessaraObject* object)
                       { GetObjectBreakpointCss(*object, copy, *previous, css, outputFolder); });
    return css;
}

// ---------------------------------------------------------------------------
// Queries of the host page and the object base

bool CWebEmbeddedPage::HasObjectOfClass(const wxClassInfo* classInfo)
{
    static const wxClassInfo* jQueryMenu = FindObjectKind(wxS("CWebjQueryMenu"));
    static const wxClassInfo* responsiveMenu = FindObjectKind(wxS("CWebResponsiveMenu"));
    static const wxClassInfo* overlayMenu = FindObjectKind(wxS("CWebOverlayMenu"));
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(),
                     [&](CTessaraObject* object)
                     {
                         if (IsObjectOfKind(object, jQueryMenu) || IsObjectOfKind(object, responsiveMenu) ||
                             IsObjectOfKind(object, overlayMenu))
                             return false;
                         if (IsObjectOfKind(object, classInfo))
                             return true;
                         return object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)) &&
                                static_cast<CWebEmbeddedPage*>(object)->HasObjectOfClass(classInfo);
                     });
}

wxString CWebEmbeddedPage::GetInsertedHTML(int insertionType)
{
    // Extension objects add their body texts here once they exist.
    CEmbeddedPageCall call(this);
    wxString html;
    ForEachShownObject(call.Page(),
                       [&](CTessaraObject* object)
                       {
                           if (!object->IsKindOf(wxCLASSINFO(CWebHtml)))
                               return;
                           CWebHtml* code = static_cast<CWebHtml*>(object);
                           if (code->m_type == insertionType)
                               html << code->m_html;
                       });
    return html;
}

void CWebEmbeddedPage::GetLinkStyleNames(wxArrayString& names)
{
    CEmbeddedPageCall call(this);
    if (!call.Page())
        return;
    // The shown page's own collector covers its texts, text menus and the
    // pages embedded in it; names already listed are not added again.
    wxArrayString shownNames;
    call.Page()->GetLinkStyleNames(shownNames);
    for (const wxString& name : shownNames)
        AddUnique(names, name);
}

bool CWebEmbeddedPage::IsAnchorTargetById(const wxString& name)
{
    CEmbeddedPageCall call(this);
    CTessaraObject* object = FindByName(call.Page(), name);
    return object && object->IsIdOnWrapper();
}

bool CWebEmbeddedPage::IsFlowObjectById(const wxString& name)
{
    static const wxClassInfo* gridPro = FindObjectKind(wxS("CWebLayoutGridPro"));
    static const wxClassInfo* flexBox = FindObjectKind(wxS("CWebFlexBoxContainer"));
    static const wxClassInfo* flexGrid = FindObjectKind(wxS("CWebFlexGrid"));
    CEmbeddedPageCall call(this);
    CTessaraObject* object = FindByName(call.Page(), name);
    if (!object)
        return false;
    if (IsObjectOfKind(object, gridPro) || IsObjectOfKind(object, flexBox) || IsObjectOfKind(object, flexGrid))
        return true;
    if (object->IsKindOf(wxCLASSINFO(CWebCarousel)))
        return static_cast<CWebCarousel*>(object)->m_type != CWebCarousel::TypeNone;
    if (object->IsKindOf(wxCLASSINFO(CWebLayer)) &&
        static_cast<CWebLayer*>(object)->m_LayerMode == CWebLayer::ModeFloating)
        return true;
    return object->IsInLayoutContainer() || object->HasFlexContainer();
}

bool CWebEmbeddedPage::IsLayerOfModeById(const wxString& name, int mode)
{
    CEmbeddedPageCall call(this);
    return AnyObject(call.Page(),
                     [&](CTessaraObject* object)
                     {
                         if (object->m_name != name)
                             return false;
                         if (object->IsKindOf(wxCLASSINFO(CWebjQueryDialog)))
                         {
                             const int dialogMode = static_cast<CWebjQueryDialog*>(object)->m_mode;
                             if (mode == CWebLayer::ModeModal && dialogMode == 0)
                                 return true;
                             if (mode == 66 && dialogMode == 1)
                                 return true;
                         }
                         if (!object->IsKindOf(wxCLASSINFO(CWebLayer)))
                             return false;
                         const CWebLayer* layer = static_cast<CWebLayer*>(object);
                         if (mode == 66)
                             return layer->m_LayerMode == 66 ||
                                    (layer->m_LayerMode == CWebLayer::ModeModal && layer->m_ModalMode == 1);
                         return layer->m_LayerMode == mode;
                     });
}

bool CWebEmbeddedPage::IsObjectOfClassById(const wxString& name, const wxClassInfo* classInfo)
{
    CEmbeddedPageCall call(this);
    CTessaraObject* object = FindByName(call.Page(), name);
    return object && IsObjectOfKind(object, classInfo);
}
