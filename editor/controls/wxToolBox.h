// The palette from which the user picks what to insert: collapsible groups of
// tools over the rows of a virtual list. Keeps the groups, the tools and one
// text and group pointer per list row.
#pragma once

#include "editor/controls/wxToolBoxBase.h"

#include <wx/ctrlsub.h>
#include <wx/image.h>

class wxToolBox : public wxWindowWithItems<wxToolBoxBase, wxItemContainer>
{
public:
    wxToolBox(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, int count = 0, const wxString choices[] = nullptr, long style = 0,
              const wxValidator& validator = wxDefaultValidator, const wxString& name = "toolBox");
    ~wxToolBox() override;

    // Appends a collapsed group with its header row; -1 when the name is
    // taken, else the header row.
    int AddGroup(const wxString& name);
    // Append a tool to the named group; -1 when there is no such group,
    // else the group's new tool count.
    int AddTool(const wxString& group, const wxString& label, const wxBitmap& image, int toolId);
    int AddToolFromPNG(const wxString& group, const wxString& label, const void* png, size_t size, const void* png2,
                       size_t size2, int toolId);
    int AddToolFromFile(const wxString& group, const wxString& label, const wxString& path, int toolId);
    bool RemoveTool(const wxString& group, int index);
    bool RemoveGroup(const wxString& group);
    bool ExpandGroup(const wxString& group, bool expand) override;
    void ExpandAll(bool expand);
    // Makes the tool current and selects its first shown row, without a
    // selection event (none for the select tool or a hidden tool).
    void SelectTool(int toolId);
    // The tool of the selected row; -1 without one, on a header, or while
    // the toolbox moves the selection itself.
    int GetSelectedTool() const;
    void SetGroupLabel(int groupIndex, const wxString& text);
    void SetToolLabel(int toolId, const wxString& text);

    wxString GetRowText(int row) const override { return GetString(static_cast<unsigned>(row)); }
    wxToolBoxGroup* GetGroupOfRow(int row) const override;
    size_t GetGroupCount() const { return m_groups.size(); }
    wxToolBoxGroup* FindGroup(const wxString& name) const;

    // Item container.
    void SetSelection(int n) override { wxToolBoxBase::SetSelection(n); }
    int GetSelection() const override { return wxToolBoxBase::GetSelection(); }
    unsigned int GetCount() const override { return static_cast<unsigned int>(m_rowTexts.GetCount()); }
    wxString GetString(unsigned int n) const override { return m_rowTexts[n]; }
    void SetString(unsigned int n, const wxString& text) override;
    // Removes every row and destroys every group and tool.
    void Clear() override { wxItemContainer::Clear(); }

    // Whether the icons of the tool are recoloured for a dark appearance
    // when the setting SimplifiedIcons is off.
    static bool IsMonochromeTool(int toolId);

protected:
    int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                      wxClientDataType type) override;
    void DoSetItemClientData(unsigned int n, void* clientData) override;
    void* DoGetItemClientData(unsigned int n) const override { return m_rowGroups[n]; }
    void DoClear() override;
    void DoDeleteOneItem(unsigned int n) override;

private:
    int AddToolRecord(const wxString& group, const wxString& label, const wxBitmapBundle& image, int toolId);
    void InsertRow(const wxString& text, unsigned int position, wxToolBoxGroup* group);
    void RowsChanged();
    void ShiftHeadersAfter(int row, int delta, const wxToolBoxGroup* except);
    // The first shown row of the tool; -1 when none is shown.
    int FindToolRow(int toolId) const;

    bool m_selecting = false;
    wxArrayString m_rowTexts;
    std::vector<wxToolBoxGroup*> m_rowGroups;
    std::vector<std::unique_ptr<wxToolBoxGroup>> m_groups;
};
