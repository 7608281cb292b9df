// The conditions script of form fields.
#include "EventScriptSite.h"

#include <gtest/gtest.h>

namespace
{

const wxString Close = wxS("   });\r\n");

// The script of the field with the conditions given.
wxString Script(EventScriptSite& site, const wxString& field, std::initializer_list<CCondition> conditions)
{
    CTessaraObject* object = site.owner->FindObjectByName(field);
    object->m_conditions.Clear();
    for (const CCondition& condition : conditions)
        object->m_conditions.Add(condition);
    return object->GetConditionsScript();
}

wxString Head(const wxString& watched)
{
    return wxS("   $(\"#") + watched + wxS("\").change(function()\r\n   {\r\n");
}

wxString Tail(const wxString& field)
{
    return Close + wxS("   $(\"#") + field + wxS("\").trigger('change');\r\n");
}

} // namespace

TEST(TessaraObjectConditions, EmptyListWritesNothing)
{
    EventScriptSite site;
    EXPECT_EQ(Script(site, wxS("Check"), {}), "");
}

TEST(TessaraObjectConditions, BlocksPerKeyword)
{
    EventScriptSite site;
    const wxString showPlain = wxS("         ShowObject('Plain', 1);\r\n");
    const wxString hidePlain = wxS("         ShowObject('Plain', 0);\r\n");

    EXPECT_EQ(Script(site, wxS("Check"), {MakeCondition(wxS("checked"), CCondition::ActionEnable, wxS("Edit1"))}),
              Head(wxS("Check")) + wxS("      if ($('#Check').is(':checked'))\r\n      {\r\n") +
                  wxS("         $('#ts_Edit1').prop('disabled', false);\r\n      }\r\n") + Tail(wxS("Check")));

    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("equal to"), CCondition::ActionShow, wxS("Plain"), wxS("a")),
                      MakeCondition(wxS("equal to"), CCondition::ActionHide, wxS("Plain"), wxS("b"))}),
              Head(wxS("Edit1")) + wxS("      if ($.inArray($('#Edit1').val(), ['a','b']) != -1)\r\n      {\r\n") +
                  showPlain + hidePlain + wxS("      }\r\n") + Tail(wxS("Edit1")));

    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("not equal to"), CCondition::ActionShow, wxS("Plain"), wxS("a")),
                      MakeCondition(wxS("not equal to"), CCondition::ActionShow, wxS("Plain"), wxS("b"))}),
              Head(wxS("Edit1")) + wxS("      if ($.inArray($('#Edit1').val(), ['a','b']) == -1)\r\n      {\r\n") +
                  showPlain + showPlain + wxS("      }\r\n") + Tail(wxS("Edit1")));

    // Set Choices always gets a block of its own.
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("equal to"), CCondition::ActionShow, wxS("Plain"), wxS("a")),
                      MakeCondition(wxS("equal to"), CCondition::ActionSetChoices, wxS("Plain"), wxS("b"),
                                    wxS("Small=S, 'Large'"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() == 'a')\r\n      {\r\n") + showPlain +
                  wxS("      }\r\n") + wxS("      if ($('#Edit1').val() == 'b')\r\n      {\r\n") +
                  wxS("         $('#Plain option').remove();\r\n") +
                  wxS("         $('#Plain').append($('<option>', {text: 'Small', value: 'S'}));\r\n") +
                  wxS("         $('#Plain').append($('<option>', {text: 'Large', value: 'Large'}));\r\n") +
                  wxS("         $('#Plain').trigger('change');\r\n      }\r\n") + Tail(wxS("Edit1")));

    // A select is empty when its selected option has no text.
    EXPECT_EQ(Script(site, wxS("Select"), {MakeCondition(wxS("no selection"), CCondition::ActionShow, wxS("Plain"))}),
              Head(wxS("Select")) +
                  wxS("      if ($('#Select option[value]:selected').text().length == 0)\r\n      {\r\n") + showPlain +
                  wxS("      }\r\n") + Tail(wxS("Select")));
    EXPECT_EQ(Script(site, wxS("Edit1"), {MakeCondition(wxS("is not empty"), CCondition::ActionShow, wxS("Plain"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val().length != 0)\r\n      {\r\n") + showPlain +
                  wxS("      }\r\n") + Tail(wxS("Edit1")));

    // A range without "|" has an empty upper bound.
    EXPECT_EQ(Script(site, wxS("Edit1"), {MakeCondition(wxS("range"), CCondition::ActionShow, wxS("Plain"), wxS("3"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() >= 3 && $('#Edit1').val() <= )\r\n      {\r\n") +
                  showPlain + wxS("      }\r\n") + Tail(wxS("Edit1")));
}

TEST(TessaraObjectConditions, ChoiceTestsShareBlocksAndChain)
{
    EventScriptSite site;
    EXPECT_EQ(Script(site, wxS("Select"),
                     {MakeCondition(wxS("equal to (choice)"), CCondition::ActionShow, wxS("Plain"), wxS("x")),
                      MakeCondition(wxS("equal to (choice)"), CCondition::ActionShow, wxS("Wrapped"), wxS("y")),
                      MakeCondition(wxS("equal to (choice)"), CCondition::ActionHide, wxS("Plain"), wxS("x")),
                      MakeCondition(wxS("else"), CCondition::ActionTriggerChange, wxS("Plain"))}),
              Head(wxS("Select")) + wxS("      if ($('#Select').val() == 'x')\r\n      {\r\n") +
                  wxS("         ShowObject('Plain', 1);\r\n         ShowObject('Plain', 0);\r\n      }\r\n") +
                  wxS("      else\r\n      if ($('#Select').val() == 'y')\r\n      {\r\n") +
                  wxS("         ShowObject('ts_Wrapped', 1);\r\n      }\r\n") +
                  wxS("      else\r\n      {\r\n         $('#Plain').trigger('change');\r\n      }\r\n") +
                  Tail(wxS("Select")));
}

TEST(TessaraObjectConditions, CalculationsReadAndWatchTheFields)
{
    EventScriptSite site;
    EXPECT_EQ(Script(site, wxS("Select"),
                     {MakeCondition(wxS("change"), CCondition::ActionCalculate, wxS("Total"), wxString(),
                                    wxS("[Edit1] * [Edit2] + [Edit1]"))}),
              Head(wxS("Select, #Edit1, #Edit2")) +
                  wxS("      $('#Total').val($('#Edit1').val() * $('#Edit2').val() + $('#Edit1').val());\r\n") +
                  Tail(wxS("Select")));

    // A group name reads the checked button and watches every button of the
    // group; a checkbox reads 0 when it is not checked.
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("change"), CCondition::ActionCalculate, wxS("Total"), wxString(),
                                    wxS("[size] + [Check] + [Edit1]"))}),
              Head(wxS("Edit1, #Radio1, #Radio2, #Check")) +
                  wxS("      $('#Total').val($('input[name=\"size\"]:checked').val() + ") +
                  wxS("($('#Check').is(':checked') ? $('#Check:checked').val() : 0) + $('#Edit1').val());\r\n") +
                  Tail(wxS("Edit1")));

    // A radio button named by its ID reads its group.
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("change"), CCondition::ActionCalculate, wxS("Total"), wxString(),
                                    wxS("[Radio2] * 2"))}),
              Head(wxS("Edit1, #Radio2, #Radio1")) +
                  wxS("      $('#Total').val($('input[name=\"size\"]:checked').val() * 2);\r\n") + Tail(wxS("Edit1")));

    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("change"), CCondition::ActionCalculate, wxS("Total"), wxString(),
                                    wxS("1 + [Edit2"))}),
              Head(wxS("Edit1")) + wxS("      $('#Total').val(1 + [Edit2);\r\n") + Tail(wxS("Edit1")));
}

TEST(TessaraObjectConditions, less_and_greater_each_fire_as_written)
{
    EventScriptSite site;
    const wxString showPlain = wxS("         ShowObject('Plain', 1);\r\n");
    const wxString hidePlain = wxS("         ShowObject('Plain', 0);\r\n");

    // An out-of-range warning: below 5 or above 10.
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("less than"), CCondition::ActionShow, wxS("Plain"), wxS("5")),
                      MakeCondition(wxS("greater than"), CCondition::ActionShow, wxS("Plain"), wxS("10"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() < 5 || $('#Edit1').val() > 10)\r\n      {\r\n") +
                  showPlain + wxS("      }\r\n") + Tail(wxS("Edit1")));

    // Different actions run each under its own test.
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("less than"), CCondition::ActionShow, wxS("Plain"), wxS("10")),
                      MakeCondition(wxS("greater than"), CCondition::ActionHide, wxS("Plain"), wxS("5"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() < 10)\r\n      {\r\n") + showPlain +
                  wxS("      }\r\n") + wxS("      if ($('#Edit1').val() > 5)\r\n      {\r\n") + hidePlain +
                  wxS("      }\r\n") + Tail(wxS("Edit1")));

    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("greater than"), CCondition::ActionHide, wxS("Plain"), wxS("5"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() > 5)\r\n      {\r\n") + hidePlain +
                  wxS("      }\r\n") + Tail(wxS("Edit1")));
}

TEST(TessaraObjectConditions, ConditionsThatWriteNothing)
{
    EventScriptSite site;
    EXPECT_EQ(Script(site, wxS("Check"),
                     {MakeCondition(wxS("checked"), CCondition::ActionSetClass, wxS("Nobody"), wxString(), wxS("x")),
                      MakeCondition(wxS("checked"), 9, wxS("Plain")),
                      MakeCondition(wxS("Checked"), CCondition::ActionShow, wxS("Plain")),
                      MakeCondition(wxS("sometimes"), CCondition::ActionShow, wxS("Plain"))}),
              Head(wxS("Check")) + Tail(wxS("Check")));

    EXPECT_EQ(
        Script(site, wxS("Check"),
               {MakeCondition(wxS("not checked"), CCondition::ActionSetClass, wxS("Plain"), wxString(), wxS("off"))}),
        Head(wxS("Check")) + wxS("      if (!$('#Check').is(':checked'))\r\n      {\r\n") +
            wxS("         SetClass('#Plain','off');\r\n      }\r\n") + Tail(wxS("Check")));
}

TEST(TessaraObjectConditions, QuotedValuesCannotEndTheirStrings)
{
    EventScriptSite site;
    EXPECT_EQ(Script(site, wxS("Edit1"),
                     {MakeCondition(wxS("equal to"), CCondition::ActionShow, wxS("Plain"), wxS("O'Brien")),
                      MakeCondition(wxS("equal to"), CCondition::ActionSetChoices, wxS("Plain"), wxS("x"),
                                    wxS("a\"b=c\\d"))}),
              Head(wxS("Edit1")) + wxS("      if ($('#Edit1').val() == 'O\\'Brien')\r\n      {\r\n") +
                  wxS("         ShowObject('Plain', 1);\r\n      }\r\n") +
                  wxS("      if ($('#Edit1').val() == 'x')\r\n      {\r\n") +
                  wxS("         $('#Plain option').remove();\r\n") +
                  wxS("         $('#Plain').append($('<option>', {text: 'a\\\"b', value: 'c\\\\d'}));\r\n") +
                  wxS("         $('#Plain').trigger('change');\r\n      }\r\n") + Tail(wxS("Edit1")));
}
