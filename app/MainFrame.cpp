#include "app/MainFrame.h"

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "Corvela", wxDefaultPosition, wxSize(1280, 800))
{
    CreateStatusBar();
}
