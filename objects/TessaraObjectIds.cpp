// Element ids of page objects (whether scripts address an object as "ts_" +
// ID), the lookups of other objects by their ID text, the kind tests that
// the script writers ask about a target, and the checked setting of the ID.
#include "objects/TessaraObject.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "objects/forms/WebForm.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebFlexBoxContainer.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/text/WebText.h"
#include "objects/widgets/WebjQueryDialog.h"
#include "objects/widgets/WebjQueryToolTip.h"

#include <functional>

namespace
{

using ObjectTest = std::function<bool(CTessaraObject*)>;

CTessaraObject* ObjectOf(wxList::compatibility_iterator node)
{
    return static_cast<CTessaraObject*>(node->GetData());
}

// Kinds of later object families are named by their class names; a kind
// that is not part of the program yet has no objects to match.
bool IsKindOfName(const CTessaraObject* object, const wxChar* className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return info && object->IsKindOf(info);
}

// Searches the objects of one page in drawing order. The first object that
// carries the name decides with its answer (when `negativeDecides` is false,
// only a positive answer decides). An embedded page that does not carry the
// name is searched inside: the first of its page's objects that carries the
// name answers, and a positive answer decides. Returns 1 or 0 when decided,
// -1 otherwise; `found` receives the deciding object.
int SearchObjects(const CTessaraPage& page, const wxString& name, const ObjectTest& test, bool negativeDecides,
                  CTessaraObject** found)
{
    for (wxList::compatibility_iterator node = page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = ObjectOf(node);
        if (object->m_name == name)
        {
            const bool answer = test(object);
            if (answer || negativeDecides)
            {
                if (found)
                    *found = object;
                return answer ? 1 : 0;
            }
            continue;
        }
        const CWebEmbeddedPage* embedded = wxDynamicCast(object, CWebEmbeddedPage);
        const CTessaraPageItem* item = embedded ? embedded->GetEmbeddedPage() : nullptr;
        if (!item)
            continue;
        for (wxList::compatibility_iterator inner = item->m_page.m_objects.GetFirst(); inner; inner = inner->GetNext())
        {
            CTessaraObject* candidate = ObjectOf(inner);
            if (candidate->m_name != name)
                continue;
            if (test(candidate))
            {
                if (found)
                    *found = candidate;
                return 1;
            }
            if (negativeDecides)
                break;
        }
    }
    return -1;
}

// The common search order: the object's own page, then the document's
// current embedded page.
bool Search(CTessaraObject* self, const wxString& name, const ObjectTest& test, bool negativeDecides = true,
            CTessaraObject** found = nullptr)
{
    if (const CTessaraPage* page = self->GetPage())
    {
        const int answer = SearchObjects(*page, name, test, negativeDecides, found);
        if (answer != -1)
            return answer == 1;
    }
    if (self->m_document && self->m_document->m_currentPageItem)
        return SearchObjects(self->m_document->m_currentPageItem->m_page, name, test, negativeDecides, found) == 1;
    return false;
}

// The page of the master frame that the object's page uses, or null.
CTessaraPageItem* GetMasterFramePage(CTessaraObject* object)
{
    static const wxString prefix = wxS("smartlink://page");
    const CTessaraPage* page = object->GetPage();
    if (!page || !object->m_document || page->m_masterPageType != 0)
        return nullptr;
    const int position = page->m_masterPage.Find(prefix);
    if (position == wxNOT_FOUND)
        return nullptr;
    return object->m_document->FindPageById(wxAtoi(page->m_masterPage.Mid(position + prefix.length(), 5)));
}

// The first object of the page that carries the name, or null.
CTessaraObject* FindOnPage(const CTessaraPageItem* item, const wxString& name)
{
    for (wxList::compatibility_iterator node = item->m_page.m_objects.GetFirst(); node; node = node->GetNext())
    {
        if (ObjectOf(node)->m_name == name)
            return ObjectOf(node);
    }
    return nullptr;
}

bool IsAsciiLetter(wxUniChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

// ---------------------------------------------------------------------------
// Wrapper and element ids

bool CTessaraObject::HasWrapper()
{
    return true;
}

bool CTessaraObject::HasClassOnWrapper()
{
    return IsIdOnWrapper();
}

bool CTessaraObject::IsIdOnWrapper()
{
    if (IsKindOf(wxCLASSINFO(CWebLayoutGridPro)))
        return true;
    if (const CWebFlexBoxContainer* flexBox = wxDynamicCast(this, CWebFlexBoxContainer))
    {
        if (!flexBox->m_MaxWidth.empty())
            return true;
    }
    if (IsKindOfName(this, wxS("CWebPicture")))
        return true;
    if (const CWebCarousel* carousel = wxDynamicCast(this, CWebCarousel))
    {
        if (carousel->m_type == CWebCarousel::TypeFlexible)
            return true;
    }
    if (IsKindOf(wxCLASSINFO(CWebForm)) && !IsKindOf(wxCLASSINFO(CWebLayer)) && !IsKindOfName(this, wxS("CWebAddon")) &&
        !IsKindOfName(this, wxS("CWebTable")))
        return true;
    if (const CWebSlideShow* slideShow = wxDynamicCast(this, CWebSlideShow))
    {
        if (slideShow->m_fullScreenMode == CWebSlideShow::FullScreenFullWidth)
            return true;
    }
    if (IsKindOf(wxCLASSINFO(CWebText)) && (IsInLayoutContainer() || GetFlexContainer()))
        return true;
    return HasWrapper();
}

wxString CTessaraObject::GetSetClassScript(const wxString& className)
{
    return wxS("SetClass('#") + (HasClassOnWrapper() ? wxS("ts_") : wxString()) + m_name + wxS("','") + className +
           wxS("')");
}

void CTessaraObject::GetInvertedElementIds(wxArrayString& ids)
{
    if (m_invert)
        ids.Add(HasWrapper() ? wxS("ts_") + m_name : m_name);
}

// ---------------------------------------------------------------------------
// Lookups by ID

bool CTessaraObject::IsAnchorTarget(const wxString& name)
{
    const ObjectTest onWrapper = [](CTessaraObject* object) { return object->IsIdOnWrapper(); };
    CTessaraObject* found = nullptr;
    const bool answer = Search(this, name, onWrapper, true, &found);
    if (found)
        return answer;
    // Objects of the master frame are written into the page too.
    if (const CTessaraPageItem* master = GetMasterFramePage(this))
    {
        if (CTessaraObject* object = FindOnPage(master, name))
            return object->IsIdOnWrapper();
    }
    return false;
}

bool CTessaraObject::IsObjectOfClass(const wxString& name, wxClassInfo* classInfo)
{
    if (!classInfo)
        return false;
    return Search(this, name, [classInfo](CTessaraObject* object) { return object->IsKindOf(classInfo); });
}

CTessaraObject* CTessaraObject::FindObjectByName(const wxString& name)
{
    CTessaraObject* found = nullptr;
    Search(
        this, name, [](CTessaraObject*) { return true; }, true, &found);
    return found;
}

bool CTessaraObject::IsFlowTarget(const wxString& name)
{
    if (m_document && m_document->VisibilityDisplayNone)
        return true;
    return Search(
        this, name,
        [](CTessaraObject* object)
        {
            if (object->IsKindOf(wxCLASSINFO(CWebLayoutGridPro)) ||
                object->IsKindOf(wxCLASSINFO(CWebFlexBoxContainer)) || object->IsKindOf(wxCLASSINFO(CWebFlexGrid)))
                return true;
            if (const CWebCarousel* carousel = wxDynamicCast(object, CWebCarousel))
            {
                if (carousel->m_type >= CWebCarousel::TypeFullWidth && carousel->m_type <= CWebCarousel::TypeFlexible)
                    return true;
            }
            if (const CWebLayer* layer = wxDynamicCast(object, CWebLayer))
            {
                if (layer->m_LayerMode == CWebLayer::ModeFloating)
                    return true;
            }
            return object->IsInLayoutContainer() || object->GetFlexContainer() != nullptr;
        });
}

bool CTessaraObject::IsLayerOfMode(const wxString& name, int code)
{
    const ObjectTest test = [code](CTessaraObject* object)
    {
        const CWebLayer* layer = wxDynamicCast(object, CWebLayer);
        const CWebjQueryDialog* dialog = wxDynamicCast(object, CWebjQueryDialog);
        switch (code)
        {
        case 66:
            return (layer && layer->m_LayerMode == CWebLayer::ModeModal && layer->m_ModalMode == 1) ||
                   (dialog && dialog->m_mode == 1);
        case 77:
        {
            const CWebBootstrapCard* card = wxDynamicCast(object, CWebBootstrapCard);
            return card && card->IsPopover();
        }
        case 88:
            return object->IsKindOf(wxCLASSINFO(CWebjQueryToolTip));
        case 6:
            return (layer && layer->m_LayerMode == CWebLayer::ModeModal) || (dialog && dialog->m_mode == 0);
        default:
            return layer && layer->m_LayerMode == code;
        }
    };
    return Search(this, name, test, false);
}

bool CTessaraObject::IsScrollTarget(const wxString& name)
{
    const auto is = [this, &name](const wxChar* className)
    { return IsObjectOfClass(name, wxClassInfo::FindClass(className)); };
    if (is(wxS("CWebImage")) || is(wxS("CDrawLine")) || is(wxS("CDrawPolygon")) || is(wxS("CWebBreadcrumb")) ||
        is(wxS("CWebGoMenu")) || IsObjectOfClass(name, wxCLASSINFO(CWebLayoutGridPro)) || is(wxS("CWebMegaMenu")))
        return false;
    if (is(wxS("CWebResponsiveMenu")))
        return true;
    static const wxChar* const notTargets[] = {wxS("CWebMenuBar"),
                                               wxS("CWebPagination"),
                                               wxS("CWebPhotoGallery"),
                                               wxS("CWebProtectChangePassword"),
                                               wxS("CWebProtectLogin"),
                                               wxS("CWebProtectLogout"),
                                               wxS("CWebProtectPasswordRecovery"),
                                               wxS("CWebProtectSignup"),
                                               wxS("CWebShape"),
                                               wxS("CWebVimeo"),
                                               wxS("CWebAudioVideo"),
                                               wxS("CWebYouTube"),
                                               wxS("CWebjQueryAccordion"),
                                               wxS("CWebjQueryMenu")};
    for (const wxChar* className : notTargets)
    {
        if (is(className))
            return false;
    }
    return IsAnchorTarget(name);
}

// ---------------------------------------------------------------------------
// The ID text

bool CTessaraObject::IsValidElementId(const wxString& name)
{
    if (name.empty())
        return false;
    bool first = true;
    for (const wxUniChar c : name)
    {
        // Characters beyond ASCII (except the C1 controls) are identifier
        // characters in CSS and harmless in attributes and script strings.
        const bool letter = IsAsciiLetter(c) || c == '_' || c.GetValue() >= 0xA0;
        const bool further = (c >= '0' && c <= '9') || c == '-';
        if (!(letter || (!first && further)))
            return false;
        first = false;
    }
    return true;
}

bool CTessaraObject::SetElementId(const wxString& name)
{
    if (name == m_name)
        return true;
    if (!IsValidElementId(name))
        return false;
    const CTessaraObject* other = FindObjectByName(name);
    if (other && other != this)
        return false;
    if (const CTessaraPageItem* master = GetMasterFramePage(this))
    {
        other = FindOnPage(master, name);
        if (other && other != this)
            return false;
    }
    m_name = name;
    // The page's name index holds the old name.
    if (m_pageItem)
        m_pageItem->InvalidateObjectIndex();
    return true;
}
