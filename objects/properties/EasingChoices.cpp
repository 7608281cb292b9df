#include "objects/properties/EasingChoices.h"

#include "core/records/EventEx.h"

#include <wx/intl.h>
#include <wx/propgrid/property.h>

void AddEasingChoices(wxPGChoices& choices)
{
    // The names come from the one table that the script writers use.
    CEventEx carrier;
    for (int easing = 0; easing < CEventEx::EasingCount; ++easing)
    {
        carrier.m_Easing = easing;
        choices.Add(wxGetTranslation(carrier.GetEasingName()));
    }
}
