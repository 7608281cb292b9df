// The options of a browser popup window that a link opens: position, size and
// which of the browser's bars it shows. Positions and sizes are texts that
// writers pass on unchanged (-1 asks the page script to centre the window).
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CPopupWindowInfo : public wxObject
{
public:
    // Texts "0" and every flag off.
    CPopupWindowInfo();
    CPopupWindowInfo(const CPopupWindowInfo& other);
    CPopupWindowInfo& operator=(const CPopupWindowInfo& other);
    ~CPopupWindowInfo() override;

    // Reads or writes the four texts and then the six flags. Returns true
    // while the archive has recorded no error and its stream is good.
    virtual bool Serialize(wxSerialize& archive);

    wxString m_Left;
    wxString m_Top;
    wxString m_Width;
    wxString m_Height;
    bool m_Resizable = false;
    bool m_LocationBar = false;
    bool m_MenuBar = false;
    bool m_ScrollBars = false;
    bool m_StatusBar = false;
    bool m_ToolBar = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CPopupWindowInfo);
};
