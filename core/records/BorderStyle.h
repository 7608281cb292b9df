// Border-style numbers shared by the whole program and their CSS keywords:
// 0 none, 1 dotted, 2 dashed, 3 solid, 4 double, 5 groove, 6 ridge, 7 inset,
// 8 outset; every other number means none. Owners that keep per-side values
// use 9 in their single border-style setting for "each side its own".
#pragma once

#include <wx/string.h>

// The CSS keyword of a border-style number ("none" for any number outside
// 1 to 8).
wxString GetBorderStyleName(int style);
