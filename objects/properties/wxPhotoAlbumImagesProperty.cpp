#include "objects/properties/wxPhotoAlbumImagesProperty.h"

#include "core/TextHelpers.h"
#include "document/TessaraPage.h"
#include "objects/properties/CollectionProperty.h"
#include "objects/properties/PropertyServices.h"

#include <wx/propgrid/propgrid.h>
#include <wx/tokenzr.h>

namespace
{

wxPhotoAlbumImagesProperty::ImagesEditor& Editor()
{
    static wxPhotoAlbumImagesProperty::ImagesEditor editor;
    return editor;
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxPhotoAlbumImagesProperty, wxPGProperty);

wxPhotoAlbumImagesProperty::wxPhotoAlbumImagesProperty(const wxString& label, const wxString& name)
    : wxPGProperty(label, name)
{
    InitCollectionProperty(this);
}

wxPhotoAlbumImagesProperty::~wxPhotoAlbumImagesProperty() = default;

const wxPGEditor* wxPhotoAlbumImagesProperty::DoGetEditorClass() const
{
    return wxPGEditor_TextCtrlAndButton;
}

wxString wxPhotoAlbumImagesProperty::ValueToString(wxVariant& value, int flags) const
{
    return GetCollectionText();
}

void wxPhotoAlbumImagesProperty::SetImagesEditor(ImagesEditor editor)
{
    Editor() = std::move(editor);
}

bool wxPhotoAlbumImagesProperty::OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event)
{
    if (!IsCollectionButtonEvent(grid, event) || !m_page || !Editor())
        return false;
    wxArrayString entries = wxSplit(m_page->m_appleTouchIcons, '|', '\0');
    if (m_page->m_appleTouchIcons.empty())
        entries.clear();
    if (!Editor()(CPropertyServices::Get().GetMainFrame(), entries))
        return false;
    wxString icons;
    for (size_t i = 0; i < entries.GetCount(); ++i)
    {
        if (i > 0)
            icons << wxS("|");
        icons << GetToken(entries[i], 0, '|');
    }
    m_page->m_appleTouchIcons = icons;
    ReportCollectionChanged(this);
    return true;
}
