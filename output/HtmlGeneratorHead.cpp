// The document head of a page: the document type, the html and head
// elements, the meta, social-card, canonical and alternate-language tags and
// the icons. The pictures that the tags name are copied into the output
// folder, and so is the page's preloader picture.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/ImageEx.h"
#include "core/SafeFileWriter.h"
#include "core/TextHelpers.h"
#include "document/TessaraDoc.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/uri.h>

#include <algorithm>

namespace
{

const wxString Eol = wxS("\r\n");
const wxString W3cHost = wxS("https://www.w3.org");

// "<meta " + attribute + "=\"" + key + "\" content=\"" + value + "\">", only
// for a value that is not empty.
void AppendMetaTag(wxString& page, const wxString& attribute, const wxString& key, const wxString& value)
{
    if (value.empty())
        return;
    page << wxS("<meta ") << attribute << wxS("=\"") << key << wxS("\" content=\"")
         << CHtmlGenerator::QuoteAttribute(value) << wxS("\">") << Eol;
}

// The parts of a "|"-separated list, each trimmed at its right end; empty
// parts are dropped. Single quotes are kept (they occur in file names).
wxArrayString SplitPaths(const wxString& text)
{
    wxArrayString parts;
    wxStringTokenizer tokens(text, wxS("|"), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString part = tokens.GetNextToken();
        part.Trim(true);
        if (!part.empty())
            parts.push_back(part);
    }
    return parts;
}

// The whole number that the text starts with (after blanks); 0 without
// digits. Large values are capped, so they stay out of every valid range.
long LeadingNumber(const wxString& text)
{
    size_t at = 0;
    while (at < text.length() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    long value = 0;
    for (; at < text.length() && text[at] >= '0' && text[at] <= '9'; ++at)
        value = std::min(value * 10 + (text[at] - '0'), 1000000L);
    return value;
}

// The size of an image file as "WxH"; empty when it does not load.
wxString ImageSize(const wxString& path)
{
    if (path.empty() || IsHttpUrl(path) || !wxFileExists(path))
        return wxString();
    wxLogNull quiet;
    CImageEx image;
    if (!image.LoadFile(path) || image.GetWidth() <= 0 || image.GetHeight() <= 0)
        return wxString();
    return wxString::Format(wxS("%dx%d"), image.GetWidth(), image.GetHeight());
}

} // namespace

wxString CHtmlGenerator::QuoteAttribute(const wxString& text)
{
    wxString result = text;
    result.Replace(wxS("\""), wxS("&quot;"));
    return result;
}

wxString CHtmlGenerator::GetPreloaderFileName() const
{
    if (m_preloaderImage.Lower().EndsWith(wxS(".gif")))
        return m_preloaderImage;
    return m_preloaderImage + wxS(".gif");
}

bool CHtmlGenerator::CopyOutputFile(const wxString& source, const wxString& subFolder, const wxString& fileName)
{
    if (m_outputFolder.empty() || source.empty() || !wxFileExists(source))
        return false;
    wxString target;
    const wxString relative = subFolder.empty() ? fileName : subFolder + wxS("/") + fileName;
    if (!ResolvePathInFolder(m_outputFolder, relative, target))
    {
        m_errors.push_back(wxString::Format(_("The file %s could not be written to %s."), fileName, m_outputFolder));
        return false;
    }
    // Copying a file onto itself (a picture that already lies in the output
    // folder) would truncate it.
    if (wxFileName(source).SameAs(wxFileName(target)))
        return true;
    const wxString folder = wxFileName(target).GetPath();
    if (!wxDirExists(folder))
        MakeDirectory(folder);
    wxString error;
    if (!CSafeFileWriter::CopyFile(source, target, &error, CSafeFileWriter::Durability::Replaceable))
    {
        m_errors.push_back(wxString::Format(_("The file %s could not be written: %s"), target, error));
        return false;
    }
    return true;
}

wxString CHtmlGenerator::GetSharedImageUrl(const wxString& image)
{
    if (IsHttpUrl(image))
        return image;
    const wxString fileName = GetFileName(image);
    if (!m_outputFolder.empty() && wxFileExists(image))
        CopyOutputFile(image, PrepareOutputSubfolder(m_outputFolder, fileName), fileName);

    wxString url;
    wxString base = m_ogUrl;
    const wxString lower = base.Lower();
    if (lower.Contains(wxS(".html")) || lower.Contains(wxS(".htm")) || lower.Contains(wxS(".xhtml")) ||
        lower.Contains(wxS(".asp")) || lower.Contains(wxS(".php")))
    {
        // The address names a page: the site's root is its scheme and host.
        if (base.Contains(wxS("/")))
            base = base.BeforeLast('/');
        const wxURI uri(base);
        if (uri.HasScheme() && uri.HasServer())
            base =
                uri.GetScheme() + wxS("://") + uri.GetServer() + (uri.HasPort() ? wxS(":") + uri.GetPort() : wxS(""));
    }
    if (!base.empty())
    {
        while (base.EndsWith(wxS("/")))
            base.RemoveLast();
        url << base << wxS("/");
    }
    if (m_document && !m_ogUrl.empty() && m_pageItem)
        url << m_document->GetRelativeFolder(m_pageItem);
    const wxString sub = PrepareOutputSubfolder(wxString(), fileName);
    if (!sub.empty())
        url << sub << wxS("/");
    url << fileName;
    return url;
}

void CHtmlGenerator::AppendDocumentHead(wxString& page)
{
    // Document type and the html element.
    switch (m_documentType)
    {
    case 3:
        page << wxS("<!doctype html>") << Eol;
        break;
    case 2:
        page << wxS("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"") << W3cHost
             << wxS("/TR/xhtml1/DTD/xhtml1-transitional.dtd\">") << Eol;
        break;
    case 1:
        page << wxS("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"") << W3cHost
             << wxS("/TR/html4/loose.dtd\">") << Eol;
        break;
    default:
        break;
    }
    page << wxS("<html");
    if (!m_customCode[CodeInsideHtml].empty())
        page << wxS(" ") << m_customCode[CodeInsideHtml];
    if (m_documentType == 3 && !m_language.empty())
        page << wxS(" lang=\"") << QuoteAttribute(m_language) << wxS("\"");
    if (m_direction == 1)
        page << wxS(" dir=\"rtl\"");
    page << wxS(">") << Eol << wxS("<head>") << Eol;

    // Meta tags. A user-defined text that starts with "*" goes after the
    // viewport tag instead (without the star).
    m_userDefinedMeta.Trim(true);
    if (!m_userDefinedMeta.empty() && m_userDefinedMeta[0] != '*')
        page << m_userDefinedMeta << Eol;
    if (m_documentType != 3)
        AppendMetaTag(page, wxS("http-equiv"), wxS("Content-Language"), m_language);
    if (!m_charset.empty())
    {
        if (m_documentType == 3)
            page << wxS("<meta charset=\"") << QuoteAttribute(m_charset.Lower()) << wxS("\">") << Eol;
        else
            page << wxS("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") << QuoteAttribute(m_charset)
                 << wxS("\">") << Eol;
    }
    page << wxS("<title>") << m_title << wxS("</title>") << Eol;
    AppendMetaTag(page, wxS("name"), wxS("description"), m_description);
    AppendMetaTag(page, wxS("name"), wxS("keywords"), m_keywords);
    AppendMetaTag(page, wxS("name"), wxS("author"), m_author);
    AppendMetaTag(page, wxS("name"), wxS("categories"), m_categories);
    if (m_robots != 0)
    {
        const wxString robots = m_robots == 2   ? wxS("index, nofollow")
                                : m_robots == 3 ? wxS("noindex, follow")
                                : m_robots == 4 ? wxS("noindex, nofollow")
                                                : wxS("index, follow");
        AppendMetaTag(page, wxS("name"), wxS("robots"), robots);
    }
    if (m_revisitAfter != 0)
    {
        const wxString revisit = m_revisitAfter == 1   ? wxS("1 day")
                                 : m_revisitAfter == 2 ? wxS("7 days")
                                 : m_revisitAfter == 3 ? wxS("31 days")
                                 : m_revisitAfter == 4 ? wxS("180 days")
                                                       : wxS("365 days");
        AppendMetaTag(page, wxS("name"), wxS("revisit-after"), revisit);
    }
    const long years = LeadingNumber(m_expiresAfter);
    if (years >= 1 && years <= 2499)
    {
        wxString date;
        FormatHttpDate(wxDateTime::Now().Add(wxDateSpan::Years(int(years))), date);
        AppendMetaTag(page, wxS("name"), wxS("expires"), date);
    }

    // Open Graph.
    AppendMetaTag(page, wxS("property"), wxS("og:title"), m_ogTitle);
    AppendMetaTag(page, wxS("property"), wxS("og:description"), m_ogDescription);
    AppendMetaTag(page, wxS("property"), wxS("og:type"), m_ogType);
    AppendMetaTag(page, wxS("property"), wxS("og:url"), m_ogUrl);
    if (!m_ogImage.empty())
        AppendMetaTag(page, wxS("property"), wxS("og:image"), GetSharedImageUrl(m_ogImage));
    AppendMetaTag(page, wxS("property"), wxS("fb:app_id"), m_appId);

    // Twitter card.
    if (m_twitterCardType >= 1)
    {
        const wxString card = m_twitterCardType == 1   ? wxS("summary")
                              : m_twitterCardType == 2 ? wxS("summary_large_image")
                                                       : wxS("player");
        AppendMetaTag(page, wxS("name"), wxS("twitter:card"), card);
        AppendMetaTag(page, wxS("name"), wxS("twitter:title"), m_twitterTitle);
        AppendMetaTag(page, wxS("name"), wxS("twitter:description"), m_twitterDescription);
        AppendMetaTag(page, wxS("name"), wxS("twitter:site"), m_twitterSite);
        if (m_twitterCardType == 2)
            AppendMetaTag(page, wxS("name"), wxS("twitter:creator"), m_twitterCreator);
        if (!m_twitterImage.empty())
            AppendMetaTag(page, wxS("name"), wxS("twitter:image"), GetSharedImageUrl(m_twitterImage));
        AppendMetaTag(page, wxS("name"), wxS("twitter:image:alt"), m_twitterImageAlt);
        if (m_twitterCardType == 3)
        {
            AppendMetaTag(page, wxS("name"), wxS("twitter:player"), m_twitterPlayer);
            AppendMetaTag(page, wxS("name"), wxS("twitter:player:width"), m_twitterPlayerWidth);
            AppendMetaTag(page, wxS("name"), wxS("twitter:player:height"), m_twitterPlayerHeight);
        }
    }

    // Generator, refresh, viewport, the late user-defined text, links.
    AppendMetaTag(page, wxS("name"), wxS("generator"), m_generator);
    if (!m_redirectUrl.empty())
        page << wxS("<meta http-equiv=\"refresh\" content=\"") << IntToString(m_redirectDelay) << wxS("; URL=")
             << QuoteAttribute(m_redirectUrl) << wxS("\">") << Eol;
    if (m_writeViewport)
        page << wxS("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\">") << Eol;
    if (!m_userDefinedMeta.empty() && m_userDefinedMeta[0] == '*')
        page << m_userDefinedMeta.Mid(1) << Eol;
    if (!m_canonicalUrl.empty())
        page << wxS("<link href=\"") << QuoteAttribute(m_canonicalUrl) << wxS("\" rel=\"canonical\">") << Eol;
    for (const wxString& entry : m_hreflangs)
        page << wxS("<link href=\"") << QuoteAttribute(GetToken(entry, 1, '|')) << wxS("\" hreflang=\"")
             << QuoteAttribute(GetToken(entry, 0, '|')) << wxS("\" rel=\"alternate\">") << Eol;

    // Favourite icons go to the site's root.
    for (const wxString& icon : SplitPaths(m_favIcons))
    {
        const wxString fileName = GetFileName(icon);
        if (!IsHttpUrl(icon))
            CopyOutputFile(icon, wxString(), fileName);
        page << wxS("<link href=\"") << UrlEncode(fileName) << wxS("\"");
        const wxString lower = icon.Lower();
        if (lower.Contains(wxS(".svg")))
            page << wxS(" rel=\"icon\" type=\"image/svg+xml\"");
        else if (lower.Contains(wxS(".png")))
        {
            page << wxS(" rel=\"icon\"");
            const wxString size = ImageSize(icon);
            if (!size.empty())
                page << wxS(" sizes=\"") << size << wxS("\"");
            page << wxS(" type=\"image/png\"");
        }
        else
            page << wxS(" rel=\"shortcut icon\" type=\"image/x-icon\"");
        page << wxS(">") << Eol;
    }
    for (const wxString& icon : SplitPaths(m_appleTouchIcons))
    {
        const wxString fileName = GetFileName(icon);
        if (!IsHttpUrl(icon))
            CopyOutputFile(icon, wxString(), fileName);
        page << wxS("<link href=\"") << QuoteAttribute(fileName) << wxS("\" rel=\"apple-touch-icon\"");
        const wxString size = ImageSize(icon);
        if (!size.empty())
            page << wxS(" sizes=\"") << size << wxS("\"");
        page << wxS(">") << Eol;
    }

    // The preloader picture, which the style block and the body refer to.
    if (!m_preloaderImage.empty() && !m_outputFolder.empty())
    {
        const wxString fileName = GetPreloaderFileName();
        const wxString folder = CAppContext::Get().GetResourcesFolder() + wxS("/preloaders");
        wxString source;
        if (fileName.find_first_of(wxS("/\\")) == wxString::npos && ResolvePathInFolder(folder, fileName, source))
            CopyOutputFile(source, PrepareOutputSubfolder(m_outputFolder, wxS("dummy.gif")), fileName);
    }
}
