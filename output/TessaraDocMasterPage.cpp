// Master pages: merging a master page's settings into the page generator
// (type "Master Page"), and writing a page into its master frame (type
// "Master Frame"): the master's objects in their places and the page's own
// objects at the frame's first content placeholder, wrapped in a generated
// element built from the placeholder's settings.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/records/BorderStyle.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/WebContentPlaceHolder.h"
#include "objects/TessaraObject.h"
#include "objects/content/WebHtml.h"
#include "objects/forms/WebForm.h"
#include "objects/layout/WebFlexGrid.h"
#include "objects/layout/WebLayoutGridPro.h"
#include "objects/widgets/WebjQueryTabs.h"
#include "output/GeneratorSetupHelpers.h"
#include "output/HtmlGenerator.h"

#include <memory>
#include <vector>

namespace
{

const int IdOffset = CTessaraDoc::MasterFrameIdOffset;

// ---------------------------------------------------------------------------
// Generated objects that live only for the write of one frame.

// Raw HTML written as it is ("Do not use <div>"), its placeholders filled by
// the generator.
class CFrameHtml : public CWebHtml
{
public:
    explicit CFrameHtml(const wxString& html)
    {
        m_type = 0;
        m_html = html;
    }
    wxString GetHTML(bool, bool) override { return m_html; }
};

// Publishes the placeholder's background image with the page.
class CFrameImagePublisher : public CTessaraObject
{
public:
    explicit CFrameImagePublisher(const wxString& image) : m_image(image) {}
    bool HasWrapper() override { return false; }
    bool WriteFiles(const wxString& outputFolder, bool) override
    {
        return IsHttpUrl(m_image) || PublishFile(outputFolder, m_image);
    }

private:
    wxString m_image;
};

// ---------------------------------------------------------------------------
// Placeholder values

struct Placeholder
{
    CTessaraObject* object = nullptr;
    int overflow = 0;
    int borderWidth = 0;
    int backgroundMode = 0;
    wxString image;

    // The content keeps the placeholder's position only when the frame draws
    // nothing of its own around it.
    bool HasFrame() const
    {
        const CTessaraStyle& style = object->m_style;
        return overflow == 1 || overflow == 2 || borderWidth != 0 || backgroundMode != 2 || !image.empty() ||
               style.BlurRadius != 0 || style.ShadowX != 0 || style.ShadowY != 0;
    }
    bool NeedsWrapper(bool inContainer) const
    {
        const CTessaraStyle& style = object->m_style;
        return inContainer || !(overflow == 0 || overflow == 3) || borderWidth != 0 || backgroundMode != 2 ||
               !image.empty() || style.BlurRadius != 0 || style.ShadowX != 0 || style.ShadowY != 0;
    }
};

// The content's offset and overflow for a placeholder at `rect` and content
// reaching to right / bottom (inclusive).
struct FrameGeometry
{
    int dx = 0, dy = 0, overflowRight = 0, overflowBottom = 0;
};

FrameGeometry Measure(const Placeholder& p, const wxRect& rect, int right, int bottom, bool breakpoint)
{
    FrameGeometry g;
    if (!p.HasFrame())
    {
        g.dx = rect.x;
        g.dy = rect.y;
    }
    const int width = rect.width - 2 * p.borderWidth;
    const int height = rect.height - 2 * p.borderWidth;
    if (right - width > 0)
        g.overflowRight = right - width;
    else if (p.object->m_textAlign == 2)
        g.dx += width - right;
    else if (p.object->m_textAlign == 1)
        g.dx += width / 2 - right / 2;
    if (breakpoint)
        g.overflowBottom = height < bottom && p.overflow != 3 ? bottom - height : 0;
    else if (bottom - height > 0)
        g.overflowBottom = bottom - height;
    return g;
}

bool LiesBelow(const wxRect& r, const wxRect& p)
{
    return r.y >= p.y + p.height - 1 && r.x + r.width - 1 >= p.x && r.x <= p.x + p.width - 1;
}

bool LiesRight(const wxRect& r, const wxRect& p)
{
    return r.x >= p.x + p.width - 1 && r.y >= p.y;
}

// Adds the offset to the object's id and to the ids it keeps of its
// children.
void ShiftIds(CTessaraObject* object, int offset)
{
    object->m_id += offset;
    auto shift = [offset](wxArrayInt& ids)
    {
        for (int& id : ids)
            id += offset;
    };
    if (object->IsKindOf(wxCLASSINFO(CWebForm)))
        shift(static_cast<CWebForm*>(object)->m_ChildIds);
    if (object->IsKindOf(wxCLASSINFO(CWebjQueryTabs)))
        for (wxArrayInt& ids : static_cast<CWebjQueryTabs*>(object)->m_panelChildIds)
            shift(ids);
    if (object->IsKindOf(wxCLASSINFO(CWebLayoutGridPro)))
        for (wxArrayInt& ids : static_cast<CWebLayoutGridPro*>(object)->m_cellChildIds)
            shift(ids);
    if (object->IsKindOf(wxCLASSINFO(CWebFlexGrid)))
        for (CWebFlexGrid::ItemObjects& item : static_cast<CWebFlexGrid*>(object)->m_itemObjects)
            shift(item.objectIds);
}

wxString OpeningWrapper(const Placeholder& p, bool inContainer, const wxString& imageFolder)
{
    CTessaraObject* o = p.object;
    const CTessaraStyle& style = o->m_style;
    wxString html;
    if (inContainer)
        html << ContentPlaceholderStart;
    if (!o->m_htmlBeforeTag.empty())
        html << o->m_htmlBeforeTag;
    html << wxS("<div id=\"") << o->m_name << wxS("\"");
    if (!o->m_htmlInsideTag.empty())
        html << wxS(" ") << o->m_htmlInsideTag;
    html << (p.backgroundMode == 1 ? wxS(" style =\"") : wxS(" style=\""));
    if (p.overflow != 3)
    {
        html << wxS("position:absolute;");
        if (p.overflow == 2)
            html << wxS("overflow:auto;");
        else if (p.overflow == 1)
            html << wxS("overflow:hidden;");
        html << wxS("left:$LEFT$px;top:$TOP$px;width:$WIDTH$px;height:$HEIGHT$px;");
    }
    if (!o->m_visible)
        html << wxS("visibility:hidden;");
    if (p.borderWidth != 0)
    {
        html << wxS("border-style:") << GetBorderStyleName(o->m_borderStyle) << wxS(";border-width:") << p.borderWidth
             << wxS("px;border-color:") << ColorToHex(style.BorderColor[0]) << wxS(";");
        if (o->m_borderRadius != 0)
            html << wxString::Format(wxS("border-radius:%dpx;"), o->m_borderRadius);
    }
    if (p.backgroundMode != 2)
        html << wxS("background-color:") << ColorToHex(style.BackgroundColor[0]) << wxS(";");
    if (!p.image.empty())
    {
        static const char* const repeats[] = {"repeat", "repeat-x", "repeat-y", "no-repeat", "space", "round"};
        static const char* const horizontal[] = {"left ", "center ", "right "};
        static const char* const vertical[] = {"top", "center", "bottom"};
        html << wxS("background-image:url(");
        if (IsHttpUrl(p.image))
            html << p.image;
        else
        {
            if (!imageFolder.empty())
                html << imageFolder << wxS("/");
            html << UrlEncode(GetFileName(p.image));
        }
        const int repeat = style.BackgroundRepeat[0];
        const int h = style.BackgroundHAlign[0];
        const int v = style.BackgroundVAlign[0];
        html << wxS(");background-repeat:") << repeats[repeat >= 0 && repeat < 6 ? repeat : 0]
             << wxS(";background-position:") << horizontal[h >= 0 && h < 3 ? h : 0] << vertical[v >= 0 && v < 3 ? v : 0]
             << wxS(";");
        if (!style.BackgroundSize[0].empty())
            html << wxS("   background-size: ") << style.BackgroundSize[0] << wxS(";\r\n");
    }
    wxString shadow = WriteCssBoxShadow(style.ShadowX, style.ShadowY, style.BlurRadius, style.ShadowColor,
                                        style.ShadowColor.Alpha(), 0, 0);
    shadow.Replace(wxS("\n"), wxString());
    shadow.Replace(wxS("\r"), wxString());
    shadow.Replace(wxS("   "), wxString());
    html << shadow;
    if (!o->m_customStyle.empty())
        html << o->m_customStyle;
    html << wxS("z-index:$Z_INDEX$\">");
    return html;
}

wxString ClosingWrapper(const Placeholder& p, bool inContainer)
{
    wxString html = wxS("</div>");
    if (!p.object->m_htmlAfterTag.empty())
        html << p.object->m_htmlAfterTag;
    if (inContainer)
        html << ContentPlaceholderEnd;
    return html;
}

// The generator's breakpoint that matches a breakpoint of another page.
CBreakPoint* FindMatchingBreakpoint(CBreakPointArray& breakpoints, const CBreakPoint& other)
{
    for (size_t i = 0; i < breakpoints.GetCount(); ++i)
        if (breakpoints[i].m_deviceWidth == other.m_deviceWidth && breakpoints[i].m_orientation == other.m_orientation)
            return &breakpoints[i];
    return nullptr;
}

void TakeBreakpointStyle(CBreakPoint& target, const CTessaraStyle& style)
{
    target.m_style = style;
    if (target.m_style.BackgroundMode[0] != 1)
        target.m_style.BackgroundImage[0].clear();
}

void AppendMeta(CTessaraPage* page, CTessaraPage* master, CHtmlGenerator* generator, bool onlyEmptyAuthor)
{
    if (!onlyEmptyAuthor || page->m_author.empty())
        generator->m_author = master->m_author;
    if (!onlyEmptyAuthor || page->m_generator.empty())
        generator->m_generator = master->m_generator;
    generator->m_description << master->m_description;
    generator->m_keywords << master->m_keywords;
    generator->m_categories << master->m_categories;
    if (!page->m_disableCustomCode)
        generator->m_userDefinedMeta << master->m_userDefinedMeta;
}

void TakeBackground(CTessaraPage* master, CHtmlGenerator* generator)
{
    generator->m_pageStyle = master->m_style;
    if (generator->m_pageStyle.BackgroundMode[0] != 1)
        generator->m_pageStyle.BackgroundImage[0].clear();
}

void TakeLinkColours(CTessaraPage* master, CHtmlGenerator* generator)
{
    generator->m_linkColor = master->m_linkColor;
    generator->m_textColor = master->m_textColor;
    generator->m_linkColorVisited = master->m_linkColorVisited;
    generator->m_linkColorActive = master->m_linkColorActive;
    generator->m_linkColorHover = master->m_linkColorHover;
    generator->m_bodyClass = master->m_useTheme ? wxString(wxS("ts-theme-content")) : master->m_class;
}

// Type "Master Page": the master's look, code, meta texts and events.
void MergeMasterPage(CTessaraPage* page, CTessaraPage* master, CHtmlGenerator* generator)
{
    if (master->m_style.BackgroundMode[0] != 3)
    {
        TakeBackground(master, generator);
        TakeLinkColours(master, generator);
    }
    for (size_t i = 0; i < master->m_breakpoints.GetCount(); ++i)
    {
        const CBreakPoint& source = master->m_breakpoints[i];
        CBreakPoint* target = FindMatchingBreakpoint(generator->m_breakpoints, source);
        if (target && source.m_style.BackgroundMode[0] != 3)
            TakeBreakpointStyle(*target, source.m_style);
    }
    if (!page->m_disableCustomCode)
        AppendPageCustomCode(master, generator, false);
    AppendMeta(page, master, generator, false);
    for (size_t i = 0; i < master->m_events.GetCount(); ++i)
        generator->m_pageEvents.Add(master->m_events[i]);
}

// Settings of a master frame merged over the content page's.
void MergeMasterFrame(CTessaraDoc* document, CTessaraPage* page, CTessaraPage* master, CHtmlGenerator* generator)
{
    SetUsageFlags(master, generator, true);
    generator->m_pageWidth = master->m_width;
    generator->m_pageHeight = master->m_height;
    if (generator->m_jQueryUiTheme.empty())
        generator->m_jQueryUiTheme = master->GetjQueryUITheme();
    if (!generator->m_theme)
        generator->m_theme = master->GetUsedTheme();
    const std::vector<CTessaraPage*> both{page, master};
    ChooseLinkStyles(document, both, generator);
    SetOutputSettings(document, page, generator);
    ChooseNamedStyles(document, both, generator, false, false);
    CollectIconLibraries(document, both, generator);
    generator->m_jQueryVersion = page->m_jQueryVersion;
    generator->m_lightboxKind = page->m_lightboxScript;
    SetScriptFiles(both, generator);
    wxArrayString fonts;
    page->GetFontNames(fonts);
    master->GetFontNames(fonts);
    {
        UniqueNames names(fonts);
        for (size_t i = 0; i < generator->m_styles.GetCount(); ++i)
            if (!generator->m_styles[i].FontFamily.empty())
                names.Add(generator->m_styles[i].FontFamily);
    }
    SortFonts(document, fonts, generator);
    if (master->m_style.BackgroundMode[0] != 3)
        TakeBackground(master, generator);
    generator->m_documentType = master->m_documentType;
    TakeLinkColours(master, generator);
    generator->m_underlineMode = master->m_underlineMode;
    generator->m_centerInBrowser = master->m_centerInBrowser;
    generator->m_fullHeight = master->m_fullSizeCompanion;
    generator->m_fullPageSize = master->m_use100Percent;
    generator->m_charset = master->m_characterSet;
    generator->m_language = master->m_pageLanguage;
    generator->m_direction = master->m_direction;
    if (!master->m_favoritesIcon.empty())
        generator->m_favIcons = master->m_favoritesIcon;
    if (!master->m_appleTouchIcons.empty())
        generator->m_appleTouchIcons = master->m_appleTouchIcons;
    generator->m_writeBom = master->m_includeBom;
    if (!master->m_preloaderImage.empty())
    {
        generator->m_preloaderImage = master->m_preloaderImage;
        generator->m_preloaderOverlay = master->m_preloaderOverlay;
        generator->m_preloaderAlpha = master->m_preloaderAlpha;
    }
    if (!page->m_disableCustomCode)
        AppendPageCustomCode(master, generator, true);
    AppendMeta(page, master, generator, true);
    if (master->m_robots != 0)
        generator->m_robots = master->m_robots;
    if (master->m_revisitAfter != 0)
        generator->m_revisitAfter = master->m_revisitAfter;
    if (!master->m_expiresAfter.empty())
        generator->m_expiresAfter = master->m_expiresAfter;
    generator->m_overflowX = master->m_overflowX;
    generator->m_overflowY = master->m_overflowY;
    generator->m_hideWithDisplayNone = document->VisibilityDisplayNone;
    for (size_t i = 0; i < master->m_events.GetCount(); ++i)
        generator->m_pageEvents.Add(master->m_events[i]);
    if (!document->ExternalGlobalStyleSheet)
    {
        StringSet held;
        for (size_t i = 0; i < generator->m_keyFrames.GetCount(); ++i)
            held.insert(generator->m_keyFrames[i].name);
        const CAnimationKeyFramesArray& animations = CAppContext::Get().GetAnimations();
        for (size_t i = 0; i < animations.GetCount(); ++i)
            if (!held.count(animations[i].name) && master->UsesFeature(animations[i].name))
            {
                generator->m_keyFrames.Add(animations[i]);
                held.insert(animations[i].name);
            }
    }
}

} // namespace

// ---------------------------------------------------------------------------

bool CTessaraDoc::ApplyMasterPage(CTessaraPageItem* item, CHtmlGenerator* generator, const wxString& outputPath,
                                  int fileScope, bool* written)
{
    if (written)
        *written = false;
    if (!item || !generator)
        return false;
    CTessaraPage* page = &item->m_page;
    static const wxString prefix = wxS("smartlink://page");
    if (!page->m_enableMasterPage || page->m_masterPage.empty() || !page->m_masterPage.Contains(prefix))
        return false;
    long masterId = -1;
    if (!page->m_masterPage.Mid(16, 5).ToLong(&masterId))
        return false;
    CTessaraPageItem* masterItem = FindPageById(int(masterId));
    // A page that names itself as its master is written on its own.
    if (!masterItem || masterItem == item || masterItem->m_folder || masterItem->m_externalFile)
        return false;
    CTessaraPage* master = &masterItem->m_page;

    if (page->m_masterPageType == 1)
    {
        MergeMasterPage(page, master, generator);
        return false;
    }

    Placeholder p;
    for (wxList::compatibility_iterator node = master->m_objects.GetFirst(); node && !p.object; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->IsKindOf(wxCLASSINFO(CWebContentPlaceHolder)))
            p.object = object;
    }
    if (!p.object)
        return false;
    p.overflow = static_cast<CWebContentPlaceHolder*>(p.object)->m_overflow;
    p.borderWidth = p.object->m_borderWidth;
    p.backgroundMode = p.object->m_style.BackgroundMode[0];
    p.image = p.object->m_style.BackgroundImage[0];

    bool inContainer = false;
    if (p.object->m_containerId != -1)
        for (wxList::compatibility_iterator node = master->m_objects.GetFirst(); node; node = node->GetNext())
        {
            CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
            if (object->m_id == p.object->m_containerId)
            {
                inContainer =
                    object->IsKindOf(wxCLASSINFO(CWebLayoutGridPro)) || object->IsKindOf(wxCLASSINFO(CWebFlexGrid));
                break;
            }
        }

    const int savedBreakpoint = master->m_activeBreakpoint;
    master->SelectBreakpoint(-1, false, false, false);

    for (size_t i = 0; i < master->m_breakpoints.GetCount(); ++i)
    {
        const CBreakPoint& source = master->m_breakpoints[i];
        CBreakPoint* target = FindMatchingBreakpoint(generator->m_breakpoints, source);
        if (!target)
            continue;
        for (size_t s = 0; s < source.m_states.GetCount(); ++s)
        {
            const CBreakPointState& state = source.m_states[s];
            target->AddState(state.m_objectId + IdOffset, state.m_visible, state.m_rect, state.m_style);
        }
        if (source.m_style.BackgroundMode[0] != 0)
            TakeBreakpointStyle(*target, source.m_style);
    }

    // Extent of the page's visible top-level content.
    int right = 0, bottom = 0;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->m_containerId != -1 || !object->IsVisible())
            continue;
        right = std::max(right, object->m_rect.x + object->m_rect.width - 1);
        bottom = std::max(bottom, object->m_rect.y + object->m_rect.height - 1);
    }
    const wxRect placeholderRect = p.object->m_rect;
    const FrameGeometry g = Measure(p, placeholderRect, right, bottom, false);
    const bool wrapper = p.NeedsWrapper(inContainer);

    m_currentPageItem = masterItem;
    wxList list;
    std::vector<std::unique_ptr<CTessaraObject>> generated;
    std::vector<std::pair<CTessaraObject*, wxRect>> kept;

    for (wxList::compatibility_iterator node = master->m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        kept.emplace_back(object, object->m_rect);
        object->m_pageItem = item;
        ShiftIds(object, IdOffset);
        if (object != p.object)
        {
            if (p.overflow == 0)
            {
                const wxRect rect = object->m_rect;
                if (LiesBelow(rect, placeholderRect))
                    object->m_rect.y += g.overflowBottom;
                if (LiesRight(rect, placeholderRect))
                    object->m_rect.x += g.overflowRight;
            }
            list.Append(object);
            continue;
        }
        if (wrapper)
        {
            auto opening = std::make_unique<CFrameHtml>(
                OpeningWrapper(p, inContainer, p.image.empty() ? wxString() : p.object->GetPublishSubFolder(p.image)));
            opening->m_rect = placeholderRect;
            if (p.overflow == 0)
            {
                opening->m_rect.width += g.overflowRight;
                opening->m_rect.height += g.overflowBottom;
            }
            opening->m_rect.width -= 2 * p.borderWidth;
            opening->m_rect.height -= 2 * p.borderWidth;
            list.Append(opening.get());
            generated.push_back(std::move(opening));
            list.Append(object);
        }
        for (wxList::compatibility_iterator content = page->m_objects.GetFirst(); content; content = content->GetNext())
        {
            CTessaraObject* contentObject = static_cast<CTessaraObject*>(content->GetData());
            kept.emplace_back(contentObject, contentObject->m_rect);
            contentObject->m_rect.x += g.dx;
            contentObject->m_rect.y += g.dy;
            list.Append(contentObject);
        }
        if (wrapper)
        {
            auto closing = std::make_unique<CFrameHtml>(ClosingWrapper(p, inContainer));
            closing->m_rect = wxRect(0, 0, 1, 1);
            list.Append(closing.get());
            generated.push_back(std::move(closing));
            if (!p.image.empty())
            {
                auto publisher = std::make_unique<CFrameImagePublisher>(p.image);
                publisher->m_document = this;
                publisher->m_pageItem = item;
                list.Append(publisher.get());
                generated.push_back(std::move(publisher));
            }
        }
    }

    // Lookups by id on the master item see the raised ids.
    masterItem->InvalidateObjectIndex();
    AdjustBreakpointsForPlaceholder(p.object, generator->m_breakpoints);
    MergeMasterFrame(this, page, master, generator);
    const bool ok = generator->WritePage(item, list, outputPath, fileScope, inContainer);

    // Everything back as it was, in reverse order.
    list.Clear();
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry)
        entry->first->m_rect = entry->second;
    for (wxList::compatibility_iterator node = master->m_objects.GetFirst(); node; node = node->GetNext())
    {
        CTessaraObject* object = static_cast<CTessaraObject*>(node->GetData());
        object->m_pageItem = masterItem;
        ShiftIds(object, -IdOffset);
    }
    masterItem->InvalidateObjectIndex();
    master->SelectBreakpoint(savedBreakpoint, false, false, true);
    m_currentPageItem = nullptr;
    if (written)
        *written = ok;
    return true;
}

void CTessaraDoc::AdjustBreakpointsForPlaceholder(CTessaraObject* placeholder, CBreakPointArray& breakpoints)
{
    if (!placeholder || !placeholder->IsKindOf(wxCLASSINFO(CWebContentPlaceHolder)))
        return;
    Placeholder p;
    p.object = placeholder;
    p.overflow = static_cast<CWebContentPlaceHolder*>(placeholder)->m_overflow;
    p.borderWidth = placeholder->m_borderWidth;
    p.backgroundMode = placeholder->m_style.BackgroundMode[0];
    p.image = placeholder->m_style.BackgroundImage[0];
    for (size_t b = 0; b < breakpoints.GetCount(); ++b)
    {
        CBreakPointStateArray& states = breakpoints[b].m_states;
        CBreakPointState* own = nullptr;
        int right = 0, bottom = 0;
        for (size_t s = 0; s < states.GetCount(); ++s)
        {
            CBreakPointState& state = states[s];
            if (state.m_objectId == placeholder->m_id && !own)
                own = &state;
            if (state.m_objectId < IdOffset && state.m_visible)
            {
                right = std::max(right, state.m_rect.x + state.m_rect.width - 1);
                bottom = std::max(bottom, state.m_rect.y + state.m_rect.height - 1);
            }
        }
        if (!own)
            continue;
        const wxRect placeholderRect = own->m_rect;
        const FrameGeometry g = Measure(p, placeholderRect, right, bottom, true);
        for (size_t s = 0; s < states.GetCount(); ++s)
        {
            CBreakPointState& state = states[s];
            if (&state == own)
            {
                if (p.overflow != 3)
                    state.m_rect.width += g.overflowRight;
                state.m_rect.height += g.overflowBottom;
            }
            else if (state.m_objectId < IdOffset)
            {
                state.m_rect.x += g.dx;
                state.m_rect.y += g.dy;
            }
            else
            {
                const wxRect rect = state.m_rect;
                if (LiesBelow(rect, placeholderRect))
                    state.m_rect.y += g.overflowBottom;
                if (p.overflow != 3 && LiesRight(rect, placeholderRect))
                    state.m_rect.x += g.overflowRight;
            }
        }
    }
}
