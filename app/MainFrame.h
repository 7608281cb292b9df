// The main window of the designer.
#pragma once

#include <wx/frame.h>

class CMainFrame : public wxFrame
{
public:
    CMainFrame();
};
