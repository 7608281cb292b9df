// Helpers for the page tests: the bytes of a page record, reading a page
// back from bytes, and a hand-written writer of the page record's field
// order that stops at the version gates, used to build expected bytes and
// records of older versions.
#pragma once

#include "core/wxSerialize.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"

#include <wx/mstream.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace page_test
{
// The archive header of an empty header text and version 1.
const size_t kHeaderSize = 8;

inline std::string StreamBytes(const wxMemoryOutputStream& stream)
{
    std::string bytes(stream.GetLength(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

// Runs the writer on a fresh archive bound to the document; the bytes after
// the archive header.
inline std::string ArchiveBytes(CTessaraDoc* document, const std::function<void(wxSerialize&)>& write)
{
    wxMemoryOutputStream out;
    {
        wxSerialize archive(out);
        archive.SetDocument(document);
        write(archive);
    }
    return StreamBytes(out).substr(kHeaderSize);
}

inline std::string RecordBytes(CTessaraPage& page)
{
    return ArchiveBytes(page.m_document, [&](wxSerialize& archive) { page.Serialize(archive); });
}

// Reads record bytes (without header) into the page; Serialize's result.
inline bool ReadRecord(CTessaraPage& page, const std::string& record, int fileVersion = 1310)
{
    std::string bytes(4, '\0');
    bytes += std::string("\0\0\0\1", 4);
    bytes += record;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize archive(in);
    archive.SetDocument(page.m_document);
    archive.SetFileVersion(fileVersion);
    return page.Serialize(archive);
}

// Writes the page record of `source` field by field in the stored order,
// with `version` as the record version, ending where the version's gate
// ends the record. Objects, guides, events and breakpoints are written as
// empty lists.
inline void WriteRecordByTable(wxSerialize& a, CTessaraPage& s, int version)
{
    CTessaraStyle& st = s.m_style;
    auto colour = [&](wxColour c) { SerializeColor(a, c); };
    a << version << s.m_title;
    colour(st.BackgroundColor[0]);
    colour(s.m_textColor);
    colour(s.m_linkColor);
    colour(s.m_linkColorVisited);
    colour(s.m_linkColorActive);
    colour(s.m_linkColorHover);
    a << s.m_underlineMode << st.BackgroundImage[0] << wxSize(s.m_width, s.m_height) << s.m_fontFamily << s.m_fontSize
      << s.m_htmlHead << s.m_htmlInsideBody << s.m_htmlAfterBody << s.m_author
      << (s.m_categories + "|" + s.m_wizardData) << s.m_description << s.m_keywords;
    a << 0; // objects
    a << s.m_htmlBeforeBodyEnd << s.m_htmlStartOfPage << s.m_htmlEndOfPage << s.m_fileExtension << s.m_auxText1
      << s.m_auxInt2 << s.m_centerInBrowser << s.m_characterSet << (s.m_autoPageSize ? 0 : 1) << s.m_generator
      << s.m_excludeFromPublish << s.m_excludeFromSitemap << s.m_menuName << s.m_auxFlag2 << st.BackgroundMode[0]
      << st.BackgroundRepeat[0] << st.BackgroundHAlign[0] << st.BackgroundVAlign[0] << s.m_styleSheetVersion
      << s.m_auxFlag1;
    a << 0; // guides
    a << s.m_pagePublishFlag << s.m_publishPending1 << s.m_publishPending2 << s.m_publishPending3 << s.m_favoritesIcon;
    a << 0; // events
    a << s.m_pageLanguage << s.m_sitemapPriority << s.m_sitemapChangeFrequency << s.m_dateModified
      << s.m_fullSizeCompanion << s.m_includeBom << s.m_enableRedirect << s.m_redirectUrl << s.m_redirectDelay;
    colour(st.GradientColor[0]);
    a << st.GradientStyle[0] << s.m_documentType << s.m_masterPage << s.m_enableMasterPage << s.m_excludeFromSearchIndex
      << s.m_robots << s.m_revisitAfter << s.m_expiresAfter << s.m_userDefinedMeta << s.m_use100Percent
      << s.m_excludeFromSitemap << s.m_overflowX << s.m_overflowY << s.m_auxInt5;
    if (version < 188)
        return;
    a << s.m_theme << s.m_direction << s.m_auxInt4 << s.m_useTheme;
    if (version < 290)
        return;
    a << 0; // breakpoints
    a << s.m_viewportMeta << s.m_auxInt1 << s.m_auxMode << s.m_jQueryVersion << s.m_activateWhenLarger
      << st.BackgroundSize[0];
    if (version < 300)
        return;
    a << s.m_lineHeight;
    if (version < 400)
        return;
    a << s.m_htmlInsideHtml << s.m_appleTouchIcons << s.m_translationLanguage;
    if (version < 480)
        return;
    a << s.m_auxInt3 << s.m_ogTitle << s.m_appId << s.m_ogImage << s.m_ogDescription << s.m_ogType << s.m_ogUrl
      << s.m_ogReserved;
    if (version < 580)
        return;
    a << s.m_masterPageType << s.m_disableMediaQueries << s.m_disableCustomCode << s.m_disableFormatting
      << s.m_minimumWidth << s.m_excludeBrowsers << s.m_disableScrollEventsSmall << s.m_disableScrollTransitionsSmall
      << s.m_lightboxScript << s.m_twitterCardType << s.m_twitterTitle << s.m_twitterDescription << s.m_twitterCreator
      << s.m_twitterSite << s.m_twitterImageAlt << s.m_twitterPlayerWidth << s.m_twitterPlayerHeight
      << s.m_twitterPlayer << s.m_twitterImage;
    if (version < 612)
        return;
    a << s.m_safariBackgroundFix;
    if (version < 680)
        return;
    a << s.m_auxInt6 << s.m_preloaderImage;
    colour(s.m_preloaderOverlay);
    a << s.m_preloaderAlpha << s.m_canonicalUrl;
    SerializeStringArray(a, s.m_hreflang);
    if (version < 780)
        return;
    a << s.m_disableAnimationsSmall;
    if (version < 880)
        return;
    a << s.m_disableAnimationsReducedMotion;
    if (version < 980)
        return;
    colour(s.m_thumbColor);
    colour(s.m_thumbBorderColor);
    colour(s.m_trackColor);
    colour(s.m_thumbColorHover);
    colour(s.m_thumbBorderColorHover);
    a << s.m_scrollbarWidth << s.m_scrollbarBorderWidth << s.m_scrollbarBorderRadius << s.m_invertBackgroundInDark
      << s.m_class;
}

// Gives every stored setting of the page a value of its own, different from
// the defaults and from its neighbours of the same type.
inline void FillEverySetting(CTessaraPage& p)
{
    int n = 100;
    auto text = [&](wxString& t) { t = wxString::Format("text%d", ++n); };
    auto number = [&](int& i) { i = ++n; };
    auto flag = [&](bool& b) { b = !b; };
    for (wxString* t : {&p.m_title,
                        &p.m_menuName,
                        &p.m_fileExtension,
                        &p.m_characterSet,
                        &p.m_pageLanguage,
                        &p.m_fontFamily,
                        &p.m_lineHeight,
                        &p.m_author,
                        &p.m_description,
                        &p.m_keywords,
                        &p.m_generator,
                        &p.m_categories,
                        &p.m_userDefinedMeta,
                        &p.m_canonicalUrl,
                        &p.m_expiresAfter,
                        &p.m_favoritesIcon,
                        &p.m_appleTouchIcons,
                        &p.m_ogTitle,
                        &p.m_appId,
                        &p.m_ogImage,
                        &p.m_ogDescription,
                        &p.m_ogType,
                        &p.m_ogUrl,
                        &p.m_ogReserved,
                        &p.m_twitterTitle,
                        &p.m_twitterDescription,
                        &p.m_twitterCreator,
                        &p.m_twitterSite,
                        &p.m_twitterImageAlt,
                        &p.m_twitterPlayerWidth,
                        &p.m_twitterPlayerHeight,
                        &p.m_twitterPlayer,
                        &p.m_twitterImage,
                        &p.m_redirectUrl,
                        &p.m_masterPage,
                        &p.m_excludeBrowsers,
                        &p.m_minimumWidth,
                        &p.m_htmlStartOfPage,
                        &p.m_htmlHead,
                        &p.m_htmlInsideHtml,
                        &p.m_htmlInsideBody,
                        &p.m_htmlAfterBody,
                        &p.m_htmlBeforeBodyEnd,
                        &p.m_htmlEndOfPage,
                        &p.m_wizardData,
                        &p.m_auxText1,
                        &p.m_class,
                        &p.m_style.BackgroundSize[0]})
        text(*t);
    for (int* i : {&p.m_direction,
                   &p.m_documentType,
                   &p.m_width,
                   &p.m_height,
                   &p.m_underlineMode,
                   &p.m_fontSize,
                   &p.m_robots,
                   &p.m_revisitAfter,
                   &p.m_sitemapPriority,
                   &p.m_sitemapChangeFrequency,
                   &p.m_twitterCardType,
                   &p.m_redirectDelay,
                   &p.m_masterPageType,
                   &p.m_jQueryVersion,
                   &p.m_styleSheetVersion,
                   &p.m_overflowX,
                   &p.m_overflowY,
                   &p.m_preloaderAlpha,
                   &p.m_scrollbarWidth,
                   &p.m_scrollbarBorderRadius,
                   &p.m_scrollbarBorderWidth,
                   &p.m_translationLanguage,
                   &p.m_auxMode,
                   &p.m_auxInt1,
                   &p.m_auxInt2,
                   &p.m_auxInt3,
                   &p.m_auxInt4,
                   &p.m_auxInt5,
                   &p.m_auxInt6,
                   &p.m_style.BackgroundMode[0],
                   &p.m_style.BackgroundRepeat[0],
                   &p.m_style.BackgroundHAlign[0],
                   &p.m_style.BackgroundVAlign[0],
                   &p.m_style.GradientStyle[0]})
        number(*i);
    for (bool* b : {&p.m_centerInBrowser,
                    &p.m_use100Percent,
                    &p.m_fullSizeCompanion,
                    &p.m_includeBom,
                    &p.m_autoPageSize,
                    &p.m_useTheme,
                    &p.m_invertBackgroundInDark,
                    &p.m_excludeFromPublish,
                    &p.m_excludeFromSearchIndex,
                    &p.m_enableRedirect,
                    &p.m_enableMasterPage,
                    &p.m_viewportMeta,
                    &p.m_activateWhenLarger,
                    &p.m_disableMediaQueries,
                    &p.m_disableCustomCode,
                    &p.m_disableFormatting,
                    &p.m_safariBackgroundFix,
                    &p.m_disableScrollEventsSmall,
                    &p.m_disableScrollTransitionsSmall,
                    &p.m_disableAnimationsSmall,
                    &p.m_disableAnimationsReducedMotion,
                    &p.m_pagePublishFlag,
                    &p.m_publishPending1,
                    &p.m_auxFlag1,
                    &p.m_auxFlag2})
        flag(*b);
    p.m_excludeFromSitemap = true;
    int c = 10;
    for (wxColour* colour :
         {&p.m_style.BackgroundColor[0], &p.m_style.GradientColor[0], &p.m_linkColor, &p.m_linkColorVisited,
          &p.m_linkColorActive, &p.m_linkColorHover, &p.m_textColor, &p.m_preloaderOverlay, &p.m_thumbColor,
          &p.m_thumbBorderColor, &p.m_thumbColorHover, &p.m_thumbBorderColorHover, &p.m_trackColor})
    {
        *colour = wxColour(c, c + 1, c + 2);
        c += 10;
    }
    p.m_hreflang.Add("de|https://example.com/de/");
    p.m_hreflang.Add("fr|https://example.com/fr/");
    p.m_dateModified = wxDateTime(7, wxDateTime::Mar, 2024, 10, 30, 15);
}
} // namespace page_test

namespace page_test
{
// The offset of the first byte in which the two differ, or -1 when equal.
inline long FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return a.size() == b.size() ? -1 : static_cast<long>(n);
}
} // namespace page_test
