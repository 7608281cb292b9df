#include "core/records/Condition.h"

#include "core/wxSerialize.h"

#include <wx/intl.h>

#include <new>

wxIMPLEMENT_DYNAMIC_CLASS(CCondition, wxObject);

CCondition* wxObjectArrayTraitsForCConditionArray::Clone(const CCondition& item)
{
    return new (std::nothrow) CCondition(item);
}

void wxObjectArrayTraitsForCConditionArray::Free(CCondition* item)
{
    delete item;
}

CCondition::CCondition() = default;

CCondition::CCondition(const CCondition& other) : wxObject()
{
    *this = other;
}

CCondition& CCondition::operator=(const CCondition& other)
{
    if (this == &other)
        return *this;
    m_Condition = other.m_Condition;
    m_Action = other.m_Action;
    m_Target = other.m_Target;
    m_ActionValue = other.m_ActionValue;
    m_Value = other.m_Value;
    return *this;
}

CCondition::~CCondition() = default;

bool CCondition::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << m_Condition << m_Action << m_Target << m_ActionValue << m_Value;
    else
        archive >> m_Condition >> m_Action >> m_Target >> m_ActionValue >> m_Value;
    return archive.IsOk();
}

wxString CCondition::GetActionName() const
{
    switch (m_Action)
    {
    case ActionShow:
        return _("Show");
    case ActionHide:
        return _("Hide");
    case ActionEnable:
        return "Enable";
    case ActionDisable:
        return "Disable";
    case ActionCalculate:
        return "Calculate";
    case ActionJavaScript:
        return "JavaScript";
    case ActionTriggerChange:
        return "Trigger Change";
    case ActionSetChoices:
        return "Set Choices";
    case ActionSetClass:
        return "Set Class";
    default:
        return wxString();
    }
}
