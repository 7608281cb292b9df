// The conditions script of a form field: one jQuery change handler on the
// field (and on every field its calculations read) that tests the field's
// value condition by condition and runs the matching actions, followed by
// one programmatic change event so that the page starts in the state the
// current values call for. The form fields add it to their document-ready
// script.
//
// Values compared as text and the IDs in selectors are escaped as script
// strings; numbers compared with "less than", "greater than" and "range",
// calculation expressions and JavaScript actions are code and stay as they
// are.
#include "objects/TessaraObject.h"

#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraPage.h"
#include "objects/forms/WebButton.h"
#include "objects/forms/WebCombobox.h"

#include <map>
#include <vector>

namespace
{

const wxString Indent = wxS("   ");
const wxString OpenBlock = wxS("      {\r\n");
const wxString CloseBlock = wxS("      }\r\n");

// Where a condition's statement goes.
enum class Filing
{
    None,
    Checked,
    Unchecked,
    Empty,
    Filled,
    Equal,
    Unequal,
    Change,
    Selection,
    Deselection,
    Less,
    Greater,
    Else,
    Range
};

Filing GetFiling(const wxString& keyword)
{
    static const struct
    {
        const wxChar* keyword;
        Filing filing;
    } keywords[] = {{wxS("checked"), Filing::Checked},
                    {wxS("selected"), Filing::Checked},
                    {wxS("not checked"), Filing::Unchecked},
                    {wxS("not selected"), Filing::Unchecked},
                    {wxS("is empty"), Filing::Empty},
                    {wxS("no selection"), Filing::Empty},
                    {wxS("is not empty"), Filing::Filled},
                    {wxS("has selection"), Filing::Filled},
                    {wxS("equal to"), Filing::Equal},
                    {wxS("not equal to"), Filing::Unequal},
                    {wxS("change"), Filing::Change},
                    {wxS("equal to (choice)"), Filing::Selection},
                    {wxS("not equal to (choice)"), Filing::Deselection},
                    {wxS("less than"), Filing::Less},
                    {wxS("greater than"), Filing::Greater},
                    {wxS("else"), Filing::Else},
                    {wxS("range"), Filing::Range}};
    for (const auto& entry : keywords)
    {
        if (keyword == entry.keyword)
            return entry.filing;
    }
    return Filing::None;
}

// The button objects of the field's own page (not of embedded pages or the
// master page).
std::vector<CWebButton*> GetPageButtons(const CTessaraObject* field)
{
    std::vector<CWebButton*> buttons;
    const CTessaraPage* page = field->GetPage();
    if (!page)
        return buttons;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
    {
        if (CWebButton* button = wxDynamicCast(node->GetData(), CWebButton))
            buttons.push_back(button);
    }
    return buttons;
}

// Replaces each "[name]" of a calculation by an expression that reads that
// field's value (a checkbox as its value when checked and 0 otherwise, a
// radio group as the value of its checked button) and adds the fields read
// to the watch list.
wxString RewriteCalculation(CTessaraObject* field, const wxString& expression, wxArrayString& watched)
{
    wxString result = expression;
    std::vector<CWebButton*> buttons;
    bool buttonsKnown = false;
    wxArrayString done;

    size_t open = expression.find('[');
    while (open != wxString::npos)
    {
        const size_t close = expression.find(']', open);
        if (close == wxString::npos)
            break;
        const wxString name = expression.substr(open + 1, close - open - 1);
        open = expression.find('[', close + 1);
        // Every occurrence of a name is replaced the first time it is seen.
        if (!AddUnique(done, name))
            continue;

        if (!buttonsKnown)
        {
            buttons = GetPageButtons(field);
            buttonsKnown = true;
        }

        wxString group;
        bool found = false;
        bool checkbox = false;
        if (field->IsObjectOfClass(name, wxCLASSINFO(CWebButton)))
        {
            for (const CWebButton* button : buttons)
            {
                if (button->m_name != name)
                    continue;
                if (button->m_kind == CWebButton::KindRadio)
                {
                    group = button->m_fieldName;
                    found = true;
                }
                checkbox = button->m_kind == CWebButton::KindCheckbox;
                break;
            }
        }
        else
        {
            for (const CWebButton* button : buttons)
            {
                if (button->m_kind == CWebButton::KindRadio && button->m_fieldName == name)
                {
                    group = name;
                    break;
                }
            }
        }

        const wxString quotedName = JsStringEscape(name);
        wxString read;
        if (checkbox)
            read << wxS("($('#") << quotedName << wxS("').is(':checked') ? ");
        if (!group.empty())
            read << wxS("$('input[name=\"") << JsStringEscape(group) << wxS("\"]:checked");
        else
            read << wxS("$('#") << quotedName << (checkbox ? wxS(":checked") : wxS(""));
        read << wxS("').val()");
        if (checkbox)
            read << wxS(" : 0)");
        result.Replace(wxS("[") + name + wxS("]"), read);

        // A group name is not a field: its buttons are watched instead.
        if (group.empty() || found)
            AddUnique(watched, name);
        if (!group.empty())
        {
            for (const CWebButton* button : buttons)
            {
                if (button->m_fieldName == group)
                    AddUnique(watched, button->m_name);
            }
        }
    }
    return result;
}

// The statement of one condition's action, with its line end; empty when
// the action writes nothing.
wxString GetConditionStatement(CTessaraObject* field, const CCondition& condition, wxArrayString& watched)
{
    const wxString targetId =
        JsStringEscape((field->IsAnchorTarget(condition.m_Target) ? wxS("ts_") : wxString()) + condition.m_Target);
    const wxString element = wxS("      $('#") + targetId;

    switch (condition.m_Action)
    {
    case CCondition::ActionShow:
    case CCondition::ActionHide:
    {
        CEventEx event;
        event.m_Action = condition.m_Action == CCondition::ActionShow ? CEventEx::ActionShow : CEventEx::ActionHide;
        event.m_Target = condition.m_Target;
        return wxS("      ") + field->GetActionScript(event) + wxS(";\r\n");
    }
    case CCondition::ActionEnable:
        return element + wxS("').prop('disabled', false);\r\n");
    case CCondition::ActionDisable:
        return element + wxS("').prop('disabled', true);\r\n");
    case CCondition::ActionCalculate:
        return element + wxS("').val(") + RewriteCalculation(field, condition.m_ActionValue, watched) + wxS(");\r\n");
    case CCondition::ActionJavaScript:
        return wxS("      ") + condition.m_ActionValue + wxS(";\r\n");
    case CCondition::ActionTriggerChange:
        return element + wxS("').trigger('change');\r\n");
    case CCondition::ActionSetChoices:
    {
        wxString statement = element + wxS(" option').remove();\r\n");
        wxArrayString choices;
        SplitString(condition.m_ActionValue, wxS(","), choices);
        for (const wxString& choice : choices)
        {
            const wxString text = GetToken(choice, 0, '=');
            const wxString value = choice.Contains(wxS("=")) ? GetToken(choice, 1, '=') : text;
            statement << wxS("         $('#") << targetId << wxS("').append($('<option>', {text: '")
                      << JsStringEscape(text) << wxS("', value: '") << JsStringEscape(value) << wxS("'}));\r\n");
        }
        statement << wxS("         $('#") << targetId << wxS("').trigger('change');\r\n");
        return statement;
    }
    case CCondition::ActionSetClass:
    {
        CTessaraObject* target = field->FindObjectByName(condition.m_Target);
        if (!target)
            return wxString();
        return wxS("      ") + target->GetSetClassScript(JsStringEscape(condition.m_ActionValue)) + wxS(";\r\n");
    }
    default:
        return wxString();
    }
}

// Tests with the same text share one block; different tests form an
// if / else if chain, in the order of their first appearance.
wxString BuildChain(const wxArrayString& tests, const wxArrayString& actions)
{
    std::vector<wxString> order;
    std::map<wxString, wxString> blocks;
    for (size_t i = 0; i < tests.GetCount(); ++i)
    {
        auto entry = blocks.find(tests[i]);
        if (entry == blocks.end())
        {
            order.push_back(tests[i]);
            entry = blocks.emplace(tests[i], wxString()).first;
        }
        entry->second << Indent << actions[i];
    }
    wxString chain;
    for (const wxString& test : order)
    {
        if (!chain.empty())
            chain << wxS("      else\r\n");
        chain << test << OpenBlock << blocks[test] << CloseBlock;
    }
    return chain;
}

wxString QuotedList(const wxArrayString& values)
{
    wxString list;
    for (size_t i = 0; i < values.GetCount(); ++i)
    {
        if (i > 0)
            list << wxS(",");
        list << wxS("'") << JsStringEscape(values[i]) << wxS("'");
    }
    return list;
}

} // namespace

wxString CTessaraObject::GetConditionsScript()
{
    if (m_conditions.IsEmpty())
        return wxString();

    const wxString id = JsStringEscape(m_name);
    const wxString value = wxS("$('#") + id + wxS("').val()");

    wxArrayString watched;
    wxString checkedBlock, uncheckedBlock, emptyBlock, filledBlock, rangeBlocks, equalBlock, unequalBlock;
    wxString changeBlock, lessBlock, greaterBlock, elseBlock;
    wxArrayString equalValues, unequalValues, lessValues, greaterValues;
    wxArrayString selectionTests, selectionActions, deselectionTests, deselectionActions;
    std::vector<std::pair<wxString, wxString>> equalChoices, unequalChoices;

    for (size_t i = 0; i < m_conditions.GetCount(); ++i)
    {
        const CCondition& condition = m_conditions[i];
        const Filing filing = GetFiling(condition.m_Condition);
        if (filing == Filing::None)
            continue;
        // An action that writes nothing (Set Class of a missing object, an
        // unknown action) leaves the condition out.
        const wxString statement = GetConditionStatement(this, condition, watched);
        if (statement.empty())
            continue;
        const bool setChoices = condition.m_Action == CCondition::ActionSetChoices;
        switch (filing)
        {
        case Filing::Checked:
            checkedBlock << Indent << statement;
            break;
        case Filing::Unchecked:
            uncheckedBlock << Indent << statement;
            break;
        case Filing::Empty:
            emptyBlock << Indent << statement;
            break;
        case Filing::Filled:
            filledBlock << Indent << statement;
            break;
        case Filing::Equal:
            if (setChoices)
            {
                equalChoices.emplace_back(condition.m_Value, statement);
            }
            else
            {
                equalBlock << Indent << statement;
                equalValues.Add(condition.m_Value);
            }
            break;
        case Filing::Unequal:
            if (setChoices)
            {
                unequalChoices.emplace_back(condition.m_Value, statement);
            }
            else
            {
                unequalBlock << Indent << statement;
                unequalValues.Add(condition.m_Value);
            }
            break;
        case Filing::Change:
            changeBlock << statement;
            break;
        case Filing::Selection:
            selectionTests.Add(wxS("      if (") + value + wxS(" == '") + JsStringEscape(condition.m_Value) +
                               wxS("')\r\n"));
            selectionActions.Add(statement);
            break;
        case Filing::Deselection:
            deselectionTests.Add(wxS("      if (") + value + wxS(" != '") + JsStringEscape(condition.m_Value) +
                                 wxS("')\r\n"));
            deselectionActions.Add(statement);
            break;
        case Filing::Less:
            lessBlock << Indent << statement;
            lessValues.Add(condition.m_Value);
            break;
        case Filing::Greater:
            greaterBlock << Indent << statement;
            greaterValues.Add(condition.m_Value);
            break;
        case Filing::Else:
            elseBlock << Indent << statement;
            break;
        case Filing::Range:
            rangeBlocks << wxS("      if (") << value << wxS(" >= ") << GetToken(condition.m_Value, 0, '|')
                        << wxS(" && ") << value << wxS(" <= ") << GetToken(condition.m_Value, 1, '|') << wxS(")\r\n")
                        << OpenBlock << Indent << statement << CloseBlock;
            break;
        case Filing::None:
            break;
        }
    }

    wxString script;
    script << wxS("   $(\"#") << id;
    for (const wxString& name : watched)
    {
        if (name != m_name)
            script << wxS(", #") << JsStringEscape(name);
    }
    script << wxS("\").change(function()\r\n   {\r\n");

    if (!checkedBlock.empty())
        script << wxS("      if ($('#") << id << wxS("').is(':checked'))\r\n") << OpenBlock << checkedBlock
               << CloseBlock;
    if (!uncheckedBlock.empty())
        script << wxS("      if (!$('#") << id << wxS("').is(':checked'))\r\n") << OpenBlock << uncheckedBlock
               << CloseBlock;

    // A select is empty when its selected option has no text.
    const bool select = IsKindOf(wxCLASSINFO(CWebCombobox));
    if (!emptyBlock.empty())
    {
        script << wxS("      if ($('#") << id
               << (select ? wxS(" option[value]:selected').text().length == 0)\r\n") : wxS("').val().length == 0)\r\n"))
               << OpenBlock << emptyBlock << CloseBlock;
    }
    if (!filledBlock.empty())
    {
        script << wxS("      if ($('#") << id
               << (select ? wxS(" option[value]:selected').text().length != 0)\r\n") : wxS("').val().length != 0)\r\n"))
               << OpenBlock << filledBlock << CloseBlock;
    }

    script << rangeBlocks;

    if (!equalBlock.empty())
    {
        if (equalValues.GetCount() == 1)
            script << wxS("      if (") << value << wxS(" == '") << JsStringEscape(equalValues[0]) << wxS("')\r\n");
        else
            script << wxS("      if ($.inArray(") << value << wxS(", [") << QuotedList(equalValues)
                   << wxS("]) != -1)\r\n");
        script << OpenBlock << equalBlock << CloseBlock;
    }
    for (const auto& choice : equalChoices)
        script << wxS("      if (") << value << wxS(" == '") << JsStringEscape(choice.first) << wxS("')\r\n")
               << OpenBlock << Indent << choice.second << CloseBlock;

    if (!unequalBlock.empty())
    {
        if (unequalValues.GetCount() == 1)
            script << wxS("      if (") << value << wxS(" != '") << JsStringEscape(unequalValues[0]) << wxS("')\r\n");
        else
            script << wxS("      if ($.inArray(") << value << wxS(", [") << QuotedList(unequalValues)
                   << wxS("]) == -1)\r\n");
        script << OpenBlock << unequalBlock << CloseBlock;
    }
    for (const auto& choice : unequalChoices)
        script << wxS("      if (") << value << wxS(" != '") << JsStringEscape(choice.first) << wxS("')\r\n")
               << OpenBlock << Indent << choice.second << CloseBlock;

    // "less than" and "greater than" each hold on their own: a value below
    // the one or above the other runs its actions. The same actions for
    // both are written once, under either test.
    if (!lessBlock.empty() && !greaterBlock.empty() && lessBlock == greaterBlock)
    {
        script << wxS("      if (") << value << wxS(" < ") << lessValues[0] << wxS(" || ") << value << wxS(" > ")
               << greaterValues[0] << wxS(")\r\n") << OpenBlock << lessBlock << CloseBlock;
    }
    else
    {
        if (!lessBlock.empty())
            script << wxS("      if (") << value << wxS(" < ") << lessValues[0] << wxS(")\r\n") << OpenBlock
                   << lessBlock << CloseBlock;
        if (!greaterBlock.empty())
            script << wxS("      if (") << value << wxS(" > ") << greaterValues[0] << wxS(")\r\n") << OpenBlock
                   << greaterBlock << CloseBlock;
    }

    script << BuildChain(selectionTests, selectionActions);
    script << BuildChain(deselectionTests, deselectionActions);

    if (!elseBlock.empty())
        script << wxS("      else\r\n") << OpenBlock << elseBlock << CloseBlock;

    script << changeBlock;
    script << wxS("   });\r\n");
    script << wxS("   $(\"#") << id << wxS("\").trigger('change');\r\n");
    return script;
}
