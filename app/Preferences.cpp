#include "app/Preferences.h"

#include "app/AppSettings.h"
#include "app/FileTypes.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "core/SettingsStore.h"
#include "core/TextHelpers.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "editor/TessaraCanvas.h"
#include "site/preferences/OptionsPage1.h"
#include "site/preferences/OptionsPage10.h"
#include "site/preferences/OptionsPage11.h"
#include "site/preferences/OptionsPage2.h"
#include "site/preferences/OptionsPage4.h"
#include "site/preferences/OptionsPage5.h"
#include "site/preferences/OptionsPage6.h"

#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/settings.h>

#include <set>
#include <string>

namespace
{
// The settings the dialog edits and writes back (the API keys go to the
// credential store instead, and only when changed).
const std::set<std::string>& EditedSettings()
{
    static const std::set<std::string> names = {
        "IncludePageNameInID",      "ExternalStyleSheet",
        "ExternalGlobalStyleSheet", "HideNewObjects",
        "ScaleNewObjects",          "MinimumFontSize",
        "FontSizeEditor",           "DisplayQuickMenu",
        "UseCSS3Gradients",         "ExternalJavaScript",
        "OptimizeInlineStyles",     "LoadJavaScriptAsynchronously",
        "UseUnobtrusiveJavaScript", "HtmlFormatting",
        "CssFormatting",            "JavaScriptFormatting",
        "UseUnobtrusiveCSS",        "HTML5SemanticTags",
        "EnableLogging",            "PublishTimeout",
        "ImagesPrefix",             "UsePageName",
        "PreviewScope",             "RemovePreviewFiles",
        "PreviewRemovePHP",         "CheckFilenames",
        "BackupFolder",             "MaxBackups",
        "AutoBackup",               "AutoSave",
        "Language",                 "EnableAssetManagement",
        "EnableDocking",            "EnableContextMenu",
        "WebSafeFonts",             "DisplayAllAnchors",
        "MRUPage",                  "SimplifiedIcons",
        "InvertLuminance",          "PersistenceManager",
        "OptimizedStorage",         "UseGlobalZoom",
        "SmallFont",                "LocalGoogleFonts",
        "OpenAIModel",              "OpenAIModelImage",
        "GeminiAIModel",            "GeminiAIModelImage",
        "ImageProvider",            "StabilityAIModel",
        "TextProvider",             "OllamaModel",
        "OllamaAddress",            "ComfyUIAddress",
        "ComfyUIWorkFlow",          "RemoveBGProvider",
        "TranslateExcludeNavigation", "TranslateExcludeSEO",
        "TranslateExcludeExtensions", "TranslateExcludeRichText",
        "TimeoutAI",                "AutoContentBlocks"};
    return names;
}

void WriteEditedSettings(wxConfigBase& store, const CAppSettings& settings)
{
    const std::set<std::string>& names = EditedSettings();
#define CORVELA_WRITE_VALUE(name, path, value)                                                                         \
    if (names.count(#name))                                                                                            \
        store.Write(wxS(path), settings.name);
#define CORVELA_WRITE_SECRET(name, path)
#define CORVELA_WRITE_COLOUR(name, path, value)                                                                        \
    if (names.count(#name))                                                                                            \
        store.Write(wxS(path), CAppSettings::SettingsValue(settings.name));
    CORVELA_SETTINGS(CORVELA_WRITE_VALUE, CORVELA_WRITE_VALUE, CORVELA_WRITE_VALUE, CORVELA_WRITE_SECRET,
                     CORVELA_WRITE_COLOUR)
#undef CORVELA_WRITE_VALUE
#undef CORVELA_WRITE_SECRET
#undef CORVELA_WRITE_COLOUR
    store.Flush();
}

// Every site setting the dialog edits, as one text, to tell whether OK
// changed the site.
wxString DescribeSiteSettings(const CTessaraDoc& site)
{
    wxString text;
    const bool flags[] = {site.IncludePageNameInID,
                          site.HTML5SemanticTags,
                          site.ExternalStyleSheet,
                          site.ExternalGlobalStyleSheet,
                          site.OptimizeInlineStyles,
                          site.UseUnobtrusiveCSS,
                          site.UseCSS3Gradients,
                          site.ExternalJavaScript,
                          site.UseUnobtrusiveJavaScript,
                          site.LoadJavaScriptAsynchronously,
                          site.CacheBusting,
                          site.ImageSizeAttributes,
                          site.StructuredData,
                          site.CustomHtmlComments,
                          site.VisibilityDisplayNone,
                          site.KeepInlineStylesResponsive,
                          site.IncludeVisibilityDefault,
                          site.SyncMySqlSettings};
    for (bool flag : flags)
        text << (flag ? '1' : '0');
    const int numbers[] = {site.HtmlFormatting, site.CssFormatting,  site.JavaScriptFormatting,
                           site.DarkColorScheme, site.FontFaceMode, site.FontAwesomeVersion};
    for (int number : numbers)
        text << wxS("\n") << number;
    for (const wxArrayString* list : {&site.FontFaceFonts, &site.FileTypeFolders})
    {
        text << wxS("\n") << list->size();
        for (const wxString& entry : *list)
            text << wxS("\n") << entry;
    }
    text << wxS("\n") << site.EcommerceSettings << wxS("\n") << site.WebsiteAddress;
    return text;
}

// Font sizes are kept as text by the page; text that is not a number is 0.
int SizeFromText(const wxString& text)
{
    long value = 0;
    return text.ToLong(&value) ? int(value) : 0;
}

struct SecretSetting
{
    wxString CAppSettings::*member;
    const char* path;
    const char* label;
};
const SecretSetting Secrets[] = {{&CAppSettings::OpenAIApiKey, "/OpenAIApiKey", "OpenAI API key"},
                                 {&CAppSettings::StabilityAIApiKey, "/StabilityAIApiKey", "Stability API key"},
                                 {&CAppSettings::GeminiAIApiKey, "/GeminiAIApiKey", "Gemini API key"},
                                 {&CAppSettings::RemoveBgApiKey, "/RemoveBgApiKey", "remove.bg API key"}};
} // namespace

CPreferencesDlg::CPreferencesDlg(wxWindow* parent, bool smallFont)
{
    Create(parent, wxID_ANY, _("Preferences"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxS("dialog"));
    if (smallFont)
    {
        SetFont(*wxSMALL_FONT);
        GetBookCtrl()->SetFont(*wxSMALL_FONT);
    }
    CreateButtons(wxOK | wxCANCEL);

    wxBookCtrlBase* book = GetBookCtrl();
    m_html = new COptionsPage1(book);
    book->AddPage(m_html, _("HTML"), true);
    m_fonts = new COptionsPage2(book);
    book->AddPage(m_fonts, _("Fonts"));
    m_publish = new COptionsPage4(book);
    book->AddPage(m_publish, _("Publish"));
    m_miscellaneous = new COptionsPage5(book);
    book->AddPage(m_miscellaneous, _("Miscellaneous"));
    m_backups = new COptionsPage6(book);
    book->AddPage(m_backups, _("Backups"));
    m_ecommerce = new COptionsPage10(book);
    book->AddPage(m_ecommerce, _("Ecommerce"));
    m_ai = new COptionsPage11(book);
    book->AddPage(m_ai, _("Artificial Intelligence"));

    auto* notebook = wxDynamicCast(book, wxNotebook);
    const wxColour background = notebook ? notebook->GetThemeBackgroundColour() : wxColour();
    if (background.IsOk())
        for (wxWindow* page : {static_cast<wxWindow*>(m_html), static_cast<wxWindow*>(m_publish),
                               static_cast<wxWindow*>(m_miscellaneous), static_cast<wxWindow*>(m_backups),
                               static_cast<wxWindow*>(m_ecommerce)})
            page->SetBackgroundColour(background);
}

int CPreferencesDlg::RequestedPage(long request)
{
    return request >= PublishPage && request <= AIPage ? int(request) : HtmlPage;
}

void CPreferencesDlg::Fill(const CAppSettings& settings, const wxArrayString& fileTypes, const CTessaraDoc* site)
{
    COptionsPage1& html = *m_html;
    html.m_UseCSS3Gradients = settings.UseCSS3Gradients;
    html.m_ExternalStyleSheet = settings.ExternalStyleSheet;
    html.m_ExternalGlobalStyleSheet = settings.ExternalGlobalStyleSheet;
    html.m_ExternalJavaScript = settings.ExternalJavaScript;
    html.m_IncludePageNameInID = settings.IncludePageNameInID;
    html.m_OptimizeInlineStyles = settings.OptimizeInlineStyles;
    html.m_UseUnobtrusiveJavaScript = settings.UseUnobtrusiveJavaScript;
    html.m_UseUnobtrusiveCSS = settings.UseUnobtrusiveCSS;
    html.m_HTML5SemanticTags = settings.HTML5SemanticTags;
    html.m_LoadJavaScriptAsynchronously = settings.LoadJavaScriptAsynchronously;
    html.m_HtmlFormatting = settings.HtmlFormatting;
    html.m_CssFormatting = settings.CssFormatting;
    html.m_JavaScriptFormatting = settings.JavaScriptFormatting;

    COptionsPage2& fonts = *m_fonts;
    fonts.m_HostLocally = settings.LocalGoogleFonts;
    if (site)
    {
        fonts.m_FontFaces = site->FontFaceFonts;
        fonts.m_WebFontMode = site->FontFaceMode;
        fonts.m_FontAwesomeVersion = site->FontAwesomeVersion;

        // The site's own values win over the program's.
        html.m_UseCSS3Gradients = site->UseCSS3Gradients;
        html.m_ExternalStyleSheet = site->ExternalStyleSheet;
        html.m_ExternalGlobalStyleSheet = site->ExternalGlobalStyleSheet;
        html.m_ExternalJavaScript = site->ExternalJavaScript;
        html.m_IncludePageNameInID = site->IncludePageNameInID;
        html.m_OptimizeInlineStyles = site->OptimizeInlineStyles;
        html.m_UseUnobtrusiveJavaScript = site->UseUnobtrusiveJavaScript;
        html.m_UseUnobtrusiveCSS = site->UseUnobtrusiveCSS;
        html.m_HTML5SemanticTags = site->HTML5SemanticTags;
        html.m_LoadJavaScriptAsynchronously = site->LoadJavaScriptAsynchronously;
        html.m_CacheBusting = site->CacheBusting;
        html.m_ImageDimensions = site->ImageSizeAttributes;
        html.m_StructuredData = site->StructuredData;
        html.m_HtmlComments = site->CustomHtmlComments;
        html.m_HtmlFormatting = site->HtmlFormatting;
        html.m_CssFormatting = site->CssFormatting;
        html.m_JavaScriptFormatting = site->JavaScriptFormatting;
        html.m_VisibilityProperty = site->VisibilityDisplayNone ? 1 : 0;
        html.m_DarkColorScheme = site->DarkColorScheme;
    }
    fonts.FillList();

    COptionsPage4& publish = *m_publish;
    publish.m_PublishTimeout = settings.PublishTimeout;
    publish.m_EnableLogging = settings.EnableLogging;
    publish.m_ImagesPrefix = settings.ImagesPrefix;
    publish.m_UsePageName = settings.UsePageName;
    publish.m_PreviewScope = settings.PreviewScope;
    publish.m_RemovePreviewFiles = settings.RemovePreviewFiles;
    publish.m_PreviewRemovePHP = settings.PreviewRemovePHP;
    publish.m_CheckFilenames = settings.CheckFilenames;
    publish.m_FileTypes = site ? site->FileTypeFolders : fileTypes;
    publish.InitPage();

    COptionsPage5& misc = *m_miscellaneous;
    misc.m_WebSafeFonts = settings.WebSafeFonts;
    misc.m_DisplayAllAnchors = settings.DisplayAllAnchors;
    misc.m_Language = settings.Language;
    misc.m_EnableAssetManagement = settings.EnableAssetManagement;
    misc.m_EnableDocking = settings.EnableDocking;
    misc.m_EnableContextMenu = settings.EnableContextMenu;
    misc.m_MRUPage = settings.MRUPage;
    misc.m_InvertLuminance = settings.InvertLuminance;
    misc.m_SimplifiedIcons = settings.SimplifiedIcons;
    misc.m_PersistenceManager = settings.PersistenceManager;
    misc.m_OptimizedStorage = settings.OptimizedStorage;
    misc.m_UseGlobalZoom = settings.UseGlobalZoom;
    misc.m_DisplayQuickMenu = settings.DisplayQuickMenu;
    misc.m_LargeFont = !settings.SmallFont;
    misc.m_HideNewObjects = settings.HideNewObjects;
    misc.m_ScaleNewObjects = settings.ScaleNewObjects;
    misc.m_MinimumFontSize = wxString::Format(wxS("%d"), settings.MinimumFontSize);
    misc.m_FontSizeEditor = wxString::Format(wxS("%d"), settings.FontSizeEditor);
    if (site)
    {
        misc.m_KeepInlineStyles = site->KeepInlineStylesResponsive;
        misc.m_IncludeVisibility = site->IncludeVisibilityDefault;
        misc.m_SyncMySqlSettings = site->SyncMySqlSettings;
    }

    COptionsPage6& backups = *m_backups;
    backups.m_BackupFolder = settings.BackupFolder;
    backups.m_MaxBackups = settings.MaxBackups;
    backups.m_AutoBackup = settings.AutoBackup;
    backups.m_AutoSave = settings.AutoSave;

    if (site)
    {
        m_ecommerce->SetEcommerceIds(site->EcommerceSettings);
        m_ecommerce->m_WebsiteUrl = site->WebsiteAddress;
    }

    COptionsPage11& ai = *m_ai;
    ai.m_OpenAIApiKey = settings.OpenAIApiKey;
    ai.m_StabilityAIApiKey = settings.StabilityAIApiKey;
    ai.m_GeminiAIApiKey = settings.GeminiAIApiKey;
    ai.m_OpenAIModel = settings.OpenAIModel;
    ai.m_OllamaModel = settings.OllamaModel;
    ai.m_GeminiAIModel = settings.GeminiAIModel;
    ai.m_OllamaAddress = settings.OllamaAddress;
    ai.m_OpenAIModelImage = settings.OpenAIModelImage;
    ai.m_StabilityAIModel = settings.StabilityAIModel;
    ai.m_GeminiAIModelImage = settings.GeminiAIModelImage;
    ai.m_ComfyUIWorkFlow = settings.ComfyUIWorkFlow;
    ai.m_ComfyUIAddress = settings.ComfyUIAddress;
    ai.m_RemoveBgApiKey = settings.RemoveBgApiKey;
    ai.m_TextProvider = settings.TextProvider;
    ai.m_ImageProvider = settings.ImageProvider;
    ai.m_RemoveBGProvider = settings.RemoveBGProvider;
    ai.m_TimeoutAI = settings.TimeoutAI;
    ai.m_TranslateExcludeNavigation = settings.TranslateExcludeNavigation;
    ai.m_TranslateExcludeSEO = settings.TranslateExcludeSEO;
    ai.m_TranslateExcludeExtensions = settings.TranslateExcludeExtensions;
    ai.m_TranslateExcludeRichText = settings.TranslateExcludeRichText;
    ai.m_AutoContentBlocks = settings.AutoContentBlocks;
    ai.UpdateProviderControls();
}

bool CPreferencesDlg::TakeBack(CAppSettings& settings, wxArrayString& fileTypes, CTessaraDoc* site)
{
    m_fonts->ReadList();
    m_publish->ApplyPage();

    const COptionsPage1& html = *m_html;
    settings.UseCSS3Gradients = html.m_UseCSS3Gradients;
    settings.ExternalStyleSheet = html.m_ExternalStyleSheet;
    settings.ExternalGlobalStyleSheet = html.m_ExternalGlobalStyleSheet;
    settings.ExternalJavaScript = html.m_ExternalJavaScript;
    settings.IncludePageNameInID = html.m_IncludePageNameInID;
    settings.OptimizeInlineStyles = html.m_OptimizeInlineStyles;
    settings.UseUnobtrusiveJavaScript = html.m_UseUnobtrusiveJavaScript;
    settings.UseUnobtrusiveCSS = html.m_UseUnobtrusiveCSS;
    settings.HTML5SemanticTags = html.m_HTML5SemanticTags;
    settings.LoadJavaScriptAsynchronously = html.m_LoadJavaScriptAsynchronously;
    settings.HtmlFormatting = html.m_HtmlFormatting;
    settings.CssFormatting = html.m_CssFormatting;
    settings.JavaScriptFormatting = html.m_JavaScriptFormatting;
    settings.LocalGoogleFonts = m_fonts->m_HostLocally;

    const COptionsPage5& misc = *m_miscellaneous;
    if (site)
    {
        site->FontFaceFonts = m_fonts->m_FontFaces;
        site->FontFaceMode = m_fonts->m_WebFontMode;
        site->FontAwesomeVersion = m_fonts->m_FontAwesomeVersion;

        site->UseCSS3Gradients = html.m_UseCSS3Gradients;
        site->ExternalStyleSheet = html.m_ExternalStyleSheet;
        site->ExternalGlobalStyleSheet = html.m_ExternalGlobalStyleSheet;
        site->ExternalJavaScript = html.m_ExternalJavaScript;
        site->IncludePageNameInID = html.m_IncludePageNameInID;
        site->OptimizeInlineStyles = html.m_OptimizeInlineStyles;
        site->UseUnobtrusiveJavaScript = html.m_UseUnobtrusiveJavaScript;
        site->UseUnobtrusiveCSS = html.m_UseUnobtrusiveCSS;
        site->HTML5SemanticTags = html.m_HTML5SemanticTags;
        site->LoadJavaScriptAsynchronously = html.m_LoadJavaScriptAsynchronously;
        site->CacheBusting = html.m_CacheBusting;
        site->ImageSizeAttributes = html.m_ImageDimensions;
        site->StructuredData = html.m_StructuredData;
        site->CustomHtmlComments = html.m_HtmlComments;
        site->HtmlFormatting = html.m_HtmlFormatting;
        site->CssFormatting = html.m_CssFormatting;
        site->JavaScriptFormatting = html.m_JavaScriptFormatting;
        site->VisibilityDisplayNone = html.m_VisibilityProperty == 1;
        site->DarkColorScheme = html.m_DarkColorScheme;

        site->KeepInlineStylesResponsive = misc.m_KeepInlineStyles;
        site->IncludeVisibilityDefault = misc.m_IncludeVisibility;
    }

    const COptionsPage4& publish = *m_publish;
    settings.PublishTimeout = publish.m_PublishTimeout;
    settings.EnableLogging = publish.m_EnableLogging;
    settings.ImagesPrefix = publish.m_ImagesPrefix;
    settings.UsePageName = publish.m_UsePageName;
    settings.PreviewScope = publish.m_PreviewScope;
    settings.RemovePreviewFiles = publish.m_RemovePreviewFiles;
    settings.PreviewRemovePHP = publish.m_PreviewRemovePHP;
    settings.CheckFilenames = publish.m_CheckFilenames;
    if (site)
        site->FileTypeFolders = publish.m_FileTypes;
    fileTypes = publish.m_FileTypes;

    settings.DisplayQuickMenu = misc.m_DisplayQuickMenu;
    settings.HideNewObjects = misc.m_HideNewObjects;
    settings.ScaleNewObjects = misc.m_ScaleNewObjects;
    settings.MinimumFontSize = SizeFromText(misc.m_MinimumFontSize);
    settings.FontSizeEditor = SizeFromText(misc.m_FontSizeEditor);

    const COptionsPage6& backups = *m_backups;
    settings.BackupFolder = backups.m_BackupFolder;
    settings.MaxBackups = backups.m_MaxBackups;
    settings.AutoBackup = backups.m_AutoBackup;
    settings.AutoSave = backups.m_AutoSave;

    const bool languageChanged = misc.m_Language != settings.Language;
    if (languageChanged)
        settings.Language = misc.m_Language;

    settings.WebSafeFonts = misc.m_WebSafeFonts;
    settings.DisplayAllAnchors = misc.m_DisplayAllAnchors;
    settings.EnableAssetManagement = misc.m_EnableAssetManagement;
    settings.EnableDocking = misc.m_EnableDocking;
    settings.EnableContextMenu = misc.m_EnableContextMenu;
    settings.MRUPage = misc.m_MRUPage;
    settings.InvertLuminance = misc.m_InvertLuminance;
    settings.SimplifiedIcons = misc.m_SimplifiedIcons;
    settings.PersistenceManager = misc.m_PersistenceManager;
    settings.OptimizedStorage = misc.m_OptimizedStorage;
    settings.UseGlobalZoom = misc.m_UseGlobalZoom;
    settings.SmallFont = !misc.m_LargeFont;

    if (site)
    {
        // The text is rebuilt only when a value changed: an empty text and
        // seven empty fields mean the same.
        const wxString ids = m_ecommerce->GetEcommerceIds();
        bool changed = false;
        for (int field = 0; field < 7 && !changed; ++field)
            changed = GetToken(ids, field, '|') != GetToken(site->EcommerceSettings, field, '|');
        if (changed)
            site->EcommerceSettings = ids;
        site->WebsiteAddress = m_ecommerce->m_WebsiteUrl;
        site->SyncMySqlSettings = misc.m_SyncMySqlSettings;
    }

    const COptionsPage11& ai = *m_ai;
    settings.OpenAIApiKey = ai.m_OpenAIApiKey;
    settings.StabilityAIApiKey = ai.m_StabilityAIApiKey;
    settings.GeminiAIApiKey = ai.m_GeminiAIApiKey;
    settings.OpenAIModel = ai.m_OpenAIModel;
    settings.OllamaModel = ai.m_OllamaModel;
    settings.GeminiAIModel = ai.m_GeminiAIModel;
    settings.OllamaAddress = ai.m_OllamaAddress;
    settings.OpenAIModelImage = ai.m_OpenAIModelImage;
    settings.StabilityAIModel = ai.m_StabilityAIModel;
    settings.GeminiAIModelImage = ai.m_GeminiAIModelImage;
    settings.ComfyUIWorkFlow = ai.m_ComfyUIWorkFlow;
    settings.ComfyUIAddress = ai.m_ComfyUIAddress;
    settings.RemoveBgApiKey = ai.m_RemoveBgApiKey;
    settings.TextProvider = ai.m_TextProvider;
    settings.ImageProvider = ai.m_ImageProvider;
    settings.RemoveBGProvider = ai.m_RemoveBGProvider;
    settings.TimeoutAI = ai.m_TimeoutAI;
    settings.TranslateExcludeNavigation = ai.m_TranslateExcludeNavigation;
    settings.TranslateExcludeSEO = ai.m_TranslateExcludeSEO;
    settings.TranslateExcludeExtensions = ai.m_TranslateExcludeExtensions;
    settings.TranslateExcludeRichText = ai.m_TranslateExcludeRichText;
    settings.AutoContentBlocks = ai.m_AutoContentBlocks;
    return languageChanged;
}

bool CPreferencesDlg::TransferDataToWindow()
{
    bool ok = wxPropertySheetDialog::TransferDataToWindow();
    for (size_t n = 0; n < GetBookCtrl()->GetPageCount(); ++n)
        ok = GetBookCtrl()->GetPage(n)->TransferDataToWindow() && ok;
    return ok;
}

bool CPreferencesDlg::TransferDataFromWindow()
{
    bool ok = wxPropertySheetDialog::TransferDataFromWindow();
    for (size_t n = 0; n < GetBookCtrl()->GetPageCount(); ++n)
        ok = GetBookCtrl()->GetPage(n)->TransferDataFromWindow() && ok;
    return ok;
}

bool CPreferencesDlg::Validate()
{
    bool ok = wxPropertySheetDialog::Validate();
    for (size_t n = 0; n < GetBookCtrl()->GetPageCount(); ++n)
        ok = GetBookCtrl()->GetPage(n)->Validate() && ok;
    return ok;
}

bool ShowPreferences(const CPreferencesHost& host, long request)
{
    CAppSettings& settings = *host.settings;
    CPreferencesDlg dialog(host.parent, settings.SmallFont);
    dialog.Fill(settings, *host.fileTypes, host.site);
    dialog.LayoutDialog(wxBOTH);
    dialog.GetBookCtrl()->SetSelection(size_t(CPreferencesDlg::RequestedPage(request)));
    if (host.whileShown)
        dialog.CallAfter([&dialog, &host] { host.whileShown(dialog); });
    if (dialog.ShowModal() != wxID_OK)
        return false;

    const wxString siteBefore = host.site ? DescribeSiteSettings(*host.site) : wxString();
    wxString secretsBefore[std::size(Secrets)];
    for (size_t n = 0; n < std::size(Secrets); ++n)
        secretsBefore[n] = settings.*Secrets[n].member;

    const bool languageChanged = dialog.TakeBack(settings, *host.fileTypes, host.site);

    // The site's settings reach its file with the next save; it must be
    // marked modified, or closing the site would drop them without asking.
    if (host.site && DescribeSiteSettings(*host.site) != siteBefore)
        host.site->Modify(true);

    if (languageChanged && host.languageChanged)
        host.languageChanged();

    if (host.panes)
        for (const char* name : {"ToolBox", "SiteManager", "ObjectManager", "Properties", "BlocksManager"})
        {
            wxAuiPaneInfo& pane = host.panes->GetPane(wxString(name));
            if (pane.IsOk())
                pane.Floatable(settings.EnableDocking);
        }

    {
        const std::unique_ptr<wxFileConfig> store = OpenSettingsStore();
        WriteEditedSettings(*store, settings);
        WriteFileTypes(*store, *host.fileTypes);
    }
    for (size_t n = 0; n < std::size(Secrets); ++n)
    {
        const wxString& value = settings.*Secrets[n].member;
        if (value == secretsBefore[n])
            continue;
        const SecretResult result = WriteSecretSetting(wxString(Secrets[n].path), value);
        if (result.IsOk())
            continue;
        const wxString message =
            wxString::Format(_("The %s was not saved: %s"), wxGetTranslation(Secrets[n].label), result.message);
        if (host.reportError)
            host.reportError(message);
        else
            wxMessageBox(message, _("Preferences"), wxOK | wxICON_ERROR, host.parent);
    }

    // What documents read of the settings follows at once.
    CDocumentServices& documents = CDocumentServices::Get();
    documents.UsePageName = settings.UsePageName;
    documents.ImagesPrefix = settings.ImagesPrefix;
    documents.DisplayAllAnchors = settings.DisplayAllAnchors;
    documents.MaxBackups = settings.MaxBackups;
    documents.BackupFolder = settings.BackupFolder;
    documents.EnableAssetManagement = settings.EnableAssetManagement;
    documents.OptimizedStorage = settings.OptimizedStorage;
    documents.DefaultIncludePageNameInID = settings.IncludePageNameInID;
    documents.DefaultExternalStyleSheet = settings.ExternalStyleSheet;
    documents.DefaultExternalGlobalStyleSheet = settings.ExternalGlobalStyleSheet;
    documents.DefaultUseCSS3Gradients = settings.UseCSS3Gradients;
    documents.FileTypes = *host.fileTypes;

    if (host.restartTimers)
        host.restartTimers();
    return true;
}

void CTessaraApp::OnPreferences(wxCommandEvent& event)
{
    CMainFrame* frame = GetMainFrame();
    CTessaraDoc* site = nullptr;
    if (frame && frame->m_canvas)
    {
        frame->m_canvas->EndTextEdit();
        site = frame->GetViewDocument();
    }
    CPreferencesHost host;
    host.settings = this;
    host.fileTypes = &m_fileTypes;
    host.site = site;
    host.parent = frame;
    if (frame)
    {
        host.panes = &frame->m_auiManager;
        host.restartTimers = [frame]
        {
            frame->StartAutoBackupTimer();
            frame->StartAutoSaveTimer();
        };
        // The menus are rebuilt once the Preferences command has returned.
        host.languageChanged = [this] { CallAfter([this] { RetranslateUserInterface(); }); };
    }
    else
        host.languageChanged = [this] { SelectLanguageCatalog(); };
    ShowPreferences(host, event.GetExtraLong());
}

CTessaraApp::PreferencesBinding::PreferencesBinding(CTessaraApp* app)
{
    app->Bind(wxEVT_MENU, &CTessaraApp::OnPreferences, app, wxID_PREFERENCES);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnGuideSettings, app, 12165);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnImportHtmlFile, app, 12191);
    app->Bind(wxEVT_MENU, &CTessaraApp::OnImportHtmlUrl, app, 12125);
}
