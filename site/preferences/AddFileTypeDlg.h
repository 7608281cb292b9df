// One row of the Publish page's file-type table: an extension and the folder
// of the published site that files with it go to.
#pragma once

#include <wx/dialog.h>

class CAddFileTypeDlg : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CAddFileTypeDlg);

public:
    CAddFileTypeDlg() = default;
    CAddFileTypeDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    wxString m_Extension;
    wxString m_Folder;
};
