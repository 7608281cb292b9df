#include "objects/properties/wxLinkProperty.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraViewBase.h"
#include "objects/TessaraObject.h"
#include "objects/properties/PropertyServices.h"

#include <wx/propgrid/propgrid.h>

namespace
{
const wxString PageLinkToken = wxS("smartlink://page");
} // namespace

wxLinkProperty::wxLinkProperty(const wxString& label, const wxString& name, const wxString& link)
    : wxStringProperty(label, name, link)
{
}

wxLinkProperty::~wxLinkProperty() = default;

const wxPGEditor* wxLinkProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxLinkProperty::ValueToString(wxVariant& value, int flags) const
{
    const wxString link = value.IsType(wxPG_VARIANT_TYPE_STRING) ? value.GetString() : wxString();
    if (!link.Contains(PageLinkToken))
        return link;
    // A page object that carries only the document and page resolves the
    // link as the page generator would.
    CTessaraObject carrier;
    carrier.m_document = m_document;
    carrier.m_pageItem = m_page ? m_page->m_pageItem : nullptr;
    return carrier.ResolveSmartLinks(link);
}

wxPGEditorDialogAdapter* wxLinkProperty::GetEditorDialog() const
{
    const wxString link = m_value.IsType(wxPG_VARIANT_TYPE_STRING) ? m_value.GetString() : wxString();
    return new wxLinkDialogAdapter(link, m_restricted);
}

wxLinkDialogAdapter::~wxLinkDialogAdapter() = default;

bool wxLinkDialogAdapter::DoShowDialog(wxPropertyGrid* grid, wxPGProperty* property)
{
    CPropertyServices& services = CPropertyServices::Get();
    wxWindow* mainFrame = services.GetMainFrame();
    CTessaraViewBase* view = services.GetView();
    if (!mainFrame || !view)
        return false;

    // The dialog works with the page the view shows, not the property's.
    CTessaraDoc* document = wxDynamicCast(view->GetDocument(), CTessaraDoc);
    wxString link = m_link;
    if (!services.ShowLinkDialog(mainFrame, m_restricted, document, view->GetPageItem(), link))
        return false;
    m_link = link;
    SetValue(m_link);
    return true;
}
