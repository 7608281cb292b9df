// The Preferences dialog driven as a user would: opened on a page, controls
// changed, OK or Cancel pressed; then the program settings, the settings
// store and the open site are checked.
#include "app/AppSettings.h"
#include "app/AutoBackup.h"
#include "app/FileTypes.h"
#include "app/MainFrame.h"
#include "app/Preferences.h"
#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/SettingsStore.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "site/preferences/OptionsPage1.h"
#include "site/preferences/OptionsPage10.h"
#include "site/preferences/OptionsPage11.h"
#include "site/preferences/OptionsPage2.h"
#include "site/preferences/OptionsPage4.h"
#include "site/preferences/OptionsPage5.h"
#include "site/preferences/OptionsPage6.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{

// The control of kind T that follows the label (mnemonics ignored) among the
// page's children; the n-th such label when the page repeats it.
template <class T> T* ControlAfter(wxWindow* page, const wxString& label, int occurrence = 0)
{
    bool found = false;
    for (wxWindow* child : page->GetChildren())
    {
        if (!found)
        {
            auto* text = dynamic_cast<wxStaticText*>(child);
            if (text && text->GetLabelText() == wxStripMenuCodes(label) && occurrence-- == 0)
                found = true;
            continue;
        }
        if (auto* control = dynamic_cast<T*>(child))
            return control;
    }
    ADD_FAILURE() << "no control after " << label.utf8_string();
    return nullptr;
}

wxCheckBox* Check(wxWindow* page, const wxString& label)
{
    for (wxWindow* child : page->GetChildren())
        if (auto* box = dynamic_cast<wxCheckBox*>(child); box && box->GetLabelText() == wxStripMenuCodes(label))
            return box;
    ADD_FAILURE() << "no check box " << label.utf8_string();
    return nullptr;
}

void Choose(wxChoice* choice, const wxString& entry)
{
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(choice->FindString(entry, true), wxNOT_FOUND) << entry.utf8_string();
    choice->SetStringSelection(entry);
}

void Press(wxDialog& dialog, int id)
{
    wxWindow* button = dialog.FindWindow(id);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

class Preferences : public testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.BackupFolder = m_home.Folder().File("backups/");
        m_fileTypes = GetBuiltInFileTypes();
        m_host.settings = &m_settings;
        m_host.fileTypes = &m_fileTypes;
        m_host.languageChanged = [this] { ++m_languageChanges; };
        m_host.restartTimers = [this] { ++m_timerRestarts; };
        m_host.reportError = [this](const wxString& message) { m_errors.Add(message); };
        m_savedServices = CDocumentServices::Get().FileTypes;
    }
    void TearDown() override { CDocumentServices::Get().FileTypes = m_savedServices; }

    // Opens the dialog on the request, runs the actions inside its modal
    // loop, then presses OK or Cancel; the result of ShowPreferences.
    bool Run(long request, const std::function<void(CPreferencesDlg&)>& actions, bool ok = true)
    {
        bool ran = false;
        m_host.whileShown = [&](CPreferencesDlg& dialog)
        {
            ran = true;
            actions(dialog);
            Press(dialog, ok ? wxID_OK : wxID_CANCEL);
        };
        const bool result = ShowPreferences(m_host, request);
        EXPECT_TRUE(ran);
        return result;
    }

    std::unique_ptr<wxFileConfig> Store() const { return OpenSettingsStore(); }

    ScopedHome m_home;
    CAppSettings m_settings;
    wxArrayString m_fileTypes;
    CPreferencesHost m_host;
    int m_languageChanges = 0;
    int m_timerRestarts = 0;
    wxArrayString m_errors;
    wxArrayString m_savedServices;
};

} // namespace

TEST_F(Preferences, opens_on_the_requested_page)
{
    struct Case
    {
        long request;
        int page;
    };
    const Case cases[] = {{6, CPreferencesDlg::AIPage},      {2, CPreferencesDlg::PublishPage},
                          {5, CPreferencesDlg::EcommercePage}, {1, CPreferencesDlg::HtmlPage},
                          {7, CPreferencesDlg::HtmlPage},    {-1, CPreferencesDlg::HtmlPage},
                          {0, CPreferencesDlg::HtmlPage}};
    for (const Case& c : cases)
    {
        int shown = -2;
        EXPECT_FALSE(Run(c.request, [&](CPreferencesDlg& dialog) { shown = dialog.GetBookCtrl()->GetSelection(); },
                         false));
        EXPECT_EQ(shown, c.page) << c.request;
    }
}

TEST_F(Preferences, page_titles_in_their_order)
{
    wxArrayString titles;
    Run(0, [&](CPreferencesDlg& dialog)
        {
            for (size_t n = 0; n < dialog.GetBookCtrl()->GetPageCount(); ++n)
                titles.Add(dialog.GetBookCtrl()->GetPageText(n));
        },
        false);
    EXPECT_EQ(wxJoin(titles, ','), "HTML,Fonts,Publish,Miscellaneous,Backups,Ecommerce,Artificial Intelligence");
}

TEST_F(Preferences, ok_without_a_site_stores_the_program_settings)
{
    EXPECT_TRUE(Run(0,
                    [](CPreferencesDlg& dialog)
                    {
                        Check(dialog.m_html, "Use HTML5 semantic tags")->SetValue(false);
                        Check(dialog.m_html, "Enable Cache Busting for external CSS and JS files")->SetValue(true);
                        Choose(ControlAfter<wxChoice>(dialog.m_html, "Formatting:", 0), "minify");
                        Choose(ControlAfter<wxChoice>(dialog.m_html, "Formatting:", 1), "minify");
                        Choose(ControlAfter<wxChoice>(dialog.m_html, "Formatting:", 2), "minify");
                        ControlAfter<wxSpinCtrl>(dialog.m_publish, "Connection &timeout:")->SetValue(12);
                        ControlAfter<wxTextCtrl>(dialog.m_publish, "Image name prefix:")->ChangeValue("pic");
                        wxListCtrl* types = dialog.m_publish->m_FileTypeList;
                        types->SetItem(types->InsertItem(types->GetItemCount(), "woff2"), 1, "fonts");
                        Choose(ControlAfter<wxChoice>(dialog.m_miscellaneous, "Editor font-size:"), "16");
                        Check(dialog.m_miscellaneous, "Use large font for the User Interface (requires restart).")
                            ->SetValue(true);
                        ControlAfter<wxComboBox>(dialog.m_ai, "Text model:")->ChangeValue("typed-model");
                        ControlAfter<wxSpinCtrl>(dialog.m_ai, "Timeout:")->SetValue(120);
                    }));

    EXPECT_FALSE(m_settings.HTML5SemanticTags);
    EXPECT_EQ(m_settings.HtmlFormatting, 2);
    EXPECT_EQ(m_settings.CssFormatting, 3);
    EXPECT_EQ(m_settings.JavaScriptFormatting, 1);
    EXPECT_EQ(m_settings.PublishTimeout, 12);
    EXPECT_EQ(m_settings.FontSizeEditor, 16);
    EXPECT_FALSE(m_settings.SmallFont);
    EXPECT_EQ(m_settings.TimeoutAI, 120);
    EXPECT_EQ(m_fileTypes.Last(), "woff2|fonts");
    EXPECT_EQ(m_timerRestarts, 1);
    EXPECT_EQ(m_languageChanges, 0);

    auto store = Store();
    EXPECT_FALSE(store->ReadBool("/HTML5SemanticTags", true));
    EXPECT_EQ(store->ReadLong("/HtmlFormatting", -1), 2);
    EXPECT_EQ(store->ReadLong("/CssFormatting", -1), 3);
    EXPECT_EQ(store->ReadLong("/JavaScriptFormatting", -1), 1);
    EXPECT_EQ(store->ReadLong("/Publish/ConnectionTimeout", -1), 12);
    EXPECT_EQ(store->Read("/ImagesPrefix"), "pic");
    EXPECT_EQ(store->ReadLong("/FontSizeEditor", -1), 16);
    EXPECT_FALSE(store->ReadBool("/SmallFont", true));
    EXPECT_EQ(store->Read("/OpenAIModel"), "typed-model");
    EXPECT_EQ(store->ReadLong("/TimeoutAI", -1), 120);
    EXPECT_EQ(ReadFileTypes(*store), m_fileTypes);
    EXPECT_EQ(CDocumentServices::Get().FileTypes, m_fileTypes);
    // A site-only setting has nowhere to go without a site.
    EXPECT_FALSE(store->HasEntry("/CacheBusting"));

    // A fresh load sees what the dialog stored.
    CAppSettings loaded;
    loaded.Load(*store, m_home.Folder().File("data"), false);
    EXPECT_EQ(loaded.FontSizeEditor, 16);
    EXPECT_EQ(loaded.OpenAIModel, "typed-model");
}

TEST_F(Preferences, cancel_changes_nothing)
{
    CTessaraDoc site;
    m_host.site = &site;
    const bool semantic = site.HTML5SemanticTags;
    EXPECT_FALSE(Run(3,
                     [](CPreferencesDlg& dialog)
                     {
                         Check(dialog.m_html, "Use HTML5 semantic tags")->SetValue(!dialog.m_html->m_HTML5SemanticTags);
                         Choose(ControlAfter<wxChoice>(dialog.m_backups, "Interval:"), "Every 30 minutes");
                         ControlAfter<wxTextCtrl>(dialog.m_ecommerce, "Ecwid Store ID:")->ChangeValue("42");
                     },
                     false));
    EXPECT_EQ(site.HTML5SemanticTags, semantic);
    EXPECT_EQ(site.EcommerceSettings, "");
    EXPECT_FALSE(site.IsModified());
    EXPECT_EQ(m_settings.AutoSave, 0);
    EXPECT_EQ(m_timerRestarts, 0);
    EXPECT_FALSE(Store()->HasEntry("/AutoSave"));
}

TEST_F(Preferences, ok_that_changed_site_settings_marks_the_site_modified)
{
    CTessaraDoc site;
    site.HTML5SemanticTags = true;
    site.EcommerceSettings = "7|paddle";
    site.Modify(false);
    m_host.site = &site;
    EXPECT_TRUE(Run(0,
                    [](CPreferencesDlg& dialog)
                    {
                        // The page shows the site's value, not the program's.
                        EXPECT_TRUE(Check(dialog.m_html, "Use HTML5 semantic tags")->GetValue());
                        EXPECT_EQ(ControlAfter<wxTextCtrl>(dialog.m_ecommerce, "Paddle Vendor ID:")->GetValue(),
                                  "paddle");
                        Check(dialog.m_html, "Use HTML5 semantic tags")->SetValue(false);
                        Choose(ControlAfter<wxChoice>(dialog.m_html, "Visibility property:"), "display:none");
                        ControlAfter<wxTextCtrl>(dialog.m_ecommerce, "PayPal Client ID:")->ChangeValue("client");
                        ControlAfter<wxTextCtrl>(dialog.m_ecommerce, "URL:")->ChangeValue("https://example.org");
                    }));
    EXPECT_TRUE(site.IsModified());
    EXPECT_FALSE(site.HTML5SemanticTags);
    EXPECT_FALSE(m_settings.HTML5SemanticTags);
    EXPECT_TRUE(site.VisibilityDisplayNone);
    EXPECT_EQ(site.EcommerceSettings, "7|paddle|||||client");
    EXPECT_EQ(site.WebsiteAddress, "https://example.org");
    EXPECT_FALSE(Store()->ReadBool("/HTML5SemanticTags", true));
}

TEST_F(Preferences, ok_with_the_site_settings_unchanged_leaves_the_site_unmodified)
{
    CTessaraDoc site;
    site.FileTypeFolders = GetBuiltInFileTypes();
    site.Modify(false);
    m_host.site = &site;
    EXPECT_TRUE(Run(0,
                    [](CPreferencesDlg& dialog)
                    {
                        // A program-only setting.
                        Check(dialog.m_miscellaneous, "Remember zoom level between sessions.")->SetValue(false);
                    }));
    EXPECT_FALSE(site.IsModified());
    EXPECT_FALSE(m_settings.UseGlobalZoom);
    EXPECT_EQ(m_timerRestarts, 1);
}

TEST_F(Preferences, a_bar_typed_into_a_shop_value_moves_no_other_value)
{
    CTessaraDoc site;
    site.EcommerceSettings = "1|2|3|4|5|6|7|8";
    m_host.site = &site;
    Run(5, [](CPreferencesDlg& dialog)
        { ControlAfter<wxTextCtrl>(dialog.m_ecommerce, "PayPal Email:")->ChangeValue("shop|@example.org"); });
    // Seven fields, the eighth gone, the e-mail without the bar.
    EXPECT_EQ(site.EcommerceSettings, "1|2|shop@example.org|4|5|6|7");
}

TEST_F(Preferences, file_types_of_the_open_site_are_shown_and_reach_both_lists)
{
    CTessaraDoc site;
    site.FileTypeFolders.Add("svg|vector");
    site.FileTypeFolders.Add("bare");
    m_host.site = &site;
    Run(2,
        [](CPreferencesDlg& dialog)
        {
            wxListCtrl* types = dialog.m_publish->m_FileTypeList;
            ASSERT_EQ(types->GetItemCount(), 2);
            EXPECT_EQ(types->GetItemText(1, 0), "bare");
            EXPECT_EQ(types->GetItemText(1, 1), "");
        });
    EXPECT_EQ(wxJoin(site.FileTypeFolders, ','), "svg|vector,bare|");
    EXPECT_EQ(m_fileTypes, site.FileTypeFolders);
    EXPECT_EQ(ReadFileTypes(*Store()), site.FileTypeFolders);
}

TEST_F(Preferences, confirming_an_unchanged_language_rebuilds_nothing)
{
    // A resources folder offering German; a folder that is no language and a
    // language without the catalogue are not offered.
    ScratchFolder resources;
    for (const char* folder : {"de", "notalanguage", "fr"})
        resources.MakeFolder(folder);
    for (const char* file : {"de/corvela.mo", "notalanguage/corvela.mo"})
        wxFFile(resources.File(file), "w").Write(wxString("x"));
    CAppContext& context = CAppContext::Get();
    const wxString savedResources = context.GetResourcesFolder();
    context.SetResourcesFolder(resources.Path());

    EXPECT_EQ(wxJoin(COptionsPage5::ListLanguages(resources.Path(), "corvela"), ','), "English,German");

    Run(3, [](CPreferencesDlg& dialog)
        { EXPECT_EQ(ControlAfter<wxChoice>(dialog.m_miscellaneous, "&Language:")->GetStringSelection(), "English"); });
    EXPECT_EQ(m_languageChanges, 0);

    Run(3, [](CPreferencesDlg& dialog) { Choose(ControlAfter<wxChoice>(dialog.m_miscellaneous, "&Language:"), "German"); });
    EXPECT_EQ(m_languageChanges, 1);
    EXPECT_EQ(m_settings.Language, "German");
    EXPECT_EQ(Store()->Read("/Language"), "German");

    Run(3, [](CPreferencesDlg&) {});
    EXPECT_EQ(m_languageChanges, 1);
    context.SetResourcesFolder(savedResources);
}

TEST_F(Preferences, stored_values_the_choices_do_not_offer_survive_ok)
{
    m_settings.FontSizeEditor = 17;
    m_settings.Language = "Klingon";
    Run(3, [](CPreferencesDlg&) {});
    EXPECT_EQ(m_settings.FontSizeEditor, 17);
    EXPECT_EQ(m_settings.Language, "Klingon");
    EXPECT_EQ(m_languageChanges, 0);
}

TEST_F(Preferences, auto_save_every_5_minutes_saves_after_five_ticks)
{
    Run(4, [](CPreferencesDlg& dialog)
        {
            EXPECT_EQ(dialog.GetBookCtrl()->GetSelection(), CPreferencesDlg::BackupsPage);
            Choose(ControlAfter<wxChoice>(dialog.m_backups, "Interval:"), "Every 5 minutes");
            Choose(ControlAfter<wxChoice>(dialog.m_backups, "Auto backup:"), "Every 15 minutes");
        });
    EXPECT_EQ(Store()->ReadLong("/AutoSave", -1), 1);
    EXPECT_EQ(Store()->ReadLong("/AutoBackup", -1), 2);

    // The timers, started as after the dialog, keep the intervals the
    // labels give.
    ScratchFolder folder;
    CTessaraDoc site;
    site.SetFilename(folder.File("site.cvl"));
    site.SetTitle("site.cvl");
    site.SetDocumentSaved(true);
    site.Modify(true);
    const int savedMaxBackups = CDocumentServices::Get().MaxBackups;
    CDocumentServices::Get().MaxBackups = 0;
    wxEvtHandler owner;
    CAutoBackup timers(&owner, m_settings, [&] { return &site; });
    timers.StartAutoSaveTimer();
    timers.StartAutoBackupTimer();
    for (int tick = 1; tick <= 4; ++tick)
        timers.OnTimer(timers.GetAutoSaveTimer());
    EXPECT_FALSE(wxFileExists(site.GetFilename()));
    timers.OnTimer(timers.GetAutoSaveTimer());
    EXPECT_TRUE(wxFileExists(site.GetFilename()));
    for (int tick = 1; tick <= 14; ++tick)
        timers.OnTimer(timers.GetAutoBackupTimer());
    const wxString backup = CAutoBackup::GetAutoBackupPath(m_settings.BackupFolder, site);
    EXPECT_FALSE(wxFileExists(backup));
    timers.OnTimer(timers.GetAutoBackupTimer());
    EXPECT_TRUE(wxFileExists(backup));
    CDocumentServices::Get().MaxBackups = savedMaxBackups;
}

TEST_F(Preferences, backup_folder_from_the_chooser_keeps_the_other_edits)
{
    const auto saved = COptionsPage6::ChooseFolder;
    COptionsPage6::ChooseFolder = [](wxWindow*, const wxString&) { return wxString("/chosen/folder"); };
    Run(4, [](CPreferencesDlg& dialog)
        {
            ControlAfter<wxSpinCtrl>(dialog.m_backups, "&Total backups:")->SetValue(12);
            wxCommandEvent browse(wxEVT_BUTTON);
            dialog.m_backups->OnBrowse(browse);
            EXPECT_EQ(ControlAfter<wxTextCtrl>(dialog.m_backups, "Backup &folder:")->GetValue(), "/chosen/folder");
            EXPECT_EQ(ControlAfter<wxSpinCtrl>(dialog.m_backups, "&Total backups:")->GetValue(), 12);
        });
    COptionsPage6::ChooseFolder = saved;
    EXPECT_EQ(m_settings.BackupFolder, "/chosen/folder");
    EXPECT_EQ(m_settings.MaxBackups, 12);
    EXPECT_EQ(CDocumentServices::Get().BackupFolder, "/chosen/folder");
}

TEST_F(Preferences, api_key_that_was_not_kept_is_reported_and_never_written_to_the_file)
{
    // No credential store can be reached.
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string saved = old ? old : "";
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    m_settings.GeminiAIApiKey = "unchanged-key";
    Run(6, [](CPreferencesDlg& dialog)
        { ControlAfter<wxTextCtrl>(dialog.m_ai, "OpenAI API key:")->ChangeValue("sk-secret-value"); });
    if (old)
        setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
    else
        unsetenv("DBUS_SESSION_BUS_ADDRESS");

    // Only the changed key was tried, and the user was told.
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_TRUE(m_errors[0].Contains("OpenAI API key")) << m_errors[0].utf8_string();
    const wxFileName storeFile = wxFileConfig::GetLocalFile("Corvela 13", wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_SUBDIR);
    ASSERT_TRUE(storeFile.FileExists()) << storeFile.GetFullPath().utf8_string();
    wxString file;
    wxFFile(storeFile.GetFullPath()).ReadAll(&file);
    EXPECT_TRUE(file.Contains("GeminiAIModel"));
    EXPECT_FALSE(file.Contains("sk-secret-value"));
    EXPECT_FALSE(Store()->HasEntry("/OpenAIApiKey"));
}

TEST_F(Preferences, provider_choices_show_their_own_controls)
{
    struct Case
    {
        int text, image, removeBg;
        const char* textModel;   // the visible text-model entry
        bool ollamaUrl, comfyUrl, removeBgKey;
    };
    const Case cases[] = {{0, 0, 0, "gpt-4o", false, false, true},
                          {1, 2, 1, "llama3.2", true, true, false},
                          {2, 3, 2, "gemini-2.5-flash", false, false, false}};
    for (const Case& c : cases)
    {
        m_settings.TextProvider = c.text;
        m_settings.ImageProvider = c.image;
        m_settings.RemoveBGProvider = c.removeBg;
        Run(6,
            [&](CPreferencesDlg& dialog)
            {
                wxWindow* page = dialog.m_ai;
                int shownModels = 0;
                for (wxWindow* child : page->GetChildren())
                    if (auto* box = dynamic_cast<wxComboBox*>(child); box && box->IsShown())
                    {
                        ++shownModels;
                        if (box->FindString("gpt-4o") != wxNOT_FOUND || box->FindString("llama3.2") != wxNOT_FOUND ||
                            box->FindString("gemini-2.5-flash") != wxNOT_FOUND)
                        {
                            EXPECT_EQ(box->GetValue(), c.textModel);
                        }
                    }
                EXPECT_EQ(shownModels, 2) << c.text;
                EXPECT_EQ(ControlAfter<wxTextCtrl>(page, "URL:", 0)->IsShown(), c.ollamaUrl) << c.text;
                EXPECT_EQ(ControlAfter<wxTextCtrl>(page, "URL:", 1)->IsShown(), c.comfyUrl) << c.image;
                EXPECT_EQ(ControlAfter<wxTextCtrl>(page, "API Key:")->IsShown(), c.removeBgKey) << c.removeBg;
            },
            false);
    }
}

TEST_F(Preferences, workflows_offered_leave_out_the_tools_own)
{
    ScratchFolder folder;
    for (const char* file : {"flux1-schnell-fp8.json", "flux1-dev-inpaint.json", "removebg.json",
                             "sd-variation.json", "notes.txt"})
        wxFFile(folder.File(file), "w").Write(wxString("{}"));
    EXPECT_EQ(wxJoin(COptionsPage11::ListWorkflows(folder.Path()), ','), "flux1-schnell-fp8");
    EXPECT_TRUE(COptionsPage11::ListWorkflows(folder.File("missing")).empty());
}

TEST_F(Preferences, font_faces_of_the_site_are_stored_with_every_field)
{
    CTessaraDoc site;
    site.FontFaceMode = 0;
    site.FontFaceFonts.Add("Family|a.eot");
    m_host.site = &site;
    Run(0,
        [](CPreferencesDlg& dialog)
        {
            wxListCtrl* list = nullptr;
            for (wxWindow* child : dialog.m_fonts->GetChildren())
                if (auto* found = dynamic_cast<wxListCtrl*>(child))
                    list = found;
            ASSERT_NE(list, nullptr);
            // Mode 0: the list is not for editing.
            EXPECT_FALSE(list->IsEnabled());
            Choose(ControlAfter<wxChoice>(dialog.m_fonts, "&Web Fonts:"), "Manually specify @font-face fonts");
            Choose(ControlAfter<wxChoice>(dialog.m_fonts, "Version:"), "Font Awesome 4");
        });
    EXPECT_EQ(wxJoin(site.FontFaceFonts, ','), "Family|a.eot||||");
    EXPECT_EQ(site.FontFaceMode, 1);
    EXPECT_EQ(site.FontAwesomeVersion, 0);
}

namespace
{
struct PreferencesWithFrame : Preferences
{
    void SetUp() override
    {
        Preferences::SetUp();
        manager = new wxDocManager();
        CTessaraApp::RegisterDocumentTemplate(manager);
        frame = new CMainFrame(manager);
        manager->CreateDocument(wxString(), wxDOC_NEW);
        m_host.parent = frame;
        m_host.panes = &frame->m_auiManager;
        m_host.site = frame->GetViewDocument();
    }
    void TearDown() override
    {
        if (CTessaraDoc* site = frame->GetViewDocument())
            site->Modify(false);
        manager->CloseDocuments(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
        Preferences::TearDown();
    }
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
};
} // namespace

TEST_F(PreferencesWithFrame, docking_setting_reaches_the_panes)
{
    for (bool docking : {true, false})
    {
        Run(3, [docking](CPreferencesDlg& dialog)
            { Check(dialog.m_miscellaneous, "Enable docking/floating panes.")->SetValue(docking); });
        for (const char* pane : {"ToolBox", "SiteManager", "ObjectManager", "Properties", "BlocksManager"})
        {
            const wxAuiPaneInfo& info = frame->m_auiManager.GetPane(pane);
            if (info.IsOk())
            {
                EXPECT_EQ(info.IsFloatable(), docking) << pane;
            }
        }
        EXPECT_TRUE(frame->m_auiManager.GetPane("SiteManager").IsOk());
        EXPECT_EQ(Store()->ReadBool("/EnableDocking", !docking), docking);
    }
}

TEST_F(PreferencesWithFrame, site_of_the_frame_takes_the_site_only_settings)
{
    CTessaraDoc* site = frame->GetViewDocument();
    ASSERT_NE(site, nullptr);
    site->Modify(false);
    Run(3, [](CPreferencesDlg& dialog)
        {
            wxCheckBox* keep = Check(dialog.m_miscellaneous, "Keep inline styles with Responsive Web Design (use with caution!)");
            keep->SetValue(!keep->GetValue());
        });
    EXPECT_TRUE(site->IsModified());
    EXPECT_FALSE(Store()->HasEntry("/KeepInlineStylesRWD"));
}
