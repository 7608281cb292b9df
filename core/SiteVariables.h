// Site variables: texts "name|value" that the site defines and pages use as
// "$NAME$" placeholders.
#pragma once

#include <wx/string.h>

// False for the names that the program keeps its own settings under
// ("$PARALLAX_SPEED$", "$PROJECT_CSS$", the form error texts, ...), which
// are never offered to the user; compared exactly, letter case included.
bool IsUserVariable(const wxString& name);
