#include "objects/forms/WebForm.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebForm, CTessaraObject);

CWebForm::CWebForm() {}

CWebForm::CWebForm(const wxRect& rect) : CTessaraObject(rect) {}

bool CWebForm::AddChild(int id)
{
    if (m_locked || id == m_id || HasChild(id))
        return false;
    m_ChildIds.Add(id);
    return true;
}

bool CWebForm::RemoveChild(int id)
{
    const int index = m_ChildIds.Index(id);
    if (index == wxNOT_FOUND)
        return false;
    m_ChildIds.RemoveAt(index);
    return true;
}

bool CWebForm::HasChild(int id) const
{
    return m_ChildIds.Index(id) != wxNOT_FOUND;
}

wxPoint CWebForm::GetChildOffset(int id, int breakpointWidth, int orientation)
{
    return wxPoint(0, 0);
}
