// The context menu of the in-place text editor: editing, character and
// paragraph formatting, lists, case, line spacing, colours, links, symbols,
// placeholder text, site variables and named styles. The items carry only
// command identifiers; the editor handles its own editing commands and the
// others travel up to the canvas and the main frame. Built afresh for every
// edit, because the site variables and the named styles come from the
// document.
#pragma once

#include <wx/arrstr.h>

class wxMenu;
class CTessaraDoc;

class CInPlaceEditMenu
{
public:
    enum
    {
        // User-defined site variables take FirstUserVariableId + their index
        // in the document's list; only the first MaxUserVariables entries
        // can be addressed, so the identifiers never reach the page and date
        // placeholders from 18281 on.
        FirstUserVariableId = 18250,
        MaxUserVariables = 30,
        NoStyleId = 12500,
        UserVariablesDialogId = 12347
    };

    // The whole menu (owned by the caller, or by the control it is given
    // to). Without a document the variable and style submenus hold only
    // their fixed items.
    static wxMenu* Create(CTessaraDoc* document);
    // The change-case submenu, also dropped down by the toolbar's case tool.
    static wxMenu* CreateChangeCaseMenu();

    // The parts that depend on the document, appended to the submenus.
    static void AppendUserVariables(wxMenu* menu, const wxArrayString& variables);
    static void AppendStyles(wxMenu* menu, const wxArrayString& styleLabels);
};
