// The object pass of a page (every object's share of the page collected,
// the objects standing on the page recorded for their wrappers, the pass's
// own parallax, video, skrollr and YouTube scripts) and the child objects of
// containers.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/Geometry.h"
#include "core/LightboxIncludes.h"
#include "core/TextHelpers.h"
#include "core/records/ResponsiveStyle.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/WebEmbeddedPage.h"
#include "document/WebMasterPage.h"
#include "objects/TessaraObject.h"
#include "objects/forms/WebCombobox.h"
#include "objects/forms/WebEditbox.h"
#include "objects/forms/WebForm.h"
#include "objects/forms/WebjQuerySpinner.h"
#include "objects/galleries/WebCarousel.h"
#include "objects/galleries/WebSlideShow.h"
#include "objects/images/WebImage.h"
#include "objects/layout/WebBootstrapCard.h"
#include "objects/layout/WebLayer.h"
#include "objects/layout/WebPageFooter.h"
#include "objects/media/WebYouTube.h"
#include "objects/shapes/WebShape.h"
#include "objects/text/WebText.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace
{

const wxString Eol = wxS("\r\n");

// Object kinds that not every build carries are found by their class name.
bool IsOfClassNamed(CTessaraObject* object, const wxChar* name)
{
    const wxClassInfo* info = wxClassInfo::FindClass(name);
    return info && object->IsKindOf(info);
}

// The first entry of the site variables with that name decides; found tells
// whether there is one.
wxString FindSiteVariable(const wxArrayString& variables, const wxString& name, bool& found)
{
    for (const wxString& entry : variables)
        if (GetToken(entry, 0, wxT('|')) == name)
        {
            found = true;
            return GetToken(entry, 1, wxT('|'));
        }
    found = false;
    return wxString();
}

// Linked objects lose their link while the page is written, except the form
// fields that validate against another field.
void ResetLinkedId(CTessaraObject* object)
{
    if (!object || object->m_linkedId == -1)
        return;
    if (object->IsKindOf(wxCLASSINFO(CWebCombobox)) || object->IsKindOf(wxCLASSINFO(CWebEditbox)) ||
        object->IsKindOf(wxCLASSINFO(CWebjQuerySpinner)))
        return;
    object->m_linkedId = -1;
}

wxString Decimal(int value)
{
    return wxString::Format(wxS("%d"), value);
}

// A lightbox kind names a folder of the resources: a plain name only.
bool IsPlainFolderName(const wxString& name)
{
    return !name.empty() && name != wxS(".") && name != wxS("..") && name.find_first_of(wxS("/\\:")) == wxString::npos;
}

// Copies the files of `source` (not "lightbox.ini") into `target`,
// overwriting; `depth` more levels of sub-folders follow.
void CopyFolderFiles(const wxString& source, const wxString& target, int depth)
{
    wxDir dir(source);
    if (!dir.IsOpened() || !MakeDirectory(target))
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        if (name != wxS("lightbox.ini"))
            wxCopyFile(source + wxFILE_SEP_PATH + name, target + wxFILE_SEP_PATH + name, true);
    if (depth <= 0)
        return;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS | wxDIR_HIDDEN); more; more = dir.GetNext(&name))
        CopyFolderFiles(source + wxFILE_SEP_PATH + name, target + wxFILE_SEP_PATH + name, depth - 1);
}

// Copies one style picture into its output sub-folder, overwriting.
void CopyStylePicture(const wxString& outputFolder, const wxString& path)
{
    if (path.empty() || !wxFileExists(path))
        return;
    const wxString name = wxFileName(path).GetFullName();
    const wxString sub = PrepareOutputSubfolder(outputFolder, name);
    wxString folder = outputFolder;
    if (!sub.empty())
        folder << wxFILE_SEP_PATH << sub;
    wxCopyFile(path, folder + wxFILE_SEP_PATH + name, true);
}

bool IsFooterObject(CTessaraObject* object)
{
    return object->IsKindOf(wxCLASSINFO(CWebPageFooter));
}

// The head HTML collected from the objects, with an index of its lines so
// that "is this text already in it" costs the length of the text, not of the
// whole head. A text counts as contained when it repeats an earlier text or
// runs over consecutive whole lines already there (its last line may end
// early); a text that starts in the middle of a line is added again, which
// writes a repeat at worst and never loses code.
class HeadTextIndex
{
public:
    explicit HeadTextIndex(wxString& head) : m_head(head) { Append(head); }

    bool Contains(const wxString& text)
    {
        if (m_texts.count(text) != 0)
            return true;
        std::vector<wxString> lines;
        bool lastComplete = false;
        Split(text, lines, lastComplete);
        if (lines.empty())
            return true;
        const size_t full = lastComplete ? lines.size() : lines.size() - 1;
        if (full == 0)
        {
            // One unfinished line: found as a whole line.
            return m_positions.count(lines[0] + wxS("\r\n")) != 0 || m_positions.count(lines[0] + wxS("\n")) != 0;
        }
        // The rarest whole line of the text anchors the candidates.
        size_t anchor = 0;
        size_t fewest = ~size_t(0);
        for (size_t i = 0; i < full; ++i)
        {
            const auto found = m_positions.find(lines[i]);
            const size_t count = found == m_positions.end() ? 0 : found->second.size();
            if (count < fewest)
            {
                fewest = count;
                anchor = i;
            }
            if (count == 0)
                return false;
        }
        for (size_t position : m_positions[lines[anchor]])
        {
            if (position < anchor || position - anchor + full > m_lines.size())
                continue;
            const size_t start = position - anchor;
            bool same = true;
            for (size_t i = 0; same && i < full; ++i)
                same = m_lines[start + i] == lines[i];
            if (same && !lastComplete)
                same = start + full < m_lines.size() && m_lines[start + full].StartsWith(lines.back());
            if (same)
                return true;
        }
        return false;
    }

    void Add(const wxString& text)
    {
        m_head << text;
        Append(text);
    }

private:
    static void Split(const wxString& text, std::vector<wxString>& lines, bool& lastComplete)
    {
        size_t from = 0;
        lastComplete = true;
        while (from < text.length())
        {
            const size_t end = text.find('\n', from);
            if (end == wxString::npos)
            {
                lines.push_back(text.Mid(from));
                lastComplete = false;
                return;
            }
            lines.push_back(text.Mid(from, end + 1 - from));
            from = end + 1;
        }
    }

    void Append(const wxString& text)
    {
        if (text.empty())
            return;
        m_texts.insert(text);
        std::vector<wxString> lines;
        bool lastComplete = false;
        Split(m_pending + text, lines, lastComplete);
        m_pending.clear();
        if (!lastComplete)
        {
            m_pending = lines.back();
            lines.pop_back();
        }
        for (const wxString& line : lines)
        {
            m_positions[line].push_back(m_lines.size());
            m_lines.push_back(line);
        }
    }

    wxString& m_head;
    wxString m_pending;
    std::vector<wxString> m_lines;
    std::unordered_map<wxString, std::vector<size_t>, wxStringHash, wxStringEqual> m_positions;
    std::unordered_set<wxString, wxStringHash, wxStringEqual> m_texts;
};

} // namespace

// ---------------------------------------------------------------------------
// Pieces shared by the page pass and the children of containers

wxRect CHtmlGenerator::GetOutputRect(CTessaraObject* object)
{
    wxRect rect = object->GetVisibleRect();
    if (object->UsesBoxRect())
        rect = object->m_rect;
    NormalizeRect(rect);
    if (!object->IsBorderBox())
    {
        rect.height -= object->GetBorderTop(1) + object->GetBorderBottom(1);
        rect.width -= object->GetBorderLeft(1) + object->GetBorderRight(1);
        rect.height -= object->GetPaddingTop() + object->GetPaddingBottom();
        rect.width -= object->GetPaddingLeft() + object->GetPaddingRight();
    }
    if (object->m_rotation == 0)
    {
        rect.height -= object->GetOwnMarginTop() + object->GetOwnMarginBottom();
        rect.width -= object->GetOwnMarginLeft() + object->GetOwnMarginRight();
    }
    return rect;
}

wxString CHtmlGenerator::GetObjectHtml(CTessaraObject* object, const wxList& objects)
{
    if (!object->IsKindOf(wxCLASSINFO(CWebForm)))
        return object->GetHTML(m_disableCustomCode, m_flowLayout);
    // A container finds its children in the list being generated.
    const wxList* previous = object->m_outputObjects;
    object->m_outputObjects = &objects;
    const wxString html = object->GetHTML(m_disableCustomCode, m_flowLayout);
    object->m_outputObjects = previous;
    return html;
}

// ---------------------------------------------------------------------------
// The object pass

void CHtmlGenerator::RunObjectPass(CTessaraPageItem* pageItem, wxList& objects, const wxString& outputFolder)
{
    const bool writeFiles = !outputFolder.empty();
    CTessaraPage* page = pageItem ? &pageItem->m_page : nullptr;
    const wxString lightboxLink = wxS("javascript:displaylightbox(");
    bool lightboxCopied = false;
    bool lightboxIncluded = false;
    HeadTextIndex head(m_headHtml);

    bool parallaxSpeedSet = false;
    const wxString parallaxSpeed = FindSiteVariable(m_siteVariables, wxS("$PARALLAX_SPEED$"), parallaxSpeedSet);
    bool autoHideSet = false;
    const bool scrollReveal =
        FindSiteVariable(m_siteVariables, wxS("$SCROLLREVEAL_AUTOHIDE$"), autoHideSet) != wxS("false");

    // The list length is read again before each object: a borrowed footer
    // appended during the pass is visited too.
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (!object)
            continue;

        const wxRect rect = GetOutputRect(object);
        wxString html = GetObjectHtml(object, objects);

        const wxString headText = object->GetHeadHTML();
        if (!headText.empty() && !head.Contains(headText))
            head.Add(headText);
        const bool lightbox = object->HasLinkContaining(lightboxLink);
        if (lightbox && !lightboxIncluded)
        {
            // The library's files are listed once for the page.
            lightboxIncluded = true;
            const wxString includes = GetLightboxIncludes(m_lightboxKind, object);
            if (!includes.empty() && !head.Contains(includes))
                head.Add(includes);
        }

        const wxString php = object->GetPHPHeader();
        if (php.Contains(wxS("recaptchalib.php")) || php.Contains(wxS("'g-recaptcha-response'")) ||
            php.Contains(wxS("'h-captcha-response'")) || php.Contains(wxS("captcha_answer")))
            m_phpHeader.Prepend(php);
        else
            m_phpHeader << php;

        if (object->HasProtectedContent() || object->m_protectedMode != 0)
            m_usesProtectedContent = true;

        const auto markShadow = [this](CTessaraObject* item)
        {
            if (!item->HasBoxShadow() && !item->HasGradientShadow())
                return;
            switch (item->m_style.ShadowAnimation)
            {
            case 1:
                m_usesGradientRotate = true;
                break;
            case 2:
                m_usesGradientPulse = true;
                break;
            case 3:
                m_usesGradientFlash = true;
                break;
            case 4:
                m_usesGradientHeartbeat = true;
                break;
            case 5:
                m_usesGradientVanish = true;
                break;
            default:
                break;
            }
        };
        markShadow(object);

        m_extraHtml << object->GetExtraHTML();
        m_eventHandlers << object->GetEventHandlers();
        object->AppendPageScript(m_pageScriptList);
        object->GetInvertedElementIds(m_invertedIds);
        m_headExtraHtml << object->GetHeadExtraHTML();

        m_readyScript << object->GetScript();
        for (size_t i = 0; i < object->m_events.GetCount(); ++i)
            if (object->m_events[i].m_EventName == wxS("ondocumentready"))
                m_readyScript << wxS("   ") << object->GetActionScript(object->m_events[i]) << wxS(";\r\n");

        m_pageScript << object->GetPageScript();
        m_readyScript << object->GetScrollScript();

        const wxString backgroundSize = object->m_style.BackgroundSize[0];
        const wxString selectorName = (object->UsesWrapperForParallax() ? wxS("ts_") : wxS("")) + object->m_name;
        if (backgroundSize == wxS("parallax"))
        {
            wxString options;
            if (parallaxSpeedSet)
                options << wxS("speed:") << parallaxSpeed;
            if (page && page->m_disableScrollTransitionsSmall && !page->m_minimumWidth.empty())
            {
                if (!options.empty())
                    options << wxS(",");
                options << wxS("minWidth:") << page->m_minimumWidth;
            }
            if (!options.empty())
                options = wxS("{") + options + wxS("}");
            m_readyScript << wxS("   $('#") << selectorName << wxS("').parallax(") << options << wxS(");\r\n");
        }
        else if (backgroundSize == wxS("universal-parallax"))
            m_usesUniversalParallax = true;
        if (backgroundSize == wxS("parallax") || backgroundSize == wxS("fixed") || backgroundSize == wxS("cover"))
            m_fixedBackgroundSelectors.push_back(wxS("#") + selectorName);

        if (object->m_style.BackgroundMode[0] == 5 && !object->IsKindOf(wxCLASSINFO(CWebShape)))
        {
            const wxString& file = object->m_style.BackgroundImage[0];
            if (file.Contains(wxS("youtube.")) || file.Contains(wxS("youtu.be")) || file.Contains(wxS("vimeo.")))
                m_responsiveVideoScript << wxS("   ResponsiveVideo('") << object->m_name << wxS("-video');\r\n");
        }

        bool needsSkrollr = object->UsesScrollAnimation();
        if (CWebEmbeddedPage* embedded = wxDynamicCast(object, CWebEmbeddedPage))
            if (CTessaraPageItem* shown = embedded->GetEmbeddedPage())
                for (wxList::compatibility_iterator inner = shown->m_page.m_objects.GetFirst(); inner;
                     inner = inner->GetNext())
                {
                    CTessaraObject* item = static_cast<CTessaraObject*>(inner->GetData());
                    if (!item)
                        continue;
                    if (item->UsesScrollAnimation())
                        needsSkrollr = true;
                    markShadow(item);
                }
        if (needsSkrollr && !m_skrollrWritten)
            AppendSkrollrStartup(pageItem);

        m_objectCss << object->GetCSS() << object->GetMediaCSS();

        const bool placed = PlaceSpecialObject(object, html, objects);

        if (scrollReveal)
            CollectScrollRevealIds(object);

        wxString attributes = object->GetWrapperAttributes() + object->GetMotionEffectAttributes();
        if (object->IsKindOf(wxCLASSINFO(CWebText)) || object->IsKindOf(wxCLASSINFO(CWebBootstrapCard)))
        {
            const wxString events = object->GetEventAttributes();
            if (!events.empty())
                attributes << wxS(" ") << events;
        }

        ResetLinkedId(object);

        if (object->m_containerId == -1 && !placed && object->m_linkedId == -1)
            AddHtmlObject(object, html, rect, object->HasWrapper(), object->IsVisible(),
                          object->GetWrapperStyle(m_flowLayout), attributes, object->GetWrapperClass());

        if (writeFiles)
        {
            if (!object->m_skipFiles)
            {
                if (!object->WriteFiles(outputFolder, m_outputMode == 2))
                    m_errors.push_back(wxString::Format(_("The files of '%s' could not be written to %s."),
                                                        object->m_name, outputFolder));
                object->TakeWriteErrors(m_errors);
                if (m_outputMode != 2 && lightbox && !lightboxCopied)
                {
                    // One copy serves the whole page.
                    CopyLightboxLibrary(outputFolder);
                    lightboxCopied = true;
                }
            }
        }
    }

    // The style pictures are the same for every object: copied once.
    if (writeFiles)
        CopyStylePictures(outputFolder);

    // The borrowed footer leaves the list again; the list never owns it.
    if (m_masterFooterBorrowed && objects.GetCount() > 0)
    {
        const bool owns = objects.GetDeleteContents();
        objects.DeleteContents(false);
        objects.Erase(objects.GetLast());
        objects.DeleteContents(owns);
    }
}

void CHtmlGenerator::AppendSkrollrStartup(CTessaraPageItem* pageItem)
{
    bool forceHeight = false, mobileCheck = false, smoothScrolling = false;
    for (const wxString& entry : m_siteVariables)
    {
        const wxString name = GetToken(entry, 0, wxT('|'));
        if (name == wxS("$SKROLLR_FORCEHEIGHT$"))
            forceHeight = true;
        else if (name == wxS("$SKROLLR_MOBILECHECK$"))
            mobileCheck = true;
        else if (name == wxS("$SKROLLR_SMOOTHSCROLLING$"))
            smoothScrolling = true;
    }
    wxString& s = m_readyScript;
    s << wxS("   function skrollrInit()\r\n") << wxS("   {\r\n") << wxS("      skrollr.init({forceHeight: ")
      << (forceHeight ? wxS("true") : wxS("false"));
    if (!mobileCheck)
        s << wxS(", mobileCheck: function() { return false; }");
    s << wxS(", smoothScrolling: ") << (smoothScrolling ? wxS("true") : wxS("false")) << wxS("});\r\n")
      << wxS("   }\r\n");

    const CTessaraPage* page = pageItem ? &pageItem->m_page : nullptr;
    const bool small = page && page->m_disableScrollTransitionsSmall;
    const wxString width = page ? page->m_minimumWidth : wxString();
    const wxString browsers = page ? page->m_excludeBrowsers : wxString();
    const bool reduced = page && page->m_disableAnimationsReducedMotion;
    if (page && (reduced || (small && (!width.empty() || !browsers.empty()))))
    {
        if (!browsers.empty())
            s << wxS("   var validBrowser = !(/") << browsers
              << wxS("/i).test(navigator.userAgent || navigator.vendor);\r\n");
        if (reduced)
            s << wxS("   var mediaQuery = window.matchMedia('(prefers-reduced-motion: reduce)');\r\n")
              << wxS("   var reducedMotion = (!mediaQuery || mediaQuery.matches);\r\n");
        s << wxS("   if (");
        const bool smallPart = small && (!width.empty() || !browsers.empty());
        if (smallPart)
        {
            if (!width.empty())
                s << wxS("$(window).width() > ") << width;
            if (!browsers.empty())
                s << (!width.empty() ? wxS(" && ") : wxS("")) << wxS("validBrowser");
        }
        if (reduced)
            s << (smallPart ? wxS(" && ") : wxS("")) << wxS("!reducedMotion");
        s << wxS(")\r\n") << wxS("   {\r\n") << wxS("      skrollrInit();\r\n") << wxS("   }\r\n");
        if (small && !width.empty())
        {
            s << wxS("   $(window).on('resize', function()\r\n") << wxS("   {\r\n")
              << wxS("      var _skrollr = skrollr.get();\r\n") << wxS("      var windowWidth = $(window).width();\r\n")
              << wxS("      if (windowWidth <= ") << width << wxS(" && _skrollr !== undefined)\r\n")
              << wxS("      {\r\n") << wxS("         _skrollr.destroy();\r\n") << wxS("      } \r\n")
              << wxS("      else\r\n") << wxS("      if (windowWidth > ") << width << wxS(" && _skrollr === undefined")
              << (browsers.empty() ? wxS("") : wxS(" && validBrowser")) << wxS(")\r\n") << wxS("      {\r\n")
              << wxS("         skrollrInit();\r\n") << wxS("      }\r\n") << wxS("   });\r\n");
        }
    }
    else
        s << wxS("   skrollrInit();\r\n");
    m_skrollrWritten = true;
}

bool CHtmlGenerator::PlaceSpecialObject(CTessaraObject* object, wxString& html, wxList& objects)
{
    bool placed = false;
    const bool inContainer = object->m_containerId != -1;

    if (!object->HasWrapper() && IsOfClassNamed(object, wxS("CWebJavaScript")))
    {
        m_extraHtml << html;
        return true;
    }

    if (CWebCarousel* carousel = wxDynamicCast(object, CWebCarousel))
    {
        if (m_centerInBrowser && (carousel->m_type == CWebCarousel::TypeFullWidth ||
                                  carousel->m_type == CWebCarousel::TypeFullWidthFloating))
        {
            const wxRect& r = carousel->m_rect;
            const wxString hidden = carousel->m_visible     ? wxString()
                                    : m_hideWithDisplayNone ? wxString(wxS("display:none;"))
                                                            : wxString(wxS("visibility:hidden;"));
            wxString attributes = carousel->GetWrapperAttributes();
            if (!attributes.empty() && attributes[0] != ' ')
                attributes.Prepend(wxS(" "));
            m_extraHtml << wxString::Format(wxS("<div id=\"%s%s\" style=\"position:absolute;left:%dpx;top:%dpx;"
                                                "width:%dpx;height:%dpx;z-index:$Z_INDEX$;%s%s\"%s>\r\n"),
                                            wxS("ts_"), carousel->m_name, r.x, r.y, r.width, r.height, hidden,
                                            carousel->GetWrapperStyle(m_flowLayout), attributes)
                        << html << wxS("</div>\r\n");
            placed = true;
        }
    }
    else if (CWebSlideShow* show = wxDynamicCast(object, CWebSlideShow))
    {
        if (m_centerInBrowser && show->m_fullScreenMode != CWebSlideShow::FullScreenNone)
        {
            html.Replace(wxS("$LEFT$px"), wxS("0"));
            html.Replace(wxS("$WIDTH$px"), wxS("100%"));
            if (show->m_fullScreenMode == CWebSlideShow::FullScreenFullWidth)
            {
                html.Replace(wxS("$TOP$"), Decimal(show->m_rect.y));
                html.Replace(wxS("$HEIGHT$"), Decimal(show->m_rect.height));
            }
            else
            {
                html.Replace(wxS("$TOP$px"), wxS("0"));
                html.Replace(wxS("$HEIGHT$px"), wxS("100%"));
            }
            placed = true;
            if (!inContainer)
                m_outsideHtml << html << Eol;
        }
    }

    if (CWebLayer* layer = wxDynamicCast(object, CWebLayer))
    {
        if (m_centerInBrowser && !placed && !inContainer)
        {
            // Layers bound to the browser window leave the page container;
            // the others stay in it.
            const int mode = layer->m_LayerMode;
            const bool stays = layer->m_Bottom.empty() && layer->m_Right.empty() &&
                               !layer->m_RelativeHorizontalSizing && !layer->m_RelativeVerticalSizing &&
                               mode != CWebLayer::ModeSticky && mode != CWebLayer::ModeHeaderFooter &&
                               mode != CWebLayer::ModeDocking && mode != CWebLayer::ModeAnchored &&
                               mode != CWebLayer::ModeFloating;
            if (!stays)
            {
                const wxRect& r = layer->m_rect;
                html.Replace(wxS("$WIDTH$"), Decimal(r.width));
                html.Replace(wxS("$HEIGHT$"), Decimal(r.height));
                html.Replace(wxS("$LEFT$"), Decimal(r.x));
                html.Replace(wxS("$TOP$"), Decimal(r.y));
                if (layer->m_LayerMode == CWebLayer::ModeHeaderFooter)
                    m_outsideHtml << html << Eol;
                else
                    m_extraHtml << html << Eol;
                placed = true;
            }
        }
    }

    if (CWebMasterPage* master = wxDynamicCast(object, CWebMasterPage))
    {
        if (CTessaraPageItem* masterItem = master->GetEmbeddedPage())
        {
            CTessaraPage& masterPage = masterItem->m_page;
            const int shown = masterPage.m_activeBreakpoint;
            if (shown != -1)
                masterPage.SelectBreakpoint(-1, false, false, false);
            master->m_outerPart = true;
            m_outsideHtml << master->GetHTML(false, m_flowLayout);
            master->m_outerPart = false;
            if (shown != -1)
                masterPage.SelectBreakpoint(shown, false, false, true);
            if (!m_masterFooterBorrowed)
                for (wxList::compatibility_iterator node = masterPage.m_objects.GetFirst(); node;
                     node = node->GetNext())
                {
                    CTessaraObject* item = static_cast<CTessaraObject*>(node->GetData());
                    if (item && IsFooterObject(item))
                    {
                        objects.Append(item);
                        m_masterFooterBorrowed = true;
                        break;
                    }
                }
        }
    }

    if (IsOfClassNamed(object, wxS("CWebBuiltWith")))
    {
        if (object->m_containerId != -1 && object->m_document)
            if (CWebForm* container = wxDynamicCast(
                    object->m_document->FindObjectById(object->m_pageItem, object->m_containerId), CWebForm))
                container->RemoveChild(object->m_id);
        object->m_containerId = -1;
    }

    if (object->IsKindOf(wxCLASSINFO(CWebYouTube)) && object->m_events.GetCount() > 0)
        AppendYouTubePlayer(object);

    return placed;
}

void CHtmlGenerator::AppendYouTubePlayer(CTessaraObject* object)
{
    const wxString name = object->m_name;
    m_youTubePlayerIds.push_back(name);
    const wxString js = MakeJsIdentifier(name);

    struct PlayerEvent
    {
        const wxChar* name;
        int state;
        bool isState;
    };
    static const PlayerEvent events[] = {{wxS("onunstarted"), -1, true}, {wxS("onended"), 0, true},
                                         {wxS("onplaying"), 1, true},    {wxS("onpaused"), 2, true},
                                         {wxS("onbuffering"), 3, true},  {wxS("onvideocued"), 5, true},
                                         {wxS("onerror"), 0, false},     {wxS("onready"), 0, false}};
    wxString cases, errorBody, readyBody;
    for (const PlayerEvent& event : events)
    {
        wxString body;
        const wxString indent = event.isState ? wxS("         ") : wxS("   ");
        for (size_t i = 0; i < object->m_events.GetCount(); ++i)
            if (object->m_events[i].m_EventName == event.name)
                body << indent << object->GetActionScript(object->m_events[i]) << wxS(";\r\n");
        if (event.isState)
        {
            if (!body.empty())
                cases << wxS("      case ") << Decimal(event.state) << wxS(":\r\n") << body
                      << wxS("         break;\r\n");
        }
        else if (wxString(event.name) == wxS("onerror"))
            errorBody = body;
        else
            readyBody = body;
    }

    if (!cases.empty())
        m_youTubeFunctions << wxS("function onStateChange") << js << wxS("(event) {\r\n")
                           << wxS("   switch(event.data) {\r\n") << cases << wxS("   }\r\n") << wxS("}\r\n");
    if (!errorBody.empty())
        m_youTubeFunctions << wxS("function onError") << js << wxS("(event) {\r\n") << errorBody << wxS("}\r\n");
    if (!readyBody.empty())
        m_youTubeFunctions << wxS("function onReady") << js << wxS("(event) {\r\n") << readyBody << wxS("}\r\n");

    wxString player;
    player << wxS("   player") << js << wxS(" = new YT.Player('") << name << wxS("', {\r\n      events: {\r\n");
    if (!cases.empty())
        player << wxS("         'onStateChange': onStateChange") << js << wxS(",\r\n");
    if (!errorBody.empty())
        player << wxS("         'onError': onError") << js << wxS(",\r\n");
    if (!readyBody.empty())
        player << wxS("         'onReady': onReady") << js << wxS("\r\n");
    else
    {
        TrimRightChars(player, wxS("\r\n"));
        TrimRightChars(player, wxS(","));
        player << wxS("\r\n");
    }
    player << wxS("      }\r\n   });\r\n");
    m_youTubePlayers << player;
}

void CHtmlGenerator::CollectScrollRevealIds(CTessaraObject* object)
{
    for (size_t i = 0; i < object->m_events.GetCount(); ++i)
    {
        const CEventEx& event = object->m_events[i];
        if (event.m_Action != 22 ||
            (event.m_EventName != wxS("onscrollreveal") && event.m_EventName != wxS("onscrollrevealpartial")))
            continue;
        const wxString target = event.m_Target == wxS("(self)") ? object->m_name : event.m_Target;
        if (target == wxS("(None)"))
            continue;
        const wxString id = object->IsAnchorTarget(target) ? wxS("ts_") + target : target;
        m_scrollRevealIds.push_back(id);
    }
}

void CHtmlGenerator::CopyLightboxLibrary(const wxString& outputFolder)
{
    if (!IsPlainFolderName(m_lightboxKind))
        return;
    const CAppContext& context = CAppContext::Get();
    wxString source =
        context.GetResourcesFolder() + wxFILE_SEP_PATH + wxS("lightbox") + wxFILE_SEP_PATH + m_lightboxKind;
    if (m_lightboxKind == wxS("fancybox"))
    {
        const wxString user =
            context.GetUserDataFolder() + wxFILE_SEP_PATH + wxS("lightbox") + wxFILE_SEP_PATH + m_lightboxKind;
        if (wxDirExists(user))
            source = user;
    }
    if (!wxDirExists(source))
        return;
    CopyFolderFiles(source, outputFolder + wxFILE_SEP_PATH + m_lightboxKind, 2);
}

void CHtmlGenerator::CopyStylePictures(const wxString& outputFolder)
{
    for (size_t i = 0; i < m_styles.GetCount(); ++i)
    {
        const CStyle& style = m_styles[i];
        CopyStylePicture(outputFolder, style.BackgroundImage);
        for (size_t j = 0; j < style.ResponsiveStyles.GetCount(); ++j)
            CopyStylePicture(outputFolder, style.ResponsiveStyles[j].BackgroundImage);
    }
}

// ---------------------------------------------------------------------------
// Children of containers

wxString CHtmlGenerator::GetChildObjectsHtml(CTessaraPageItem* pageItem, wxList& children, const wxPoint& offset,
                                             bool childrenMode, bool includeFooters)
{
    (void)pageItem;
    // The numeric ids of the list, for the sibling test of linked objects.
    std::unordered_set<int> ids;
    ids.reserve(children.GetCount());
    for (wxList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
        if (CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData()))
            ids.insert(object->m_id);

    for (wxList::compatibility_iterator node = children.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (!object)
            continue;
        if (!includeFooters && IsFooterObject(object))
            continue;

        wxRect rect = GetOutputRect(object);
        rect.x += offset.x;
        rect.y += offset.y;
        const wxString html = GetObjectHtml(object, children);

        const bool linkedToSibling =
            object->m_linkedId != -1 && object->m_containerId != -1 && ids.count(object->m_linkedId) != 0;
        ResetLinkedId(object);

        if ((object->m_containerId == -1 && object->m_linkedId == -1) || (!linkedToSibling && childrenMode))
        {
            wxString attributes = object->GetWrapperAttributes() + object->GetMotionEffectAttributes();
            if (object->IsKindOf(wxCLASSINFO(CWebText)) || object->IsKindOf(wxCLASSINFO(CWebBootstrapCard)))
            {
                const wxString events = object->GetEventAttributes();
                if (!events.empty())
                    attributes << wxS(" ") << events;
            }
            AddHtmlObject(object, html, rect, object->HasWrapper(), object->m_visible,
                          object->GetWrapperStyle(m_flowLayout), attributes, object->GetWrapperClass());
        }
    }
    return GetObjectsHtml();
}
