// The script section that ends the document head: the script libraries the
// page needs, the YouTube player glue, the objects' head HTML, the site
// script, the lightbox function and the two inline blocks that run when the
// document is ready. Also the tidying of a page's script list and the
// lifting of script elements out of generated HTML.
#include "output/HtmlGenerator.h"
#include "output/SiteTextFile.h"

#include "core/FileHelpers.h"
#include "core/LightboxIncludes.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

namespace
{

const wxString Eol = wxS("\r\n");
const wxString JQueryEntry = wxS("jquery-1.12.4.min.js");
const wxString YouTubeApiAddress = wxS("https://www.youtube.com/iframe_api");
const wxString SiteScriptName = wxS("cvl13.min.js");

wxString ScriptFolderPrefix(const wxString& folder)
{
    return folder.empty() ? wxString() : folder + wxS("/");
}

} // namespace

bool CHtmlGenerator::NeedsSiteScript() const
{
    return m_usesPopupWindow || m_usesScrollReveal || m_usesShowHideActions || m_usesMoveAction ||
           m_usesSetImageAction || m_usesMediaPlayAction || m_usesMediaPauseAction || m_usesMediaStopAction ||
           m_usesSetClassAction || m_usesEffectActions || m_usesAnimateAction || m_usesRotateAction ||
           m_usesToggleAction || m_usesToggleClassAction || m_usesVideoBackground;
}

void CHtmlGenerator::FinalizeScriptFiles(wxArrayString& scriptFiles, bool usesDarkSchemeToggle)
{
    if (usesDarkSchemeToggle)
        AddUnique(scriptFiles, wxS("ts.cookie.min.js"));
    bool hasJQueryUi = false, hasBootstrap = false;
    for (const wxString& file : scriptFiles)
    {
        hasJQueryUi = hasJQueryUi || file == wxS("jquery-ui.min.js");
        hasBootstrap = hasBootstrap || file == wxS("bootstrap.min.js");
    }
    // The scroll-spy page uses the Bootstrap bundle.
    if (!hasBootstrap)
        for (wxString& file : scriptFiles)
            if (file == wxS("scrollspy.min.js"))
            {
                file = wxS("bootstrap.min.js");
                break;
            }
    if (hasJQueryUi)
    {
        wxArrayString kept;
        kept.reserve(scriptFiles.size());
        for (const wxString& file : scriptFiles)
            if (file != wxS("jquery.ui.effect.min.js"))
                kept.push_back(file);
        scriptFiles = kept;
    }
}

void CHtmlGenerator::AppendScriptSection(wxString& page)
{
    // The two inline blocks are built first: whether the ready block is
    // written decides, with the page's features, whether jQuery is loaded.
    wxString ready = m_readyScript;
    wxString domLoaded = m_pageScript;
    CTessaraPage* pageRecord = m_pageItem ? &m_pageItem->m_page : nullptr;

    // The page's own events.
    if (m_pageEvents.GetCount() > 0)
    {
        CTessaraObject pageObject;
        pageObject.m_document = m_document;
        pageObject.m_pageItem = m_pageItem;
        for (size_t i = 0; i < m_pageEvents.GetCount(); ++i)
        {
            const CEventEx& event = m_pageEvents[i];
            wxString* target = event.m_EventName == wxS("ondocumentready")      ? &ready
                               : event.m_EventName == wxS("ondomcontentloaded") ? &domLoaded
                                                                                : nullptr;
            if (!target)
                continue;
            *target << wxS("   ") << pageObject.GetActionScript(event);
            if (!target->EndsWith(wxS(";")))
                *target << wxS(";");
            *target << Eol;
        }
    }

    // Scroll-reveal targets start hidden.
    if (!m_scrollRevealIds.empty())
    {
        const wxString minimumWidth =
            pageRecord && pageRecord->m_disableScrollEventsSmall ? pageRecord->m_minimumWidth : wxString();
        wxString hide;
        if (!minimumWidth.empty())
        {
            hide << wxS("   if ($(window).width() >= ") << minimumWidth << wxS(")") << Eol << wxS("   {") << Eol;
            for (const wxString& id : m_scrollRevealIds)
                hide << wxS("   ") << wxS("   $('#") << JsStringEscape(id) << wxS("').addClass('visibility-hidden');")
                     << Eol;
            hide << wxS("   }") << Eol;
        }
        else
            for (const wxString& id : m_scrollRevealIds)
                hide << wxS("   $('#") << JsStringEscape(id) << wxS("').addClass('visibility-hidden');") << Eol;
        ready.Prepend(hide);
    }

    if (m_usesUniversalParallax)
    {
        domLoaded << wxS("   new universalParallax().init(");
        const wxString speed = GetSiteVariable(wxS("$PARALLAX_SPEED$"), wxString());
        if (!speed.empty())
            domLoaded << wxS("{speed:") << speed << wxS("}");
        domLoaded << wxS(");") << Eol;
    }

    if (pageRecord && pageRecord->m_safariBackgroundFix && !m_fixedBackgroundSelectors.empty())
        ready << wxS("   var iOS = !!navigator.platform && /iPad|iPhone|iPod/.test(navigator.platform);") << Eol
              << wxS("   if (iOS)") << Eol << wxS("   {") << Eol << wxS("      $('")
              << JsStringEscape(JoinStrings(m_fixedBackgroundSelectors, ','))
              << wxS("').css('background-attachment', 'scroll');") << Eol << wxS("   }") << Eol;

    ready << GetEcommerceClickHandlers();

    // Background videos are fitted when the window changes and once at load.
    if (!m_responsiveVideoScript.empty())
    {
        ready << wxS("   $(window).on('resize', function()") << Eol << wxS("   {") << Eol;
        wxStringTokenizer lines(m_responsiveVideoScript, wxS("\n"), wxTOKEN_RET_EMPTY_ALL);
        while (lines.HasMoreTokens())
        {
            wxString line = lines.GetNextToken();
            line.Trim(true).Trim(false);
            if (!line.empty())
                ready << wxS("   ") << line << wxS("\n");
        }
        ready << wxS("   });") << Eol << m_responsiveVideoScript;
    }

    if (m_usesMouseTracking)
        domLoaded << wxS("   var mouseTrackX = 0;") << Eol << wxS("   var mouseTrackY = 0;") << Eol
                  << wxS("   document.addEventListener('mousemove', function(e)") << Eol << wxS("   {") << Eol
                  << wxS("      if (mouseTrackX == 0) mouseTrackX = e.pageX;") << Eol
                  << wxS("      if (mouseTrackY == 0) mouseTrackY = e.pageY;") << Eol
                  << wxS("      var dx = e.pageX - mouseTrackX;") << Eol << wxS("      var dy = e.pageY - mouseTrackY;")
                  << Eol << wxS("      var elements = document.querySelectorAll('[data-mousetrack]');") << Eol
                  << wxS("      Array.prototype.forEach.call(elements, function(el, i)") << Eol << wxS("      {") << Eol
                  << wxS("         var x = el.dataset.mousetrack * dx * 0.0025;") << Eol
                  << wxS("         var y = el.dataset.mousetrack * dy * 0.0025;") << Eol
                  << wxS("         el.style.transform = \"translate(\" + x + \"px,\" + y + \"px)\";") << Eol
                  << wxS("      });") << Eol << wxS("   });") << Eol;

    if (m_usesDarkSchemeToggle)
        domLoaded << wxS("   if (hasCookie('darktheme'))") << Eol << wxS("   {") << Eol
                  << wxS("      document.documentElement.classList.add('darktheme');") << Eol << wxS("   }") << Eol;

    if (m_usesTilt)
        domLoaded << wxS("   VanillaTilt.init(document.querySelectorAll('[data-3dtilt]'));") << Eol;

    // jQuery for the features that use it, and whenever the ready block is
    // written (it runs through jQuery, whoever filled it).
    const bool siteScript = NeedsSiteScript();
    bool documentReadyEvent = false;
    for (size_t i = 0; i < m_pageEvents.GetCount(); ++i)
        documentReadyEvent = documentReadyEvent || m_pageEvents[i].m_EventName == wxS("ondocumentready");
    if (siteScript || documentReadyEvent || !m_preloaderImage.empty() || !ready.empty() ||
        (m_usesLightbox && LightboxUsesJQuery(m_lightboxKind)))
        AddUnique(m_scriptFiles, JQueryEntry);
    if (m_usesEffectActions || m_usesToggleAction || m_usesToggleClassAction)
        AddUnique(m_scriptFiles, wxS("jquery-ui.min.js"));
    if (m_usesAnimateAction || m_usesRotateAction)
        AddUnique(m_scriptFiles, wxS("ts.rotate.min.js"));
    if (m_usesTilt)
        AddUnique(m_scriptFiles, wxS("vanilla-tilt.min.js"));

    const wxString async = m_loadScriptsAsync && m_externalJavaScript ? wxS(" async") : wxS("");
    const wxString folder = ScriptFolderPrefix(m_jsFolder);
    for (const wxString& file : m_scriptFiles)
    {
        // The body links the mini cart at its end.
        if (!file.Contains(wxS(".js")) || file == wxS("minicart.min.js"))
            continue;
        page << wxS("<script type=\"text/javascript\" src=\"") << QuoteAttribute(folder + GetAssetOutputName(file))
             << wxS("\"") << (file == wxS("bootstrap.dropdown.min.js") ? wxString(wxS(" defer")) : async)
             << wxS("></script>") << Eol;
    }

    if (!m_youTubePlayerIds.empty())
    {
        page << wxS("<script src=\"") << YouTubeApiAddress << wxS("\" type=\"text/javascript\"") << async
             << wxS("></script>") << Eol;
        page << wxS("<script type=\"text/javascript\">") << Eol;
        for (const wxString& id : m_youTubePlayerIds)
            page << wxS("var player") << MakeJsIdentifier(id) << wxS(";") << Eol;
        page << wxS("function onYouTubeIframeAPIReady() {") << Eol << m_youTubePlayers << wxS("}") << Eol
             << m_youTubeFunctions << wxS("</script>") << Eol;
    }

    page << m_headHtml;

    if (siteScript)
    {
        page << wxS("<script type=\"text/javascript\" src=\"") << QuoteAttribute(folder) << SiteScriptName << wxS("\"")
             << async << wxS("></script>") << Eol;
        if (!m_outputFolder.empty())
            WriteSiteScriptFile();
    }

    if (m_usesLightbox)
        page << wxS("<script type=\"text/javascript\">") << Eol << wxS("function displaylightbox(url, options)") << Eol
             << wxS("{") << Eol << GetLightboxFunctionBody() << wxS("}") << Eol << wxS("</script>") << Eol;

    if (!domLoaded.empty())
        page << wxS("<script type=\"text/javascript\">") << Eol
             << wxS("document.addEventListener('DOMContentLoaded', function(event)") << Eol << wxS("{") << Eol
             << domLoaded << wxS("});") << Eol << wxS("</script>") << Eol;

    if (!ready.empty() || !m_preloaderImage.empty())
    {
        page << wxS("<script type=\"text/javascript\">") << Eol << wxS("$(document).ready(function()") << Eol
             << wxS("{") << Eol << ready;
        if (!m_preloaderImage.empty())
            page << wxS("   if (navigator.userAgent.indexOf('Safari') != -1 && navigator.userAgent.indexOf('Chrome') "
                        "== -1) {$('#preloader').remove();}")
                 << Eol;
        page << wxS("});") << Eol;
        if (!m_preloaderImage.empty())
            page << wxS("$(window).on('load', function()") << Eol << wxS("{") << Eol
                 << wxS("   $('#preloader').remove();") << Eol << wxS("});") << Eol;
        page << wxS("</script>") << Eol;
    }

    if (!m_customCode[CodeHead].empty())
        page << m_customCode[CodeHead] << Eol;
}

void CHtmlGenerator::WriteSiteScriptFile()
{
    const wxString script = GetSiteScript();
    if (script.empty())
        return;
    const wxString sub = PrepareOutputSubfolder(m_outputFolder, wxS("x.js"));
    wxString path;
    if (!ResolvePathInFolder(m_outputFolder, sub.empty() ? SiteScriptName : sub + wxS("/") + SiteScriptName, path) ||
        !WriteTextFile(path, script, false))
        m_errors.push_back(
            wxString::Format(_("The file %s could not be written to %s."), SiteScriptName, m_outputFolder));
}

wxString ExtractScriptBlocks(const wxString& text, wxString& moved, bool allScripts)
{
    static const wxString Open = wxS("<script");
    static const wxString Close = wxS("</script>");
    wxString remaining;
    remaining.reserve(text.length());
    size_t copied = 0;
    size_t at = text.find(Open);
    while (at != wxString::npos)
    {
        // A script element ends at the first closing tag after it; the line
        // end after the tag goes with it. Nothing between two elements is
        // ever taken along.
        const size_t close = text.find(Close, at);
        if (close == wxString::npos)
            break;
        size_t end = close + Close.length();
        if (text.compare(end, 2, Eol) == 0)
            end += 2;
        const wxString block = text.substr(at, end - at);
        const bool keep =
            block.Contains(wxS("application/ld+json")) || (!allScripts && block.Contains(wxS("></script>")));
        if (!keep)
        {
            remaining.append(text, copied, at - copied);
            moved << block;
            copied = end;
        }
        at = text.find(Open, end);
    }
    remaining.append(text, copied, wxString::npos);
    return remaining;
}
