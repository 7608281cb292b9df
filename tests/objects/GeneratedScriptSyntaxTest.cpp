// The script that events, actions, conditions and scroll events produce is
// valid JavaScript, also for values with quotes, backslashes, line breaks
// and "</script>": every statement, attribute value, handler, conditions
// and scroll script of a table of cases is written into one file that
// node checks.
#include "EventScriptSite.h"

#include "core/EncodingHelpers.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{

const wxChar* const Targets[] = {
    wxS("(self)"),   wxS("Plain"),      wxS("Wrapped"),   wxS("Modal"),     wxS("Dialog"),       wxS("Panel"),
    wxS("Lightbox"), wxS("Popover"),    wxS("Tip"),       wxS("Floating"),  wxS("Flexible"),     wxS("FullPage"),
    wxS("Slides"),   wxS("Coverflow"),  wxS("Deck"),      wxS("SlideShow"), wxS("Check"),        wxS("Radio1"),
    wxS("Push"),     wxS("Switch"),     wxS("Edit1"),     wxS("Select"),    wxS("Text"),         wxS("Badge"),
    wxS("Slider"),   wxS("ThemedIcon"), wxS("PlainIcon"), wxS("Upload"),    wxS("NativeUpload"), wxS("Nobody"),
    wxS("a'b\"c\\d")};

// Texts that would end a script string or a script element if written raw.
const wxString Hostile = wxS("it's \"quoted\" \\ </script> <!-- \r\n\x2028 end");

// The event with every text field set; `parameter` is what Set Value and
// the other one-value actions use.
CEventEx FullEvent(int action, const wxString& target, const wxString& parameter, const wxString& text)
{
    CEventEx event = MakeEvent(action, target);
    event.m_FileName = parameter;
    event.m_Script = wxS("console.log('$ID$')");
    event.m_Effect = 3;
    event.m_Easing = 6;
    event.m_Length = 250;
    event.m_Left = 4;
    event.m_Top = 8;
    event.m_AnimateLeft = text;
    event.m_AnimateTop = text;
    event.m_AnimateWidth = text;
    event.m_AnimateHeight = text;
    event.m_AnimateOpacity = text;
    event.m_Angle = wxS("30");
    return event;
}

void AppendFunction(wxString& file, const wxString& body)
{
    static int counter = 0;
    file << wxS("function check") << ++counter << wxS("(event)\r\n{\r\n") << body << wxS("\r\n}\r\n");
}

std::string ShellQuote(const wxString& text)
{
    std::string quoted = "'";
    for (const char c : std::string(text.utf8_str()))
    {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// Runs node --check on the file; empty when the file is valid, otherwise
// node's report.
std::string NodeCheck(const wxString& path)
{
    const std::string command = "node --check " + ShellQuote(path) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "node could not be started";
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    if (status != 0 && output.empty())
        output = "node failed with status " + std::to_string(status);
    return status == 0 ? std::string() : output;
}

} // namespace

TEST(GeneratedScriptSyntax, EveryScriptPassesNodeCheck)
{
    EventScriptSite site;
    wxString file;

    // Statements of every action on every kind of target, with a number (as
    // bare values need) and with a hostile text (for the quoted values).
    for (int action = 0; action < CEventEx::ActionCount; ++action)
    {
        for (const wxChar* target : Targets)
        {
            AppendFunction(file, site.owner->GetActionScript(FullEvent(action, target, wxS("42"), Hostile)));
            // Bare values (checked=, slider and progress values) are numbers
            // or true/false by nature; hostile text goes where values are
            // quoted.
            const bool bareValue = action == CEventEx::ActionSetValue &&
                                   (wxString(target) == wxS("Check") || wxString(target) == wxS("Radio1") ||
                                    wxString(target) == wxS("Switch") || wxString(target) == wxS("Slider"));
            if (!bareValue && action != CEventEx::ActionJavascript)
                AppendFunction(file, site.owner->GetActionScript(FullEvent(action, target, Hostile, Hostile)));
        }
    }

    // Event attributes, decoded as the browser does before running them.
    CTessaraObject* clicker = site.Place(site.page, new CBareObject(), wxS("Clicker"));
    for (int action = 0; action < CEventEx::ActionCount; ++action)
    {
        clicker->m_events.Add(FullEvent(action, wxS("Edit1"), Hostile, Hostile));
        clicker->m_events.Last().m_EventName = action % 2 ? wxS("onclick") : wxS("onmouseover");
    }
    CEventEx javascript = MakeEvent(CEventEx::ActionJavascript, wxS("Plain"), wxS("onchange"));
    javascript.m_Script = wxS("alert(\"He said \\\"hi\\\" & left\")");
    clicker->m_events.Add(javascript);
    const wxString attributes = clicker->GetEventAttributes();
    wxRegEx attribute(wxS("on[a-z]+=\"([^\"]*)\""), wxRE_ADVANCED);
    ASSERT_TRUE(attribute.IsValid());
    wxString rest = attributes;
    int attributeCount = 0;
    while (attribute.Matches(rest))
    {
        size_t start = 0, length = 0;
        attribute.GetMatch(&start, &length, 0);
        AppendFunction(file, HtmlDecode(attribute.GetMatch(rest, 1)));
        rest = rest.Mid(start + length);
        ++attributeCount;
    }
    EXPECT_EQ(attributeCount, 3);

    // Handler functions.
    CTessaraObject* touched = site.Place(site.page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxS("touch-me now"));
    touched->m_events.Add(FullEvent(CEventEx::ActionShow, wxS("Plain"), Hostile, Hostile));
    touched->m_events.Last().m_EventName = wxS("ontouchstart");
    touched->m_events.Add(FullEvent(CEventEx::ActionSetValue, wxS("Edit1"), Hostile, Hostile));
    touched->m_events.Last().m_EventName = wxS("onAnimationEnd");
    file << wxS("(function()\r\n{\r\n") << touched->GetEventHandlers() << wxS("})();\r\n");

    // Conditions scripts of a field with every keyword and action.
    const wxChar* const keywords[] = {wxS("checked"),
                                      wxS("not checked"),
                                      wxS("is empty"),
                                      wxS("is not empty"),
                                      wxS("equal to"),
                                      wxS("not equal to"),
                                      wxS("equal to (choice)"),
                                      wxS("not equal to (choice)"),
                                      wxS("less than"),
                                      wxS("greater than"),
                                      wxS("range"),
                                      wxS("else"),
                                      wxS("change")};
    const wxChar* const fields[] = {wxS("Edit1"), wxS("Select"), wxS("Check")};
    for (const wxChar* field : fields)
    {
        CTessaraObject* object = site.owner->FindObjectByName(field);
        for (const wxChar* keyword : keywords)
        {
            const wxString numeric = wxString(keyword) == wxS("range") ? wxS("1|9") : wxS("5");
            const bool bare = wxString(keyword).Contains(wxS("than")) || wxString(keyword) == wxS("range");
            for (int action = 0; action < CCondition::ActionCount; ++action)
            {
                wxString actionValue = Hostile;
                if (action == CCondition::ActionCalculate)
                    actionValue = wxS("[Edit1] * [size] + [Check] - [Radio2]");
                else if (action == CCondition::ActionJavaScript)
                    actionValue = wxS("console.log(1)");
                else if (action == CCondition::ActionSetChoices)
                    actionValue = wxS("One=1, Tw\"o=2, O'Brien");
                object->m_conditions.Add(MakeCondition(keyword, action, action % 2 ? wxS("Plain") : wxS("a'b"),
                                                       bare ? numeric : Hostile, actionValue));
            }
        }
        file << wxS("(function()\r\n{\r\n") << object->GetConditionsScript() << wxS("})();\r\n");
    }

    // Scroll scripts.
    CTessaraPage& page = site.page->m_page;
    page.m_disableScrollEventsSmall = true;
    page.m_excludeBrowsers = wxS("Android|iPhone|iPad");
    const wxChar* const scrollEvents[] = {wxS("onscrollreveal"), wxS("onscrollrevealpartial"), wxS("onscrollhide")};
    for (int mask = 1; mask < 8; ++mask)
    {
        CTessaraObject* scroller =
            site.Place(site.page, new CTessaraObject(wxRect(0, 0, 10, 10)), wxString::Format(wxS("scroll-%d x"), mask));
        for (int i = 0; i < 3; ++i)
        {
            if (mask & (1 << i))
            {
                scroller->m_events.Add(FullEvent(CEventEx::ActionShowWithEffect, wxS("(self)"), Hostile, Hostile));
                scroller->m_events.Last().m_EventName = scrollEvents[i];
            }
        }
        file << wxS("(function()\r\n{\r\n") << scroller->GetScrollScript() << wxS("})();\r\n");
    }

    const wxString base = wxFileName::CreateTempFileName(wxS("corvela-scripts"));
    wxRemoveFile(base);
    const wxString path = base + wxS(".js");
    {
        wxFFile out(path, wxS("wb"));
        ASSERT_TRUE(out.IsOpened());
        ASSERT_TRUE(out.Write(file, wxConvUTF8));
    }
    const std::string report = NodeCheck(path);
    EXPECT_EQ(report, "") << "script kept in " << path.utf8_string();
    if (report.empty())
        wxRemoveFile(path);
}
