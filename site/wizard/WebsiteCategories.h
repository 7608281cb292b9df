// The built-in website categories that the wizard, Smart Content and the
// block library offer.
#pragma once

#include <wx/arrstr.h>

// Appends the 99 category names, untranslated, in their fixed order (not
// alphabetical throughout); the array is not cleared first.
void FillWebsiteCategories(wxArrayString& categories);
