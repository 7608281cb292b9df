#include "app/PersistenceManagerEx.h"

#include "core/SettingsStore.h"

#include <wx/fileconf.h>
#include <wx/persist/toplevel.h>

namespace
{
// Each value opens its own handle, which writes the file when it closes.
template <typename T> bool WriteSetting(const wxString& key, T value)
{
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    return config->Write(key, value);
}

template <typename T> bool ReadSetting(const wxString& key, T* value)
{
    const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
    return config->Read(key, value);
}
} // namespace

bool wxPersistenceManagerEx::SaveValue(const wxPersistentObject& who, const wxString& name, bool value)
{
    return WriteSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::RestoreValue(const wxPersistentObject& who, const wxString& name, bool* value)
{
    return ReadSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::SaveValue(const wxPersistentObject& who, const wxString& name, int value)
{
    return WriteSetting(GetKey(who, name), long(value));
}

bool wxPersistenceManagerEx::RestoreValue(const wxPersistentObject& who, const wxString& name, int* value)
{
    return ReadSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::SaveValue(const wxPersistentObject& who, const wxString& name, long value)
{
    return WriteSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::RestoreValue(const wxPersistentObject& who, const wxString& name, long* value)
{
    return ReadSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::SaveValue(const wxPersistentObject& who, const wxString& name, wxString value)
{
    return WriteSetting(GetKey(who, name), value);
}

bool wxPersistenceManagerEx::RestoreValue(const wxPersistentObject& who, const wxString& name, wxString* value)
{
    return ReadSetting(GetKey(who, name), value);
}

wxPersistenceManagerEx& wxPersistenceManagerEx::Get()
{
    static wxPersistenceManagerEx manager;
    return manager;
}

bool RegisterMainFrameGeometry(wxTopLevelWindow* frame)
{
    wxPersistenceManager::Set(wxPersistenceManagerEx::Get());
    frame->SetName(wxS("MainFrame"));
    return wxPersistentRegisterAndRestore(frame, wxS("MainFrame"));
}
