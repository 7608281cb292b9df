// Reads arbitrary bytes as JSON: the reader must return 0, -2 or -3 for any
// text, never crash, hang or recurse on deep nesting, and the tree it builds
// must be writable as XML.
#include "core/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);

    CXmlDocument doc;
    const int result = doc.ParseJson(text);
    if (result != 0 && result != -2 && result != -3)
        abort();
    if (result != 0 && (!doc.m_root.m_name.empty() || !doc.m_root.m_children.empty()))
        abort(); // a failed read leaves the document empty

    std::vector<CXmlElement*> pending{&doc.m_root};
    while (!pending.empty())
    {
        CXmlElement* element = pending.back();
        pending.pop_back();
        doc.GetChildText(element, element->m_name);
        for (CXmlElement* child = doc.GetFirstChild(element); child; child = doc.GetNextChild(element))
            pending.push_back(child);
    }
    doc.ToString();
    return 0;
}
