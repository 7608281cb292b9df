// The scroll script of an object: a function that runs on every scroll of
// the window and carries out the object's "onscrollreveal" (fully in view),
// "onscrollrevealpartial" (partly in view) and "onscrollhide" (out of view)
// events once per entry or exit, marking the element with the class
// "in-viewport" while it counts as in view. The page generator adds it to
// the page's document-ready script; inViewPort is a jQuery plug-in of the
// program's page scripts (false: fully, true: partly in view).
#include "objects/TessaraObject.h"

#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraPage.h"

wxString CTessaraObject::GetScrollScript()
{
    if (m_events.IsEmpty())
        return wxString();

    // Actions aimed at the object itself may write their scroll form while
    // the flag is set.
    wxString reveal, partial, hide;
    m_scrollScriptActive = true;
    for (size_t i = 0; i < m_events.GetCount(); ++i)
    {
        const CEventEx& event = m_events[i];
        wxString* text = nullptr;
        if (event.m_EventName == wxS("onscrollreveal"))
            text = &reveal;
        else if (event.m_EventName == wxS("onscrollrevealpartial"))
            text = &partial;
        else if (event.m_EventName == wxS("onscrollhide"))
            text = &hide;
        if (text)
            *text << wxS("         ") << GetActionScript(event) << wxS(";\r\n");
    }
    m_scrollScriptActive = false;

    if (reveal.empty() && partial.empty() && hide.empty())
        return wxString();

    const wxString element = JsStringEscape((IsAnchorTarget(m_name) ? wxS("ts_") : wxString()) + m_name);
    const wxString function = wxS("onScroll") + MakeJsIdentifier(m_name);

    wxString script;
    script << wxS("   function ") << function << wxS("()\r\n   {\r\n");

    const CTessaraPage* page = GetPage();
    if (page && page->m_disableScrollEventsSmall)
    {
        if (!page->m_minimumWidth.empty())
            script << wxS("      if ($(window).width() < ") << page->m_minimumWidth << wxS(")\r\n")
                   << wxS("         return;\r\n");
        if (!page->m_excludeBrowsers.empty())
            script << wxS("      if ((/") << page->m_excludeBrowsers
                   << wxS("/i).test(navigator.userAgent || navigator.vendor))\r\n") << wxS("         return;\r\n");
    }

    script << wxS("      var $obj = $(\"#") << element << wxS("\");\r\n");

    const wxString addClass = wxS("         $obj.addClass(\"in-viewport\");\r\n");
    if (!reveal.empty())
        script << wxS("      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(false))\r\n      {\r\n") << addClass
               << reveal << wxS("      }\r\n");
    if (!partial.empty())
        script << wxS("      if (!$obj.hasClass(\"in-viewport\") && $obj.inViewPort(true))\r\n      {\r\n") << addClass
               << partial << wxS("      }\r\n");
    if (!hide.empty())
    {
        const bool joined = !reveal.empty() || !partial.empty();
        if (joined)
            script << wxS("      else\r\n");
        script << wxS("      if ($obj.hasClass(\"in-viewport\") && !$obj.inViewPort(true))\r\n      {\r\n")
               << wxS("         $obj.removeClass(\"in-viewport\");\r\n") << hide << wxS("      }\r\n");
        // An object that scrolls fully into view is armed for its next hide.
        if (!joined)
            script << wxS("      else\r\n      if ($obj.inViewPort(false))\r\n      {\r\n") << addClass
                   << wxS("      }\r\n");
    }
    script << wxS("   }\r\n");

    // An object that starts out of view gets the class at once.
    if (!hide.empty())
        script << wxS("   if (!$('#") << element << wxS("').inViewPort(true))\r\n   {\r\n      $('#") << element
               << wxS("').addClass(\"in-viewport\");\r\n   }\r\n");

    script << wxS("   ") << function << wxS("();\r\n   $(window).scroll(function(event)\r\n   {\r\n      ") << function
           << wxS("();\r\n   });\r\n");
    return script;
}
