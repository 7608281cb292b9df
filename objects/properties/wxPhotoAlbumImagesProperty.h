// A read-only "(Collection)" cell whose button edits a list of image files
// in the images dialog. Given a page, it edits the page's Apple touch icons
// ("|"-separated paths). The images dialog lives in a layer above and is
// registered here; until then the button does nothing.
#pragma once

#include <wx/arrstr.h>
#include <wx/propgrid/property.h>

#include <functional>

class CTessaraPage;

class wxPhotoAlbumImagesProperty : public wxPGProperty
{
public:
    wxPhotoAlbumImagesProperty(const wxString& label = wxPG_LABEL, const wxString& name = wxPG_LABEL);
    ~wxPhotoAlbumImagesProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the images dialog on a copy of the list; on OK
    // the list takes the first "|" field of each entry and the grid reports
    // the change.
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Shows the images dialog (title "Images") on the entries; true on OK
    // with the entries edited, false on Cancel.
    using ImagesEditor = std::function<bool(wxWindow* parent, wxArrayString& entries)>;
    static void SetImagesEditor(ImagesEditor editor);

    // Not owned; the page whose touch icons the property edits.
    CTessaraPage* m_page = nullptr;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxPhotoAlbumImagesProperty);
};
