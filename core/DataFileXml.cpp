#include "core/DataFileXml.h"

#include "core/XmlElement.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

bool IsDataFileElement(const CXmlElement* element, const wxString& name)
{
    return element != nullptr && element->m_name.IsSameAs(name, false);
}

bool FindDataFileAttribute(const CXmlElement& element, const wxString& name, wxString& value)
{
    const int index = element.m_attributeNames.Index(name, false);
    if (index == wxNOT_FOUND || size_t(index) >= element.m_attributeValues.GetCount())
        return false;
    value = element.m_attributeValues[size_t(index)];
    return true;
}

wxString GetDataFileAttribute(const CXmlElement& element, const wxString& name)
{
    wxString value;
    FindDataFileAttribute(element, name, value);
    return value;
}

int DataFileInt(const wxString& text)
{
    wxString::const_iterator it = text.begin();
    const wxString::const_iterator end = text.end();
    while (it != end && (*it == ' ' || *it == '\t' || *it == '\n' || *it == '\r' || *it == '\f' || *it == '\v'))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-'))
    {
        negative = *it == '-';
        ++it;
    }
    long long value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it)
    {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (*it - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return int(value);
}

double DataFileReal(const wxString& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const std::string bytes = text.utf8_string();
    return cLocale ? strtod_l(bytes.c_str(), nullptr, cLocale) : std::strtod(bytes.c_str(), nullptr);
}

wxColour DataFileColour(const wxString& text)
{
    wxColour colour;
    if (!text.empty() && !colour.Set(text))
        colour = wxColour();
    return colour;
}
