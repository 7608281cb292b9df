#include "output/EmbeddedPageOutput.h"

#include "document/TessaraDoc.h"
#include "document/WebEmbeddedPage.h"
#include "output/HtmlGenerator.h"

#include <vector>

namespace
{

// The listed objects of a shown page, written as the page generator writes a
// page's objects: each top-level object at its rectangle moved by the offset,
// in its positioned element when it has one.
wxString WriteShownObjects(CTessaraDoc* document, CTessaraPageItem* hostItem, wxList& objects, const wxPoint& offset)
{
    CHtmlGenerator generator;
    generator.m_document = document;
    if (document)
    {
        generator.m_html5SemanticTags = document->HTML5SemanticTags;
        generator.m_hideWithDisplayNone = document->VisibilityDisplayNone;
    }
    // The objects find each other while they are written, as on their own
    // page; what they found before is given back afterwards.
    struct OutputList
    {
        wxList& objects;
        std::vector<const wxList*> previous;
        explicit OutputList(wxList& list) : objects(list)
        {
            for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
            {
                CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
                previous.push_back(object->m_outputObjects);
                object->m_outputObjects = &objects;
            }
        }
        ~OutputList()
        {
            size_t i = 0;
            for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
                static_cast<CTessaraObject*>(node->GetData())->m_outputObjects = previous[i++];
        }
    } scope(objects);

    // --- changed by GEN1: the shown page's objects are written as the
    // children of another page: only those outside containers and without a
    // linked object, and no page footer (the host page writes its own).
    return generator.GetChildObjectsHtml(hostItem, objects, offset, false, false);
    // --- end GEN1
}

} // namespace

void RegisterEmbeddedPageOutput()
{
    CWebEmbeddedPage::SetObjectsHtmlWriter(WriteShownObjects);
}
