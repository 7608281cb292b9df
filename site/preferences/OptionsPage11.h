// The Preferences page "Artificial Intelligence": the API keys, the text,
// image and background-removal services with their models, the translation
// exclusions, smart content for blocks and the request time-out.
#pragma once

#include <wx/arrstr.h>
#include <wx/panel.h>

class wxComboBox;
class wxSizer;

class COptionsPage11 : public wxPanel
{
    wxDECLARE_DYNAMIC_CLASS(COptionsPage11);
    wxDECLARE_EVENT_TABLE();

public:
    enum
    {
        ID_TEXT_PROVIDER = 11088,
        ID_IMAGE_PROVIDER = 11157,
        ID_REMOVE_BG_PROVIDER = 11158
    };

    COptionsPage11() = default;
    COptionsPage11(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~COptionsPage11() override;
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void BuildControls();

    // Shows the model box of the chosen text and image provider, the local
    // server's address for text provider 1, the ComfyUI address for image
    // provider 2 and the remove.bg key for removal provider 0.
    void UpdateProviderControls();

    void OnTextProviderChanged(wxCommandEvent& event);
    void OnImageProviderChanged(wxCommandEvent& event);
    void OnRemoveBgProviderChanged(wxCommandEvent& event);

    // The names of the generation workflows in the folder: its "*.json"
    // files without extension, leaving out the tools' own workflows.
    static wxArrayString ListWorkflows(const wxString& folder);

    wxString m_OpenAIApiKey;
    wxString m_StabilityAIApiKey;
    wxString m_GeminiAIApiKey;
    wxString m_OpenAIModel;
    wxString m_OllamaModel;
    wxString m_GeminiAIModel;
    wxString m_OllamaAddress;
    wxString m_OpenAIModelImage;
    wxString m_StabilityAIModel;
    wxString m_GeminiAIModelImage;
    wxString m_ComfyUIWorkFlow;
    wxString m_ComfyUIAddress;
    wxString m_RemoveBgApiKey;
    int m_TextProvider = 0;
    int m_ImageProvider = 0;
    int m_RemoveBGProvider = 0;
    int m_TimeoutAI = 0;
    bool m_TranslateExcludeNavigation = false;
    bool m_TranslateExcludeSEO = false;
    bool m_TranslateExcludeExtensions = false;
    bool m_TranslateExcludeRichText = false;
    bool m_AutoContentBlocks = false;

private:
    void ApplyTextRules();
    void ApplyImageRules();
    void ApplyRemoveBgRules();

    wxComboBox* m_openAIText = nullptr;
    wxComboBox* m_ollamaText = nullptr;
    wxComboBox* m_geminiText = nullptr;
    wxComboBox* m_openAIImage = nullptr;
    wxComboBox* m_stabilityImage = nullptr;
    wxComboBox* m_geminiImage = nullptr;
    wxComboBox* m_comfyWorkflow = nullptr;
    wxSizer* m_ollamaRow = nullptr;
    wxSizer* m_comfyRow = nullptr;
    wxSizer* m_removeBgRow = nullptr;
};
