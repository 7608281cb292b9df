// One entry of a menu tree: caption, link, target, image or icon, title,
// link relations, events, who may see it in a page published as PHP, and its
// child entries. Menu objects keep their top-level items in a
// CMenuBarItemArray; navigation bars and card items reuse the record.
//
// Trees are copied, stored, read and destroyed without recursion, so a
// damaged project with absurdly deep nesting cannot exhaust the stack.
#pragma once

#include "core/FileHelpers.h"
#include "core/records/EventEx.h"

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxPGChoices;
class wxSerialize;
class CMenuBarItem;

// An owning list of items: adding or copying stores deep copies (with their
// sub-items and events), removing or clearing deletes.
WX_DECLARE_OBJARRAY(CMenuBarItem, CMenuBarItemArray);

class CMenuBarItem : public wxObject
{
public:
    // Who sees the item in a page published as PHP.
    enum
    {
        ProtectionNone = 0,
        ProtectionMembers = 1,
        ProtectionGuests = 2,
        ProtectionRoles = 3
    };

    // Link relation flags of RelFlags.
    enum
    {
        RelNoFollow = 1,
        RelNoOpener = 2,
        RelNoReferrer = 4,
        RelSponsored = 8,
        RelUgc = 16
    };

    // Every text empty, every number 0, no sub-items and no events.
    CMenuBarItem();
    // Deep copies: the texts and numbers, copies of the events and of the
    // whole sub-item tree.
    CMenuBarItem(const CMenuBarItem& other);
    CMenuBarItem& operator=(const CMenuBarItem& other);
    // Deletes the sub-item tree and the events.
    ~CMenuBarItem() override;

    // Reads or writes the item with its sub-items and events. Writing always
    // writes the newest layout; RelFlags, Roles and Protection are written
    // only when the archive is bound to a document. Reading gates the events
    // (version 480), RelFlags (580) and Roles and Protection (980) on the
    // archive's file version, and reads the last three only from an archive
    // bound to a document (as they were written). Returns whether the
    // archive is still OK.
    virtual bool Serialize(wxSerialize& archive);

    // The PHP guard around the item's HTML in a protected page: the opening
    // text goes before the item's list entry, the closing text after it.
    // Empty when the item is not protected (also for Protection 3 without
    // roles). Role names are written as PHP string literals, escaped.
    wxString GetProtectionPhp(bool opening) const;

    // The caption; "----------" is a separator entry.
    wxString Text;
    // The link (address, smartlink, "file://", "mailto:" or a script call).
    wxString Url;
    // The target window or frame; empty means "_self".
    wxString Target;
    // The image file or icon, interpreted by the menu object ("0" or empty
    // for none).
    wxString Image;
    // Title and accessible label, joined by "^".
    wxString Title;
    // Link relation flags (Rel... above).
    int RelFlags = 0;
    // Protection... above.
    int Protection = ProtectionNone;
    // Role names separated by "|", used with ProtectionRoles.
    wxString Roles;
    CEventExArray Events;
    // The child items in display order.
    CMenuBarItemArray SubItems;

private:
    // Copies the texts, numbers and events, not the sub-items.
    void CopyOwnValues(const CMenuBarItem& other);
    // Appends deep copies of the other item's sub-item tree.
    void CopySubItems(const CMenuBarItem& other);

    wxDECLARE_DYNAMIC_CLASS(CMenuBarItem);
};

// Adds the Image text of every item of the tree that has one to the list of
// file references, depth first, each item before its sub-items, so that
// publishing copies the images and renaming a file can update them.
void AddMenuItemFiles(CFileReferenceList& files, CMenuBarItemArray& items);

// Appends the translated names of the menu-icon animations, valued by their
// position from 0 ("(none)") to 22 ("sling").
void FillMenuIconAnimationChoices(wxPGChoices& choices);
