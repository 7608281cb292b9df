// The General property group of the page-object base, built in a real
// property grid in a frame and changed through the grid as the user changes
// it.
#include "ObjectTestSite.h"

#include "core/AppContext.h"
#include "core/records/Style.h"
#include "document/TessaraPage.h"
#include "objects/properties/wxSizeProperty.h"
#include "properties/PropertyGridFixture.h"

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

namespace
{

// Counts the calls of the hooks that object kinds override.
class CCountingObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    void OnStyleChanged(wxPropertyGrid*, wxPGProperty*) override { ++styleChanges; }
    void OnUseThemeChanged(wxPropertyGrid*) override { ++themeChanges; }
    int styleChanges = 0;
    int themeChanges = 0;
};

class TessaraObjectProperties : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        page = site.AddItem(wxS("index"));
        view.pageItem = page;
        site.document.m_styles.Clear();
        for (const char* name : {"Heading", "Heading:hover", "Body"})
        {
            CStyle style;
            style.Name = name;
            site.document.m_styles.Add(style);
        }
        object = site.Place(page, new CCountingObject(wxRect(10, 20, 100, 50)), wxS("Text1"));
        object->m_view = &view;
        other = site.Place(page, new CTessaraObject(wxRect(200, 20, 50, 50)), wxS("Image1"));
        grid->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& event)
                   { handled.push_back(object->OnPropertyChanged(event.GetProperty())); });
    }

    void TearDown() override
    {
        CAppContext::Get().SetObjectManagerRefresher(nullptr);
        PropertyGridFixture::TearDown();
    }

    void Build() { object->CreateProperties(grid); }

    // Changes the row as the user does and returns what the object answered
    // for it (the grid then also reports the change of a composed parent).
    bool Change(const wxString& name, const wxVariant& value)
    {
        handled.clear();
        EXPECT_TRUE(grid->ChangePropertyValue(name, value)) << name;
        return !handled.empty() && handled.front();
    }

    ObjectTestSite site;
    CountingView view;
    CTessaraPageItem* page = nullptr;
    CCountingObject* object = nullptr;
    CTessaraObject* other = nullptr;
    std::vector<bool> handled;
};

std::vector<wxString> RowNames(wxPropertyGrid* grid)
{
    std::vector<wxString> names;
    for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        names.push_back((*it)->GetName());
    return names;
}

} // namespace

TEST_F(TessaraObjectProperties, GeneralRowsInOrder)
{
    object->m_opacity = 70;
    object->m_useTheme = true;
    object->m_style.MarginLeft = 4;
    object->m_class = wxS("Body");
    Build();
    const std::vector<wxString> expected = {
        "General", "(ID)",     "Class",      "Margin",     "Margin.top", "Margin.right", "Margin.bottom", "Margin.left",
        "Opacity", "Position", "Position.X", "Position.Y", "Size",       "Size.Width",   "Size.Height",   "Use Theme"};
    EXPECT_EQ(RowNames(grid), expected);
    EXPECT_EQ(grid->GetPropertyValueAsString("(ID)"), wxS("Text1"));
    EXPECT_EQ(grid->GetPropertyValueAsString("Class"), wxS("Body"));
    EXPECT_EQ(grid->GetPropertyValueAsInt("Opacity"), 70);
    EXPECT_EQ(grid->GetPropertyValueAsInt("Margin.left"), 4);
    EXPECT_EQ(grid->GetPropertyValueAsInt("Position.X"), 10);
    EXPECT_EQ(grid->GetPropertyValueAsInt("Size.Height"), 50);
    EXPECT_TRUE(grid->GetPropertyValueAsBool("Use Theme"));
    EXPECT_EQ(grid->GetPropertyHelpString("(ID)"), wxS("Specifies the ID of the object."));
    EXPECT_EQ(grid->GetPropertyHelpString("General"), wxS("General Properties."));
    EXPECT_TRUE(grid->GetProperty("Margin")->HasFlag(wxPG_PROP_READONLY));
    EXPECT_FALSE(grid->GetProperty("Margin.top")->HasFlag(wxPG_PROP_READONLY));
}

TEST_F(TessaraObjectProperties, ClassListLeavesOutStateVariants)
{
    Build();
    const wxPGChoices& choices = grid->GetProperty("Class")->GetChoices();
    ASSERT_EQ(choices.GetCount(), 3u);
    EXPECT_EQ(choices.GetLabel(0), wxString());
    EXPECT_EQ(choices.GetLabel(1), wxS("Heading"));
    EXPECT_EQ(choices.GetLabel(2), wxS("Body"));
    // A name that is not in the list may be typed.
    EXPECT_TRUE(Change("Class", wxS("Custom")));
    EXPECT_EQ(object->m_class, wxS("Custom"));
    EXPECT_EQ(object->styleChanges, 1);
}

TEST_F(TessaraObjectProperties, HiddenRowsAndRowsWithoutDocument)
{
    object->m_hideGeneralOpacity = true;
    object->m_hideGeneralSize = true;
    object->m_hideGeneralUseTheme = true;
    object->m_hideGeneralClass = true;
    Build();
    for (const char* name : {"Opacity", "Size", "Use Theme", "Class"})
        EXPECT_EQ(grid->GetProperty(name), nullptr) << name;
    EXPECT_NE(grid->GetProperty("Position"), nullptr);

    grid->Clear();
    CTessaraObject loose(wxRect(0, 0, 10, 10));
    loose.CreateProperties(grid);
    EXPECT_EQ(grid->GetProperty("Class"), nullptr);
    EXPECT_NE(grid->GetProperty("Opacity"), nullptr);
}

TEST_F(TessaraObjectProperties, SpinRowsRefuseValuesOutsideTheirRange)
{
    Build();
    const struct
    {
        const char* row;
        long lowest, highest;
    } rows[] = {{"Opacity", 0, 100}, {"Margin.top", 0, 9999}, {"Margin.left", 0, 9999}};
    for (const auto& r : rows)
    {
        wxPGProperty* property = grid->GetProperty(r.row);
        ASSERT_NE(property, nullptr) << r.row;
        EXPECT_EQ(property->GetEditorClass(), wxPGEditor_SpinCtrl) << r.row;
        for (long value : {r.lowest, r.highest})
        {
            wxVariant v(value);
            wxPGValidationInfo info;
            EXPECT_TRUE(property->ValidateValue(v, info)) << r.row << " " << value;
        }
        for (long value : {r.lowest - 1, r.highest + 1})
        {
            wxVariant v(value);
            wxPGValidationInfo info;
            EXPECT_FALSE(property->ValidateValue(v, info)) << r.row << " " << value;
        }
    }
}

TEST_F(TessaraObjectProperties, ChangedRowsApplied)
{
    Build();
    EXPECT_TRUE(Change("Opacity", 40L));
    EXPECT_EQ(object->m_opacity, 40);

    EXPECT_TRUE(Change("Position", WXVARIANT(wxPoint(30, 40))));
    EXPECT_EQ(object->m_rect, wxRect(30, 40, 100, 50));
    EXPECT_TRUE(Change("Size", WXVARIANT(wxSize(120, 60))));
    EXPECT_EQ(object->m_rect, wxRect(30, 40, 120, 60));
    EXPECT_GT(view.refreshes, 0);

    EXPECT_TRUE(Change("Class", wxS("Heading")));
    EXPECT_EQ(object->m_class, wxS("Heading"));
    EXPECT_EQ(object->styleChanges, 1);

    EXPECT_TRUE(Change("Use Theme", true));
    EXPECT_TRUE(object->m_useTheme);
    EXPECT_EQ(object->themeChanges, 1);
}

TEST_F(TessaraObjectProperties, MarginCarriedIntoTheOtherLayouts)
{
    Build();
    const struct
    {
        const char* row;
        int CTessaraStyle::*member;
    } rows[] = {{"Margin.top", &CTessaraStyle::MarginTop},
                {"Margin.right", &CTessaraStyle::MarginRight},
                {"Margin.bottom", &CTessaraStyle::MarginBottom},
                {"Margin.left", &CTessaraStyle::MarginLeft}};
    int carries = 0;
    for (const auto& r : rows)
    {
        SCOPED_TRACE(r.row);
        EXPECT_TRUE(Change(r.row, 12L));
        EXPECT_EQ(object->m_style.*r.member, 12);
        EXPECT_EQ(view.styleCarries, ++carries);
        EXPECT_EQ(view.styleBefore.*r.member, 0);
    }
}

TEST_F(TessaraObjectProperties, IdCharactersBecomeUnderscores)
{
    int refreshes = 0;
    bool forced = false;
    CAppContext::Get().SetObjectManagerRefresher(
        [&](bool force)
        {
            ++refreshes;
            forced = force;
        });
    CEventEx event;
    event.m_Target = wxS("Text1");
    page->m_page.m_events.Add(event);
    Build();

    EXPECT_TRUE(Change("(ID)", wxS("my id: a/b")));
    EXPECT_EQ(object->m_name, wxS("my_id__a_b"));
    EXPECT_EQ(grid->GetPropertyValueAsString("(ID)"), wxS("my_id__a_b"));
    EXPECT_EQ(page->m_page.m_events[0].m_Target, wxS("my_id__a_b"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(forced);

    EXPECT_TRUE(Change("(ID)", wxS("x'<>?\\|*")));
    EXPECT_EQ(object->m_name, wxS("x_______"));
}

TEST_F(TessaraObjectProperties, id_of_another_object_is_refused)
{
    Build();
    EXPECT_FALSE(Change("(ID)", wxS("Image1")));
    EXPECT_EQ(object->m_name, wxS("Text1"));
    EXPECT_EQ(grid->GetPropertyValueAsString("(ID)"), wxS("Text1"));
}

TEST_F(TessaraObjectProperties, id_that_breaks_selectors_is_refused)
{
    Build();
    for (const char* id : {"a#b", "a\"b", "a.b", "1abc", "a&b"})
    {
        EXPECT_FALSE(Change("(ID)", wxString(id))) << id;
        EXPECT_EQ(object->m_name, wxS("Text1")) << id;
    }
}

TEST_F(TessaraObjectProperties, SizeOfAnotherCategoryIsNotTheBases)
{
    object->m_hideGeneralSize = true;
    Build();
    grid->Append(new wxPropertyCategory("Layout"));
    grid->Append(new wxSizeProperty("Size", "Size", wxSize(1, 1)));
    EXPECT_FALSE(Change("Size", WXVARIANT(wxSize(300, 300))));
    EXPECT_EQ(object->m_rect, wxRect(10, 20, 100, 50));
}

TEST_F(TessaraObjectProperties, HiddenOpacityRowIsIgnored)
{
    object->m_hideGeneralOpacity = true;
    Build();
    grid->Append(new wxIntProperty("Opacity", wxPG_LABEL, 100));
    EXPECT_FALSE(Change("Opacity", 20L));
    EXPECT_EQ(object->m_opacity, 100);
}

TEST_F(TessaraObjectProperties, SynchronisationChildrenFollowTheMode)
{
    wxPGProperty* sync = grid->Append(new wxStringProperty("Synchronisation", wxPG_LABEL, "<composed>"));
    grid->AppendIn(sync, new wxStringProperty("Target"));
    grid->AppendIn(sync, new wxIntProperty("Level"));
    grid->AppendIn(sync, new wxStringProperty("Synchronize With"));
    const struct
    {
        int mode;
        bool target, level, with;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, false, true}, {3, false, false, false}};
    for (const auto& c : cases)
    {
        object->m_synchronize = c.mode;
        object->UpdateSyncProperties(grid);
        EXPECT_EQ(grid->IsPropertyEnabled("Synchronisation.Target"), c.target) << c.mode;
        EXPECT_EQ(grid->IsPropertyEnabled("Synchronisation.Level"), c.level) << c.mode;
        EXPECT_EQ(grid->IsPropertyEnabled("Synchronisation.Synchronize With"), c.with) << c.mode;
    }
    // Without the row nothing happens.
    grid->Clear();
    object->UpdateSyncProperties(grid);
}
