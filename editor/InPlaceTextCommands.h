// What the text commands of the menus, the toolbars and the in-place
// editor's context menu do while a text is edited in place: they act on the
// editor's buffer (and, for alignment and named styles, on the edited
// object) instead of on the selected objects.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>

class wxUpdateUIEvent;
class wxWindow;
class CHtmlRichTextCtrl;
class CTessaraDoc;

class CInPlaceTextCommands
{
public:
    // The dialogs that live above the editor layer, installed by the
    // application. Without an installed one the command does nothing.
    struct Dialogs
    {
        // The link dialog: in with the prefilled link, out with the link,
        // its target and its title; false when cancelled.
        std::function<bool(wxWindow* parent, wxString& link, wxString& target, wxString& title)> editLink;
        // The site-variables dialog.
        std::function<void(wxWindow* parent)> editSiteVariables;
    };
    static Dialogs& GetDialogs();

    // True for the identifiers that Execute serves.
    static bool Handles(int id);
    // Carries the command out on the open editor; false when the identifier
    // is none of its commands. `shiftDown` widens Remove Link to the
    // paragraphs' own styles.
    static bool Execute(CHtmlRichTextCtrl& editor, int id, bool shiftDown = false);
    // Ticks and enables the commands that depend on the editor's selection;
    // false for identifiers it does not know.
    static bool UpdateUI(CHtmlRichTextCtrl& editor, wxUpdateUIEvent& event);

    // Changes the letter case of the selection, or of the whole text
    // without one (modes of ChangeCase: 1 upper, 2 lower, 3 each word, 4
    // toggled, 5 sentence); the runs keep their formatting and the change is
    // one step of the editor's undo.
    static void ChangeCase(CHtmlRichTextCtrl& editor, int mode);
    // Applies the named style of a Style menu label ("(None)" or a style
    // name, with " <tag>" for styles of an element) to the selection.
    static void ApplyNamedStyle(CHtmlRichTextCtrl& editor, const wxString& label);
    // The placeholder of a site-variable command: the page and date
    // placeholders for 18281-18289, else the user variable at index
    // id - 18250 of the list; empty when there is none.
    static wxString GetSiteVariableText(int id, const wxArrayString& variables);
    // The link that the link dialog starts with for a selected text: the
    // text itself when it holds a web address, "mailto:" and the trimmed
    // text when it looks like an e-mail address, else empty.
    static wxString SuggestLink(const wxString& selectedText);
    // The colour of text without formatting of its own.
    static wxColour DefaultTextColour() { return *wxBLACK; }
};
