#include "core/SettingsStore.h"

#include <wx/filename.h>

namespace
{

const wxString AppName = wxS("Corvela 13");
const wxString VendorName = wxS("Tenvik");
constexpr long StoreStyle = wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR;

// The credential store's item name: the key path without its leading slash.
wxString ItemName(const wxString& keyPath)
{
    return keyPath.StartsWith(wxS("/")) ? keyPath.Mid(1) : keyPath;
}

wxString FilePath(const wxString& keyPath)
{
    return keyPath.StartsWith(wxS("/")) ? keyPath : wxS("/") + keyPath;
}

} // namespace

std::unique_ptr<wxFileConfig> OpenSettingsStore()
{
    const wxFileName file = wxFileConfig::GetLocalFile(AppName, StoreStyle);
    if (!file.DirExists())
        wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return std::make_unique<wxFileConfig>(AppName, VendorName, wxString(), wxString(), StoreStyle);
}

wxString ReadSecretSetting(const wxString& keyPath)
{
    wxString secret;
    const SecretResult found = SecretStore::Lookup(ItemName(keyPath), secret);
    if (found.IsOk())
        return secret;
    if (found.status != SecretStatus::NotFound && found.status != SecretStatus::NoService)
        return wxString();

    // A value that an older version kept in the file moves into the
    // credential store; the file keeps it until the store has it.
    const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
    wxString plain;
    if (!store->Read(FilePath(keyPath), &plain) || plain.empty())
        return wxString();
    if (SecretStore::Store(ItemName(keyPath), plain).IsOk())
    {
        store->DeleteEntry(FilePath(keyPath), false);
        store->Flush();
    }
    return plain;
}

SecretResult WriteSecretSetting(const wxString& keyPath, const wxString& value)
{
    if (value.empty())
    {
        SecretResult deleted = SecretStore::Delete(ItemName(keyPath));
        if (deleted.status == SecretStatus::NotFound)
            deleted.status = SecretStatus::Ok;
        return deleted;
    }
    return SecretStore::Store(ItemName(keyPath), value);
}
