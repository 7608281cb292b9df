// One rule of a parsed style sheet: a selector with its declarations, kept as
// two parallel lists (property names and values) in order of first
// appearance. A property occurs once; setting it again replaces its value in
// place.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <unordered_map>

class CCssRule
{
public:
    explicit CCssRule(const wxString& selector) : m_selector(selector) {}

    // The selector as written (trimmed, letter case unchanged).
    const wxString& GetSelector() const { return m_selector; }

    const wxArrayString& GetProperties() const { return m_properties; }
    const wxArrayString& GetValues() const { return m_values; }
    size_t GetCount() const { return m_properties.size(); }

    // Position of the property (compared exactly), or -1.
    int FindProperty(const wxString& property) const;

    // The value of the property (compared exactly); empty when it is missing.
    wxString GetValue(const wxString& property) const;

    // Replaces the value of an existing property in place, or appends the
    // property with its value.
    void SetProperty(const wxString& property, const wxString& value);

private:
    friend class CCssParser; // renames go through the parser, which indexes selectors

    wxString m_selector;
    wxArrayString m_properties;
    wxArrayString m_values;
    // Name to position; built only once a rule grows large, so that a rule
    // with thousands of properties is still filled in linear time.
    std::unordered_map<wxString, int> m_index;
};
