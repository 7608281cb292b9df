// The page record: the page's settings and objects in one typed archive
// record, used by the project file, undo snapshots and templates. The record
// starts with its own version; a reader skips the fields that older writers
// did not have and brings old values up to date.
#include "core/AppContext.h"
#include "core/CssParser.h"
#include "core/FileHelpers.h"
#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "document/PageObjectKinds.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "objects/TessaraObject.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// The adjustments of older records, applied from the first one named on.
enum Adjustment
{
    AdjustA,
    AdjustB,
    AdjustC,
    AdjustD,
    AdjustE,
    AdjustNone
};

bool ReadOk(wxSerialize& archive)
{
    return archive.IsOk();
}

template <typename Record, typename Array> void WriteRecordList(wxSerialize& archive, Array& list)
{
    archive << static_cast<int>(list.GetCount());
    for (size_t i = 0; i < list.GetCount(); ++i)
        list[i].Serialize(archive);
}

// Reads a count and that many records; each is read into a temporary and a
// copy of it appended. Stops at the first failure.
template <typename Record, typename Array> void ReadRecordList(wxSerialize& archive, Array& list)
{
    int count = 0;
    archive >> count;
    for (int i = 0; i < count && ReadOk(archive); ++i)
    {
        Record record;
        record.Serialize(archive);
        if (ReadOk(archive))
            list.Add(record);
    }
}

// A theme name from a record is kept only when it names a loaded theme (the
// built-in default always counts).
bool IsKnownTheme(const wxString& name)
{
    return name == wxS("bootstrap") || CAppContext::Get().FindTheme(name) != nullptr;
}

// "fancybox" and "magnificpopup" are built in; other scripts need their
// shipped folder.
bool IsKnownLightboxScript(const wxString& name)
{
    if (name == wxS("fancybox") || name == wxS("FancyBox") || name == wxS("magnificpopup"))
        return true;
    if (!IsLightboxScriptFolder(name))
        return false;
    wxString folder;
    return ResolvePathInFolder(CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + wxS("lightbox"), name,
                               folder) &&
           wxFileName::DirExists(folder);
}

// A preloader is the name of a shipped "*.gif" without its extension.
bool IsKnownPreloader(const wxString& name)
{
    if (name.empty())
        return true;
    if (name.find_first_of(wxS("/\\")) != wxString::npos || name.StartsWith(wxS(".")))
        return false;
    wxString file;
    return ResolvePathInFolder(CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + wxS("preloaders"),
                               name + wxS(".gif"), file) &&
           wxFileName::FileExists(file);
}

void ShowLoadError(const wxString& className)
{
    wxLogError(wxS("%s%s"), _("Error loading: "), className);
}
} // namespace

bool CTessaraPage::Serialize(wxSerialize& archive)
{
    if (!archive.IsStoring())
        return ReadRecord(archive);

    const int active = m_activeBreakpoint;
    SelectBreakpoint(-1, false, false, false);
    WriteDefaultLayoutFields(archive);
    SelectBreakpoint(active, false, false, true);

    archive << m_safariBackgroundFix;
    archive << m_auxInt6;
    archive << m_preloaderImage;
    SerializeColor(archive, m_preloaderOverlay);
    archive << m_preloaderAlpha;
    archive << m_canonicalUrl;
    SerializeStringArray(archive, m_hreflang);
    archive << m_disableAnimationsSmall;
    archive << m_disableAnimationsReducedMotion;
    SerializeColor(archive, m_thumbColor);
    SerializeColor(archive, m_thumbBorderColor);
    SerializeColor(archive, m_trackColor);
    SerializeColor(archive, m_thumbColorHover);
    SerializeColor(archive, m_thumbBorderColorHover);
    archive << m_scrollbarWidth;
    archive << m_scrollbarBorderWidth;
    archive << m_scrollbarBorderRadius;
    archive << m_invertBackgroundInDark;
    archive << m_class;
    return archive.IsOk();
}

void CTessaraPage::WriteDefaultLayoutFields(wxSerialize& archive)
{
    CTessaraStyle& style = m_style;
    archive << static_cast<int>(RecordVersion);
    archive << m_title;
    SerializeColor(archive, style.BackgroundColor[0]);
    SerializeColor(archive, m_textColor);
    SerializeColor(archive, m_linkColor);
    SerializeColor(archive, m_linkColorVisited);
    SerializeColor(archive, m_linkColorActive);
    SerializeColor(archive, m_linkColorHover);
    archive << m_underlineMode;
    SerializeFilePath(archive, style.BackgroundImage[0]);
    archive << wxSize(m_width, m_height);
    archive << m_fontFamily;
    archive << m_fontSize;
    archive << m_htmlHead;
    archive << m_htmlInsideBody;
    archive << m_htmlAfterBody;
    archive << m_author;
    archive << (m_categories + wxS("|") + m_wizardData);
    archive << m_description;
    archive << m_keywords;

    archive << static_cast<int>(m_objects.GetCount());
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        archive << wxString(object->GetClassInfo()->GetClassName());
        object->Serialize(archive);
    }

    archive << m_htmlBeforeBodyEnd;
    archive << m_htmlStartOfPage;
    archive << m_htmlEndOfPage;
    archive << m_fileExtension;
    archive << m_auxText1;
    archive << m_auxInt2;
    archive << m_centerInBrowser;
    archive << m_characterSet;
    archive << (m_autoPageSize ? 0 : 1);
    archive << m_generator;
    archive << m_excludeFromPublish;
    archive << m_excludeFromSitemap;
    archive << m_menuName;
    archive << m_auxFlag2;
    archive << style.BackgroundMode[0];
    archive << style.BackgroundRepeat[0];
    archive << style.BackgroundHAlign[0];
    archive << style.BackgroundVAlign[0];
    archive << m_styleSheetVersion;
    archive << m_auxFlag1;
    SerializeGuideLines(archive, m_guideLines);
    archive << m_pagePublishFlag;
    archive << m_publishPending1;
    archive << m_publishPending2;
    archive << m_publishPending3;
    SerializeFilePath(archive, m_favoritesIcon);
    WriteRecordList<CEventEx>(archive, m_events);
    archive << m_pageLanguage;
    archive << m_sitemapPriority;
    archive << m_sitemapChangeFrequency;
    archive << m_dateModified;
    archive << m_fullSizeCompanion;
    archive << m_includeBom;
    archive << m_enableRedirect;
    archive << m_redirectUrl;
    archive << m_redirectDelay;
    SerializeColor(archive, style.GradientColor[0]);
    archive << style.GradientStyle[0];
    archive << m_documentType;
    archive << m_masterPage;
    archive << m_enableMasterPage;
    archive << m_excludeFromSearchIndex;
    archive << m_robots;
    archive << m_revisitAfter;
    archive << m_expiresAfter;
    archive << m_userDefinedMeta;
    archive << m_use100Percent;
    archive << m_excludeFromSitemap;
    archive << m_overflowX;
    archive << m_overflowY;
    archive << m_auxInt5;
    // 188
    archive << m_theme;
    archive << m_direction;
    archive << m_auxInt4;
    archive << m_useTheme;
    // 290
    WriteRecordList<CBreakPoint>(archive, m_breakpoints);
    archive << m_viewportMeta;
    archive << m_auxInt1;
    archive << m_auxMode;
    archive << m_jQueryVersion;
    archive << m_activateWhenLarger;
    archive << style.BackgroundSize[0];
    // 300, 400
    archive << m_lineHeight;
    archive << m_htmlInsideHtml;
    archive << m_appleTouchIcons;
    archive << m_translationLanguage;
    // 480
    archive << m_auxInt3;
    archive << m_ogTitle;
    archive << m_appId;
    archive << m_ogImage;
    archive << m_ogDescription;
    archive << m_ogType;
    archive << m_ogUrl;
    archive << m_ogReserved;
    // 580
    archive << m_masterPageType;
    archive << m_disableMediaQueries;
    archive << m_disableCustomCode;
    archive << m_disableFormatting;
    archive << m_minimumWidth;
    archive << m_excludeBrowsers;
    archive << m_disableScrollEventsSmall;
    archive << m_disableScrollTransitionsSmall;
    archive << m_lightboxScript;
    archive << m_twitterCardType;
    archive << m_twitterTitle;
    archive << m_twitterDescription;
    archive << m_twitterCreator;
    archive << m_twitterSite;
    archive << m_twitterImageAlt;
    archive << m_twitterPlayerWidth;
    archive << m_twitterPlayerHeight;
    archive << m_twitterPlayer;
    archive << m_twitterImage;
}

bool CTessaraPage::ReadObjects(wxSerialize& archive)
{
    int count = 0;
    archive >> count;
    wxString lastClass;
    for (int i = 0; i < count && ReadOk(archive); ++i)
    {
        wxString name;
        archive >> name;
        // Version 414 wrote a stray text after a site search object.
        if (lastClass == wxS("CWebSearch") && m_version == 414 && name.StartsWith(wxS("_")))
            archive >> name;
        if (!ReadOk(archive))
            break;
        // An object that cannot be created cannot be skipped either: its
        // data would be read as the following objects. The load fails rather
        // than lose the rest of the page.
        const wxClassInfo* info = name.empty() ? nullptr : wxClassInfo::FindClass(name);
        if (!info || !info->IsDynamic() || !info->IsKindOf(wxCLASSINFO(CTessaraObject)))
        {
            ShowLoadError(name.empty() ? lastClass : name);
            return false;
        }
        lastClass = name;
        CTessaraObject* object = static_cast<CTessaraObject*>(info->CreateObject());
        if (!object)
        {
            ShowLoadError(name);
            return false;
        }
        object->m_pageItem = m_pageItem;
        object->m_document = m_document;
        object->Serialize(archive);
        m_objects.Append(object);
        // Tables give their cells page item and document here once they
        // exist.
    }

    wxString text = m_htmlBeforeBodyEnd;
    archive >> text;
    if (lastClass == wxS("CWebSearch") && m_version == 414 && text.StartsWith(wxS("_")))
        archive >> text;
    m_htmlBeforeBodyEnd = text;
    return true;
}

bool CTessaraPage::ReadRecord(wxSerialize& archive)
{
    CTessaraStyle& style = m_style;
    archive >> m_version;
    m_fileVersion = m_version;
    const int version = m_version;

    archive >> m_title;
    SerializeColor(archive, style.BackgroundColor[0]);
    SerializeColor(archive, m_textColor);
    SerializeColor(archive, m_linkColor);
    SerializeColor(archive, m_linkColorVisited);
    SerializeColor(archive, m_linkColorActive);
    SerializeColor(archive, m_linkColorHover);
    archive >> m_underlineMode;
    SerializeFilePath(archive, style.BackgroundImage[0]);
    wxSize size(m_width, m_height);
    archive >> size;
    m_width = size.x > MaxPageSize ? MaxPageSize : size.x;
    m_height = size.y > MaxPageSize ? MaxPageSize : size.y;
    archive >> m_fontFamily;
    archive >> m_fontSize;
    archive >> m_htmlHead;
    archive >> m_htmlInsideBody;
    archive >> m_htmlAfterBody;
    archive >> m_author;
    wxString categories;
    if (archive.ReadString(categories))
    {
        const int bar = categories.Find('|');
        m_categories = bar == wxNOT_FOUND ? categories : categories.Left(bar);
        m_wizardData = bar == wxNOT_FOUND ? wxString() : categories.Mid(bar + 1);
    }
    archive >> m_description;
    archive >> m_keywords;

    if (!ReadObjects(archive))
    {
        m_version = RecordVersion;
        m_activeBreakpoint = -1;
        return false;
    }

    archive >> m_htmlStartOfPage;
    archive >> m_htmlEndOfPage;
    archive >> m_fileExtension;
    archive >> m_auxText1;
    archive >> m_auxInt2;
    archive >> m_centerInBrowser;
    archive >> m_characterSet;
    int autoSize = m_autoPageSize ? 0 : 1;
    archive >> autoSize;
    m_autoPageSize = autoSize == 0;
    archive >> m_generator;
    archive >> m_excludeFromPublish;
    archive >> m_excludeFromSitemap;
    archive >> m_menuName;
    archive >> m_auxFlag2;
    archive >> style.BackgroundMode[0];
    archive >> style.BackgroundRepeat[0];
    archive >> style.BackgroundHAlign[0];
    archive >> style.BackgroundVAlign[0];
    archive >> m_styleSheetVersion;
    archive >> m_auxFlag1;
    SerializeGuideLines(archive, m_guideLines);
    archive >> m_pagePublishFlag;
    archive >> m_publishPending1;
    archive >> m_publishPending2;
    archive >> m_publishPending3;
    SerializeFilePath(archive, m_favoritesIcon);
    ReadRecordList<CEventEx>(archive, m_events);
    archive >> m_pageLanguage;
    archive >> m_sitemapPriority;
    archive >> m_sitemapChangeFrequency;
    archive >> m_dateModified;
    archive >> m_fullSizeCompanion;
    archive >> m_includeBom;
    archive >> m_enableRedirect;
    archive >> m_redirectUrl;
    archive >> m_redirectDelay;
    SerializeColor(archive, style.GradientColor[0]);
    archive >> style.GradientStyle[0];
    archive >> m_documentType;
    archive >> m_masterPage;
    archive >> m_enableMasterPage;
    archive >> m_excludeFromSearchIndex;
    archive >> m_robots;
    archive >> m_revisitAfter;
    archive >> m_expiresAfter;
    archive >> m_userDefinedMeta;
    archive >> m_use100Percent;
    archive >> m_excludeFromSitemap;
    archive >> m_overflowX;
    archive >> m_overflowY;
    archive >> m_auxInt5;

    Adjustment from = AdjustNone;
    if (version < 188)
        from = AdjustA;
    else
    {
        wxString theme = m_theme;
        archive >> theme;
        if (IsKnownTheme(theme))
            m_theme = theme;
        archive >> m_direction;
        archive >> m_auxInt4;
        archive >> m_useTheme;
        delete m_themeCache;
        m_themeCache = nullptr;
        for (wxList::compatibility_iterator node = m_objects.GetFirst(); node; node = node->GetNext())
            static_cast<CTessaraObject*>(node->GetData())->ApplyTheme();
    }
    if (from == AdjustNone)
    {
        if (version < 290)
            from = AdjustA;
        else
        {
            ReadRecordList<CBreakPoint>(archive, m_breakpoints);
            archive >> m_viewportMeta;
            archive >> m_auxInt1;
            archive >> m_auxMode;
            archive >> m_jQueryVersion;
            archive >> m_activateWhenLarger;
            archive >> style.BackgroundSize[0];
        }
    }
    if (from == AdjustNone)
    {
        if (version < 300)
            from = AdjustB;
        else
            archive >> m_lineHeight;
    }
    if (from == AdjustNone)
    {
        if (version < 400)
            from = AdjustB;
        else
        {
            archive >> m_htmlInsideHtml;
            archive >> m_appleTouchIcons;
            archive >> m_translationLanguage;
        }
    }
    if (from == AdjustNone)
    {
        if (version < 480)
            from = AdjustB;
        else
        {
            archive >> m_auxInt3;
            archive >> m_ogTitle;
            archive >> m_appId;
            archive >> m_ogImage;
            archive >> m_ogDescription;
            archive >> m_ogType;
            archive >> m_ogUrl;
            archive >> m_ogReserved;
        }
    }
    if (from == AdjustNone)
    {
        if (version < 580)
            from = AdjustB;
        else
        {
            archive >> m_masterPageType;
            archive >> m_disableMediaQueries;
            archive >> m_disableCustomCode;
            archive >> m_disableFormatting;
            archive >> m_minimumWidth;
            archive >> m_excludeBrowsers;
            archive >> m_disableScrollEventsSmall;
            archive >> m_disableScrollTransitionsSmall;
            wxString lightbox = m_lightboxScript;
            archive >> lightbox;
            m_lightboxScript = IsKnownLightboxScript(lightbox) ? lightbox : wxString(wxS("magnificpopup"));
            archive >> m_twitterCardType;
            archive >> m_twitterTitle;
            archive >> m_twitterDescription;
            archive >> m_twitterCreator;
            archive >> m_twitterSite;
            archive >> m_twitterImageAlt;
            archive >> m_twitterPlayerWidth;
            archive >> m_twitterPlayerHeight;
            archive >> m_twitterPlayer;
            archive >> m_twitterImage;
        }
    }
    if (from == AdjustNone)
    {
        if (version < 612)
            from = AdjustC;
        else
            archive >> m_safariBackgroundFix;
    }
    if (from == AdjustNone)
    {
        if (version < 680)
            from = AdjustC;
        else
        {
            archive >> m_auxInt6;
            wxString preloader = m_preloaderImage;
            archive >> preloader;
            m_preloaderImage = IsKnownPreloader(preloader) ? preloader : wxString();
            SerializeColor(archive, m_preloaderOverlay);
            archive >> m_preloaderAlpha;
            archive >> m_canonicalUrl;
            wxArrayString hreflang;
            if (SerializeStringArray(archive, hreflang))
                m_hreflang = hreflang;
        }
    }
    if (from == AdjustNone)
    {
        if (version < 780)
            from = AdjustC;
        else
            archive >> m_disableAnimationsSmall;
    }
    if (from == AdjustNone)
    {
        if (version < 880)
            from = AdjustD;
        else
            archive >> m_disableAnimationsReducedMotion;
    }
    if (from == AdjustNone)
    {
        if (version < 980)
            from = AdjustE;
        else
        {
            SerializeColor(archive, m_thumbColor);
            SerializeColor(archive, m_thumbBorderColor);
            SerializeColor(archive, m_trackColor);
            SerializeColor(archive, m_thumbColorHover);
            SerializeColor(archive, m_thumbBorderColorHover);
            archive >> m_scrollbarWidth;
            archive >> m_scrollbarBorderWidth;
            archive >> m_scrollbarBorderRadius;
            archive >> m_invertBackgroundInDark;
            archive >> m_class;
        }
    }
    if (from == AdjustNone && version <= 1079)
        from = AdjustE;

    if (from <= AdjustA)
    {
        m_jQueryVersion = 1;
        m_auxMode = 0;
    }
    if (from <= AdjustB)
    {
        m_lightboxScript = wxS("fancybox");
        // Forms switch on their "Set envelope-from address" option here once
        // they keep it.
        if (m_auxMode == 2)
            m_auxMode = 1;
        m_safariBackgroundFix = false;
    }
    if (from <= AdjustC)
        m_styleSheetVersion = 0;
    if (from <= AdjustD)
        m_auxInt3 = 0;
    if (from <= AdjustE)
    {
        m_useTheme = false;
        m_translationLanguage = 0;
        if (style.GradientStyle[0] >= 14)
            style.GradientStyle[0] += 6;
    }

    m_version = RecordVersion;
    // The objects hold the default layout as it was saved; show the layout
    // that was active before the read again.
    const int active = m_activeBreakpoint;
    m_activeBreakpoint = -1;
    SelectBreakpoint(active, true, true, false);
    return archive.IsOk();
}

void CTessaraPage::SerializeFiles(wxSerialize& archive)
{
    if (!m_document)
        return;
    if (archive.IsStoring())
    {
        m_document->ClearTemplateWrittenPaths();
        m_document->WriteTemplateFile(archive, m_style.BackgroundImage[0]);
    }
    else
        m_style.BackgroundImage[0] = m_document->ReadTemplateFile(archive);
    for (wxList::compatibility_iterator node = m_objects.GetFirst(); node && archive.IsOk(); node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->SerializeFiles(archive);
}
