// The persistence manager of the program: keeps window geometry in the
// program's own settings file, opening a fresh settings handle for every
// value.
#pragma once

#include <wx/persist.h>

class wxTopLevelWindow;

class wxPersistenceManagerEx : public wxPersistenceManager
{
public:
    bool SaveValue(const wxPersistentObject& who, const wxString& name, bool value) override;
    bool RestoreValue(const wxPersistentObject& who, const wxString& name, bool* value) override;
    bool SaveValue(const wxPersistentObject& who, const wxString& name, int value) override;
    bool RestoreValue(const wxPersistentObject& who, const wxString& name, int* value) override;
    bool SaveValue(const wxPersistentObject& who, const wxString& name, long value) override;
    bool RestoreValue(const wxPersistentObject& who, const wxString& name, long* value) override;
    bool SaveValue(const wxPersistentObject& who, const wxString& name, wxString value) override;
    bool RestoreValue(const wxPersistentObject& who, const wxString& name, wxString* value) override;

    static wxPersistenceManagerEx& Get();
};

// Installs the program's persistence manager, names the window "MainFrame",
// registers its geometry and restores it; true when it was restored.
bool RegisterMainFrameGeometry(wxTopLevelWindow* frame);
