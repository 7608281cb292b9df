// The "Files" row of the File Publisher's property sheet: a read-only
// "(Collection)" cell whose button edits a working copy of the object's
// entries in the items dialog. The dialog lives in the site layer, which
// registers it here at start-up; until then the button and the object's edit
// command do nothing.
#pragma once

#include "objects/publish/FileItem.h"

#include <wx/propgrid/property.h>

#include <functional>

class wxWindow;

class wxFilePublisherProperty : public wxPGProperty
{
public:
    wxFilePublisherProperty(const wxString& label = wxPG_LABEL);
    ~wxFilePublisherProperty() override;

    // Always the translated "(Collection)".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    // The grid's main button: the items dialog on a copy of the list; on OK
    // the list becomes a copy of the dialog's and the grid reports a change.
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Shows the items dialog modally on the entries (deep copies that the
    // caller owns). On OK the entries are replaced by the edited list and
    // the result is true; on Cancel they stay and the result is false.
    using ItemsEditor = std::function<bool(wxWindow* parent, CFileItemList& items)>;
    static void SetItemsEditor(ItemsEditor editor);
    // False, with nothing shown, while no dialog is registered.
    static bool EditItems(wxWindow* parent, CFileItemList& items);

    // The working copy, owned.
    CFileItemList m_items;

protected:
    const wxPGEditor* DoGetEditorClass() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(wxFilePublisherProperty);
};
