#include "editor/controls/wxCheckComboPopup.h"

#include <algorithm>

bool wxCheckComboPopup::Create(wxWindow* parent)
{
    if (!wxCheckListBox::Create(parent, 1, wxPoint(0, 0), wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "listBox"))
        return false;
    Bind(wxEVT_KEY_DOWN, &wxCheckComboPopup::OnKeyDown, this);
    Bind(wxEVT_LEFT_DOWN, &wxCheckComboPopup::OnLeftDown, this);
    return true;
}

void wxCheckComboPopup::OnDismiss()
{
    const wxString value = GetStringValue();
    m_updating = true;
    if (wxComboCtrl* combo = GetComboCtrl())
        combo->SetValue(value);
    m_updating = false;
}

void wxCheckComboPopup::SetStringValue(const wxString& value)
{
    if (m_updating)
        return;
    const unsigned count = GetCount();
    for (unsigned i = 0; i < count; ++i)
        Check(i, value.Find(GetString(i)) != wxNOT_FOUND);
}

wxString wxCheckComboPopup::GetStringValue() const
{
    wxString value;
    const unsigned count = GetCount();
    for (unsigned i = 0; i < count; ++i)
        if (IsChecked(i))
            value << GetString(i) << ",";
    if (value.EndsWith(","))
        value.RemoveLast();
    return value;
}

wxSize wxCheckComboPopup::GetAdjustedSize(int minWidth, int, int maxHeight)
{
    return wxSize(minWidth, std::min(maxHeight, 125));
}

void wxCheckComboPopup::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    int action = 0; // 1 toggle, 2 tick, 3 untick
    if (key == WXK_SPACE)
        action = 1;
    else if (key == '+' || key == WXK_NUMPAD_ADD)
        action = 2;
    else if (key == '-' || key == WXK_NUMPAD_SUBTRACT)
        action = 3;
    if (!action)
    {
        event.Skip();
        return;
    }
    wxArrayInt items;
    if (HasMultipleSelection())
        GetSelections(items);
    else if (GetSelection() != wxNOT_FOUND)
        items.Add(GetSelection());
    for (int item : items)
        Check(item, action == 1 ? !IsChecked(item) : action == 2);
}

void wxCheckComboPopup::OnLeftDown(wxMouseEvent& event)
{
    const int item = HitTest(event.GetPosition());
    if (item == wxNOT_FOUND)
    {
        event.Skip();
        return;
    }
    Check(item, !IsChecked(item));
}
