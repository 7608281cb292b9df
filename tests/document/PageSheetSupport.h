// The page's property sheet built in a real property grid of a small site,
// with the application's themes, resources folder and font list replaced for
// the test and restored afterwards.
#pragma once

#include "tests/objects/ObjectTestSite.h"
#include "tests/objects/properties/PropertyGridFixture.h"

#include "core/AppContext.h"
#include "core/WebFontNames.h"
#include "document/TessaraPage.h"

#include <wx/propgrid/property.h>

class PageSheetFixture : public PropertyGridFixture
{
protected:
    void SetUp() override
    {
        PropertyGridFixture::SetUp();
        CAppContext& context = CAppContext::Get();
        savedResources = context.GetResourcesFolder();
        savedThemes = context.GetThemes();
        context.GetThemes().Clear();
        for (const char* name : {"cupertino", "bootstrap", "bootstrap-dark", "Darkly", "smoothness"})
        {
            CTheme theme;
            theme.m_name = name;
            context.GetThemes().Add(theme);
        }
        SetWebFontNamesProvider(
            []
            {
                wxArrayString fonts;
                fonts.Add("Verdana");
                fonts.Add("Arial");
                fonts.Add("Courier New");
                return fonts;
            });
        item = site.AddItem("index");
        page = &item->m_page;
    }

    void TearDown() override
    {
        // The properties point into the site, which goes before the frame.
        grid->Clear();
        SetWebFontNamesProvider(nullptr);
        CAppContext& context = CAppContext::Get();
        context.GetThemes() = savedThemes;
        context.SetResourcesFolder(savedResources);
        PropertyGridFixture::TearDown();
    }

    void Build()
    {
        grid->Clear();
        page->CreateProperties(grid);
    }

    wxPGProperty* Get(const wxString& name) const { return grid->GetPropertyByName(name); }
    wxString Shown(const wxString& name) const
    {
        wxPGProperty* property = Get(name);
        return property ? property->GetValueAsString() : wxString("<missing>");
    }
    bool Visible(const wxString& name) const
    {
        wxPGProperty* property = Get(name);
        return property && !property->HasFlag(wxPG_PROP_HIDDEN);
    }

    ObjectTestSite site;
    CTessaraPageItem* item = nullptr;
    CTessaraPage* page = nullptr;
    wxString savedResources;
    CThemeArray savedThemes;
};
