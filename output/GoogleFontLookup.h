// The application's web-font list as the page generator sees it: the
// families that the user has added for use in sites. The application hands
// its list over at start-up (and again when the list object changes); until
// then no font name is a web font.
#pragma once

#include "core/records/GoogleFont.h"

#include <wx/string.h>

// The list that FindGoogleFont searches; null for none. The list is not
// copied: it must live as long as it is set.
void SetGoogleFontList(const CGoogleFontArray* list);

// The first family of the list that the font name names (the family, or the
// family followed by weight words); null when none does.
const CGoogleFont* FindGoogleFont(const wxString& name);
