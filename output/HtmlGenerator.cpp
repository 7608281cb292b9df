// The page generator object and the assembly of a page: the sections in
// their fixed order.
#include "output/HtmlGenerator.h"

#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <unordered_set>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CHtmlObject, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(CHtmlGenerator, wxObject);

const wxString ContentPlaceholderStart = wxS("$CONTENTPLACEHOLDER_START$");
const wxString ContentPlaceholderEnd = wxS("$CONTENTPLACEHOLDER_END$");
const wxString ContentPlaceholderInsertPoint = wxS("$CONTENTPLACEHOLDER_INSERTPOINT$");

CHtmlGenerator::CHtmlGenerator() = default;

CHtmlGenerator::~CHtmlGenerator()
{
    ClearHtmlObjects();
}

void CHtmlGenerator::ClearHtmlObjects()
{
    for (wxList::compatibility_iterator node = m_htmlObjects.GetFirst(); node; node = node->GetNext())
        delete static_cast<CHtmlObject*>(node->GetData());
    m_htmlObjects.Clear();
}

void CHtmlGenerator::ResolveIconLibraries()
{
    wxArrayString unique;
    std::unordered_set<wxString, wxStringHash, wxStringEqual> seen;
    for (const wxString& library : m_iconLibraries)
        if (!library.empty() && seen.insert(library).second)
            unique.push_back(library);
    m_iconLibraries = unique;
}

// ---------------------------------------------------------------------------
// The page

void CHtmlGenerator::ResetPassCollections()
{
    m_headHtml.clear();
    m_phpHeader.clear();
    m_usesProtectedContent = false;
    m_usesGradientRotate = false;
    m_usesGradientPulse = false;
    m_usesGradientFlash = false;
    m_usesGradientHeartbeat = false;
    m_usesGradientVanish = false;
    m_eventHandlers.clear();
    m_pageScriptList.clear();
    m_headExtraHtml.clear();
    m_readyScript.clear();
    m_pageScript.clear();
    m_responsiveVideoScript.clear();
    m_fixedBackgroundSelectors.clear();
    m_usesUniversalParallax = false;
    m_skrollrWritten = false;
    m_youTubePlayerIds.clear();
    m_youTubeFunctions.clear();
    m_youTubePlayers.clear();
    m_objectCss.clear();
    m_masterFooterBorrowed = false;
    m_breakpointCss.clear();
    m_externalScriptTag.clear();
}

wxString CHtmlGenerator::GeneratePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder)
{
    // Start.
    m_pageItem = pageItem;
    m_outputFolder = m_writeCompanionFiles ? outputFolder : wxString();
    m_scrollRevealIds.clear();
    m_invertedIds.clear();
    ResetPassCollections();
    ClearHtmlObjects();
    m_objectsHtml.clear();
    m_extraHtml.clear();
    m_outsideHtml.clear();
    m_cssFolder = PrepareOutputSubfolder(wxString(), wxS("x.css"));
    m_jsFolder = PrepareOutputSubfolder(wxString(), wxS("x.js"));

    // Every object finds the others written with it while the page is
    // generated; what it found before is given back at the end.
    std::vector<const wxList*> previousScopes;
    previousScopes.reserve(objects.GetCount());
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        previousScopes.push_back(object->m_outputObjects);
        object->m_outputObjects = &objects;
    }

    // Object pass.
    RunObjectPass(pageItem, objects, m_outputFolder);

    size_t scope = 0;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node && scope < previousScopes.size();
         node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->m_outputObjects = previousScopes[scope++];

    // After the pass: the page's breakpoint media queries.
    if (!m_disableMediaQueries)
        m_breakpointCss = GetMediaQueriesCss(MediaQueriesPage, pageItem, objects, m_outputFolder);

    // Everything below is appended to the page text.
    wxString page;
    AppendPhpPrologue(page);
    AppendDocumentHead(page);

    PageStyleFacts facts;
    facts.headExtraHtml = m_headExtraHtml;
    facts.fixedBackgroundSelectors = m_fixedBackgroundSelectors;
    facts.usesGradientRotate = m_usesGradientRotate;
    facts.usesGradientPulse = m_usesGradientPulse;
    facts.usesGradientFlash = m_usesGradientFlash;
    facts.usesGradientHeartbeat = m_usesGradientHeartbeat;
    facts.usesGradientVanish = m_usesGradientVanish;
    AppendPageStyleBlock(page, pageItem, m_outputFolder, facts);

    // Style-sheet links; the body texts are prepared here too (wrapped
    // objects, z-index numbers, inline styles moved into the object CSS).
    AppendStyleSheetLinks(page);
    AppendObjectStyleBlock(page, pageItem, m_objectCss);
    AppendScriptSection(page);
    AppendBody(page);

    // Finishing: formatting, style blocks, font names, site, page and date
    // variables.
    FinishPage(page, pageItem, m_externalScriptTag, m_fontRenameList);
    return page;
}
