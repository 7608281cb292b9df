#include "objects/layout/ScrollToAnchorScript.h"

#include "core/records/EventEx.h"

#include <cstdlib>

wxString WriteScrollToAnchorJs(bool enabled, int offset, int duration, int easing, const wxString& name, bool prefix)
{
    if (!enabled)
        return wxString();
    CEventEx names;
    names.m_Easing = easing;

    wxString script;
    script << wxS("   $(\"a[href*='#") << name << wxS("']\").click(function(event)\r\n");
    script << wxS("   {\r\n");
    script << wxS("      event.preventDefault();\r\n");
    script << wxS("      $('html, body').stop().animate({ scrollTop: $('#") << (prefix ? wxS("ts_") : wxS("")) << name
           << wxS("').offset().top");
    if (offset > 0)
        script << wxS("-") << offset;
    else if (offset < 0)
        script << wxS("+") << std::abs(offset);
    script << wxS(" }, ") << duration << wxS(", '") << names.GetEasingName() << wxS("');\r\n");
    script << wxS("   });\r\n");
    return script;
}
