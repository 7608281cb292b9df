// The "Permissions" window of the FTP file manager: a remote entry's Unix
// permissions shown as three octal digits and as nine check boxes, kept in
// step. The caller sets the nine flags, calls UpdatePermissions, shows the
// window and, after OK, reads the flags back.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>
#include <wx/translation.h>

class wxTextCtrl;

class CFtpPermissionsDlg : public wxDialog
{
public:
    enum
    {
        ID_OWNER_READ = 11014,
        ID_OWNER_WRITE = 11015,
        ID_OWNER_EXECUTE = 11016,
        ID_GROUP_READ = 11017,
        ID_GROUP_WRITE = 11018,
        ID_GROUP_EXECUTE = 11019,
        ID_PUBLIC_READ = 11020,
        ID_PUBLIC_WRITE = 11021,
        ID_PUBLIC_EXECUTE = 11022,
        ID_PERMISSIONS_TEXT = 11030
    };

    CFtpPermissionsDlg() = default;
    CFtpPermissionsDlg(wxWindow* parent, wxWindowID id = 10038,
                       const wxString& caption = wxGetTranslation(wxS("Permissions")),
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Shows the flags in the check boxes and their number in the text field.
    void UpdatePermissions();

    // The permission number of the flags: one hexadecimal digit per class
    // whose value is the octal digit (owner 0x400/0x200/0x100, group
    // 0x40/0x20/0x10, public 0x4/0x2/0x1), so rwxr-xr-x is 0x755.
    long GetPermissionNumber() const;
    // Sets the nine flags from such a number; other bits are ignored.
    void SetPermissionNumber(long number);

    wxTextCtrl* GetPermissionsText() const { return m_text; }

    bool PublicRead = false;
    bool GroupRead = false;
    bool OwnerRead = false;
    bool PublicWrite = false;
    bool GroupWrite = false;
    bool OwnerWrite = false;
    bool PublicExecute = false;
    bool GroupExecute = false;
    bool OwnerExecute = false;

private:
    void CreateControls();
    void OnPermissionsText(wxCommandEvent& event);
    void OnPermissionCheckBox(wxCommandEvent& event);

    wxTextCtrl* m_text = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CFtpPermissionsDlg);
    wxDECLARE_EVENT_TABLE();
};
