// The jQuery UI icon classes and the Font Awesome icons that stand for them,
// by icon number (0 to 173). Older project files name the icons of icon
// buttons, drop-down menu items and accordion headers by this number; the
// numbering is part of the file format and never changes.
#pragma once

#include <wx/string.h>

enum
{
    JQUERY_UI_ICON_COUNT = 174
};

// The jQuery UI class of the icon number ("ui-icon-caret-1-n" ...); empty for
// a number outside 0 to 173.
wxString GetJQueryUIIconName(int number);

// The Font Awesome name of the icon number ("angle-up" ...), a name of both
// built-in Font Awesome tables; empty for a number outside 0 to 173.
wxString GetFontAwesomeIconName(int number);
