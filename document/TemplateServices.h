// What the document's template and page-preview operations need of the
// editor and application layers above it: the Save as Template dialog, the
// view's drawing of a page background and the view's switch to a page after
// a template was loaded. The application registers them at start-up; until
// then (and in tests) the command asks nothing, a preview draws the page's
// background colour only and no view is told anything.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxDC;
class CTessaraDoc;
class CTessaraPageItem;

class CTemplateServices
{
public:
    static CTemplateServices& Get()
    {
        static CTemplateServices services;
        return services;
    }

    // Shows the Save as Template dialog; true on OK with the chosen category
    // and template name.
    using TemplateDialog = std::function<bool(CTessaraDoc* document, wxString& category, wxString& name)>;
    // Draws the page's background (image, gradient) over the whole area of
    // the given size, as a view does, into the device context.
    using PageBackgroundDrawer = std::function<void(wxDC& dc, CTessaraPageItem* item, const wxSize& size)>;
    // The document's view forgets its current page and shows a page (the
    // remembered one or the first).
    using PageShower = std::function<void(CTessaraDoc* document)>;

    TemplateDialog templateDialog;
    PageBackgroundDrawer pageBackgroundDrawer;
    PageShower pageShower;

private:
    CTemplateServices() = default;
};
