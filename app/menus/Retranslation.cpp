// Switching the interface language while the program runs: the catalogue of
// the new language, then the standing texts of the main window.
#include "app/menus/Retranslation.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "app/menus/MenuBar.h"
#include "app/menus/ToolbarCommands.h"
#include "core/AppContext.h"
#include "document/TessaraDoc.h"
#include "editor/controls/wxToolBox.h"

#include <wx/aui/auibar.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/translation.h>

namespace
{

const wxString CatalogName = wxS("corvela");

// The toolbox's groups by position and its tools by command identifier.
struct CToolBoxLabel
{
    int group;
    int toolId;
    const char* label;
};

const char* const GroupLabels[] = {"Standard",  "Images",        "Form",
                                   "Media",     "Navigation",    "Drawing Tools",
                                   "Layout",    "Miscellaneous", "jQuery UI/Bootstrap",
                                   "Ecommerce", "Login Tools",   "Content Management"};

const CToolBoxLabel ToolLabels[] = {
    // 0
    {0, 16023, "Bookmark"},
    {0, 16112, "Heading"},
    {0, 16001, "Horizontal line"},
    {0, 16013, "HTML"},
    {0, 16033, "Inline Frame"},
    {0, 16004, "Marquee"},
    {0, 16155, "Responsive Text"},
    {0, 16021, "Table"},
    {0, 16002, "Text"},
    // 1
    {1, 16003, "Image"},
    {1, 16164, "Image Ferris Wheel"},
    {1, 16041, "Image Hotspots"},
    {1, 16170, "Lightbox Gallery"},
    {1, 16025, "Photo Album"},
    {1, 16122, "Photo Collage"},
    {1, 16026, "Photo Gallery"},
    {1, 16165, "Photo Grid"},
    {1, 16120, "Picture"},
    {1, 16022, "RollOver Image"},
    {1, 16089, "RollOver Text"},
    {1, 16031, "Slide Show"},
    {1, 16133, "Conveyer Belt"},
    {1, 16134, "Image Carousel"},
    {1, 16158, "Image Comparison"},
    {1, 16135, "Image Accordion"},
    {1, 16137, "Stock Photo"},
    {1, 16161, "Thumbnail Gallery"},
    // 2
    {2, 16059, "Form Wizard"},
    {2, 16011, "Form"},
    {2, 16080, "Auto Complete"},
    {2, 16010, "Button"},
    {2, 16007, "Checkbox"},
    {2, 16079, "Date Picker"},
    {2, 16032, "File Upload"},
    {2, 16131, "Flip Switch"},
    {2, 16081, "Icon Button"},
    {2, 16005, "Input"},
    {2, 16168, "Input Group"},
    {2, 16117, "Label"},
    {2, 16008, "Radio Button"},
    {2, 16153, "Range"},
    {2, 16064, "reCAPTCHA"},
    {2, 16162, "Rich Text Area"},
    {2, 16009, "Select"},
    {2, 16167, "Select Multi"},
    {2, 16086, "Spinner"},
    {2, 16006, "Text Area"},
    // 3
    {3, 16017, "Flash"},
    {3, 16102, "HTML5 Audio"},
    {3, 16103, "HTML5 Video"},
    {3, 16154, "Lottie Animation"},
    {3, 16019, "Media Player"},
    {3, 16169, "Rive Animation"},
    {3, 16166, "TikTok"},
    {3, 16015, "Vimeo"},
    {3, 16072, "YouTube"},
    // 4
    {4, 16113, "Breadcrumb"},
    {4, 16075, "CSS Menu"},
    {4, 16157, "Dropdown Menu"},
    {4, 16171, "Inline Menu"},
    {4, 16116, "Layer Menu"},
    {4, 16088, "Mega Menu"},
    {4, 16035, "Menu Bar"},
    {4, 16028, "Navigation Bar"},
    {4, 16034, "Quick Menu"},
    {4, 16126, "Overlay Menu"},
    {4, 16114, "Pagination"},
    {4, 16106, "Panel Menu"},
    {4, 16115, "Responsive Menu"},
    {4, 16063, "Site Tree"},
    {4, 16060, "Slide Menu"},
    {4, 16139, "Snap Scroll"},
    {4, 16057, "Tab Menu"},
    {4, 16151, "Table of Contents"},
    {4, 16044, "Text Menu"},
    {4, 16085, "Themeable Menu"},
    // 5
    {5, 16061, "Clip Art"},
    {5, 16050, "Line"},
    {5, 16024, "Logo"},
    {5, 16138, "Morphing Shape"},
    {5, 16046, "Polygon"},
    {5, 16048, "Curve"},
    {5, 16049, "Curve Closed"},
    {5, 16121, "Icon"},
    {5, 16047, "Scribble"},
    {5, 16036, "Shape"},
    {5, 16062, "Text Art"},
    // 6
    {6, 16127, "Card"},
    {6, 16132, "Card Container"},
    {6, 16159, "Card Repeater"},
    {6, 16074, "Content Place Holder"},
    {6, 16119, "Flexbox Container"},
    {6, 16129, "Flex Grid"},
    {6, 16043, "Layer"},
    {6, 16109, "Layout Grid"},
    {6, 16040, "Embedded Page"},
    {6, 16104, "Page Header"},
    {6, 16105, "Page Footer"},
    {6, 16123, "Rollover Layer"},
    {6, 16156, "Section"},
    // 7
    {7, 16163, "Animated Headline"},
    {7, 16058, "Blog"},
    {7, 16084, "Carousel"},
    {7, 16030, "File Publisher"},
    {7, 16029, "Ready-To-Use-JavaScripts"},
    {7, 16056, "RSS Feed"},
    {7, 16073, "News Feed Ticker"},
    {7, 16101, "Site Search"},
    {7, 16128, "Structured Data"},
    {7, 16108, "Timer"},
    {7, 16172, "Visibility"},
    {7, 16107, "Wrap Text"},
    // 8
    {8, 16076, "Accordion"},
    {8, 16160, "Badge"},
    {8, 16037, "Droplist"},
    {8, 16118, "Listview"},
    {8, 16077, "Dialog"},
    {8, 16082, "Progressbar"},
    {8, 16083, "Slider"},
    {8, 16078, "Tabs"},
    {8, 16136, "Toast"},
    {8, 16087, "Tooltip"},
    {8, 16130, "Wizard"},
    // 9
    {9, 16149, "Ecwid Shopping Cart"},
    {9, 16052, "PayPal Add To Cart"},
    {9, 16051, "PayPal Buy Now"},
    {9, 16055, "PayPal Donation"},
    {9, 16054, "PayPal Subscription"},
    {9, 16053, "PayPal View Cart"},
    {9, 16152, "Shopping Cart"},
    {9, 16150, "Vibracart Pro"},
    // 10
    {10, 16065, "Admin"},
    {10, 16066, "Change Password"},
    {10, 16148, "Delete Profile"},
    {10, 16100, "Edit Profile"},
    {10, 16067, "Login"},
    {10, 16098, "Login Info"},
    {10, 16068, "Logout"},
    {10, 16069, "Password Recovery"},
    {10, 16070, "Protect Page"},
    {10, 16071, "Signup"},
    {10, 16097, "Single Page Protect"},
    {10, 16099, "User Redirect"},
    // 11
    {11, 16140, "CMS Admin"},
    {11, 16147, "CMS Card"},
    {11, 16144, "CMS Label"},
    {11, 16141, "CMS Menu"},
    {11, 16142, "CMS Search"},
    {11, 16143, "CMS View"},
    {11, 16145, "Editable Content"},
    {11, 16146, "Editable Content Admin"},
};

struct CPaneCaption
{
    const char* pane;
    const char* caption;
};

const CPaneCaption PaneCaptions[] = {{"ToolBox", "Toolbox"},
                                     {"SiteManager", "Site Manager"},
                                     {"ObjectManager", "Object Manager"},
                                     {"Properties", "Property Inspector"},
                                     {"BlocksManager", "Blocks"}};

wxString Translate(const char* literal)
{
    return wxGetTranslation(wxString::FromUTF8(literal));
}

void RelabelMainToolBar(wxAuiToolBar* toolBar)
{
    if (!toolBar)
        return;
    for (const int id : ToolbarCommandIds)
    {
        if (!toolBar->FindTool(id))
            continue;
        const wxString label = GetToolbarCommandLabel(id);
        if (!label.empty())
            toolBar->SetToolLabel(id, label);
    }
    toolBar->Realize();
    toolBar->SetWindowStyleFlag(toolBar->GetWindowStyleFlag());
}

void RelabelToolBox(wxToolBox* toolBox)
{
    if (!toolBox)
        return;
    size_t next = 0;
    for (int group = 0; group < int(WXSIZEOF(GroupLabels)); ++group)
    {
        if (size_t(group) < toolBox->GetGroupCount())
            toolBox->SetGroupLabel(group, Translate(GroupLabels[group]));
        for (; next < WXSIZEOF(ToolLabels) && ToolLabels[next].group == group; ++next)
            toolBox->SetToolLabel(ToolLabels[next].toolId, Translate(ToolLabels[next].label));
    }
    toolBox->Refresh(true);
}

} // namespace

void CTessaraApp::SelectLanguageCatalog()
{
    ::SelectLanguageCatalog(Language);
}

void CTessaraApp::RetranslateUserInterface()
{
    ::RetranslateUserInterface(m_mainFrame, Language);
}

void SelectLanguageCatalog(const wxString& language)
{
    if (!language.IsSameAs(wxS("English"), false))
    {
        const wxString resources = CAppContext::Get().GetResourcesFolder();
        wxDir folder(resources);
        wxString name;
        bool found = folder.IsOpened() && folder.GetFirst(&name, wxString(), wxDIR_DIRS);
        for (; found; found = folder.GetNext(&name))
        {
            const wxLanguageInfo* info = wxLocale::FindLanguageInfo(name);
            if (!info || !info->Description.IsSameAs(language, false))
                continue;
            if (!wxFileName::FileExists(resources + wxFILE_SEP_PATH + name + wxFILE_SEP_PATH + CatalogName + ".mo"))
                continue;
            static bool lookupPathAdded = false;
            if (!lookupPathAdded)
            {
                wxFileTranslationsLoader::AddCatalogLookupPathPrefix(resources);
                lookupPathAdded = true;
            }
            // Translations without a locale: the system need not have one
            // for the chosen language.
            auto* translations = new wxTranslations();
            translations->SetLanguage(name);
            translations->AddCatalog(CatalogName);
            wxTranslations::Set(translations);
            return;
        }
    }
    wxTranslations::Set(nullptr);
}

void RetranslateUserInterface(CMainFrame* frame, const wxString& language)
{
    SelectLanguageCatalog(language);
    if (!frame)
        return;
    CreateMenuBar(frame);
    RelabelMainToolBar(frame->m_mainToolBar);
    RelabelToolBox(frame->m_toolBox);
    for (const CPaneCaption& pane : PaneCaptions)
    {
        wxAuiPaneInfo& info = frame->m_auiManager.GetPane(wxString::FromUTF8(pane.pane));
        if (info.IsOk())
            info.Caption(Translate(pane.caption));
    }
    if (wxDocManager* manager = frame->GetDocumentManager())
    {
        if (auto* document = wxDynamicCast(manager->GetCurrentDocument(), CTessaraDoc))
        {
            document->RefreshStyleMenu();
            frame->m_inspectedObject = nullptr;
        }
    }
    frame->m_auiManager.Update();
}
