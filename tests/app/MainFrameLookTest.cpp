// The main frame's look and state: flat toolbar art, the program's stock
// pictures, the context toolbars, the Format toolbar's colour palette and
// choices, pane toggles and view options, and the idle update of the
// choices and the status bar.
#include "app/AppSettings.h"
#include "app/ArtProvider.h"
#include "app/ContextToolbars.h"
#include "app/FlatToolBarArt.h"
#include "app/FormatToolbar.h"
#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "core/CssWriters.h"
#include "core/SettingsStore.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/wxColourCtrl.h"
#include "editor/controls/wxColourPickerPopup.h"
#include "objects/TessaraObject.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebHeading.h"

#include "tests/support/ScopedHome.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include <string>
#include <vector>

namespace
{

// ---------------------------------------------------------------------------
// Flat toolbar art

TEST(FlatToolBarArtTest, PictureAndLabelPlacesFollowTheTextOrientation)
{
    struct Case
    {
        int orientation;
        wxRect rect;
        wxSize picture, text;
        int scale;
        wxPoint picturePos, textPos;
    };
    const Case cases[] = {
        // Label to the right: picture 3 pixels in, label 6 pixels after it.
        {wxAUI_TBTOOL_TEXT_RIGHT, {10, 20, 80, 23}, {16, 16}, {40, 13}, 1, {13, 23}, {32, 25}},
        // Odd halves round toward zero.
        {wxAUI_TBTOOL_TEXT_RIGHT, {0, 0, 30, 25}, {15, 15}, {0, 0}, 1, {3, 5}, {21, 12}},
        // Label below: both centred, the label one pixel right and `scale`
        // pixels above the bottom.
        {wxAUI_TBTOOL_TEXT_BOTTOM, {0, 0, 50, 40}, {16, 16}, {30, 13}, 1, {17, 5}, {11, 26}},
        {wxAUI_TBTOOL_TEXT_BOTTOM, {0, 0, 50, 40}, {16, 16}, {30, 13}, 2, {17, 5}, {11, 25}},
        // Any other orientation: everything at the origin.
        {wxAUI_TBTOOL_TEXT_LEFT, {5, 5, 50, 40}, {16, 16}, {30, 13}, 1, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases)
    {
        const CFlatToolLayout layout = ComputeFlatToolLayout(c.rect, c.orientation, c.picture, c.text, c.scale);
        EXPECT_EQ(layout.picture, c.picturePos) << c.orientation << " " << c.rect.width;
        EXPECT_EQ(layout.text, c.textPos) << c.orientation << " " << c.rect.width;
    }
}

TEST(FlatToolBarArtTest, HoverFillIsBlendedOnlyInTheLightAppearance)
{
    const wxColour face(240, 240, 240), highlight(0, 120, 215), text(0, 0, 0);
    const CFlatToolColours light = ComputeFlatToolColours(face, highlight, text, *wxWHITE, wxColour(1, 2, 3), false);
    EXPECT_EQ(light.fill, BlendColor(highlight, face, 75));
    EXPECT_NE(light.fill, highlight);
    EXPECT_EQ(light.activeText, *wxWHITE);
    const CFlatToolColours dark = ComputeFlatToolColours(face, highlight, text, *wxWHITE, wxColour(1, 2, 3), true);
    EXPECT_EQ(dark.fill, highlight);
    EXPECT_EQ(dark.activeText, wxColour(1, 2, 3));
    EXPECT_EQ(dark.disabledText, BlendColor(text, face, 64));
}

TEST(FlatToolBarArtTest, DisabledToolsAreNeverHighlighted)
{
    struct Case
    {
        int state;
        bool sticky;
        bool highlighted;
    };
    const Case cases[] = {
        {wxAUI_BUTTON_STATE_NORMAL, false, false},
        {wxAUI_BUTTON_STATE_PRESSED, false, true},
        {wxAUI_BUTTON_STATE_HOVER, false, true},
        {wxAUI_BUTTON_STATE_NORMAL, true, true},
        {wxAUI_BUTTON_STATE_CHECKED, false, true},
        {wxAUI_BUTTON_STATE_CHECKED | wxAUI_BUTTON_STATE_DISABLED, false, false},
        {wxAUI_BUTTON_STATE_HOVER | wxAUI_BUTTON_STATE_DISABLED, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlatToolIsHighlighted(c.state, c.sticky), c.highlighted) << c.state << " " << c.sticky;
}

// ---------------------------------------------------------------------------
// Stock pictures

TEST(ArtProviderTest, FiveStockPicturesAreTheProgramsAndOthersFallThrough)
{
    const wxBitmap before = wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16));
    auto* provider = new wxTessaraArtProvider();
    wxArtProvider::Push(provider);
    for (const char* id : {wxART_FOLDER, wxART_NORMAL_FILE, wxART_EXECUTABLE_FILE, wxART_HELP_FOLDER, wxART_HELP_PAGE})
    {
        const wxBitmap bitmap = wxArtProvider::GetBitmap(id, wxART_OTHER, wxSize(16, 16));
        ASSERT_TRUE(bitmap.IsOk()) << id;
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(image.GetSize(), wxSize(16, 16)) << id;
        EXPECT_TRUE(image.HasAlpha()) << id;
        // The corner is transparent: the picture is not a filled square.
        EXPECT_EQ(image.GetAlpha(0, 15), 0) << id;
    }
    const wxBitmap other = wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16));
    EXPECT_EQ(other.IsOk(), before.IsOk());
    wxArtProvider::Remove(provider);
}

// ---------------------------------------------------------------------------
// The Format toolbar's colour palette: where it opens

TEST(FormatToolbarTest, PaletteMovesAboveOrLeftOnlyNearTheFarEdges)
{
    const wxRect area(0, 0, 1600, 1000);
    struct Case
    {
        wxPoint anchor;
        wxPoint expected;
    };
    // Toolbar top at anchor.y - 30, tool left at anchor.x.
    const Case cases[] = {
        {{100, 100}, {100, 100}},            // room below and right
        {{500, 900}, {500, 900 - 30 - 261}}, // near the bottom: above the toolbar
        {{1500, 100}, {1500 - 256, 100}},    // near the right: left of the tool
        {{200, 250}, {200, 250}},            // y below 262: never shifted
        {{250, 900}, {250, 609}},            // x below 257: never shifted sideways
        {{1500, 900}, {1244, 609}},          // both
    };
    for (const Case& c : cases)
        EXPECT_EQ(wxAuiTessaraToolBar::ComputePopupPosition(c.anchor, c.anchor.y - 30, c.anchor.x, area), c.expected)
            << c.anchor.x << "," << c.anchor.y;
    // On a small display that starts at y 0: 261 below an anchor at 262 does
    // not fit in 500 pixels, so the palette goes above.
    EXPECT_EQ(wxAuiTessaraToolBar::ComputePopupPosition({300, 262}, 240, 300, wxRect(0, 0, 600, 500)).y, 240 - 261);
    EXPECT_EQ(wxAuiTessaraToolBar::ComputePopupPosition({300, 261}, 240, 300, wxRect(0, 0, 600, 500)).y, 261);
}

// ---------------------------------------------------------------------------
// The main frame

struct LookFixture : testing::Test
{
    void SetUp() override
    {
        settingsBefore = GetViewOptionSettings();
        Start();
    }
    void TearDown() override
    {
        Stop();
        GetViewOptionSettings() = settingsBefore;
    }
    void Start()
    {
        manager = new wxDocManager();
        CTessaraApp::RegisterDocumentTemplate(manager);
        frame = new CMainFrame(manager);
        frame->confirm = [this](const wxString& message)
        {
            questions.push_back(message);
            return answer;
        };
        manager->CreateDocument(wxString(), wxDOC_NEW);
        document = frame->GetViewDocument();
        ASSERT_NE(document, nullptr);
        page = frame->GetView()->GetPageItem();
        ASSERT_NE(page, nullptr);
    }
    void Stop()
    {
        if (!manager)
            return;
        for (wxDocument* each : manager->GetDocumentsVector())
            each->Modify(false);
        manager->CloseDocuments(true);
        frame->Destroy();
        wxTheApp->ProcessIdle();
        delete manager;
        manager = nullptr;
    }
    std::vector<wxString> StoredLayout()
    {
        const std::unique_ptr<wxFileConfig> config = OpenSettingsStore();
        config->SetPath("/State");
        std::vector<wxString> values;
        for (const char* name : {"ToolbarFormat", "ToolbarImage", "ToolbarLayoutGrid", "ToolbarArrange", "ToolBox",
                                 "SiteManager", "ObjectManager", "Properties", "BlocksManager", "Padding", "Margin"})
            values.push_back(config->Read(name, wxString()));
        return values;
    }

    CWebHeading* AddHeading(const wxString& style)
    {
        auto* heading = new CWebHeading(wxRect(10, 20, 200, 40));
        heading->SetStyleName(style);
        document->AddObjectToPage(page, heading, false);
        return heading;
    }
    CWebShape* AddShape()
    {
        auto* shape = new CWebShape();
        shape->m_rect = wxRect(30, 40, 50, 60);
        document->AddObjectToPage(page, shape, false);
        return shape;
    }
    void Select(std::initializer_list<CTessaraObject*> objects)
    {
        frame->GetView()->GetSelection().Clear();
        for (CTessaraObject* object : objects)
            frame->GetView()->GetSelection().Append(object);
    }
    void Command(int id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }
    bool Checked(int id)
    {
        wxUpdateUIEvent event(id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
        return event.GetChecked();
    }
    void Choose(wxChoice* choice, const wxString& entry)
    {
        ASSERT_TRUE(choice->SetStringSelection(entry)) << entry;
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        choice->GetEventHandler()->ProcessEvent(event);
    }
    bool Shown(const char* pane) { return frame->m_auiManager.GetPane(pane).IsShown(); }
    void SetShown(const char* pane, bool shown)
    {
        frame->m_auiManager.GetPane(pane).Show(shown);
        frame->m_auiManager.Update();
    }
    std::string ContextPanes()
    {
        return std::string(Shown("ToolbarFormat") ? "F" : "-") + (Shown("ToolbarImage") ? "I" : "-") +
               (Shown("ToolbarLayoutGrid") ? "L" : "-");
    }
    static bool StoredFlag(const char* key, bool fallback)
    {
        return OpenSettingsStore()->ReadBool(wxString::FromAscii(key), fallback);
    }

    ScopedHome home;
    CAppSettings settingsBefore;
    wxDocManager* manager = nullptr;
    CMainFrame* frame = nullptr;
    CTessaraDoc* document = nullptr;
    CTessaraPageItem* page = nullptr;
    std::vector<wxString> questions;
    bool answer = true;
};

TEST_F(LookFixture, FirstStartShowsEveryPaneWhereItBelongs)
{
    wxAuiManager& aui = frame->m_auiManager;
    EXPECT_EQ(aui.GetPane("ToolBox").dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(aui.GetPane("SiteManager").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_EQ(aui.GetPane("Properties").dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_LT(aui.GetPane("SiteManager").dock_pos, aui.GetPane("Properties").dock_pos);
    EXPECT_FALSE(Shown("ObjectManager"));
    EXPECT_FALSE(Shown("BlocksManager"));
    EXPECT_TRUE(aui.GetPane("Margin").IsFloating() && Shown("Margin"));
    EXPECT_TRUE(aui.GetPane("Padding").IsFloating() && Shown("Padding"));
    for (const char* name : {"ToolBox", "SiteManager", "ObjectManager", "Properties", "BlocksManager"})
        EXPECT_FALSE(aui.GetPane(name).IsFloatable()) << name; // EnableDocking is off by default
    EXPECT_EQ(ContextPanes(), "F--");
    for (const char* name : {"ToolbarMain", "ToolbarArrange"})
        EXPECT_TRUE(Shown(name)) << name;
    EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 7);
    EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), "10");
    EXPECT_EQ(frame->m_fontSizeChoice->GetCount(), 35u);
}

TEST_F(LookFixture, ShownAndHiddenPanesComeBackAfterARestart)
{
    Command(12112); // Object Manager shown
    Command(18317); // Margin hidden
    Stop();
    const std::vector<wxString> first = StoredLayout();
    // The setting PersistenceManager is off: the window geometry is not kept.
    EXPECT_FALSE(OpenSettingsStore()->HasGroup("/Persistent_Options"));
    for (const wxString& value : first)
        EXPECT_TRUE(value.StartsWith("name=")) << value;
    Start();
    EXPECT_TRUE(Shown("ObjectManager"));
    EXPECT_FALSE(Shown("Margin"));
    Stop();
    // A run that touches nothing writes the same strings again.
    EXPECT_EQ(StoredLayout(), first);
    Start();
}

TEST_F(LookFixture, ContextToolbarFollowsTheSelectionUnlessTheUserHidAllThree)
{
    struct Step
    {
        const char* before; // panes shown before: F, I, L or -
        int code;
        const char* after;
    };
    const Step steps[] = {
        {"F--", 1, "-I-"}, // an image replaces the Format toolbar
        {"-I-", 1, "-I-"}, // a second image changes nothing
        {"---", 2, "---"}, // all hidden by the user: stays so
        {"FI-", 2, "--L"}, // two shown, a hidden one needed: exactly one shown
        {"FI-", 1, "FI-"}, // two shown, a shown one needed: both stay
    };
    for (const Step& step : steps)
    {
        SetShown("ToolbarFormat", step.before[0] == 'F');
        SetShown("ToolbarImage", step.before[1] == 'I');
        SetShown("ToolbarLayoutGrid", step.before[2] == 'L');
        frame->ShowContextToolbar(step.code);
        EXPECT_EQ(ContextPanes(), step.after) << step.before << " " << step.code;
        EXPECT_EQ(frame->m_contextToolbar, step.code);
    }
    EXPECT_EQ(GetContextToolbarCode(nullptr), 0);
    CWebShape shape;
    EXPECT_EQ(GetContextToolbarCode(&shape), 0);
}

TEST_F(LookFixture, FormatToolbarCommandActsOnTheToolbarOfTheCurrentMode)
{
    SetShown("ToolbarFormat", true);
    SetShown("ToolbarLayoutGrid", true);
    SetShown("ToolbarImage", false);
    frame->m_contextToolbar = 1;
    Command(12174);
    EXPECT_EQ(ContextPanes(), "-I-");
    EXPECT_TRUE(Checked(12174));
    Command(12174);
    EXPECT_EQ(ContextPanes(), "---");
    EXPECT_FALSE(Checked(12174));
}

TEST_F(LookFixture, PaneTogglesFlipTheirPane)
{
    const struct
    {
        int id;
        const char* pane;
    } toggles[] = {{12478, "ToolbarArrange"}, {12220, "ToolBox"}, {12112, "ObjectManager"}, {12130, "BlocksManager"},
                   {18317, "Margin"},         {18318, "Padding"}, {12120, "Properties"}};
    for (const auto& toggle : toggles)
    {
        const bool before = Shown(toggle.pane);
        EXPECT_EQ(Checked(toggle.id), before) << toggle.pane;
        Command(toggle.id);
        EXPECT_NE(Shown(toggle.pane), before) << toggle.pane;
        EXPECT_NE(Checked(toggle.id), before) << toggle.pane;
        Command(toggle.id);
        EXPECT_EQ(Shown(toggle.pane), before) << toggle.pane;
    }
}

TEST_F(LookFixture, ShownSiteManagerIsDockedFirstAboveThePropertyInspector)
{
    wxAuiManager& aui = frame->m_auiManager;
    aui.GetPane("SiteManager").Position(3);
    aui.GetPane("Properties").Position(0).Layer(2);
    Command(12217); // hide
    EXPECT_FALSE(Shown("SiteManager"));
    EXPECT_EQ(aui.GetPane("Properties").dock_layer, 2); // hiding leaves it alone
    Command(12217);                                     // show
    EXPECT_TRUE(Shown("SiteManager"));
    EXPECT_EQ(aui.GetPane("SiteManager").dock_layer, 1);
    EXPECT_EQ(aui.GetPane("SiteManager").dock_pos, 0);
    EXPECT_EQ(aui.GetPane("Properties").dock_layer, 1);
    EXPECT_EQ(aui.GetPane("Properties").dock_pos, 1);
}

TEST_F(LookFixture, ViewOptionsFlipAndAreOnDiskAfterEachToggle)
{
    const struct
    {
        int id;
        bool CAppSettings::*flag;
        const char* key;
    } options[] = {{12152, &CAppSettings::ShowGrid, "/ShowGrid"},
                   {12222, &CAppSettings::SnapToGrid, "/SnapToGrid"},
                   {12126, &CAppSettings::ShowRulerGuides, "/ShowRulerGuides"},
                   {12456, &CAppSettings::SmartGuides, "/SmartGuides"},
                   {12176, &CAppSettings::ShowOutlines, "/ShowOutlines"},
                   {11195, &CAppSettings::HighlightNonResponsive, "/HighlightNonResponsive"},
                   {11196, &CAppSettings::RenderInvisible, "/RenderInvisible"},
                   {11198, &CAppSettings::RenderBackgroundImage, "/RenderBackgroundImage"},
                   {12209, &CAppSettings::ShowRulers, "/ShowRulers"},
                   {12323, &CAppSettings::ShowBreakPointsToolbar, "/ShowBreakPointsToolbar"}};
    for (const auto& option : options)
    {
        const bool before = GetViewOptionSettings().*option.flag;
        EXPECT_EQ(Checked(option.id), before) << option.key;
        Command(option.id);
        EXPECT_EQ(GetViewOptionSettings().*option.flag, !before) << option.key;
        EXPECT_EQ(StoredFlag(option.key, before), !before) << option.key;
        EXPECT_EQ(Checked(option.id), !before) << option.key;
        Command(option.id);
        EXPECT_EQ(GetViewOptionSettings().*option.flag, before) << option.key;
        EXPECT_EQ(StoredFlag(option.key, !before), before) << option.key;
    }
}

TEST_F(LookFixture, HidingTheRulersHidesTheCornerAndBothRulers)
{
    ASSERT_TRUE(GetViewOptionSettings().ShowRulers);
    Command(12209);
    for (wxSizerItem* item : frame->m_rulerRow->GetChildren())
        EXPECT_FALSE(item->IsShown());
    EXPECT_FALSE(frame->m_horizontalRuler->IsShown());
    EXPECT_FALSE(frame->m_verticalRuler->IsShown());
    Command(12209);
    for (wxSizerItem* item : frame->m_rulerRow->GetChildren())
        EXPECT_TRUE(item->IsShown());
    EXPECT_TRUE(frame->m_verticalRuler->IsShown());

    Command(12323);
    EXPECT_FALSE(frame->m_breakpointsBar->IsShown());
    Command(12323);
    EXPECT_TRUE(frame->m_breakpointsBar->IsShown());
}

TEST_F(LookFixture, HeadingChoiceStylesTheTextObjectsAsOneUndoStep)
{
    CWebHeading* heading = AddHeading("Heading 4");
    CWebShape* shape = AddShape();
    const wxString shapeStyle = shape->GetStyleName();
    page->m_page.SaveUndoState();
    document->Modify(false);
    const size_t undoBefore = page->m_page.GetUndoCount();
    frame->m_headingChoice->Append("Heading 2 <h2>");
    frame->m_headingChoice->Append("Quote <blockquote>");
    Select({heading, shape});

    Choose(frame->m_headingChoice, "Heading 2 <h2>");
    EXPECT_EQ(heading->GetStyleName(), "Heading 2");
    EXPECT_EQ(shape->GetStyleName(), shapeStyle);
    EXPECT_EQ(page->m_page.GetUndoCount(), undoBefore + 1);
    EXPECT_TRUE(document->IsModified());

    // A tag other than h1 to h6 stays in the style name.
    Choose(frame->m_headingChoice, "Quote <blockquote>");
    EXPECT_EQ(heading->GetStyleName(), "Quote <blockquote>");
    // The first entry clears the style.
    frame->m_headingChoice->SetSelection(0);
    Choose(frame->m_headingChoice, frame->m_headingChoice->GetString(0));
    EXPECT_EQ(heading->GetStyleName(), "");
}

TEST_F(LookFixture, FontAndSizeDetachFromTheNamedStyle)
{
    CWebHeading* heading = AddHeading("Heading 1");
    Select({heading});
    frame->m_fontChoice->Append("Verdana");
    Choose(frame->m_fontChoice, "Verdana");
    EXPECT_EQ(heading->GetFontName(), "Verdana");
    EXPECT_EQ(heading->GetStyleName(), "");

    heading->SetStyleName("Heading 1");
    Choose(frame->m_fontSizeChoice, "24");
    EXPECT_EQ(heading->GetFontSize(), 24);
    EXPECT_EQ(heading->GetStyleName(), "");
}

TEST_F(LookFixture, FontWithNothingSelectedStillTakesAnUndoStep)
{
    page->m_page.SaveUndoState();
    document->Modify(false);
    const size_t undoBefore = page->m_page.GetUndoCount();
    frame->m_fontChoice->Append("Verdana");
    Choose(frame->m_fontChoice, "Verdana");
    EXPECT_EQ(page->m_page.GetUndoCount(), undoBefore + 1);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(LookFixture, GrowAndShrinkStepThroughTheSizeList)
{
    CWebHeading* heading = AddHeading("");
    Select({heading});
    const struct
    {
        const char* from; // nullptr: no entry selected
        bool grow;
        int expected;
    } steps[] = {{"16", true, 18}, {"104", false, 96},  {"160", true, 160},
                 {"6", false, 6},  {nullptr, true, 11}, {nullptr, false, 9}};
    for (const auto& step : steps)
    {
        if (step.from)
            frame->m_fontSizeChoice->SetStringSelection(step.from);
        else
            frame->m_fontSizeChoice->SetSelection(wxNOT_FOUND);
        heading->SetFontSize(1);
        frame->StepFontSize(step.grow);
        EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), wxString::Format("%d", step.expected))
            << (step.from ? step.from : "none") << " " << step.grow;
        // The size is applied again even when it stayed.
        EXPECT_EQ(heading->GetFontSize(), step.expected) << (step.from ? step.from : "none") << " " << step.grow;
    }
}

TEST_F(LookFixture, WebSafeSwitchAsksAndNoLeavesEverythingAsItWas)
{
    GetViewOptionSettings().WebSafeFonts = true;
    const wxString more = CMainFrame::MoreFontsEntry();
    if (frame->m_fontChoice->FindString(more, true) == wxNOT_FOUND)
        frame->m_fontChoice->Append(more);
    const unsigned count = frame->m_fontChoice->GetCount();
    answer = false;
    Choose(frame->m_fontChoice, more);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Are you sure you want to disable the option 'Display web-safe fonts only'?");
    EXPECT_TRUE(GetViewOptionSettings().WebSafeFonts);
    EXPECT_EQ(frame->m_fontChoice->GetCount(), count);

    answer = true;
    Choose(frame->m_fontChoice, more);
    EXPECT_FALSE(GetViewOptionSettings().WebSafeFonts);
    EXPECT_FALSE(StoredFlag("/WebSafeFonts", true));
    EXPECT_EQ(frame->m_fontChoice->FindString(more, true), wxNOT_FOUND);
}

TEST_F(LookFixture, RefilledFontListKeepsTheChoiceAndDropsTheMoreFontsEntry)
{
    frame->m_fontChoice->Append(CMainFrame::MoreFontsEntry());
    ASSERT_GT(frame->m_fontChoice->GetCount(), 1u);
    const wxString chosen = frame->m_fontChoice->GetString(0);
    frame->m_fontChoice->SetSelection(0);
    frame->FillFontCombo();
    EXPECT_EQ(frame->m_fontChoice->GetStringSelection(), chosen);
    EXPECT_EQ(frame->m_fontChoice->FindString(CMainFrame::MoreFontsEntry(), true), wxNOT_FOUND);
}

TEST_F(LookFixture, IdleUpdateFollowsTheSingleSelectedObject)
{
    frame->Show();
    // A choice the user works in is left alone; none of them is that here.
    frame->m_canvas->SetFocus();
    frame->m_headingChoice->Append("Heading 2 <h2>");
    frame->m_fontChoice->Append("Verdana");
    CWebHeading* heading = AddHeading("Heading 2");
    heading->SetFontName("Verdana");
    heading->SetFontSize(24);
    CWebShape* shape = AddShape();

    Select({heading});
    frame->UpdateFormatChoices();
    EXPECT_EQ(frame->m_headingChoice->GetStringSelection(), "Heading 2 <h2>");
    EXPECT_EQ(frame->m_fontChoice->GetStringSelection(), "Verdana");
    EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), "24");

    // A shape has no font style: size back to 10, heading to the first
    // entry, the font stays.
    Select({shape});
    frame->UpdateFormatChoices();
    EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), "10");
    EXPECT_EQ(frame->m_headingChoice->GetSelection(), 0);
    EXPECT_EQ(frame->m_fontChoice->GetStringSelection(), "Verdana");

    // Two objects: the choices stay as they are.
    frame->m_fontSizeChoice->SetStringSelection("36");
    Select({heading, shape});
    frame->UpdateFormatChoices();
    EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), "36");

    // A hidden toolbar's choices are not touched.
    SetShown("ToolbarFormat", false);
    Select({heading});
    frame->UpdateFormatChoices();
    EXPECT_EQ(frame->m_fontSizeChoice->GetStringSelection(), "36");
}

TEST_F(LookFixture, StatusBarShowsPageAndTheSingleSelectedObject)
{
    wxStatusBar* status = frame->GetStatusBar();
    CWebShape* shape = AddShape();
    shape->m_name = "shape7";
    CWebHeading* heading = AddHeading("");

    Select({shape});
    frame->UpdateStatusFields();
    EXPECT_EQ(status->GetStatusText(1), "page: " + page->m_name);
    EXPECT_EQ(status->GetStatusText(2), "id: shape7");
    EXPECT_EQ(status->GetStatusText(3), "w:50 h:60");
    EXPECT_EQ(status->GetStatusText(4), "x:30 , y:40");

    Select({shape, heading});
    frame->UpdateStatusFields();
    EXPECT_EQ(status->GetStatusText(2), " ");
    EXPECT_EQ(status->GetStatusText(3), " ");
    EXPECT_EQ(status->GetStatusText(4), "x:0 , y:0");

    // Another number of fields: left untouched.
    status->SetFieldsCount(3);
    status->SetStatusText("mine", 1);
    Select({shape});
    frame->UpdateStatusFields();
    EXPECT_EQ(status->GetStatusText(1), "mine");
}

TEST_F(LookFixture, ColourPaletteStartsAtTheObjectsColourAndAppliesThePick)
{
    frame->Show();
    CWebHeading* heading = AddHeading("");
    heading->SetTextColor(wxColour(10, 20, 30));
    Select({heading});
    for (int n = 0; n < CTessaraDoc::RecentColorCount; ++n)
        document->RecentColors[n] = wxColour(n, n, n);

    auto* bar = static_cast<wxAuiTessaraToolBar*>(frame->m_formatToolBar);
    bar->OpenColourPopup(wxAuiTessaraToolBar::ID_TEXT_COLOR);
    ASSERT_TRUE(bar->IsColourPopupShown());
    EXPECT_TRUE(bar->GetToolToggled(wxAuiTessaraToolBar::ID_TEXT_COLOR));
    wxColourCtrl* palette = bar->GetColourPopup()->GetColourCtrl();
    EXPECT_EQ(palette->GetColour(), wxColour(10, 20, 30));
    // The newest fourteen of the document's sixteen recent colours.
    EXPECT_EQ(palette->m_recentColours[0], wxColour(0, 0, 0));
    EXPECT_EQ(palette->m_recentColours[13], wxColour(13, 13, 13));

    // A swatch: applied at once, the palette closes and the tool unchecks.
    bar->ApplyColour(wxColour(200, 0, 0));
    bar->ClosePopup();
    EXPECT_EQ(heading->GetTextColor(), wxColour(200, 0, 0));
    EXPECT_EQ(document->RecentColors[0], wxColour(200, 0, 0));
    EXPECT_FALSE(bar->IsColourPopupShown());
    EXPECT_FALSE(bar->GetToolToggled(wxAuiTessaraToolBar::ID_TEXT_COLOR));
    wxTheApp->ProcessIdle();

    // Dismissed without a pick: nothing applied, both tools unchecked.
    bar->OpenColourPopup(wxAuiTessaraToolBar::ID_BACKGROUND_COLOR);
    ASSERT_TRUE(bar->IsColourPopupShown());
    bar->GetColourPopup()->Dismiss();
    EXPECT_FALSE(bar->IsColourPopupShown());
    EXPECT_FALSE(bar->GetToolToggled(wxAuiTessaraToolBar::ID_BACKGROUND_COLOR));
    EXPECT_EQ(heading->GetTextColor(), wxColour(200, 0, 0));
    wxTheApp->ProcessIdle();
}

} // namespace
