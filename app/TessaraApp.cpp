#include "app/TessaraApp.h"

#include "app/MainFrame.h"

wxIMPLEMENT_APP_NO_MAIN(CTessaraApp);

bool CTessaraApp::OnInit()
{
    SetAppName("Corvela 13");
    SetVendorName("Tenvik");
    if (!wxApp::OnInit())
        return false;

    m_mainFrame = new CMainFrame();
    m_mainFrame->Show();
    SetTopWindow(m_mainFrame);
    return true;
}

CMainFrame* GetMainFrame()
{
    return wxTheApp ? wxGetApp().GetMainFrame() : nullptr;
}
