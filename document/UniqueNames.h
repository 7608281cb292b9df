// Adding names to a list that may already hold some, each name at most once,
// in constant time per name: a set of the names in the list is kept beside
// it. The list must not change by other means while the adder lives.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <unordered_set>

using StringSet = std::unordered_set<wxString, wxStringHash, wxStringEqual>;

class CUniqueNames
{
public:
    explicit CUniqueNames(wxArrayString& list) : m_list(list)
    {
        for (const wxString& name : list)
            m_seen.insert(name);
    }
    // True when the name was not there and has been appended.
    bool Add(const wxString& name)
    {
        if (!m_seen.insert(name).second)
            return false;
        m_list.push_back(name);
        return true;
    }
    void AddAll(const wxArrayString& names)
    {
        for (const wxString& name : names)
            Add(name);
    }

private:
    wxArrayString& m_list;
    StringSet m_seen;
};
