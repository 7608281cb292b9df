// One page of a site: its settings, its page objects in drawing order and
// its page events. The page is held by a page item of the document's pages
// tree; the page and its objects know their item and document.
#pragma once

#include "core/records/EventEx.h"
#include "core/records/TessaraStyle.h"

#include <wx/colour.h>
#include <wx/list.h>
#include <wx/object.h>
#include <wx/string.h>

class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;

class CTessaraPage : public wxObject
{
public:
    CTessaraPage();
    ~CTessaraPage() override;

    CTessaraPage(const CTessaraPage&) = delete;
    CTessaraPage& operator=(const CTessaraPage&) = delete;

    // Deletes the page's objects and events.
    void DeleteContents();

    // The width at which the page is laid out: the document's mobile-view
    // width while Mobile View is on, else the page's width.
    int GetLayoutWidth() const;

    // The colour behind the page's objects: the master page's (type 1, when
    // its background mode is not 0), else the Class style's, else the page's
    // own (inverted while the dark scheme shows and the page asks for it).
    wxColour GetBackgroundColour() const;

    // The page's modified-since-publish flag.
    void SetModified(bool modified) { m_pagePublishFlag = modified; }
    bool IsModified() const { return m_pagePublishFlag; }

    // Carries an object's new ID into the page's events that target it and
    // into every object of the page.
    void RenameReferences(const wxString& oldName, const wxString& newName);

    size_t GetObjectCount() const { return m_objects.GetCount(); }
    // Object i in drawing order; walks the list, so loops over all objects
    // use m_objects' nodes instead.
    CTessaraObject* GetObject(size_t index) const;

    // Links to the rest of the system (not owned).
    CTessaraPageItem* m_pageItem = nullptr;
    CTessaraDoc* m_document = nullptr;

    // General settings.
    wxString m_title;
    wxString m_menuName;
    wxString m_fileExtension = wxS("html");
    wxString m_characterSet = wxS("UTF-8");
    wxString m_pageLanguage;
    // 0 left-to-right, 1 right-to-left.
    int m_direction = 0;
    // 0 none, 1 HTML 4.01 Transitional, 2 XHTML 1.0 Transitional, 3 HTML 5.
    int m_documentType = 3;

    // Size.
    int m_width = 994;
    int m_height = 768;

    // Background (state 0 of the style), class and theme.
    CTessaraStyle m_style;
    wxString m_class;
    wxString m_theme = wxS("bootstrap");
    bool m_useTheme = false;
    bool m_invertBackgroundInDark = false;

    // Master page.
    bool m_enableMasterPage = false;
    // A "smartlink://page%05d" reference.
    wxString m_masterPage;
    // 0 master frame (needs a content placeholder), 1 master page.
    int m_masterPageType = 0;

    // Breakpoints apply when the window is larger than the device width.
    bool m_activateWhenLarger = false;

    // Scroll events.
    bool m_disableScrollEventsSmall = false;
    wxString m_excludeBrowsers;
    wxString m_minimumWidth = wxS("768");

    // Contents, owned: the objects in drawing order (the first is drawn
    // first) and the page's events.
    wxList m_objects;
    CEventExArray m_events;

    // Bookkeeping.
    bool m_pagePublishFlag = false;
    bool m_publishPending1 = false;
    bool m_publishPending2 = false;
    bool m_publishPending3 = false;
    // Not stored: lay out at the document's mobile-view width.
    bool m_mobileView = false;

    // --- added by I1: meta data written by the HTML page import.
    wxString m_metaAuthor;
    wxString m_metaDescription;
    wxString m_metaKeywords;
    // --- end of I1's additions.

private:
    wxColour GetBackgroundColour(int depth) const;

    wxDECLARE_DYNAMIC_CLASS(CTessaraPage);
};
