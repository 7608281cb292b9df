#include "objects/publish/FilePublisherProperty.h"

#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/propgrid/propgrid.h>

namespace
{

wxFilePublisherProperty::ItemsEditor& Editor()
{
    static wxFilePublisherProperty::ItemsEditor editor;
    return editor;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxFilePublisherProperty, wxPGProperty);

wxFilePublisherProperty::wxFilePublisherProperty(const wxString& label) : wxPGProperty(label, label)
{
    InitCollectionProperty(this);
}

wxFilePublisherProperty::~wxFilePublisherProperty()
{
    DeleteFileItems(m_items);
}

const wxPGEditor* wxFilePublisherProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxFilePublisherProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

void wxFilePublisherProperty::SetItemsEditor(ItemsEditor editor)
{
    Editor() = std::move(editor);
}

bool wxFilePublisherProperty::EditItems(wxWindow* parent, CFileItemList& items)
{
    return Editor() ? Editor()(parent, items) : false;
}

bool wxFilePublisherProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event))
        return false;
    CFileItemList working;
    CopyFileItems(m_items, working);
    if (!EditItems(CPropertyServices::Get().GetMainFrame(), working))
    {
        DeleteFileItems(working);
        return false;
    }
    DeleteFileItems(m_items);
    m_items.swap(working);
    ReportCollectionChanged(this);
    return true;
}
