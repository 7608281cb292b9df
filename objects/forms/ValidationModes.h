// The validation modes that the validation dialogs of form fields offer in
// their "&Mode:" choice, by index: 0 "Default", 1 "Info bubble (real-time)",
// 2 "HTML5", 3 "Bootstrap", 4 "Bootstrap Tooltips".
#pragma once

#include <wx/arrstr.h>

enum
{
    ValidationModeDefault = 0,
    ValidationModeBubble = 1,
    ValidationModeHtml5 = 2,
    ValidationModeBootstrap = 3,
    ValidationModeBootstrapTooltips = 4,
    ValidationModeCount = 5
};

// The first `count` mode names (1 to 5), translated.
wxArrayString GetValidationModeNames(int count);
