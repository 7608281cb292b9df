#include "document/LinkDisplayText.h"

#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"

#include <wx/intl.h>

wxString GetLinkDisplayText(const wxString& link, const CTessaraDoc* document)
{
    struct Name
    {
        const wxChar* keyword;
        const char* caption;
    };
    // Two groups, each tested in order; the first hit of a group wins and the
    // second group is tested after the first.
    static const Name first[] = {{wxS("smartlink://parent"), wxTRANSLATE("Parent Page")},
                                 {wxS("smartlink://child"), wxTRANSLATE("Child Page")},
                                 {wxS("smartlink://next"), wxTRANSLATE("Next Page")},
                                 {wxS("smartlink://previous"), wxTRANSLATE("Previous Page")},
                                 {wxS("smartlink://back"), wxTRANSLATE("History.Back")}};
    static const Name second[] = {{wxS("smartlink://close"), wxTRANSLATE("Close the current browser window")},
                                  {wxS("smartlink://print"), wxTRANSLATE("Print the current Page")},
                                  {wxS("smartlink://reload"), wxTRANSLATE("Reload Page")}};

    wxString result = link;
    for (const Name& name : first)
    {
        if (link.Contains(name.keyword))
        {
            result = wxGetTranslation(name.caption);
            break;
        }
    }
    for (const Name& name : second)
    {
        if (link.Contains(name.keyword))
            return wxGetTranslation(name.caption);
    }

    static const wxString pagePrefix = wxS("smartlink://page");
    if (link.Contains(pagePrefix))
    {
        const CTessaraPageItem* page = document ? document->FindPageByLink(link) : nullptr;
        return page ? page->m_name : wxGetTranslation(wxS("Page in this website"));
    }
    return result;
}
