// The document of the document/view framework that holds one site: the pages
// tree, the named styles and hyperlink styles, the site settings that page
// objects read, the recent colours and the state of the project file; and
// the bookkeeping of objects on pages.
#pragma once

#include "core/records/HyperLinkStyle.h"
#include "core/records/Style.h"

#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxColourData;
class CTessaraObject;
class CTessaraPage;
class CTessaraPageItem;

class CTessaraDoc : public wxDocument
{
public:
    enum
    {
        CurrentFileVersion = 1310,
        RecentColorCount = 16
    };

    // The defaults below, with the built-in named styles "Heading 1" to
    // "Heading 6" and "CustomStyle".
    CTessaraDoc();
    ~CTessaraDoc() override;

    CTessaraDoc(const CTessaraDoc&) = delete;
    CTessaraDoc& operator=(const CTessaraDoc&) = delete;

    // Deletes the pages tree; styles and settings stay.
    bool DeleteContents() override;

    // -----------------------------------------------------------------------
    // Pages tree.

    // The item with that page id, depth first below the start item (an item
    // before its sub-items), or in the whole tree without one.
    CTessaraPageItem* FindPageById(int pageId, CTessaraPageItem* start = nullptr) const;
    // The item whose sub-items hold the item, searched below the node or
    // from the top level; a top-level item is its own parent; null when the
    // item is not in the tree.
    CTessaraPageItem* FindParentItem(CTessaraPageItem* item, CTessaraPageItem* node = nullptr) const;
    // Folder path from the from-item's folder (the site root without one) to
    // the target's folder, ending in "/"; empty for the same item.
    wxString GetRelativeFolder(CTessaraPageItem* target, CTessaraPageItem* from = nullptr) const;

    // -----------------------------------------------------------------------
    // Objects on pages.

    // Appends the object to the item's page (which owns it from then on),
    // gives it the document, the page item, the smallest free id and a unique
    // name, and marks document and page modified. Returns the new id.
    int AddObjectToPage(CTessaraPageItem* pageItem, CTessaraObject* object, bool refresh);
    // Takes the object out of its page without destroying it.
    void RemoveObjectFromPage(CTessaraPageItem* pageItem, CTessaraObject* object);
    // The first object of the item's page with that id; null without one.
    CTessaraObject* FindObjectById(CTessaraPageItem* pageItem, int id) const;
    // The smallest non-negative id that no object of the page uses.
    int GetFreeObjectId(CTessaraPageItem* pageItem) const;
    // The smallest non-negative group number that no object of the page uses.
    int GetFreeGroupId(CTessaraPageItem* pageItem) const;
    // Type name and counter ("Text1"), unused on the page and on its master
    // frame page.
    wxString MakeUniqueObjectName(CTessaraPageItem* pageItem, const wxString& typeName) const;
    // Flags the document and, with an item, its page as modified.
    void SetPageModified(CTessaraPageItem* pageItem);

    // -----------------------------------------------------------------------
    // Styles and colours.

    // The named style of that name (letter case ignored), or its responsive
    // variant for the page's active breakpoint; null when none has the name.
    CStyle* FindStyle(const wxString& name, CTessaraPageItem* pageItem, int state, bool useTheme);
    // Moves or inserts a colour at the front of the recent colours.
    void AddRecentColor(const wxColour& colour);
    // The recent colours as the custom colours of the colour dialog.
    void GetRecentColors(wxColourData& data) const;

    // -----------------------------------------------------------------------
    // Members.

    // Owned top-level items of the pages tree, in site order.
    std::vector<CTessaraPageItem*> m_pageItems;
    CStyleArray m_styles;
    CHyperLinkStyleArray m_hyperlinkStyles;

    // The data version that records are read with: the version of a project
    // while it is being loaded (100 to 32000), the current one otherwise.
    int m_fileVersion = CurrentFileVersion;
    int m_loadedFileVersion = CurrentFileVersion;
    wxString m_projectPath;
    // A document that a tool built itself, outside the document manager.
    bool m_detached = false;
    // While output of another page item is written within the current page
    // (a master frame, a page shown through an embedded or master page), that
    // item; null otherwise. Objects that look others up by id search it.
    CTessaraPageItem* m_currentPageItem = nullptr;
    // While an embedded page draws its page: the width objects outside any
    // container take; -1 otherwise.
    int m_availableWidthOverride = -1;
    // Set after an object's rectangle changed; the canvas records an undo
    // snapshot when it finds it set and clears it.
    bool m_pendingSnapshot = false;

    wxColour RecentColors[RecentColorCount];

    // Site settings read by page objects.
    wxString SiteUrl;
    wxString WebsiteAddress;
    // Fields separated by "|": 0 Ecwid store id, 1 Paddle vendor id, 2 PayPal
    // e-mail, 3 Snipcart API key, 4 Stripe publish key, 5 VibraCart Pro path,
    // 6 PayPal client id.
    wxString EcommerceSettings;
    bool IncludePageNameInID = false;
    bool ExternalStyleSheet = false;
    bool UseCSS3Gradients = true;
    bool KeepInlineStylesResponsive = false;
    bool IncludeVisibilityDefault = true;
    // Hidden elements are written "display:none;" instead of
    // "visibility:hidden;".
    bool VisibilityDisplayNone = false;
    bool ImageSizeAttributes = false;
    bool StructuredData = false;
    bool HTML5SemanticTags = false;
    bool SvgIcons = false;
    int MobileViewWidth = 600;

private:
    // Filled from the page theme by FindStyle; valid until the next call.
    CStyle m_themeStyle;

    void CreateDefaultStyles();

    wxDECLARE_DYNAMIC_CLASS(CTessaraDoc);
};
