// The Background group built in a real property grid: the rows each kind
// gets, the rows each mode and overlay show, and what a change stores.
#include "StyleGroupGrid.h"

#include "core/AppContext.h"

#include <wx/propgrid/advprops.h>

namespace
{

class BackgroundGroup : public StyleGroupGrid
{
protected:
    void SetUp() override
    {
        StyleGroupGrid::SetUp();
        CAppContext& context = CAppContext::Get();
        savedGradients = context.GetGradients();
        savedMesh = context.GetMeshGradients();
        context.GetGradients().clear();
        context.GetMeshGradients().clear();
        for (const char* name : {"Sunrise", "Ocean"})
        {
            CGradientColor gradient;
            gradient.m_name = name;
            context.GetGradients().push_back(gradient);
        }
        CGradientColor mesh;
        mesh.m_name = wxS("Spots");
        mesh.m_mesh = true;
        context.GetMeshGradients().push_back(mesh);
        handler = [this](wxPGProperty* row) { return object->OnBackgroundPropertyChanged(row); };
    }

    void TearDown() override
    {
        CAppContext::Get().GetGradients() = savedGradients;
        CAppContext::Get().GetMeshGradients() = savedMesh;
        StyleGroupGrid::TearDown();
    }

    // A kind with alpha and overlay that allows video.
    void BuildFull()
    {
        object->m_allowBackgroundAlpha = true;
        object->m_allowBackgroundOverlay = true;
        object->AddBackgroundProperties(grid, true, wxS("Background"));
        object->UpdateBackgroundProperties(grid);
    }

    std::vector<CGradientColor> savedGradients;
    std::vector<CGradientColor> savedMesh;
};

} // namespace

TEST_F(BackgroundGroup, RowsOfEachKind)
{
    object->AddBackgroundProperties(grid, false, wxS("Editbox Background"));
    const std::vector<wxString> plain = {
        "Background Mode", "Background Color", "Background Image",     "Background Size", "Gradient Color",
        "Gradient Name",   "Gradient Style",   "Horizontal Alignment", "Repeat",          "Vertical Alignment"};
    EXPECT_EQ(RowsOf("Editbox Background"), plain);
    EXPECT_TRUE(grid->GetProperty("Editbox Background")->IsCategory());

    grid->Clear();
    BuildFull();
    const std::vector<wxString> full = {"Background Mode",      "Background Alpha",
                                        "Background Color",     "Background Image",
                                        "Background Loop",      "Background Overlay",
                                        "Background Size",      "Gradient Color",
                                        "Gradient Name",        "Gradient Style",
                                        "Horizontal Alignment", "Repeat",
                                        "Vertical Alignment",   "Video"};
    EXPECT_EQ(RowsOf("Background"), full);
}

TEST_F(BackgroundGroup, ChoicesEditorsAndHelp)
{
    object->m_style.BackgroundColor[0] = wxColour(10, 20, 30, 40);
    BuildFull();
    wxPGProperty* mode = grid->GetProperty("Background Mode");
    ASSERT_EQ(mode->GetChoices().GetCount(), 6u);
    EXPECT_EQ(mode->GetChoices().GetLabel(5), wxS("video"));
    EXPECT_EQ(grid->GetPropertyHelpString("Background Mode"), wxS("Specifies the fill effect."));
    wxPGProperty* alpha = grid->GetProperty("Background Alpha");
    EXPECT_EQ(alpha->GetValue().GetLong(), 40);
    EXPECT_EQ(alpha->GetEditorClass(), wxPGEditor_SpinCtrl);
    EXPECT_EQ(alpha->GetAttribute(wxPG_ATTR_MAX).GetLong(), 255);
    wxPGProperty* image = grid->GetProperty("Background Image");
    EXPECT_EQ(image->GetAttribute(wxPG_FILE_DIALOG_STYLE).GetLong(), 257);
    EXPECT_TRUE(image->GetAttribute(wxPG_FILE_WILDCARD)
                    .GetString()
                    .StartsWith(wxS("Images (*.gif;*.jpg;*.jpeg;*.png;*.webp;*.svg)|")));
    EXPECT_EQ(grid->GetProperty("Background Size")->GetChoices().GetCount(), 7u);
    EXPECT_EQ(grid->GetProperty("Gradient Style")->GetChoices().GetCount(), 34u);
    const wxPGChoices& names = grid->GetProperty("Gradient Name")->GetChoices();
    ASSERT_EQ(names.GetCount(), 3u);
    EXPECT_EQ(names.GetLabel(2), wxS("Spots [mesh]"));
    EXPECT_EQ(grid->GetProperty("Repeat")->GetChoices().GetLabel(5), wxS("round"));
}

TEST_F(BackgroundGroup, WithoutVideoAStoredVideoModeSelectsNothing)
{
    object->m_style.BackgroundMode[0] = 5;
    object->AddBackgroundProperties(grid, false, wxS("Background"));
    wxPGProperty* mode = grid->GetProperty("Background Mode");
    EXPECT_EQ(mode->GetChoices().GetCount(), 5u);
    EXPECT_EQ(mode->GetChoiceSelection(), -1);
}

TEST_F(BackgroundGroup, LoopIsOnUnlessTheFlagIsZero)
{
    const struct
    {
        const char* flag;
        bool loop;
    } cases[] = {{"", true}, {"0", false}, {"1", true}, {"no", true}};
    for (const auto& c : cases)
    {
        grid->Clear();
        object->m_style.BackgroundImage[2] = c.flag;
        object->AddBackgroundProperties(grid, true, wxS("Background"));
        EXPECT_EQ(grid->GetPropertyValueAsBool("Background Loop"), c.loop) << c.flag;
    }
}

TEST_F(BackgroundGroup, RowsShownByModeAndOverlay)
{
    const std::set<wxString> colour = {"Background Color", "Background Alpha"};
    const std::set<wxString> image = {"Background Image", "Background Size", "Horizontal Alignment", "Repeat",
                                      "Vertical Alignment"};
    auto join = [](std::initializer_list<std::set<wxString>> parts)
    {
        std::set<wxString> all = {"Background Mode"};
        for (const auto& part : parts)
            all.insert(part.begin(), part.end());
        return all;
    };
    const struct
    {
        int mode;
        int overlay;
        std::set<wxString> shown;
    } cases[] = {
        {0, 0, join({colour})},
        {1, 0, join({image, {"Background Overlay"}})},
        {1, 1, join({image, colour, {"Background Overlay"}})},
        {1, 3, join({image, colour, {"Background Overlay", "Gradient Style"}})},
        {2, 0, join({})},
        {2, 3, join({{"Gradient Style"}})},
        {3, 0, join({colour, {"Gradient Color", "Gradient Style"}})},
        {4, 0, join({{"Gradient Name", "Gradient Style"}})},
        {5, 0, join({colour, {"Background Overlay", "Video", "Background Loop"}})},
        {5, 3, join({colour, {"Background Overlay", "Video", "Background Loop", "Gradient Style"}})},
    };
    for (const auto& c : cases)
    {
        grid->Clear();
        object->m_style.BackgroundMode[0] = c.mode;
        object->m_backgroundOverlay = c.overlay;
        BuildFull();
        EXPECT_EQ(ShownIn("Background"), c.shown) << "mode " << c.mode << " overlay " << c.overlay;
    }
}

TEST_F(BackgroundGroup, ModeAndOverlayChangesUpdateTheShownRows)
{
    object->m_style.BackgroundMode[0] = 1;
    object->m_style.BackgroundImage[0] = wxS("/pictures/sky.png");
    BuildFull();
    EXPECT_EQ(ShownIn("Background").count("Background Color"), 0u);
    EXPECT_TRUE(Change("Background Overlay", 3));
    EXPECT_EQ(object->m_backgroundOverlay, 3);
    EXPECT_EQ(ShownIn("Background").count("Background Color"), 1u);
    EXPECT_EQ(ShownIn("Background").count("Gradient Style"), 1u);

    // Image to video keeps the text: the former path becomes the URL.
    EXPECT_TRUE(Change("Background Mode", 5));
    EXPECT_EQ(object->m_style.BackgroundImage[0], wxS("/pictures/sky.png"));
    EXPECT_EQ(ShownIn("Background").count("Video"), 1u);
    // Any mode but image and video empties it.
    EXPECT_TRUE(Change("Background Mode", 0));
    EXPECT_EQ(object->m_style.BackgroundMode[0], 0);
    EXPECT_TRUE(object->m_style.BackgroundImage[0].empty());
    EXPECT_TRUE(grid->GetPropertyValueAsString("Background Image").empty());
    EXPECT_EQ(ShownIn("Background").count("Video"), 0u);
}

TEST_F(BackgroundGroup, ColourAndAlphaAreStoredApart)
{
    object->m_style.BackgroundColor[0] = wxColour(1, 2, 3, 100);
    BuildFull();
    wxVariant picked;
    picked << wxColour(200, 150, 100, 255);
    EXPECT_TRUE(Change("Background Color", picked));
    EXPECT_EQ(object->m_style.BackgroundColor[0], wxColour(200, 150, 100, 100));
    EXPECT_TRUE(Change("Background Alpha", 30));
    EXPECT_EQ(object->m_style.BackgroundColor[0], wxColour(200, 150, 100, 30));
    EXPECT_EQ(object->m_style.BackgroundAlpha[0], 30);
}

TEST_F(BackgroundGroup, ValuesStoredByEachRow)
{
    object->m_style.GradientName[0] = wxS("Not in the lists");
    BuildFull();
    // An unknown stored name shows the first gradient and stays as it is.
    EXPECT_EQ(grid->GetPropertyValueAsString("Gradient Name"), wxS("Sunrise"));
    EXPECT_EQ(object->m_style.GradientName[0], wxS("Not in the lists"));

    EXPECT_TRUE(Change("Gradient Name", 2));
    EXPECT_EQ(object->m_style.GradientName[0], wxS("Spots [mesh]"));
    EXPECT_TRUE(Change("Background Size", wxS("80% auto")));
    EXPECT_EQ(object->m_style.BackgroundSize[0], wxS("80% auto"));
    EXPECT_TRUE(Change("Background Loop", false));
    EXPECT_EQ(object->m_style.BackgroundImage[2], wxS("0"));
    EXPECT_TRUE(Change("Background Loop", true));
    EXPECT_EQ(object->m_style.BackgroundImage[2], wxS("1"));
    wxVariant gradient;
    gradient << wxColour(9, 8, 7);
    EXPECT_TRUE(Change("Gradient Color", gradient));
    EXPECT_EQ(object->m_style.GradientColor[0], wxColour(9, 8, 7));

    const struct
    {
        const char* row;
        int value;
        int* stored;
    } codes[] = {{"Gradient Style", 33, &object->m_style.GradientStyle[0]},
                 {"Horizontal Alignment", 2, &object->m_style.BackgroundHAlign[0]},
                 {"Repeat", 4, &object->m_style.BackgroundRepeat[0]},
                 {"Vertical Alignment", 1, &object->m_style.BackgroundVAlign[0]}};
    for (const auto& c : codes)
    {
        EXPECT_TRUE(Change(c.row, c.value)) << c.row;
        EXPECT_EQ(*c.stored, c.value) << c.row;
    }
}

TEST_F(BackgroundGroup, NewImageDropsTheKeptPicture)
{
    BuildFull();
    for (const char* row : {"Background Image", "Video"})
    {
        object->m_backgroundBitmap = new wxBitmap(4, 4);
        object->m_backgroundCache.bitmap = new wxBitmap(4, 4);
        EXPECT_TRUE(Change(row, wxString(wxS("https://example.com/")) + row)) << row;
        EXPECT_EQ(object->m_style.BackgroundImage[0], wxString(wxS("https://example.com/")) + row);
        EXPECT_EQ(object->m_backgroundBitmap, nullptr) << row;
        EXPECT_EQ(object->m_backgroundCache.bitmap, nullptr) << row;
    }
}

TEST_F(BackgroundGroup, RowsOfOtherGroupsAreNotTaken)
{
    object->AddShadowProperties(grid, true, true);
    BuildFull();
    EXPECT_FALSE(Change("Shadow Blur", 5));
}
