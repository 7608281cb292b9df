// Writing a generated page: the built-in web assets the page needs, the
// jQuery UI theme and web fonts, the page text (objects reordered, PHP tags,
// external or formatted style sheets and scripts, the content placeholder),
// the Stripe checkout script and finally the page file. Every file that
// cannot be written fails the page with a message naming the file.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/JavaScriptMinifier.h"
#include "core/SafeFileWriter.h"
#include "core/TextHelpers.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"
#include "objects/galleries/WebSlideShow.h"
#include "output/ShippedFiles.h"
#include "output/SiteTextFile.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <functional>
#include <set>

namespace
{

const wxString Eol = wxS("\r\n");

// The built-in web assets: the name a page's script list uses and, for the
// open-source libraries, the file of the pinned npm package (relative to the
// resources folder's node_modules). The program's own scripts are built into
// the own-scripts folder under their names. Names of the list that ship no
// file (libraries without an npm release, own scripts not written yet) are
// no built-in asset.
struct AssetSource
{
    const wchar_t* name;
    const wchar_t* npmPath; // null: one of the program's own scripts
};

const AssetSource AssetSources[] = {
    {L"jquery-1.7.2.min.js", L"jquery-1.7.2/tmp/jquery.js"},
    {L"jquery-1.12.4.min.js", L"jquery-1.12.4/dist/jquery.min.js"},
    {L"jquery-3.7.1.min.js", L"jquery-3.7.1/dist/jquery.min.js"},
    {L"jquery-3.7.1.slim.min.js", L"jquery-3.7.1/dist/jquery.slim.min.js"},
    {L"jquery-4.0.0.min.js", L"jquery-4.0.0/dist/jquery.min.js"},
    {L"jquery-ui.min.js", L"jquery-ui/dist/jquery-ui.min.js"},
    {L"jquery.ui.effect.min.js", L"jquery-ui/ui/effect.js"},
    {L"ts.rotate.min.js", nullptr},
    {L"ts.panel.min.js", nullptr},
    {L"ts.cookie.min.js", nullptr},
    {L"carousel.min.js", L"bootstrap-4.5.0/js/dist/carousel.js"},
    {L"collapse.min.js", L"bootstrap-4.5.0/js/dist/collapse.js"},
    {L"dropdown.min.js", L"bootstrap-4.4.1/js/dist/dropdown.js"},
    {L"modal.min.js", L"bootstrap-4.5.0/js/dist/modal.js"},
    {L"scrollspy.min.js", L"bootstrap-4.5.0/js/dist/scrollspy.js"},
    {L"popover.min.js", L"bootstrap-4.5.0/js/dist/popover.js"},
    {L"tooltip.min.js", L"bootstrap-4.5.0/js/dist/tooltip.js"},
    {L"transition.min.js", L"bootstrap-3.3.5/js/transition.js"},
    {L"tab.min.js", L"bootstrap-4.5.0/js/dist/tab.js"},
    {L"util.min.js", L"bootstrap-4.5.0/js/dist/util.js"},
    {L"toast.min.js", L"bootstrap-4.5.0/js/dist/toast.js"},
    {L"bootstrap.min.js", L"bootstrap/dist/js/bootstrap.bundle.min.js"},
    {L"skrollr.min.js", L"skrollr/dist/skrollr.min.js"},
    {L"jquery.fullpage.css", L"fullpage.js/dist/jquery.fullpage.css"},
    {L"jquery.fullpage.min.js", L"fullpage.js/dist/jquery.fullpage.min.js"},
    {L"owl.carousel.min.js", L"owl.carousel/dist/owl.carousel.min.js"},
    {L"owl.carousel.min.css", L"owl.carousel/dist/assets/owl.carousel.min.css"},
    {L"jquery.scrollify.min.js", L"jquery-scrollify/jquery.scrollify.js"},
    {L"masonry.pkgd.min.js", L"masonry-layout/dist/masonry.pkgd.min.js"},
    {L"popper.min.js", L"@popperjs/core/dist/umd/popper.min.js"},
    {L"anime.min.js", L"animejs/lib/anime.min.js"},
    {L"plyr.min.js", L"plyr/dist/plyr.min.js"},
    {L"plyr.css", L"plyr/dist/plyr.css"},
    {L"lottie-player.js", L"@lottiefiles/lottie-player/dist/lottie-player.js"},
    {L"lottie-interactivity.min.js", L"@lottiefiles/lottie-interactivity/dist/lottie-interactivity.min.js"},
    {L"minicart.min.js", L"minicart/dist/minicart.min.js"},
    {L"universal-parallax.min.js", L"universal-parallax/dist/universal-parallax.min.js"},
    {L"jquery.inputmask.min.js", L"inputmask/dist/jquery.inputmask.min.js"},
    {L"imagemapresizer.min.js", L"image-map-resizer/js/imageMapResizer.min.js"},
    {L"bootstrap-datetimepicker.min.js", L"eonasdan-bootstrap-datetimepicker/build/js/bootstrap-datetimepicker.min.js"},
    {L"bootstrap-datetimepicker.min.css",
     L"eonasdan-bootstrap-datetimepicker/build/css/bootstrap-datetimepicker.min.css"},
    {L"moment.min.js", L"moment/min/moment.min.js"},
    {L"vanilla-tilt.min.js", L"vanilla-tilt/dist/vanilla-tilt.min.js"},
    {L"swiper-bundle.min.js", L"swiper/swiper-bundle.min.js"},
    {L"swiper-bundle.min.css", L"swiper/swiper-bundle.min.css"},
    {L"jquery.pagepiling.min.js", L"pagepiling.js/dist/jquery.pagepiling.min.js"},
    {L"jquery.pagepiling.min.css.js", L"pagepiling.js/dist/jquery.pagepiling.min.css"},
    {L"lightslider.min.css", L"lightslider/dist/css/lightslider.min.css"},
    {L"lightslider.min.js", L"lightslider/dist/js/lightslider.min.js"},
    {L"rive.min.js", L"@rive-app/canvas/rive.js"},
    {L"polymorph.min.js", L"polymorph-js/dist/polymorph.min.js"},
};

const wchar_t* const JQueryVersionFiles[] = {L"jquery-1.7.2.min.js", L"jquery-1.12.4.min.js", L"jquery-4.0.0.min.js",
                                             L"jquery-3.7.1.min.js", L"jquery-3.7.1.slim.min.js"};

wxString& OwnScriptsFolderSetting()
{
    static wxString folder;
    return folder;
}

void AddUniqueEntry(wxArrayString& list, const wxString& entry)
{
    if (list.Index(entry) == wxNOT_FOUND)
        list.push_back(entry);
}

// The page's event actions of one of the kinds, and whether an event is
// named as given.
bool UsesActionKind(const CEventExArray& events, std::initializer_list<int> kinds)
{
    for (size_t i = 0; i < events.GetCount(); ++i)
        for (int kind : kinds)
            if (events[i].m_Action == kind)
                return true;
    return false;
}

bool HasEventNamed(const CEventExArray& events, const wxString& name)
{
    for (size_t i = 0; i < events.GetCount(); ++i)
        if (events[i].m_EventName.IsSameAs(name, false))
            return true;
    return false;
}

// "folder/sub/name" with an empty sub-folder left out.
wxString JoinOutputPath(const wxString& folder, const wxString& sub, const wxString& name)
{
    wxString path = folder;
    if (!sub.empty())
        path << wxFILE_SEP_PATH << sub;
    path << wxFILE_SEP_PATH << name;
    return path;
}

// Removes every occurrence of each text, in the order given.
void RemoveAll(wxString& text, std::initializer_list<const wchar_t*> parts)
{
    for (const wchar_t* part : parts)
        text.Replace(part, wxString());
}

// The CSS in the layout (0 formatted, 1 compact, 2 minified); false when the
// parser makes nothing of text that holds more than white space.
bool FormatCss(const wxString& css, int layout, wxString& formatted)
{
    wxString input = css;
    input.Replace(wxS("content: ''"), wxS("content: \"\""));
    input.Replace(wxS("content: ' '"), wxS("content: \" \""));
    CCssParser parser;
    parser.m_recording = true;
    if (!parser.Parse(input))
        return false;
    formatted = parser.GetFormattedCss(layout);
    return !formatted.empty() || input.Strip(wxString::both).empty();
}

// A price id as Stripe writes them: letters, digits and "_".
bool IsPriceId(const wxString& id)
{
    if (id.empty())
        return false;
    for (wxUniChar c : id)
        if (!(wxIsascii(c) && (wxIsalnum(c) || c == '_')))
            return false;
    return true;
}

// Rewrites the content of every element that starts with `openTag` and
// ends with the first `closeTag` after it. `rewrite` returns false to stop:
// that content and everything after it stay as they are.
void RewriteElementContents(wxString& text, const wxString& openTag, const wxString& closeTag,
                            const std::function<bool(const wxString& content, wxString& result)>& rewrite)
{
    wxString result;
    result.reserve(text.length());
    size_t at = 0;
    for (;;)
    {
        const size_t start = text.find(openTag, at);
        const size_t open = start == wxString::npos ? wxString::npos : text.find(wxS(">"), start);
        const size_t end = open == wxString::npos ? wxString::npos : text.find(closeTag, open + 1);
        if (end == wxString::npos)
            break;
        wxString rewritten;
        if (!rewrite(text.substr(open + 1, end - open - 1), rewritten))
            break;
        result.append(text, at, open + 1 - at);
        result << rewritten;
        at = end;
    }
    result.append(text, at, wxString::npos);
    text.swap(result);
}

// Formats the content of every "<style" element in place; stops at the first
// content that does not parse.
void FormatStyleBlocks(wxString& text, int layout)
{
    RewriteElementContents(text, wxS("<style"), wxS("</style>"),
                           [layout](const wxString& content, wxString& result)
                           { return FormatCss(content, layout, result); });
}

// Minifies the content of every "<script" element in place.
void MinifyScriptBlocks(wxString& text)
{
    RewriteElementContents(text, wxS("<script"), wxS("</script>"),
                           [](const wxString& content, wxString& result)
                           {
                               if (content.empty())
                                   result.clear();
                               else
                               {
                                   CJavaScriptMinify minify;
                                   result = minify.Minify(content);
                               }
                               return true;
                           });
}

// The price ids that the page's Stripe buttons name.
void CollectStripePriceIds(const wxString& text, std::set<wxString>& ids)
{
    const wxString attribute = wxS("data-stripe-price-id=\"");
    for (size_t at = text.find(attribute); at != wxString::npos; at = text.find(attribute, at))
    {
        at += attribute.length();
        const size_t end = text.find('"', at);
        if (end == wxString::npos)
            break;
        const wxString id = text.substr(at, end - at);
        if (IsPriceId(id))
            ids.insert(id);
        at = end;
    }
}

// The price ids listed in an existing checkout script (pages of one folder
// share it, so each page adds its own).
void ReadListedPriceIds(const wxString& path, std::set<wxString>& ids)
{
    wxFFile file;
    wxString text;
    if (!wxFileExists(path) || !file.Open(path, wxS("rb")) || !file.ReadAll(&text, wxConvUTF8))
        return;
    const size_t line = text.find(wxS("$allowed_prices = array("));
    if (line == wxString::npos)
        return;
    const size_t end = text.find(wxS(");"), line);
    // The list holds quoted ids separated by ", ".
    const wxString list = text.substr(line, end == wxString::npos ? wxString::npos : end - line);
    for (size_t open = list.find('\''); open != wxString::npos; open = list.find('\'', open))
    {
        const size_t close = list.find('\'', open + 1);
        if (close == wxString::npos)
            break;
        const wxString id = list.substr(open + 1, close - open - 1);
        if (IsPriceId(id))
            ids.insert(id);
        open = close + 1;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Built-in assets

wxString CHtmlGenerator::GetOwnScriptsFolder()
{
    if (!OwnScriptsFolderSetting().empty())
        return OwnScriptsFolderSetting();
    // Beside the executable in the build tree (bin/webscripts; the test
    // programs lie in a sibling folder of bin), in the resources folder when
    // installed.
    const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
    const wxString candidates[] = {exe.GetPath() + wxS("/webscripts"), exe.GetPath() + wxS("/../bin/webscripts"),
                                   CAppContext::Get().GetResourcesFolder() + wxS("/webscripts")};
    for (const wxString& candidate : candidates)
        if (wxDirExists(candidate))
            return candidate;
    return candidates[2];
}

void CHtmlGenerator::SetOwnScriptsFolder(const wxString& folder)
{
    OwnScriptsFolderSetting() = folder;
}

wxString CHtmlGenerator::GetBuiltInAssetPath(const wxString& name)
{
    for (const AssetSource& source : AssetSources)
    {
        if (name != source.name)
            continue;
        if (!source.npmPath)
            return GetOwnScriptsFolder() + wxFILE_SEP_PATH + name;
        return CAppContext::Get().GetResourcesFolder() + wxS("/node_modules/") + source.npmPath;
    }
    if (name == wxS("cvl13.min.js"))
        return GetOwnScriptsFolder() + wxFILE_SEP_PATH + name;
    return wxString();
}

wxString CHtmlGenerator::GetAssetOutputName(const wxString& name) const
{
    if (name != wxS("jquery-1.12.4.min.js"))
        return name;
    if (m_jQueryVersion >= 0 && m_jQueryVersion < int(WXSIZEOF(JQueryVersionFiles)))
        return JQueryVersionFiles[m_jQueryVersion];
    return name;
}

// ---------------------------------------------------------------------------
// Object order

void CHtmlGenerator::ReorderObjects(wxList& objects)
{
    const auto moveFirst = [&objects](const std::function<bool(CTessaraObject*)>& match, bool toFront)
    {
        for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        {
            CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
            if (!match(object))
                continue;
            objects.DeleteNode(node);
            if (toFront)
                objects.Insert(object);
            else
                objects.Append(object);
            return;
        }
    };
    const wxClassInfo* masterPage = FindObjectKind(wxS("CWebMasterPage"));
    const wxClassInfo* pageHeader = FindObjectKind(wxS("CWebPageHeader"));
    const wxClassInfo* pageFooter = FindObjectKind(wxS("CWebPageFooter"));
    moveFirst([masterPage](CTessaraObject* object) { return IsObjectOfKind(object, masterPage); }, true);
    moveFirst([pageHeader](CTessaraObject* object) { return IsObjectOfKind(object, pageHeader); }, true);
    moveFirst(
        [](CTessaraObject* object)
        {
            const CWebSlideShow* show = wxDynamicCast(object, CWebSlideShow);
            return show && show->m_Type == 5;
        },
        false);
    moveFirst([pageFooter](CTessaraObject* object) { return IsObjectOfKind(object, pageFooter); }, false);
}

// ---------------------------------------------------------------------------
// Content placeholder

wxString CHtmlGenerator::RemoveContentPlaceholderTokens(const wxString& text)
{
    wxString result = text;
    result.Replace(ContentPlaceholderStart, wxString());
    result.Replace(ContentPlaceholderEnd, wxString());
    result.Replace(ContentPlaceholderInsertPoint, wxString());
    return result;
}

wxString CHtmlGenerator::MoveContentPlaceholder(const wxString& text)
{
    wxString result = text;
    const size_t start = result.find(ContentPlaceholderStart);
    const size_t end = result.find(ContentPlaceholderEnd);
    if (start != wxString::npos && end != wxString::npos && start < end &&
        result.find(ContentPlaceholderInsertPoint) != wxString::npos)
    {
        const size_t contentStart = start + ContentPlaceholderStart.length();
        const wxString content = result.substr(contentStart, end - contentStart);
        result.erase(start, end + ContentPlaceholderEnd.length() - start);
        const size_t insert = result.find(ContentPlaceholderInsertPoint);
        if (insert != wxString::npos)
            result.replace(insert, ContentPlaceholderInsertPoint.length(), content);
    }
    return RemoveContentPlaceholderTokens(result);
}

// ---------------------------------------------------------------------------
// The page writer

bool CHtmlGenerator::WritePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& path, int fileScope,
                               bool inContainer)
{
    m_errors.clear();
    m_outputMode = fileScope;
    const wxFileName fileName(path);
    m_pageBaseName = fileName.GetName();
    const wxString folder = fileName.GetPath();
    const auto fail = [this](const wxString& message)
    {
        m_errors.push_back(message);
        for (const wxString& error : m_errors)
            wxLogError(wxS("%s"), error);
        return false;
    };
    if (folder.empty() || !MakeDirectory(folder))
        return fail(wxString::Format(_("The folder %s could not be created."), folder));

    // Writes the built-in assets of the script list that are not written
    // yet; false (the page failed) when one cannot be written.
    std::set<wxString> assetsWritten;
    const auto writeAssets = [this, &folder, &fail, &assetsWritten]()
    {
        for (const wxString& entry : m_scriptFiles)
        {
            const wxString name = GetAssetOutputName(entry);
            const wxString source = GetBuiltInAssetPath(name);
            if (source.empty() || !assetsWritten.insert(name).second)
                continue;
            const wxString sub = PrepareOutputSubfolder(folder, name);
            const wxString target = JoinOutputPath(folder, sub, name);
            wxString error;
            if (!wxFileExists(source))
                return fail(wxString::Format(_("The web asset %s could not be written: the program file %s is "
                                               "missing."),
                                             target, source));
            if (!CSafeFileWriter::CopyFile(source, target, &error, CSafeFileWriter::Durability::Replaceable))
                return fail(wxString::Format(_("The web asset %s could not be written: %s"), target, error));
        }
        return true;
    };

    if (fileScope != 1)
    {
        // Libraries that the page's links, events and settings need.
        const bool needsJQuery =
            m_usesPopupWindow || m_usesLightbox || m_usesScrollReveal || m_usesVideoBackground ||
            UsesActionKind(m_pageEvents, {0, 1, 2, 3, 5, 6, 7, 10, 11, 12, 13, 14, 17, 18, 19, 20, 22}) ||
            HasEventNamed(m_pageEvents, wxS("ondocumentready")) || !m_preloaderImage.empty();
        if (needsJQuery)
            AddUniqueEntry(m_scriptFiles, wxS("jquery-1.12.4.min.js"));
        if (UsesActionKind(m_pageEvents, {11, 12, 17, 18}))
            AddUniqueEntry(m_scriptFiles, wxS("jquery-ui.min.js"));
        if (UsesActionKind(m_pageEvents, {13, 14}))
            AddUniqueEntry(m_scriptFiles, wxS("ts.rotate.min.js"));
        if (m_usesTilt)
            AddUniqueEntry(m_scriptFiles, wxS("vanilla-tilt.min.js"));

        if (!writeAssets())
            return false;

        if (!m_jQueryUiTheme.empty())
        {
            // The theme name comes from a project: it may only name a folder
            // inside the themes folders.
            wxString source;
            const wxString roots[] = {CAppContext::Get().GetUserDataFolder() + wxS("/themes"),
                                      CAppContext::Get().GetResourcesFolder() + wxS("/themes")};
            for (const wxString& root : roots)
                if (ResolvePathInFolder(root, m_jQueryUiTheme, source) && wxDirExists(source))
                    break;
                else
                    source.clear();
            wxString target;
            const wxString cssFolder = folder + wxFILE_SEP_PATH + PrepareOutputSubfolder(folder, wxS("x.css"));
            if (!source.empty() && ResolvePathInFolder(cssFolder, m_jQueryUiTheme, target) && MakeDirectory(target))
                CopyDirectory(source, target);
        }
    }

    // The page's own list keeps its stacking order: only the generation
    // sees the header and master page first and the footer last.
    wxList ordered;
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
        ordered.Append(node->GetData());
    ReorderObjects(ordered);
    wxString text = GeneratePage(pageItem, ordered, fileScope == 1 ? wxString() : folder);

    if (fileScope != 1)
    {
        // The page links what the generation added to the script list too
        // (jQuery for its ready block, the objects' libraries): every linked
        // asset is written.
        if (!writeAssets())
            return false;

        // Copy failures of fonts are not fatal: the page falls back to the
        // next font of its list.
        std::set<wxString> copied;
        const wxString fontSub = PrepareOutputSubfolder(folder, wxS("x.ttf"));
        for (const wxString& entry : m_fontFaceEntries)
            for (int field = 1; field <= 5; ++field)
            {
                const wxString file = GetToken(entry, field, wxT('|'));
                if (file.empty() || !wxFileExists(file) || !copied.insert(file).second)
                    continue;
                CSafeFileWriter::CopyFile(file, JoinOutputPath(folder, fontSub, wxFileName(file).GetFullName()),
                                          nullptr, CSafeFileWriter::Durability::Replaceable);
            }
    }

    if (m_documentType == 2)
        text = ConvertToXhtml(text);
    if (m_previewAsHtml)
        text = RemovePhpCode(text);

    if (m_externalStyleSheet)
    {
        wxString css;
        text = ExtractStyleBlocks(text, css);
        RemoveAll(css, {L"<style type=\"text/css\">\r\n", L"<style type=\"text/css\">", L"<style>\r\n", L"<style>",
                        L"</style>\r\n", L"</style>"});
        wxString formatted;
        if (m_cssFormatting != 0 && FormatCss(css, m_cssFormatting - 1, formatted))
            css = formatted;
        const wxString target =
            JoinOutputPath(folder, PrepareOutputSubfolder(folder, wxS("x.css")), m_pageBaseName + wxS(".css"));
        if (!WriteTextFile(target, ToCrLf(css)))
            return fail(wxString::Format(_("The style sheet %s could not be written."), target));
    }
    else if (m_cssFormatting != 0)
        FormatStyleBlocks(text, m_cssFormatting - 1);
    text.Replace(wxS("<STYLE"), wxS("<style"));
    text.Replace(wxS("</STYLE>"), wxS("</style>"));

    if (m_externalJavaScript)
    {
        wxString script;
        text = ExtractScriptBlocks(text, script, false);
        RemoveAll(script, {L"<script type=\"text/javascript\">\r\n", L"<script type=\"text/javascript\">",
                           L"<script>\r\n", L"<script>", L"</script>\r\n", L"</script>"});
        if (!script.empty())
        {
            if (m_jsFormatting == 1)
            {
                CJavaScriptMinify minify;
                script = minify.Minify(script);
            }
            const wxString target =
                JoinOutputPath(folder, PrepareOutputSubfolder(folder, wxS("x.js")), m_pageBaseName + wxS(".js"));
            if (!WriteTextFile(target, ToCrLf(script)))
                return fail(wxString::Format(_("The script %s could not be written."), target));
        }
    }
    else if (m_jsFormatting == 1)
        MinifyScriptBlocks(text);
    text.Replace(wxS("<SCRIPT"), wxS("<script"));
    text.Replace(wxS("</SCRIPT>"), wxS("</script>"));

    // A placeholder token never reaches a written page, whether or not the
    // content moved.
    text = inContainer ? MoveContentPlaceholder(text) : RemoveContentPlaceholderTokens(text);

    if (m_usesStripe)
    {
        const wxString target = folder + wxFILE_SEP_PATH + wxS("stripe-checkout.php");
        wxString script, error;
        if (!ReadShippedText(CAppContext::Get().GetResourcesFolder() + wxS("/php/stripe-checkout.php"), script, error))
            return fail(wxString::Format(_("The checkout script %s could not be written: %s"), target, error));
        std::set<wxString> prices;
        ReadListedPriceIds(target, prices);
        CollectStripePriceIds(text, prices);
        wxString list;
        for (const wxString& price : prices)
            list << (list.empty() ? wxS("") : wxS(", ")) << wxS("'") << price << wxS("'");
        script.Replace(wxS("$allowed_prices = array();"), wxS("$allowed_prices = array(") + list + wxS(");"), false);
        script.Replace(wxS("https://api.stripe.com/v1/checkout/sessions"),
                       wxS("https://") + GetStripeApiHost() + wxS("/v1/checkout/sessions"), false);
        if (!WriteTextFile(target, script))
            return fail(wxString::Format(_("The checkout script %s could not be written."), target));
    }

    text = ToCrLf(text);

    // --- changed by LEAF1: the bytes always match the charset declaration
    // (UTF-8 with a corrected declaration when the charset cannot hold the
    // text).
    wxString charset;
    const wxCharBuffer bytes = EncodePageText(text, m_charset, charset);
    // --- end LEAF1
    const bool bom = m_writeBom && charset.IsSameAs(wxS("UTF-8"), false);
    wxString error;
    const bool written =
        WriteFileBytes(path, bytes.data(), bytes.length(), bom, &error, CSafeFileWriter::Durability::Replaceable);
    if (!written)
        return fail(wxString::Format(_("The page %s could not be written: %s"), path, error));

    if (!m_errors.empty())
    {
        for (const wxString& message : m_errors)
            wxLogError(wxS("%s"), message);
        return false;
    }
    return true;
}

wxString CHtmlGenerator::GetStripeApiHost()
{
    return wxS("api.stripe.com");
}
