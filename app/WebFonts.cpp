#include "app/WebFonts.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/DataFileXml.h"
#include "core/FileHelpers.h"
#include "core/IconLibraries.h"
#include "core/TextHelpers.h"
#include "core/WebFontFiles.h"
#include "core/WebFontNames.h"
#include "core/XmlDocument.h"
#include "output/GoogleFontLookup.h"
#include "platform/FontFiles.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/fontenum.h>

#include <unordered_map>
#include <unordered_set>

namespace
{

// Whether the parsed text ends with the closing tag of its top element, so
// that nothing of the file was cut off.
bool IsComplete(const CXmlDocument& document, const wxString& rootName)
{
    if (rootName.empty())
        return false;
    wxString source = document.GetSource();
    source.Trim(true);
    const wxString closing = wxS("</") + rootName + wxS(">");
    return source.length() >= closing.length() && source.Right(closing.length()).IsSameAs(closing, false);
}

void DeleteUnusedFontFiles(const std::unordered_set<std::wstring>& kept)
{
    const wxString folder = GetWebFontFolder();
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxArrayString unused;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxS("*.*"), wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        const wxString path = GetWebFontFilePath(name);
        if (!path.empty() && kept.count(path.ToStdWstring()) == 0)
            unused.Add(path);
    }
    for (const wxString& path : unused)
        wxRemoveFile(path);
}

wxString WeightSuffix(const wxString& variant)
{
    static const struct
    {
        const char* variant;
        const char* suffix;
    } words[] = {{"100", " Thin"},      {"200", " ExtraLight"}, {"300", " Light"},    {"400", nullptr},
                 {"regular", nullptr},  {"500", " Medium"},     {"600", " SemiBold"}, {"700", nullptr},
                 {"800", " ExtraBold"}, {"900", " Black"}};
    for (const auto& word : words)
        if (variant == word.variant)
            return word.suffix ? wxString(word.suffix) : wxString();
    return wxS(" ") + variant;
}

} // namespace

bool LoadGoogleFontList(const wxString& path, CGoogleFontArray& list)
{
    list.clear();
    CXmlDocument document;
    if (path.empty() || !document.Load(path))
        return false;
    const wxString folder = GetWebFontFolder();
    std::unordered_set<std::wstring> kept;
    for (CXmlElement* element : document.GetRoot()->m_children)
    {
        if (!IsDataFileElement(element, wxS("item")))
            continue;
        CGoogleFont font(GetDataFileAttribute(*element, wxS("family")));
        font.m_subsets.Add(wxS("latin"));
        for (const CXmlElement* child : element->m_children)
        {
            if (IsDataFileElement(child, wxS("subset")))
                AddUnique(font.m_subsets, CXmlDocument::GetText(child));
            else if (IsDataFileElement(child, wxS("variant")))
            {
                const wxString local = GetWebFontFilePath(GetDataFileAttribute(*child, wxS("file")));
                if (local.empty() || !wxFileExists(local))
                    continue;
                font.m_variants.Add(CXmlDocument::GetText(child) + wxS("|") + local);
                RegisterFontFile(local);
                kept.insert(local.ToStdWstring());
            }
        }
        list.push_back(font);
    }
    if (IsComplete(document, document.GetRoot()->m_name))
        DeleteUnusedFontFiles(kept);
    return true;
}

wxArrayString BuildWebFontNames(const wxArrayString& faceNames, const std::function<bool(wxString&)>& isWebFont,
                                const CGoogleFontArray& fonts)
{
    // The first family of each name, letter case ignored.
    std::unordered_map<std::wstring, const CGoogleFont*> families;
    for (const CGoogleFont& font : fonts)
        families.emplace(font.m_family.Lower().ToStdWstring(), &font);
    wxArrayString names;
    for (wxString name : faceNames)
    {
        if (!isWebFont(name))
            continue;
        names.Add(name);
        const auto found = families.find(name.Lower().ToStdWstring());
        if (found == families.end())
            continue;
        for (const wxString& variant : found->second->m_variants)
        {
            const wxString suffix = WeightSuffix(variant.BeforeFirst('|'));
            if (!suffix.empty())
                names.Add(name + suffix);
        }
    }
    names.Sort();
    return names;
}

wxArrayString InstallIconLibraries()
{
    const CAppContext& context = CAppContext::Get();
    const wxString libraries = context.GetUserDataFolder() + wxFILE_SEP_PATH + wxS("iconlibraries");
    const wxString material = libraries + wxFILE_SEP_PATH + wxS("Material Icons");
    if (!wxDirExists(material))
    {
        MakeDirectory(material);
        CopyDirectory(context.GetResourcesFolder() + wxFILE_SEP_PATH + wxS("materialicons"), material);
    }
    wxArrayString registered;
    wxDir dir(libraries);
    if (!dir.IsOpened())
        return registered;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        const wxString font = GetIconFontFile(name, wxS(".ttf"));
        if (!font.empty() && RegisterFontFile(font))
            registered.Add(font);
    }
    return registered;
}

// ---------------------------------------------------------------------------
// The application's web fonts

void CTessaraApp::LoadGoogleFonts()
{
    LoadGoogleFontList(CAppContext::Get().GetDataFilePath(wxS("googlefonts.dat")), m_googleFonts);
    SetGoogleFontList(&m_googleFonts);
    SetWebFontNamesProvider(
        [this]
        {
            return BuildWebFontNames(
                wxFontEnumerator::GetFacenames(), [this](wxString& name) { return IsWebFont(name); }, m_googleFonts);
        });
}

const CGoogleFont* CTessaraApp::FindGoogleFont(const wxString& name) const
{
    for (const CGoogleFont& font : m_googleFonts)
        if (font.MatchesName(name))
            return &font;
    return nullptr;
}

void CTessaraApp::LoadIconLibraries()
{
    InstallIconLibraries();
}

wxString CTessaraApp::GetFontAwesomeFontFile()
{
    return CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + wxS("fontawesome") + wxFILE_SEP_PATH +
           wxS("fontawesome-webfont.ttf");
}

wxString CTessaraApp::GetMaterialIconsFontFile()
{
    return CAppContext::Get().GetResourcesFolder() + wxFILE_SEP_PATH + wxS("materialicons") + wxFILE_SEP_PATH +
           wxS("MaterialIcons-Regular.ttf");
}
