// The Preferences page "HTML": identifiers, semantic tags, style sheets,
// scripts and output formatting. The host sets the members before the dialog
// is shown and reads them after OK; validators move them to and from the
// controls.
#pragma once

#include <wx/panel.h>

class COptionsPage1 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage1);

public:
    COptionsPage1() = default;
    COptionsPage1(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();
    // Nothing to do on this page; kept so that every page is driven alike.
    void InitPage() {}
    void ApplyPage() {}

    bool m_UseCSS3Gradients = false;
    bool m_ExternalStyleSheet = false;
    bool m_ExternalGlobalStyleSheet = false;
    bool m_ExternalJavaScript = false;
    bool m_IncludePageNameInID = false;
    bool m_OptimizeInlineStyles = false;
    bool m_UseUnobtrusiveJavaScript = false;
    bool m_UseUnobtrusiveCSS = false;
    bool m_HTML5SemanticTags = false;
    bool m_LoadJavaScriptAsynchronously = false;
    // Site only.
    bool m_CacheBusting = false;
    bool m_ImageDimensions = false;
    bool m_StructuredData = false;
    bool m_HtmlComments = false;
    // 0 default, 1 beautify, 2 minify.
    int m_HtmlFormatting = 0;
    // 0 default, 1 beautify, 2 compact, 3 minify.
    int m_CssFormatting = 0;
    // 0 default, 1 minify.
    int m_JavaScriptFormatting = 0;
    // Site only: 0 "visibility:hidden", 1 "display:none".
    int m_VisibilityProperty = 0;
    // Site only: 0 manual, 1 prefers-color-scheme.
    int m_DarkColorScheme = 0;
};
