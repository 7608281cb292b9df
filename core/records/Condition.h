// One condition of a form field: a test of the field's own value and an
// action that runs on another page object (the target) while the test holds.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CCondition : public wxObject
{
public:
    // Action kinds; the numbers are stored in project files.
    enum
    {
        ActionShow = 0,
        ActionHide = 1,
        ActionEnable = 2,
        ActionDisable = 3,
        ActionCalculate = 4,
        ActionJavaScript = 5,
        ActionTriggerChange = 6,
        ActionSetChoices = 7,
        ActionSetClass = 8,
        ActionCount = 9
    };

    // An empty condition with action Show.
    CCondition();
    CCondition(const CCondition& other);
    CCondition& operator=(const CCondition& other);
    ~CCondition() override;

    // Reads or writes the five fields in their declared order (string, int,
    // string, string, string). Returns whether the archive is still OK.
    virtual bool Serialize(wxSerialize& archive);

    // The display name of the action: "Show" and "Hide" through the
    // translation catalogue, the others as they stand, empty for any number
    // outside 0 to 8.
    wxString GetActionName() const;

    // The test: one of the keywords "checked", "not checked", "selected",
    // "not selected", "is empty", "is not empty", "no selection",
    // "has selection", "equal to", "not equal to", "equal to (choice)",
    // "not equal to (choice)", "less than", "greater than", "range", "else",
    // "change" (compared exactly).
    wxString m_Condition;
    // The action kind (Action... above).
    int m_Action = ActionShow;
    // The ID of the page object the action works on, as typed.
    wxString m_Target;
    // The action's parameter: expression (Calculate), statement
    // (JavaScript), choice list (Set Choices) or class name (Set Class).
    wxString m_ActionValue;
    // What the test compares with; for "range" the bounds joined by "|".
    wxString m_Value;

private:
    wxDECLARE_DYNAMIC_CLASS(CCondition);
};

// An owning list of conditions: adding or copying stores deep copies,
// removing deletes (null entries allowed).
WX_DECLARE_OBJARRAY(CCondition, CConditionArray);
