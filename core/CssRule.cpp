#include "core/CssRule.h"

namespace
{
// Below this many properties a linear search is faster than hashing.
constexpr size_t IndexThreshold = 16;
} // namespace

int CCssRule::FindProperty(const wxString& property) const
{
    if (!m_index.empty())
    {
        auto found = m_index.find(property);
        return found == m_index.end() ? -1 : found->second;
    }
    const size_t count = m_properties.size();
    for (size_t i = 0; i < count; ++i)
    {
        if (m_properties[i] == property)
            return int(i);
    }
    return -1;
}

wxString CCssRule::GetValue(const wxString& property) const
{
    const int position = FindProperty(property);
    return position < 0 ? wxString() : m_values[position];
}

void CCssRule::SetProperty(const wxString& property, const wxString& value)
{
    const int position = FindProperty(property);
    if (position >= 0)
    {
        m_values[position] = value;
        return;
    }
    m_properties.Add(property);
    m_values.Add(value);
    if (!m_index.empty())
    {
        m_index.emplace(property, int(m_properties.size() - 1));
    }
    else if (m_properties.size() > IndexThreshold)
    {
        m_index.reserve(m_properties.size() * 2);
        for (size_t i = 0; i < m_properties.size(); ++i)
            m_index.emplace(m_properties[i], int(i));
    }
}
