// A page object on a small site and a real property grid for the tests of
// the shared property groups: the grid's changed events are offered to a
// handler of the test's choice, and rows are read by name and state.
#pragma once

#include "ObjectTestSite.h"
#include "properties/PropertyGridFixture.h"

#include <wx/propgrid/propgrid.h>

#include <functional>
#include <set>
#include <vector>

// Counts the rectangle updates that padding changes ask for.
class CRectCountingObject : public CTessaraObject
{
public:
    using CTessaraObject::CTessaraObject;
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override
    {
        ++setRects;
        CTessaraObject::SetRect(rect, view);
    }
    int setRects = 0;
};

class StyleGroupGrid : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        page = site.AddItem(wxS("index"));
        object = site.Place(page, new CRectCountingObject(wxRect(10, 20, 200, 100)), wxS("Layer1"));
        grid->Bind(wxEVT_PG_CHANGED,
                   [this](wxPropertyGridEvent& event)
                   {
                       if (handler)
                           answers.push_back(handler(event.GetProperty()));
                   });
    }

    // Changes the row as the user does; the handler's answer for it.
    bool Change(wxPGPropArg row, const wxVariant& value)
    {
        answers.clear();
        EXPECT_TRUE(grid->ChangePropertyValue(row, value));
        return !answers.empty() && answers.front();
    }

    // The labels of the rows below the category, in order.
    std::vector<wxString> RowsOf(const wxString& category)
    {
        std::vector<wxString> names;
        wxPGProperty* parent = grid->GetProperty(category);
        if (!parent)
            return names;
        for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
            names.push_back(parent->Item(i)->GetLabel());
        return names;
    }

    // The labels of the rows below the category that are not hidden.
    std::set<wxString> ShownIn(const wxString& category)
    {
        std::set<wxString> shown;
        wxPGProperty* parent = grid->GetProperty(category);
        if (!parent)
            return shown;
        for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
            if (!parent->Item(i)->HasFlag(wxPG_PROP_HIDDEN))
                shown.insert(parent->Item(i)->GetLabel());
        return shown;
    }

    ObjectTestSite site;
    CTessaraPageItem* page = nullptr;
    CRectCountingObject* object = nullptr;
    std::function<bool(wxPGProperty*)> handler;
    std::vector<bool> answers;
};
