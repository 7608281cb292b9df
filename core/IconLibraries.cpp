#include "core/IconLibraries.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/XmlDocument.h"
#include "core/icons/IconTables.h"
#include "platform/TTF2SVG.h"

#include <wx/dc.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/font.h>
#include <wx/hashmap.h>

#include <cstdlib>

namespace
{

constexpr const char* kFontAwesome = "Font Awesome";
constexpr const char* kMaterialIcons = "Material Icons";

// The glyphs of user-library icons that DrawIcon resolved, by library name,
// "|" and icon name (the empty text for an icon the library does not list).
// Created before the program's main code runs, released at exit; entries are
// never replaced.
wxStringToStringHashMap* s_iconGlyphCache = nullptr;

struct IconGlyphCacheLifetime
{
    IconGlyphCacheLifetime() { s_iconGlyphCache = new wxStringToStringHashMap; }
    ~IconGlyphCacheLifetime() { DestroyIconGlyphCache(); }
} s_iconGlyphCacheLifetime;

bool IsMaterialStyle(const wxString& library)
{
    return library == kMaterialIcons || library == "Material Icons Outlined" || library == "Material Icons Round" ||
           library == "Material Icons Sharp";
}

// The folder of a library that is not built in: its sub-folder of
// "iconlibraries" in the user data folder. Empty for a name that is not a
// path inside that folder (library names come from project files).
wxString GetUserLibraryFolder(const wxString& library)
{
    const wxString& userData = CAppContext::Get().GetUserDataFolder();
    if (userData.empty())
        return wxEmptyString;
    wxString folder;
    if (!ResolvePathInFolder(userData + wxFILE_SEP_PATH + "iconlibraries", library, folder))
        return wxEmptyString;
    return folder;
}

// The names of the folder's entries (files and sub-folders, hidden ones
// skipped) in the order in which the folder lists them.
wxArrayString ListFolder(const wxString& folder)
{
    wxArrayString names;
    if (folder.empty() || !wxDirExists(folder))
        return names;
    wxLogNull noLog;
    wxDir dir(folder);
    if (!dir.IsOpened())
        return names;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); more; more = dir.GetNext(&name))
        names.Add(name);
    return names;
}

wxString JoinPath(const wxString& folder, const wxString& name)
{
    return folder + wxFILE_SEP_PATH + name;
}

void AppendBuiltInEntry(wxArrayString& list, const char* name, uint32_t code)
{
    list.Add(wxString::Format("%s|%04x", name, code));
}

// One entry per icon that a mapping file lists: {"icons": {"<code>": {"<any>":
// "<name>", ...}, ...}}; a member whose value is an array gives one entry per
// item.
void AppendMappingFileEntries(const wxString& path, wxArrayString& list)
{
    CXmlDocument document;
    if (document.LoadJson(path) != 0)
        return;
    for (const CXmlElement* icons : document.GetRoot()->m_children)
    {
        if (icons->m_name != "icons")
            continue;
        for (const CXmlElement* code : icons->m_children)
        {
            for (const CXmlElement* member : code->m_children)
            {
                if (member->m_children.empty())
                    list.Add(CXmlDocument::GetText(member) + "|" + code->m_name);
                else
                    for (const CXmlElement* item : member->m_children)
                        list.Add(CXmlDocument::GetText(item) + "|" + code->m_name);
            }
        }
    }
}

// The glyph text of the code part of an icon list entry: a single character
// is the glyph itself, anything else is read as a hexadecimal code point.
wxString GlyphFromCode(const wxString& code)
{
    if (code.length() == 1)
        return code;
    unsigned long value = 0;
    // A code that is not a code point gives no glyph (a NUL or a surrogate
    // would draw a box or nothing useful).
    if (!code.ToULong(&value, 16) || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return wxEmptyString;
    return wxString(wxUniChar(static_cast<wxUint32>(value)));
}

// An entry's name part ends at its first "|", so no library lists a name
// with "|"; such names are not cached either, which keeps the cache keys
// ("library|icon") unambiguous.
bool CanBeListed(const wxString& icon)
{
    return icon.find('|') == wxString::npos;
}

// The glyph of an icon of a library that is neither Font Awesome nor
// "Material Icons", looked up in its icon list.
wxString ResolveLibraryGlyph(const wxString& library, const wxString& icon)
{
    wxArrayString entries;
    GetIconLibraryIcons(library, entries, 0);
    for (const wxString& entry : entries)
    {
        if (entry.BeforeFirst('|') == icon)
            return GlyphFromCode(GetToken(entry, 1, '|'));
    }
    return wxEmptyString;
}

wxString CacheKey(const wxString& library, const wxString& icon)
{
    return library + "|" + icon;
}

// The glyph font: point size scaled from 96 ppi, then, when the size is a
// pixel height, that height instead.
wxFont MakeGlyphFont(int size, int weight, const wxString& face, bool pixelHeight)
{
    const int magnitude = std::abs(size);
    wxFont font(CAppContext::Get().ScaleFontSize(magnitude), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL,
                static_cast<wxFontWeight>(weight), false, face, wxFONTENCODING_DEFAULT);
    if (pixelHeight && font.IsOk())
        font.SetPixelSize(wxSize(0, magnitude));
    return font;
}

// Face and weight of a Font Awesome 7 row by its style.
bool FontAwesome7Face(int row, wxString& face, int& weight)
{
    if (row < 0)
        return false;
    switch (FontAwesome7IconTable[row].style)
    {
    case FA_STYLE_BRANDS:
        face = "Font Awesome 7 Brands";
        weight = 400;
        return true;
    case FA_STYLE_REGULAR:
        face = "Font Awesome 7 Free";
        weight = 400;
        return true;
    case FA_STYLE_SOLID:
        face = "Font Awesome 7 Free Solid";
        weight = 700;
        return true;
    default:
        return false;
    }
}

void DrawGlyphText(wxDC& dc, const wxFont& font, const wxString& text, const wxRect& rect, int alignment)
{
    const wxFont previous = dc.GetFont();
    if (font.IsOk())
        dc.SetFont(font);
    dc.DrawLabel(text, wxNullBitmap, rect, alignment, -1);
    if (previous.IsOk())
        dc.SetFont(previous);
}

} // namespace

bool IsFontAwesome(const wxString& library)
{
    return library == kFontAwesome || library == "FontAwesome";
}

bool IsMaterialIcons(const wxString& library)
{
    return library == kMaterialIcons;
}

void GetIconLibraryIcons(const wxString& library, wxArrayString& list, int fontAwesomeVersion)
{
    if (IsFontAwesome(library))
    {
        const int count = GetFontAwesomeIconCount(fontAwesomeVersion);
        list.reserve(list.size() + count);
        for (int i = 0; i < count; ++i)
        {
            if (fontAwesomeVersion == 1)
                AppendBuiltInEntry(list, FontAwesome7IconTable[i].name, FontAwesome7IconTable[i].code);
            else
                AppendBuiltInEntry(list, FontAwesomeIconTable[i].name, FontAwesomeIconTable[i].code);
        }
        return;
    }
    if (IsMaterialStyle(library))
    {
        const int count = GetMaterialIconCount();
        list.reserve(list.size() + count);
        for (int i = 0; i < count; ++i)
            AppendBuiltInEntry(list, MaterialIconTable[i].name, MaterialIconTable[i].code);
        return;
    }
    const wxString folder = GetUserLibraryFolder(library);
    for (const wxString& name : ListFolder(folder))
    {
        if (name.find(".json") == wxString::npos && name.find(".ijmap") == wxString::npos)
            continue;
        const wxString path = JoinPath(folder, name);
        if (wxFileExists(path))
            AppendMappingFileEntries(path, list);
    }
}

wxString GetIconFontFile(const wxString& library, const wxString& extension)
{
    const wxString& resources = CAppContext::Get().GetResourcesFolder();
    if (library == kFontAwesome)
    {
        if (resources.empty())
            return wxEmptyString;
        const wxString path = JoinPath(JoinPath(resources, "fontawesome"), "fontawesome-webfont.svg");
        return wxFileExists(path) ? path : wxString();
    }
    wxString folder;
    if (library == kMaterialIcons)
    {
        if (!resources.empty())
            folder = JoinPath(resources, "materialicons");
    }
    else
    {
        folder = GetUserLibraryFolder(library);
    }
    if (folder.empty() || !wxDirExists(folder))
        return wxEmptyString;
    for (const wxString& name : ListFolder(folder))
    {
        if (name.find(extension) == wxString::npos)
            continue;
        const wxString path = JoinPath(folder, name);
        if (wxFileExists(path))
            return path;
    }
    return wxEmptyString;
}

wxString GetIconFontFaceName(const wxString& library)
{
    if (library == kFontAwesome)
        return "FontAwesome";
    if (IsMaterialStyle(library))
        return library;
    static const struct
    {
        const char* library;
        const char* face;
    } knownFaces[] = {
        {"Linearicons Free", "Linearicons-Free"}, {"Captain Icon", "captainicon"},
        {"Fabric", "Fabric MDL2 Assets"},         {"Weather Icons", "Weather Icons Regular"},
        {"Payment Webfont", "payment-webfont"},
    };
    for (const auto& known : knownFaces)
    {
        if (library == known.library)
            return known.face;
    }
    const wxString file = GetIconFontFile(library, ".ttf");
    if (file.empty())
        return wxEmptyString;
    return CTTF2SVG().GetFontName(file);
}

void DrawIconGlyph(wxDC& dc, uint32_t code, int size, const wxRect& rect, bool material, int fontAwesomeVersion)
{
    if (size == 0)
        return;
    wxString face = "FontAwesome";
    int weight = 400;
    if (material)
        face = kMaterialIcons;
    else if (fontAwesomeVersion == 1)
        FontAwesome7Face(FindFontAwesome7IconByCode(code), face, weight);
    const wxFont font = MakeGlyphFont(size, weight, face, size > 0);
    DrawGlyphText(dc, font, wxString(wxUniChar(code)), rect, wxALIGN_CENTER);
}

void DrawIcon(wxDC& dc, const wxString& library, const wxString& icon, int size, const wxColour& colour,
              const wxRect& rect, int fontAwesomeVersion, int alignment)
{
    if (rect.width <= 0 || rect.height <= 0 || size == 0)
        return;
    const bool fontAwesome = IsFontAwesome(library);
    wxString face;
    int weight = 400;
    if (!fontAwesome)
        face = GetIconFontFaceName(library);
    else if (fontAwesomeVersion != 1 || !FontAwesome7Face(FindFontAwesomeIcon(icon, 1), face, weight))
        face = "FontAwesome";
    const wxFont font = MakeGlyphFont(size, weight, face, size < 0);

    dc.SetTextForeground(colour);
    wxString glyph;
    if (fontAwesome)
        glyph = FontAwesomeIconGlyph(icon, fontAwesomeVersion);
    else if (IsMaterialIcons(library))
        glyph = MaterialIconGlyph(icon);
    else if (CanBeListed(icon) && !FindCachedIconGlyph(library, icon, glyph))
    {
        glyph = ResolveLibraryGlyph(library, icon);
        if (s_iconGlyphCache != nullptr)
            (*s_iconGlyphCache)[CacheKey(library, icon)] = glyph;
    }
    DrawGlyphText(dc, font, glyph, rect, alignment);
}

bool FindCachedIconGlyph(const wxString& library, const wxString& icon, wxString& glyph)
{
    if (s_iconGlyphCache == nullptr || !CanBeListed(icon))
        return false;
    const auto found = s_iconGlyphCache->find(CacheKey(library, icon));
    if (found == s_iconGlyphCache->end())
        return false;
    glyph = found->second;
    return true;
}

void DestroyIconGlyphCache()
{
    delete s_iconGlyphCache;
    s_iconGlyphCache = nullptr;
}
