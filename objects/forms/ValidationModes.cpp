#include "objects/forms/ValidationModes.h"

#include <wx/intl.h>

wxArrayString GetValidationModeNames(int count)
{
    static const char* const names[ValidationModeCount] = {wxTRANSLATE("Default"),
                                                           wxTRANSLATE("Info bubble (real-time)"), wxTRANSLATE("HTML5"),
                                                           wxTRANSLATE("Bootstrap"), wxTRANSLATE("Bootstrap Tooltips")};
    wxArrayString result;
    for (int i = 0; i < count && i < ValidationModeCount; ++i)
        result.Add(wxGetTranslation(names[i]));
    return result;
}
