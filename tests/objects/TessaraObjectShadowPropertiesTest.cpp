// The Shadow group built in a real property grid: the rows of each kind, the
// gradient rows shown by type, what a change stores and whether the cached
// shadow picture survives it.
#include "StyleGroupGrid.h"

#include "core/AppContext.h"
#include "objects/properties/wxColourPropertyCvx.h"

#include <wx/propgrid/advprops.h>

namespace
{

class ShadowGroup : public StyleGroupGrid
{
protected:
    void SetUp() override
    {
        StyleGroupGrid::SetUp();
        handler = [this](wxPGProperty* row) { return object->OnShadowPropertyChanged(row); };
    }

    // The row of the Shadow category (rows of the same name may lie
    // elsewhere).
    wxPGProperty* Row(const wxString& name) { return grid->GetProperty(wxS("Shadow"))->GetPropertyByName(name); }
};

wxVariant ColourVariant(const wxColour& colour)
{
    wxVariant variant;
    variant << colour;
    return variant;
}

} // namespace

TEST_F(ShadowGroup, RowsOfEachKind)
{
    object->AddShadowProperties(grid, false, false);
    const std::vector<wxString> plain = {"Shadow Blur", "Shadow Color", "Shadow X", "Shadow Y", "Shadow Spread"};
    EXPECT_EQ(RowsOf("Shadow"), plain);

    grid->Clear();
    object->AddShadowProperties(grid, true, true);
    const std::vector<wxString> full = {"Shadow Alpha",          "Shadow Blur",  "Shadow Gradient Name",
                                        "Shadow Gradient Style", "Shadow Color", "Shadow Color - Gradient",
                                        "Shadow Type",           "Shadow X",     "Shadow Y",
                                        "Shadow Spread"};
    EXPECT_EQ(RowsOf("Shadow"), full);
    EXPECT_EQ(Row("Shadow Blur")->GetAttribute(wxPG_ATTR_MIN).GetLong(), -100);
    EXPECT_EQ(Row("Shadow Blur")->GetAttribute(wxPG_ATTR_MAX).GetLong(), 100);
    EXPECT_EQ(Row("Shadow Spread")->GetAttribute(wxPG_ATTR_MIN).GetLong(), -99);
    EXPECT_EQ(Row("Shadow X")->GetEditorClass(), wxPGEditor_SpinCtrl);
    EXPECT_EQ(Row("Shadow Type")->GetChoices().GetLabel(3), wxS("multi-color gradient"));
    EXPECT_EQ(grid->GetPropertyHelpString("Shadow Blur"), wxS("Softens the shadow's edge."));
}

TEST_F(ShadowGroup, GradientRowsFollowTheType)
{
    const std::set<wxString> always = {"Shadow Alpha", "Shadow Blur", "Shadow Type",
                                       "Shadow X",     "Shadow Y",    "Shadow Spread"};
    const struct
    {
        int type;
        std::set<wxString> extra;
    } cases[] = {{0, {"Shadow Color"}},
                 {1, {"Shadow Color"}},
                 {2, {"Shadow Color", "Shadow Color - Gradient", "Shadow Gradient Style"}},
                 {3, {"Shadow Gradient Style", "Shadow Gradient Name"}}};
    for (const auto& c : cases)
    {
        grid->Clear();
        object->m_style.ShadowType = c.type;
        object->AddShadowProperties(grid, true, true);
        std::set<wxString> expected = always;
        expected.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(ShownIn("Shadow"), expected) << "type " << c.type;
    }
    // A change of the type shows the rows of the new type.
    EXPECT_TRUE(Change(Row("Shadow Type"), 2));
    EXPECT_EQ(object->m_style.ShadowType, 2);
    EXPECT_EQ(ShownIn("Shadow").count("Shadow Color - Gradient"), 1u);
    EXPECT_EQ(ShownIn("Shadow").count("Shadow Gradient Name"), 0u);
}

TEST_F(ShadowGroup, EachRowStoresItsValueAndOnlyOffsetsKeepTheCache)
{
    object->m_style.ShadowColor = wxColour(1, 2, 3, 40);
    object->AddShadowProperties(grid, true, true);
    const struct
    {
        const char* row;
        wxVariant value;
        bool keepsCache;
        std::function<bool()> stored;
    } cases[] = {
        {"Shadow Alpha", 77, false, [&] { return object->m_style.ShadowColor == wxColour(1, 2, 3, 77); }},
        {"Shadow Color", ColourVariant(wxColour(50, 60, 70, 200)), false,
         [&] { return object->m_style.ShadowColor == wxColour(50, 60, 70, 200); }},
        {"Shadow Color - Gradient", ColourVariant(wxColour(5, 6, 7)), false,
         [&] { return object->m_style.ShadowGradientColor == wxColour(5, 6, 7); }},
        {"Shadow Blur", -100, false, [&] { return object->m_style.BlurRadius == -100; }},
        {"Shadow X", 12, true, [&] { return object->m_style.ShadowX == 12; }},
        {"Shadow Y", -12, true, [&] { return object->m_style.ShadowY == -12; }},
        {"Shadow Spread", 9, false, [&] { return object->m_style.ShadowSpread == 9; }},
        {"Shadow Type", 1, false, [&] { return object->m_style.ShadowType == 1; }},
        {"Shadow Gradient Style", 20, false, [&] { return object->m_style.ShadowGradientStyle == 20; }},
    };
    for (const auto& c : cases)
    {
        object->ClearShadowCache();
        object->m_shadowCache = new wxBitmap(2, 2);
        EXPECT_TRUE(Change(Row(c.row), c.value)) << c.row;
        EXPECT_TRUE(c.stored()) << c.row;
        EXPECT_EQ(object->m_shadowCache != nullptr, c.keepsCache) << c.row;
    }
}

TEST_F(ShadowGroup, GradientNameIsStoredAsShownAndUnknownNamesStay)
{
    CAppContext& context = CAppContext::Get();
    const std::vector<CGradientColor> saved = context.GetGradients();
    const std::vector<CGradientColor> savedMesh = context.GetMeshGradients();
    context.GetGradients().assign(2, CGradientColor());
    context.GetGradients()[0].m_name = wxS("First");
    context.GetGradients()[1].m_name = wxS("Second");
    context.GetMeshGradients().assign(1, CGradientColor());
    context.GetMeshGradients()[0].m_name = wxS("Cloud");

    object->m_style.ShadowGradientName = wxS("Gone");
    object->AddShadowProperties(grid, true, true);
    EXPECT_EQ(Row("Shadow Gradient Name")->GetValueAsString(), wxS("First"));
    EXPECT_EQ(object->m_style.ShadowGradientName, wxS("Gone"));
    EXPECT_TRUE(Change(Row("Shadow Gradient Name"), 2));
    EXPECT_EQ(object->m_style.ShadowGradientName, wxS("Cloud [mesh]"));

    context.GetGradients() = saved;
    context.GetMeshGradients() = savedMesh;
}

TEST_F(ShadowGroup, SameNamedRowOutsideTheCategoryIsNotTaken)
{
    object->AddShadowProperties(grid, true, true);
    // The grid takes one row of a name below categories: the other group
    // lies in a second grid, as in another page of the sheet.
    wxPropertyGrid* second = new wxPropertyGrid(frame, wxID_ANY);
    second->Append(new wxPropertyCategory(wxS("Text Shadow")));
    wxPGProperty* other = second->Append(new wxColourPropertyCvx(wxS("Shadow Color"), wxS("Shadow Color"), *wxRED));
    object->m_style.ShadowColor = wxColour(0, 0, 0);
    second->ChangePropertyValue(other, ColourVariant(wxColour(0, 255, 0)));
    EXPECT_FALSE(object->OnShadowPropertyChanged(other));
    EXPECT_EQ(object->m_style.ShadowColor, wxColour(0, 0, 0));
    // A row without any category is not the group's either.
    grid->Clear();
    wxPGProperty* loose = grid->Append(new wxIntProperty(wxS("Shadow X"), wxPG_LABEL, 0));
    EXPECT_FALSE(Change(loose, 5));
    EXPECT_EQ(object->m_style.ShadowX, 0);
}
