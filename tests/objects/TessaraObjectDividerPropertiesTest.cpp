// The "Divider Top" and "Divider Bottom" groups built in a real property
// grid from a dividers folder of known content: the shape list, the rows
// enabled, disabled and hidden by shape and fill mode, and changes that reach
// only their own position.
#include "StyleGroupGrid.h"

#include "core/AppContext.h"
#include "objects/DividerShapes.h"
#include "tests/support/ScratchFolder.h"

#include <wx/propgrid/advprops.h>

namespace
{

class DividerGroups : public StyleGroupGrid
{
protected:
    void SetUp() override
    {
        StyleGroupGrid::SetUp();
        CAppContext& context = CAppContext::Get();
        savedResources = context.GetResourcesFolder();
        savedGradients = context.GetGradients();
        context.SetResourcesFolder(resources.Path());
        const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 10\"/>";
        for (const char* name :
             {"waves.svg", "Zeta.svg", "arrow.svg", "wave-animated 3d.svg", ".hidden.svg", "notes.txt", "upper.SVG"})
            resources.Write(wxString(wxS("dividers/")) + name, svg);
        resources.MakeFolder(wxS("dividers/folder.svg"));
        context.GetGradients().assign(3, CGradientColor());
        context.GetGradients()[0].m_name = wxS("Sunrise");
        context.GetGradients()[1].m_name = wxS("Ocean");
        context.GetGradients()[2].m_name = wxS("ocean");
        handler = [this](wxPGProperty* row) { return object->OnDividerPropertyChanged(row); };
    }

    void TearDown() override
    {
        CAppContext::Get().SetResourcesFolder(savedResources);
        CAppContext::Get().GetGradients() = savedGradients;
        StyleGroupGrid::TearDown();
    }

    wxPGProperty* Row(const wxString& group, const wxString& name)
    {
        return grid->GetProperty(group + wxS(".") + name);
    }

    void Build() { object->AddDividerProperties(grid); }

    ScratchFolder resources;
    wxString savedResources;
    std::vector<CGradientColor> savedGradients;
};

const wxString kTop = wxS("Divider Top");
const wxString kBottom = wxS("Divider Bottom");

} // namespace

TEST_F(DividerGroups, ShapeListHoldsThePlainSvgFilesSorted)
{
    const wxArrayString names = GetDividerShapeNames();
    const std::vector<wxString> listed(names.begin(), names.end());
    const std::vector<wxString> expected = {"Zeta", "arrow", "wave-animated 3d", "waves"};
    EXPECT_EQ(listed, expected);

    Build();
    const wxPGChoices& shapes = Row(kTop, "Divider Shape")->GetChoices();
    ASSERT_EQ(shapes.GetCount(), 5u);
    EXPECT_EQ(shapes.GetLabel(0), wxS("(none)"));
    EXPECT_EQ(shapes.GetLabel(4), wxS("waves"));
}

TEST_F(DividerGroups, MissingFolderOffersNoneAlone)
{
    CAppContext::Get().SetResourcesFolder(resources.File(wxS("nowhere")));
    object->m_dividers[0].shape = wxS("waves");
    Build();
    EXPECT_EQ(Row(kTop, "Divider Shape")->GetChoices().GetCount(), 1u);
    EXPECT_EQ(Row(kTop, "Divider Shape")->GetValueAsString(), wxS("(none)"));
    // The grid does not change the stored shape.
    EXPECT_EQ(object->m_dividers[0].shape, wxS("waves"));
}

TEST_F(DividerGroups, NewContainerShowsBothGroupsCollapsedAndDisabled)
{
    Build();
    const std::vector<wxString> rows = {"Divider Shape",           "Divider Arrangement",
                                        "Divider Alpha",           "Divider Color",
                                        "Divider Fill Mode",       "Divider Gradient Alpha",
                                        "Divider Gradient Color",  "Divider Gradient Name",
                                        "Divider Gradient Style",  "Divider Flip Horizontally",
                                        "Divider Flip Vertically", "Divider Height",
                                        "Divider Offset",          "Divider Rotate",
                                        "Divider Width",           "Entrance Animation"};
    for (const wxString& group : {kTop, kBottom})
    {
        EXPECT_EQ(RowsOf(group), rows) << group;
        // Each row is named by its group and its label.
        EXPECT_EQ(grid->GetProperty(group)->Item(0)->GetName(), group + wxS(".Divider Shape"));
        EXPECT_FALSE(grid->GetProperty(group)->IsExpanded()) << group;
        EXPECT_EQ(Row(group, "Divider Shape")->GetValueAsString(), wxS("(none)"));
        EXPECT_TRUE(Row(group, "Divider Shape")->IsEnabled());
        for (const wxString& row : rows)
        {
            if (row != wxS("Divider Shape") && !Row(group, row)->HasFlag(wxPG_PROP_HIDDEN))
            {
                EXPECT_FALSE(Row(group, row)->IsEnabled()) << group << " " << row;
            }
        }
        const std::set<wxString> shown = ShownIn(group);
        for (const char* hidden :
             {"Divider Gradient Alpha", "Divider Gradient Color", "Divider Gradient Name", "Divider Gradient Style"})
            EXPECT_EQ(shown.count(hidden), 0u) << group << " " << hidden;
    }
    EXPECT_FALSE(grid->GetPropertyValueAsBool(Row(kTop, "Divider Flip Vertically")));
    EXPECT_TRUE(grid->GetPropertyValueAsBool(Row(kBottom, "Divider Flip Vertically")));
    EXPECT_EQ(Row(kBottom, "Divider Height")->GetValue().GetLong(), 50);
    EXPECT_EQ(Row(kBottom, "Divider Width")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 9999);
    EXPECT_EQ(Row(kBottom, "Divider Offset")->GetValueAsString(), wxS("0"));
}

TEST_F(DividerGroups, ShapeAndFillModeDecideTheRows)
{
    object->m_dividers[0].shape = wxS("arrow");
    Build();
    EXPECT_TRUE(grid->GetProperty(kTop)->IsExpanded());
    EXPECT_EQ(Row(kTop, "Divider Shape")->GetValueAsString(), wxS("arrow"));
    const struct
    {
        int mode;
        bool colourEnabled;
        std::set<wxString> gradientRows;
    } cases[] = {{0, true, {}},
                 {1, true, {"Divider Gradient Color", "Divider Gradient Alpha", "Divider Gradient Style"}},
                 {2, false, {"Divider Gradient Style", "Divider Gradient Name"}}};
    for (const auto& c : cases)
    {
        EXPECT_TRUE(Change(Row(kTop, "Divider Fill Mode"), c.mode));
        EXPECT_EQ(object->m_dividers[0].fill.BackgroundMode, c.mode);
        EXPECT_EQ(Row(kTop, "Divider Color")->IsEnabled(), c.colourEnabled) << c.mode;
        EXPECT_EQ(Row(kTop, "Divider Alpha")->IsEnabled(), c.colourEnabled) << c.mode;
        EXPECT_TRUE(Row(kTop, "Divider Height")->IsEnabled());
        std::set<wxString> shown;
        for (const wxString& row : ShownIn(kTop))
            if (row.StartsWith(wxS("Divider Gradient")))
                shown.insert(row);
        EXPECT_EQ(shown, c.gradientRows) << c.mode;
    }
    // The bottom group, without a shape, stayed as it was.
    EXPECT_FALSE(Row(kBottom, "Divider Height")->IsEnabled());
}

TEST_F(DividerGroups, ChoosingAndClearingAShape)
{
    Build();
    object->m_dividers[1].picture = new wxBitmap(2, 2);
    EXPECT_TRUE(Change(Row(kBottom, "Divider Shape"), 4));
    EXPECT_EQ(object->m_dividers[1].shape, wxS("waves"));
    EXPECT_EQ(object->m_dividers[1].picture, nullptr);
    EXPECT_TRUE(Row(kBottom, "Divider Offset")->IsEnabled());
    EXPECT_TRUE(object->m_dividers[0].shape.empty());

    grid->Expand(kBottom);
    EXPECT_TRUE(Change(Row(kBottom, "Divider Shape"), 0));
    EXPECT_TRUE(object->m_dividers[1].shape.empty());
    EXPECT_FALSE(Row(kBottom, "Divider Offset")->IsEnabled());
    EXPECT_TRUE(grid->GetProperty(kBottom)->IsExpanded());
}

TEST_F(DividerGroups, ColourAndAlphaAreEditedApart)
{
    object->m_dividers[0].shape = wxS("arrow");
    Build();
    EXPECT_TRUE(Change(Row(kTop, "Divider Alpha"), 128));
    EXPECT_EQ(object->m_dividers[0].fill.BackgroundColor, wxColour(255, 255, 255, 128));
    wxVariant picked;
    picked << wxColour(10, 20, 30, 255);
    EXPECT_TRUE(Change(Row(kTop, "Divider Color"), picked));
    EXPECT_EQ(object->m_dividers[0].fill.BackgroundColor, wxColour(10, 20, 30, 128));
    EXPECT_TRUE(Change(Row(kTop, "Divider Gradient Alpha"), 7));
    EXPECT_TRUE(Change(Row(kTop, "Divider Gradient Color"), picked));
    EXPECT_EQ(object->m_dividers[0].fill.GradientColor, wxColour(10, 20, 30, 7));
}

TEST_F(DividerGroups, EachRowChangesOnlyItsOwnPosition)
{
    object->m_dividers[0].shape = wxS("arrow");
    object->m_dividers[1].shape = wxS("waves");
    Build();
    for (int position = 0; position < 2; ++position)
    {
        const wxString group = position == 0 ? kTop : kBottom;
        const int other = 1 - position;
        EXPECT_TRUE(Change(Row(group, "Divider Height"), 80 + position));
        EXPECT_TRUE(Change(Row(group, "Divider Width"), 150 + position));
        EXPECT_TRUE(Change(Row(group, "Divider Offset"), wxString(wxS("10px"))));
        EXPECT_TRUE(Change(Row(group, "Divider Rotate"), true));
        EXPECT_TRUE(Change(Row(group, "Entrance Animation"), true));
        EXPECT_TRUE(Change(Row(group, "Divider Flip Horizontally"), true));
        EXPECT_TRUE(Change(Row(group, "Divider Flip Vertically"), position == 0));
        EXPECT_TRUE(Change(Row(group, "Divider Arrangement"), 1));
        EXPECT_TRUE(Change(Row(group, "Divider Gradient Style"), 33));
        EXPECT_EQ(object->m_style.DividerHeight[position], 80 + position);
        EXPECT_EQ(object->m_dividers[position].width, 150 + position);
        EXPECT_EQ(object->m_style.DividerOffset[position], wxS("10px"));
        EXPECT_TRUE(object->m_dividers[position].rotate);
        EXPECT_TRUE(object->m_dividers[position].entranceAnimation);
        EXPECT_TRUE(object->m_dividers[position].flipHorizontal);
        EXPECT_EQ(object->m_dividers[position].flipVertical, position == 0);
        EXPECT_EQ(object->m_dividers[position].arrangement, 1);
        EXPECT_EQ(object->m_dividers[position].fill.GradientStyle, 33);
        if (position == 0)
        {
            EXPECT_EQ(object->m_style.DividerHeight[other], 50);
            EXPECT_EQ(object->m_dividers[other].width, 100);
            EXPECT_FALSE(object->m_dividers[other].rotate);
            EXPECT_TRUE(object->m_dividers[other].flipVertical);
            EXPECT_EQ(object->m_style.DividerOffset[other], wxS("0"));
        }
    }
}

TEST_F(DividerGroups, GradientNameMatchesWithoutCaseAndKeepsUnknownNames)
{
    object->m_dividers[0].shape = wxS("arrow");
    object->m_dividers[0].fill.GradientName = wxS("OCEAN");
    object->m_dividers[1].fill.GradientName = wxS("Gone");
    Build();
    // The last of the names equal without regard to case.
    EXPECT_EQ(Row(kTop, "Divider Gradient Name")->GetChoiceSelection(), 2);
    EXPECT_EQ(Row(kBottom, "Divider Gradient Name")->GetChoiceSelection(), 0);
    EXPECT_EQ(object->m_dividers[1].fill.GradientName, wxS("Gone"));
    EXPECT_TRUE(Change(Row(kTop, "Divider Gradient Name"), 1));
    EXPECT_EQ(object->m_dividers[0].fill.GradientName, wxS("Ocean"));

    grid->Clear();
    CAppContext::Get().GetGradients().clear();
    Build();
    EXPECT_EQ(Row(kTop, "Divider Gradient Name")->GetChoices().GetCount(), 0u);
}

TEST_F(DividerGroups, RowsOfOtherCategoriesAreNotTheDividers)
{
    Build();
    grid->Append(new wxPropertyCategory(wxS("Animation")));
    wxPGProperty* other = grid->Append(new wxBoolProperty(wxS("Entrance Animation"), wxS("Entrance Animation"), false));
    EXPECT_FALSE(Change(other, true));
    EXPECT_FALSE(object->m_dividers[0].entranceAnimation);
    EXPECT_FALSE(object->m_dividers[1].entranceAnimation);
}
