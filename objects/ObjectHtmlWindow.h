// The "Object HTML" window of a page object: it shows the HTML the object
// generates and edits the custom code the user attaches to it. The window
// belongs to the code dialogs of the site layer, which registers it here at
// start-up; the objects layer opens it through this hook.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;

// What the window shows and edits. The window changes the code texts only
// when it ends with OK.
struct ObjectHtmlCode
{
    // The object's HTML without its custom code.
    wxString html;
    // Code before the tag, attributes inside the opening tag, code after the
    // tag, and CSS appended to the tag's style attribute.
    wxString before;
    wxString inside;
    wxString after;
    wxString customStyle;
    // The object's HTML is a compound of several elements: the window offers
    // no "Inside Tag" and "Custom Style".
    bool compound = false;
};

// Shows the window modally as a child of the parent; true when it ended with
// OK (the texts then hold the edited code).
using ObjectHtmlWindowOpener = std::function<bool(wxWindow* parent, ObjectHtmlCode& code)>;

void SetObjectHtmlWindowOpener(ObjectHtmlWindowOpener opener);

// False, with nothing shown, while no window is registered.
bool OpenObjectHtmlWindow(wxWindow* parent, ObjectHtmlCode& code);
