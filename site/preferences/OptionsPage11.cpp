#include "site/preferences/OptionsPage11.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "site/preferences/OptionsPageHelpers.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>
#include <wx/valtext.h>

wxIMPLEMENT_DYNAMIC_CLASS(COptionsPage11, wxPanel);

wxBEGIN_EVENT_TABLE(COptionsPage11, wxPanel)
    EVT_CHOICE(COptionsPage11::ID_TEXT_PROVIDER, COptionsPage11::OnTextProviderChanged)
    EVT_CHOICE(COptionsPage11::ID_IMAGE_PROVIDER, COptionsPage11::OnImageProviderChanged)
    EVT_CHOICE(COptionsPage11::ID_REMOVE_BG_PROVIDER, COptionsPage11::OnRemoveBgProviderChanged)
wxEND_EVENT_TABLE()

COptionsPage11::COptionsPage11(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style)
{
    Create(parent, id, position, size, style);
}

COptionsPage11::~COptionsPage11() = default;

bool COptionsPage11::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxPanel::Create(parent, id, position, size, style, wxS("panel"));
    BuildControls();
    return true;
}

wxArrayString COptionsPage11::ListWorkflows(const wxString& folder)
{
    wxArrayString names;
    if (!wxDir::Exists(folder))
        return names;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString file;
    for (bool found = dir.GetFirst(&file, wxS("*.json"), wxDIR_FILES); found; found = dir.GetNext(&file))
    {
        const wxString name = wxFileName(file).GetName();
        if (name.Contains(wxS("removebg")) || name.Contains(wxS("-variation")) || name.Contains(wxS("-inpaint")) ||
            name.Contains(wxS("-outpaint")))
            continue;
        names.Add(name);
    }
    return names;
}

void COptionsPage11::BuildControls()
{
    UseSmallFontIfSet(this);
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const int wide = DialogUnitsWide(this, 150);

    auto group = [&](const wxString& title)
    {
        auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, title), wxVERTICAL);
        top->Add(box, 0, wxEXPAND | wxALL, 5);
        return box;
    };
    auto text = [&](wxSizer* box, const wxString& label, wxString* value, bool masked)
    {
        wxBoxSizer* row = AddLabelRow(this, box, label, 60);
        auto* field = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(wide, -1),
                                     masked ? wxTE_PASSWORD : 0);
        field->SetValidator(wxTextValidator(wxFILTER_NONE, value));
        AddToRow(row, field, 1);
        return row;
    };
    auto choice = [&](wxSizer* box, int id, std::initializer_list<const char*> entries, int* value)
    {
        wxBoxSizer* row = AddLabelRow(this, box, _("Provider:"), 60);
        wxArrayString texts;
        for (const char* entry : entries)
            texts.Add(wxString::FromUTF8(entry));
        auto* control = new wxChoice(this, id, wxDefaultPosition, wxSize(wide, -1), texts);
        control->SetValidator(wxGenericValidator(value));
        AddToRow(row, control);
    };
    auto models = [&](wxBoxSizer* row, const wxArrayString& entries, wxString* value)
    {
        auto* box = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(wide, -1), entries,
                                   wxCB_DROPDOWN | wxCB_SORT);
        box->SetValidator(wxGenericValidator(value));
        AddToRow(row, box, 1);
        return box;
    };
    auto list = [](std::initializer_list<const char*> entries)
    {
        wxArrayString texts;
        for (const char* entry : entries)
            texts.Add(wxString::FromUTF8(entry));
        return texts;
    };
    auto check = [&](wxSizer* box, const wxString& label, bool* value)
    {
        auto* control = new wxCheckBox(this, wxID_ANY, label);
        control->SetValidator(wxGenericValidator(value));
        box->Add(control, 0, wxALL, 5);
    };

    wxStaticBoxSizer* keys = group(_("API Keys"));
    text(keys, _("OpenAI API key:"), &m_OpenAIApiKey, true);
    text(keys, _("Stability API key:"), &m_StabilityAIApiKey, true);
    text(keys, _("Gemini API key:"), &m_GeminiAIApiKey, true);

    wxStaticBoxSizer* textGroup = group(_("Text Generation"));
    choice(textGroup, ID_TEXT_PROVIDER, {"OpenAI", "LM Studio / Ollama", "Gemini"}, &m_TextProvider);
    wxBoxSizer* textRow = AddLabelRow(this, textGroup, _("Text model:"), 60);
    m_openAIText =
        models(textRow, list({"gpt-4", "gpt-4-turbo", "gpt-4o", "gpt-4o-mini", "gpt-4o-nano", "gpt-4.1"}), &m_OpenAIModel);
    m_ollamaText = models(textRow, list({"deepseek-r1", "llama3.3", "llama3.2", "gemma2"}), &m_OllamaModel);
    m_geminiText = models(textRow,
                          list({"gemini-3.1-pro-preview", "gemini-3-flash-preview", "gemini-2.5-flash",
                                "gemini-2.5-flash-lite", "gemini-2.5-pro"}),
                          &m_GeminiAIModel);
    m_ollamaRow = text(textGroup, _("URL:"), &m_OllamaAddress, false);

    wxStaticBoxSizer* imageGroup = group(_("Image Generation"));
    choice(imageGroup, ID_IMAGE_PROVIDER, {"OpenAI", "Stability AI", "ComfyUI", "Gemini"}, &m_ImageProvider);
    wxBoxSizer* imageRow = AddLabelRow(this, imageGroup, _("Image model:"), 60);
    m_openAIImage = models(imageRow, list({"dall-e-2", "dall-e-3", "gpt-image-1"}), &m_OpenAIModelImage);
    m_stabilityImage = models(imageRow,
                              list({"sd3-medium", "sd3-large", "sd3-large-turbo", "sd3.5-large", "sd3.5-large-turbo",
                                    "ultra"}),
                              &m_StabilityAIModel);
    m_geminiImage = models(imageRow,
                           list({"Nano Banana Pro", "Nano Banana", "gemini-3-pro-preview", "gemini-2.5-flash-image",
                                 "imagen-4.0-generate-001", "imagen-4.0-ultra-generate-001",
                                 "imagen-4.0-fast-generate-001"}),
                           &m_GeminiAIModelImage);
    // The workflows of the user's "comfyui" folder, copied from the
    // resources the first time.
    const CAppContext& context = CAppContext::Get();
    wxString workflows;
    if (!context.GetUserDataFolder().empty())
    {
        workflows = context.GetUserDataFolder() + wxFILE_SEP_PATH + wxS("comfyui");
        const wxString shipped = context.GetResourcesFolder() + wxFILE_SEP_PATH + wxS("comfyui");
        if (!wxDir::Exists(workflows) && wxDir::Exists(shipped))
            CopyDirectory(shipped, workflows);
    }
    m_comfyWorkflow = models(imageRow, ListWorkflows(workflows), &m_ComfyUIWorkFlow);
    m_comfyRow = text(imageGroup, _("URL:"), &m_ComfyUIAddress, false);

    wxStaticBoxSizer* removeGroup = group(_("Remove Background"));
    choice(removeGroup, ID_REMOVE_BG_PROVIDER, {"Remove.bg", "Stability AI", "ComfyUI"}, &m_RemoveBGProvider);
    m_removeBgRow = text(removeGroup, _("API Key:"), &m_RemoveBgApiKey, true);

    wxStaticBoxSizer* translation = group(_("Translation"));
    check(translation, _("Exclude navigation"), &m_TranslateExcludeNavigation);
    check(translation, _("Exclude SEO"), &m_TranslateExcludeSEO);
    check(translation, _("Exclude extension"), &m_TranslateExcludeExtensions);
    check(translation, _("Exclude rich text"), &m_TranslateExcludeRichText);

    wxStaticBoxSizer* blocks = group(_("Blocks"));
    check(blocks, _("Automatically use 'smart content' for new blocks"), &m_AutoContentBlocks);

    wxStaticBoxSizer* advanced = group(_("Advanced"));
    wxBoxSizer* timeoutRow = AddLabelRow(this, advanced, _("Timeout:"), 60);
    auto* timeout = new wxSpinCtrl(this, wxID_ANY, wxS("0"), wxDefaultPosition, SpinSize(this, 35), wxSP_ARROW_KEYS, 0, 32000, 0);
    timeout->SetValidator(wxGenericValidator(&m_TimeoutAI));
    AddToRow(timeoutRow, timeout);
}

void COptionsPage11::ApplyTextRules()
{
    m_openAIText->Show(m_TextProvider == 0);
    m_ollamaText->Show(m_TextProvider == 1);
    m_geminiText->Show(m_TextProvider == 2);
    m_ollamaRow->ShowItems(m_TextProvider == 1);
}

void COptionsPage11::ApplyImageRules()
{
    m_openAIImage->Show(m_ImageProvider == 0);
    m_stabilityImage->Show(m_ImageProvider == 1);
    m_comfyWorkflow->Show(m_ImageProvider == 2);
    m_geminiImage->Show(m_ImageProvider == 3);
    m_comfyRow->ShowItems(m_ImageProvider == 2);
}

void COptionsPage11::ApplyRemoveBgRules()
{
    m_removeBgRow->ShowItems(m_RemoveBGProvider == 0);
}

void COptionsPage11::UpdateProviderControls()
{
    ApplyTextRules();
    ApplyImageRules();
    ApplyRemoveBgRules();
    Layout();
}

void COptionsPage11::OnTextProviderChanged(wxCommandEvent& event)
{
    if (event.GetSelection() != wxNOT_FOUND)
    {
        m_TextProvider = event.GetSelection();
        ApplyTextRules();
        Layout();
    }
    event.Skip();
}

void COptionsPage11::OnImageProviderChanged(wxCommandEvent& event)
{
    if (event.GetSelection() != wxNOT_FOUND)
    {
        m_ImageProvider = event.GetSelection();
        ApplyImageRules();
        Layout();
    }
    event.Skip();
}

void COptionsPage11::OnRemoveBgProviderChanged(wxCommandEvent& event)
{
    if (event.GetSelection() != wxNOT_FOUND)
    {
        m_RemoveBGProvider = event.GetSelection();
        ApplyRemoveBgRules();
        Layout();
    }
    event.Skip();
}
