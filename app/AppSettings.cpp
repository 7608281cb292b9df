#include "app/AppSettings.h"

#include "core/SettingsStore.h"

#include <wx/config.h>
#include <wx/filename.h>

wxColour CAppSettings::SettingsColour(long value)
{
    return wxColour(static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>((value >> 8) & 0xFF),
                    static_cast<unsigned char>((value >> 16) & 0xFF));
}

long CAppSettings::SettingsValue(const wxColour& colour)
{
    return long(colour.Red()) + 256L * colour.Green() + 65536L * colour.Blue();
}

void CAppSettings::Load(wxConfigBase& store, const wxString& userDataFolder, bool darkAppearance)
{
    SimplifiedIcons = darkAppearance;
    wxFileName backups = wxFileName::DirName(userDataFolder);
    backups.AppendDir(wxS("backups"));
    BackupFolder = backups.GetPathWithSep();

#define CORVELA_READ_BOOL(name, path, value) name = store.ReadBool(wxS(path), name);
#define CORVELA_READ_INT(name, path, value) name = int(store.ReadLong(wxS(path), name));
#define CORVELA_READ_TEXT(name, path, value) name = store.Read(wxS(path), name);
#define CORVELA_READ_SECRET(name, path) name = ReadSecretSetting(wxS(path));
#define CORVELA_READ_COLOUR(name, path, value) name = SettingsColour(store.ReadLong(wxS(path), SettingsValue(name)));
    CORVELA_SETTINGS(CORVELA_READ_BOOL, CORVELA_READ_INT, CORVELA_READ_TEXT, CORVELA_READ_SECRET, CORVELA_READ_COLOUR)
#undef CORVELA_READ_BOOL
#undef CORVELA_READ_INT
#undef CORVELA_READ_TEXT
#undef CORVELA_READ_SECRET
#undef CORVELA_READ_COLOUR

    if (HorzSpace <= 3)
        HorzSpace = 4;
    if (VertSpace <= 3)
        VertSpace = 4;
}

void LoadSettings(CAppSettings& settings, const wxString& userDataFolder, bool darkAppearance)
{
    const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
    settings.Load(*store, userDataFolder, darkAppearance);
}
