// The application's user-interface themes: "themes-v2.dat" is read by the
// one loader of CAppContext; themes that have no preview anywhere get their
// folder written quietly.
#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "site/themes/ThemeFiles.h"

void CTessaraApp::LoadThemes()
{
    CAppContext& context = CAppContext::Get();
    context.SetThemeFilesWriter([](const CTheme& theme) { SaveThemeFiles(theme, true); });
    context.LoadThemes();
}

CTheme* CTessaraApp::GetTheme(const wxString& name)
{
    return CAppContext::Get().GetTheme(name);
}
