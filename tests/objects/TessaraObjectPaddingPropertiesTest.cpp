// The Padding group built in a real property grid and changed through it.
#include "StyleGroupGrid.h"

#include <wx/propgrid/advprops.h>

namespace
{

class PaddingGroup : public StyleGroupGrid
{
protected:
    void SetUp() override
    {
        StyleGroupGrid::SetUp();
        object->m_style.PaddingTop = 1;
        object->m_style.PaddingRight = 2;
        object->m_style.PaddingBottom = 3;
        object->m_style.PaddingLeft = 4;
        handler = [this](wxPGProperty* row) { return object->OnPaddingPropertyChanged(row); };
        grid->Append(new wxPropertyCategory(wxS("General")));
    }
};

} // namespace

TEST_F(PaddingGroup, ComposedRowWithFourSpinSides)
{
    object->AddPaddingProperties(grid);
    wxPGProperty* padding = grid->GetProperty("Padding");
    ASSERT_NE(padding, nullptr);
    EXPECT_TRUE(padding->HasFlag(wxPG_PROP_READONLY));
    EXPECT_FALSE(padding->IsExpanded());
    EXPECT_EQ(grid->GetPropertyHelpString("Padding"), wxS("Specifies the padding of the object."));
    EXPECT_EQ(padding->GetValueAsString(), wxS("1; 2; 3; 4"));
    const char* sides[] = {"Padding.top", "Padding.right", "Padding.bottom", "Padding.left"};
    for (int i = 0; i < 4; ++i)
    {
        wxPGProperty* side = grid->GetProperty(sides[i]);
        ASSERT_NE(side, nullptr) << sides[i];
        EXPECT_EQ(side->GetParent(), padding);
        EXPECT_FALSE(side->HasFlag(wxPG_PROP_READONLY)) << sides[i];
        EXPECT_EQ(side->GetValue().GetLong(), i + 1) << sides[i];
        EXPECT_EQ(side->GetEditorClass(), wxPGEditor_SpinCtrl) << sides[i];
        EXPECT_EQ(side->GetAttribute(wxPG_ATTR_MIN).GetLong(), 0) << sides[i];
        EXPECT_EQ(side->GetAttribute(wxPG_ATTR_MAX).GetLong(), 9999) << sides[i];
    }
}

TEST_F(PaddingGroup, GroupForOtherValuesUsesNoValueOfTheObject)
{
    object->AddPaddingGroup(grid, 10, 20, 30, 40);
    EXPECT_EQ(grid->GetPropertyValueAsInt("Padding.top"), 10);
    EXPECT_EQ(grid->GetPropertyValueAsInt("Padding.left"), 40);
}

TEST_F(PaddingGroup, EachSideIsStoredAndTheRectangleSetAgain)
{
    object->AddPaddingProperties(grid);
    const struct
    {
        const char* row;
        int CTessaraStyle::*side;
    } cases[] = {{"Padding.top", &CTessaraStyle::PaddingTop},
                 {"Padding.right", &CTessaraStyle::PaddingRight},
                 {"Padding.bottom", &CTessaraStyle::PaddingBottom},
                 {"Padding.left", &CTessaraStyle::PaddingLeft}};
    int value = 50;
    for (const auto& c : cases)
    {
        const int before = object->setRects;
        EXPECT_TRUE(Change(c.row, ++value)) << c.row;
        EXPECT_EQ(object->m_style.*c.side, value) << c.row;
        EXPECT_EQ(object->setRects, before + 1) << c.row;
    }
    EXPECT_EQ(object->m_rect, wxRect(10, 20, 200, 100));
}

TEST_F(PaddingGroup, OtherRowsLeaveThePaddingAlone)
{
    object->AddMarginProperties(grid);
    object->AddPaddingProperties(grid);
    EXPECT_FALSE(Change("Margin.top", 9));
    EXPECT_EQ(object->m_style.PaddingTop, 1);
    EXPECT_EQ(object->m_style.PaddingLeft, 4);
    EXPECT_EQ(object->setRects, 0);
}
