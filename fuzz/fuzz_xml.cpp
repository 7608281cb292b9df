// Reads arbitrary bytes as XML with and without kept whitespace: the document
// must absorb any text, never crash, hang or recurse on deep nesting, and what
// it writes must read again.
#include "core/XmlDocument.h"

#include <wx/init.h>
#include <wx/log.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);

    CXmlDocument doc;
    doc.SetPreserveWhitespace(size > 0 && (data[0] & 1));
    doc.Parse(text);

    // Walk the tree as readers do, decoding every text and attribute value.
    std::vector<CXmlElement*> pending{&doc.m_root};
    CXmlElement* last = nullptr;
    while (!pending.empty())
    {
        CXmlElement* element = pending.back();
        pending.pop_back();
        CXmlDocument::GetText(element);
        for (const wxString& value : element->m_attributeValues)
            CXmlDocument::DecodeEntities(value);
        doc.FindChild(element, element->m_name);
        for (CXmlElement* child = doc.GetFirstChild(element); child; child = doc.GetNextChild(element))
        {
            pending.push_back(child);
            last = child;
        }
    }

    // Build on the parsed text as editors do.
    CXmlElement* added = doc.AddElement(&doc.m_root, text.Left(40), text, text.Left(200));
    doc.SetChildText(added, "x", text.Right(40), text.Right(200));
    CXmlDocument::EscapeText(text, true);

    const wxString written = doc.ToString();
    CXmlDocument again;
    again.Parse(written);
    again.ToString();

    if (last != nullptr)
        doc.DeleteElement(last);
    return 0;
}
