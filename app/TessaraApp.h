// The application object: start-up, settings and the main frame.
#pragma once

#include <wx/app.h>

class CMainFrame;

class CTessaraApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;

    CMainFrame* GetMainFrame() const { return m_mainFrame; }

private:
    CMainFrame* m_mainFrame = nullptr;
};

wxDECLARE_APP(CTessaraApp);

// The main frame of the running program, or null before it exists.
CMainFrame* GetMainFrame();
