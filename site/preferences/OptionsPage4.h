// The Preferences page "Publish": connection time-out, the publish log,
// image names, the file-type folders and the preview options.
#pragma once

#include <wx/arrstr.h>
#include <wx/panel.h>

class wxListCtrl;
class wxMouseEvent;
class wxTextCtrl;

class COptionsPage4 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage4);
    wxDECLARE_EVENT_TABLE();

public:
    COptionsPage4() = default;
    COptionsPage4(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();

    // After the members are set: the image-prefix field follows the page-name
    // box, and the table shows m_FileTypes.
    void InitPage();
    // After OK: the table's rows back into m_FileTypes ("extension|folder").
    void ApplyPage();

    void OnViewLog(wxCommandEvent& event);
    void OnClearLog(wxCommandEvent& event);
    void OnUsePageName(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnListDoubleClick(wxMouseEvent& event);

    int m_PublishTimeout = 0;
    bool m_EnableLogging = false;
    wxString m_ImagesPrefix;
    bool m_UsePageName = false;
    // 0 current page, 1 entire web site.
    int m_PreviewScope = 0;
    bool m_RemovePreviewFiles = false;
    bool m_PreviewRemovePHP = false;
    bool m_CheckFilenames = false;
    wxTextCtrl* m_ImagesPrefixCtrl = nullptr;
    wxArrayString m_FileTypes;
    wxListCtrl* m_FileTypeList = nullptr;
};
