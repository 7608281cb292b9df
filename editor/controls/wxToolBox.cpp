#include "editor/controls/wxToolBox.h"

#include "core/AppContext.h"
#include "core/DarkAppearance.h"

#include <wx/mstream.h>

#include <algorithm>

wxToolBox::wxToolBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, int count,
                     const wxString choices[], long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, pos, size, style, name);
    SetValidator(validator);
    for (int i = 0; i < count; ++i)
        InsertRow(choices[i], GetCount(), nullptr);
}

wxToolBox::~wxToolBox() = default;

wxToolBoxGroup* wxToolBox::FindGroup(const wxString& name) const
{
    for (const auto& group : m_groups)
        if (group->name == name)
            return group.get();
    return nullptr;
}

wxToolBoxGroup* wxToolBox::GetGroupOfRow(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rowGroups.size()) ? m_rowGroups[row] : nullptr;
}

void wxToolBox::RowsChanged()
{
    SetItemCount(m_rowTexts.GetCount());
    if (!IsFrozen())
        RefreshAll();
}

void wxToolBox::InsertRow(const wxString& text, unsigned int position, wxToolBoxGroup* group)
{
    void* data = group;
    Insert(text, position, data);
}

int wxToolBox::DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData, wxClientDataType)
{
    const unsigned int count = items.GetCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        m_rowTexts.Insert(items[i], pos + i);
        m_rowGroups.insert(m_rowGroups.begin() + pos + i,
                           clientData ? static_cast<wxToolBoxGroup*>(clientData[i]) : nullptr);
    }
    RowsChanged();
    return static_cast<int>(pos + count) - 1;
}

void wxToolBox::DoSetItemClientData(unsigned int n, void* clientData)
{
    m_rowGroups[n] = static_cast<wxToolBoxGroup*>(clientData);
}

void wxToolBox::SetString(unsigned int n, const wxString& text)
{
    m_rowTexts[n] = text;
    if (!IsFrozen())
        RefreshRow(n);
}

void wxToolBox::DoClear()
{
    m_rowTexts.Clear();
    m_rowGroups.clear();
    m_groups.clear();
    wxToolBoxBase::SetSelection(wxNOT_FOUND);
    RowsChanged();
}

void wxToolBox::DoDeleteOneItem(unsigned int n)
{
    m_rowTexts.RemoveAt(n);
    m_rowGroups.erase(m_rowGroups.begin() + n);
    const int selection = wxToolBoxBase::GetSelection();
    if (selection == static_cast<int>(n))
        wxToolBoxBase::SetSelection(wxNOT_FOUND);
    RowsChanged();
}

void wxToolBox::ShiftHeadersAfter(int row, int delta, const wxToolBoxGroup* except)
{
    for (const auto& group : m_groups)
        if (group.get() != except && group->headerRow > row)
            group->headerRow += delta;
}

int wxToolBox::AddGroup(const wxString& name)
{
    if (FindGroup(name))
        return -1;
    auto group = std::make_unique<wxToolBoxGroup>();
    group->name = name;
    group->headerRow = static_cast<int>(GetCount());
    wxToolBoxGroup* added = group.get();
    m_groups.push_back(std::move(group));
    InsertRow(name, GetCount(), added);
    return added->headerRow;
}

int wxToolBox::AddToolRecord(const wxString& groupName, const wxString& label, const wxBitmapBundle& image, int toolId)
{
    wxToolBoxGroup* group = FindGroup(groupName);
    if (!group)
        return -1;
    auto tool = std::make_unique<wxToolBoxTool>();
    tool->label = label;
    tool->image = image;
    tool->id = toolId;
    group->tools.push_back(std::move(tool));
    const int toolCount = static_cast<int>(group->tools.size());
    if (group->expanded)
    {
        const int position = group->headerRow + toolCount;
        if (position <= static_cast<int>(GetCount()))
        {
            InsertRow(label, static_cast<unsigned int>(position), group);
            ShiftHeadersAfter(group->headerRow, 1, group);
        }
    }
    return toolCount;
}

int wxToolBox::AddTool(const wxString& group, const wxString& label, const wxBitmap& image, int toolId)
{
    return AddToolRecord(group, label, image.IsOk() ? wxBitmapBundle(image) : wxBitmapBundle(), toolId);
}

bool wxToolBox::IsMonochromeTool(int toolId)
{
    static const int kTools[] = {16001, 16002, 16013, 16023, 16030, 16036, 16044, 16046, 16047, 16048,
                                 16049, 16050, 16065, 16066, 16067, 16068, 16069, 16070, 16071, 16075,
                                 16083, 16097, 16098, 16099, 16100, 16103, 16111, 16112, 16114, 16115,
                                 16117, 16121, 16130, 16148, 16151, 16153, 16155};
    return std::find(std::begin(kTools), std::end(kTools), toolId) != std::end(kTools);
}

int wxToolBox::AddToolFromPNG(const wxString& group, const wxString& label, const void* png, size_t size,
                              const void* png2, size_t size2, int toolId)
{
    const CAppContext& context = CAppContext::Get();
    const bool recolour = IsDarkMode() && (context.GetSimplifiedIcons() || IsMonochromeTool(toolId));
    wxVector<wxBitmap> bitmaps;
    const auto addPng = [&](const void* data, size_t length)
    {
        if (!data || length == 0)
            return;
        wxMemoryInputStream stream(data, length);
        wxImage image;
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
            return;
        if (recolour)
        {
            if (!image.HasAlpha())
                image.InitAlpha();
            image = MakeDarkToolImage(image, context.GetInvertLuminance());
        }
        bitmaps.push_back(wxBitmap(image));
    };
    addPng(png, size);
    addPng(png2, size2);
    return AddToolRecord(group, label, bitmaps.empty() ? wxBitmapBundle() : wxBitmapBundle::FromBitmaps(bitmaps),
                         toolId);
}

int wxToolBox::AddToolFromFile(const wxString& group, const wxString& label, const wxString& path, int toolId)
{
    wxImage image;
    wxBitmapBundle bundle;
    {
        wxLogNull quiet;
        if (wxFileExists(path) && image.LoadFile(path, wxBITMAP_TYPE_ANY))
            bundle = wxBitmapBundle(wxBitmap(image));
    }
    return AddToolRecord(group, label, bundle, toolId);
}

bool wxToolBox::RemoveTool(const wxString& groupName, int index)
{
    wxToolBoxGroup* group = FindGroup(groupName);
    if (!group || index < 0 || index >= static_cast<int>(group->tools.size()))
        return false;
    if (group->expanded)
    {
        const int row = group->headerRow + 1 + index;
        Delete(static_cast<unsigned int>(row));
        ShiftHeadersAfter(row, -1, nullptr);
    }
    group->tools.erase(group->tools.begin() + index);
    return true;
}

bool wxToolBox::RemoveGroup(const wxString& groupName)
{
    wxToolBoxGroup* group = FindGroup(groupName);
    if (!group)
        return false;
    const int rows = group->expanded ? static_cast<int>(group->tools.size()) + 1 : 1;
    const int header = group->headerRow;
    for (int i = 0; i < rows && header < static_cast<int>(GetCount()); ++i)
        Delete(static_cast<unsigned int>(header));
    ShiftHeadersAfter(header, -rows, group);
    m_groups.erase(std::find_if(m_groups.begin(), m_groups.end(), [&](const auto& g) { return g.get() == group; }));
    return true;
}

bool wxToolBox::ExpandGroup(const wxString& groupName, bool expand)
{
    wxToolBoxGroup* group = FindGroup(groupName);
    if (!group)
        return false;
    if (group->expanded == expand)
        return true;
    const int toolCount = static_cast<int>(group->tools.size());
    Freeze();
    if (expand)
    {
        // Rows of one group share its pointer, so inserting at the header's
        // position keeps the header first.
        for (int i = 0; i < toolCount; ++i)
            InsertRow(wxEmptyString, static_cast<unsigned int>(group->headerRow), group);
        ShiftHeadersAfter(group->headerRow, toolCount, group);
    }
    else
    {
        const unsigned int next = static_cast<unsigned int>(group->headerRow + 1);
        while (next < GetCount() && m_rowGroups[next] == group)
            Delete(next);
        ShiftHeadersAfter(group->headerRow, -toolCount, group);
    }
    group->expanded = expand;
    Thaw();
    RefreshAll();

    if (!m_selecting)
    {
        if (m_currentTool == SelectToolId)
        {
            wxToolBoxBase::SetSelection(wxNOT_FOUND);
        }
        else
        {
            m_selecting = true;
            wxToolBoxBase::SetSelection(FindToolRow(m_currentTool));
            m_selecting = false;
        }
    }
    return true;
}

void wxToolBox::ExpandAll(bool expand)
{
    for (size_t i = 0; i < m_groups.size(); ++i)
        ExpandGroup(m_groups[i]->name, expand);
}

int wxToolBox::FindToolRow(int toolId) const
{
    const int rows = static_cast<int>(GetCount());
    for (int row = 0; row < rows; ++row)
    {
        const wxToolBoxGroup* group = m_rowGroups[row];
        if (!group || row == group->headerRow)
            continue;
        const int index = row - group->headerRow - 1;
        if (index >= 0 && index < static_cast<int>(group->tools.size()) && group->tools[index]->id == toolId)
            return row;
    }
    return wxNOT_FOUND;
}

void wxToolBox::SelectTool(int toolId)
{
    if (m_selecting)
        return;
    m_currentTool = toolId;
    if (toolId == SelectToolId)
    {
        wxToolBoxBase::SetSelection(wxNOT_FOUND);
        return;
    }
    m_selecting = true;
    wxToolBoxBase::SetSelection(FindToolRow(toolId));
    m_selecting = false;
}

int wxToolBox::GetSelectedTool() const
{
    if (m_selecting)
        return -1;
    const int row = wxToolBoxBase::GetSelection();
    const wxToolBoxGroup* group = GetGroupOfRow(row);
    if (!group || row == group->headerRow)
        return -1;
    const int index = row - group->headerRow - 1;
    if (index < 0 || index >= static_cast<int>(group->tools.size()))
        return -1;
    return group->tools[index]->id;
}

void wxToolBox::SetGroupLabel(int groupIndex, const wxString& text)
{
    if (groupIndex < 0 || groupIndex >= static_cast<int>(m_groups.size()))
        return;
    wxToolBoxGroup* group = m_groups[groupIndex].get();
    group->name = text;
    if (group->headerRow >= 0 && group->headerRow < static_cast<int>(GetCount()))
        SetString(static_cast<unsigned int>(group->headerRow), text);
}

void wxToolBox::SetToolLabel(int toolId, const wxString& text)
{
    const int row = FindToolRow(toolId);
    if (row == wxNOT_FOUND)
        return;
    const wxToolBoxGroup* group = m_rowGroups[row];
    group->tools[row - group->headerRow - 1]->label = text;
    SetString(static_cast<unsigned int>(row), text);
}
