#include "platform/FontFiles.h"

#include <wx/filename.h>
#include <wx/fontenum.h>

#include <fontconfig/fontconfig.h>
#include <pango/pangofc-fontmap.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <vector>

// fontconfig cannot withdraw one application font, nor a rule once parsed.
// The registered files are therefore kept in a list: adding a file extends
// the configuration that Pango uses, withdrawing one builds a fresh
// configuration from the system's and the remaining files, and in both cases
// Pango's caches are refreshed so that wxFont and text measuring see the
// change at once.

namespace
{

struct RegisteredFile
{
    wxString path;
    std::vector<FontFaceInfo> faces;
    std::vector<std::vector<wxString>> families; // all family names of each face
};

std::mutex& Lock()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<RegisteredFile>& Registered()
{
    static std::vector<RegisteredFile> files;
    return files;
}

// Bumped on every change, so that the lookup table is rebuilt when needed.
unsigned& Generation()
{
    static unsigned generation = 1;
    return generation;
}

wxString CanonicalPath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetFullPath();
}

void PrintError(const wxString& message)
{
    std::fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
}

wxString PatternString(FcPattern* pattern, const char* object, int index = 0)
{
    FcChar8* value = nullptr;
    if (FcPatternGetString(pattern, object, index, &value) != FcResultMatch || !value)
        return wxString();
    return wxString::FromUTF8(reinterpret_cast<const char*>(value));
}

std::vector<wxString> PatternStrings(FcPattern* pattern, const char* object)
{
    std::vector<wxString> values;
    FcChar8* value = nullptr;
    for (int i = 0; FcPatternGetString(pattern, object, i, &value) == FcResultMatch; ++i)
        values.push_back(wxString::FromUTF8(reinterpret_cast<const char*>(value)));
    return values;
}

FontFaceInfo DescribeFace(FcPattern* pattern)
{
    FontFaceInfo info;
    info.family = PatternString(pattern, FC_FAMILY);
    info.style = PatternString(pattern, FC_STYLE);
    info.fullName = PatternString(pattern, FC_FULLNAME);
    info.file = PatternString(pattern, FC_FILE);
    double weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetDouble(pattern, FC_WEIGHT, 0, &weight) == FcResultMatch)
        info.weight = FcWeightToOpenType(static_cast<int>(weight));
    int slant = FC_SLANT_ROMAN;
    if (FcPatternGetInteger(pattern, FC_SLANT, 0, &slant) == FcResultMatch)
        info.italic = slant != FC_SLANT_ROMAN;
    return info;
}

// The faces of a font file as FreeType reads them; empty for a file that is
// not a font.
std::vector<FontFaceInfo> QueryFaces(const wxString& path, std::vector<std::vector<wxString>>* families = nullptr)
{
    std::vector<FontFaceInfo> faces;
    FcFontSet* set = FcFontSetCreate();
    int count = 0;
    const wxScopedCharBuffer file = path.utf8_str();
    FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(file.data()), static_cast<unsigned>(-1), nullptr, &count, set);
    for (int i = 0; i < set->nfont; ++i)
    {
        faces.push_back(DescribeFace(set->fonts[i]));
        faces.back().file = path;
        if (families)
            families->push_back(PatternStrings(set->fonts[i], FC_FAMILY));
    }
    FcFontSetDestroy(set);
    return faces;
}

wxString XmlText(const wxString& text)
{
    wxString escaped;
    for (const wxUniChar ch : text)
    {
        switch (ch.GetValue())
        {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

// fontconfig matches requests by family, never by full name: a rule turns a
// request for a face's full name into its family and style.
bool AddFullNameRules(FcConfig* config, const RegisteredFile& file)
{
    wxString rules;
    for (const FontFaceInfo& face : file.faces)
    {
        if (face.fullName.empty() || face.family.empty() || face.fullName.IsSameAs(face.family, false))
            continue;
        rules += "<match target=\"pattern\"><test name=\"family\"><string>" + XmlText(face.fullName) +
                 "</string></test><edit name=\"family\" mode=\"assign\" binding=\"strong\"><string>" +
                 XmlText(face.family) + "</string></edit>";
        if (!face.style.empty())
            rules += "<edit name=\"style\" mode=\"assign\" binding=\"strong\"><string>" + XmlText(face.style) +
                     "</string></edit>";
        rules += "</match>";
    }
    if (rules.empty())
        return true;
    const wxString xml = "<?xml version=\"1.0\"?><fontconfig>" + rules + "</fontconfig>";
    const wxScopedCharBuffer utf8 = xml.utf8_str();
    return FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(utf8.data()), FcFalse);
}

bool AddToConfig(FcConfig* config, const RegisteredFile& file)
{
    const wxScopedCharBuffer utf8 = file.path.utf8_str();
    if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(utf8.data())))
        return false;
    return AddFullNameRules(config, file);
}

// The font map through which wxGTK draws and measures text. It lives in
// libpangocairo, which GTK loads; looking it up at run time keeps this layer
// free of a link dependency on the toolkit's drawing libraries. Null in a
// process without GTK.
PangoFcFontMap* ToolkitFontMap()
{
    using GetDefault = PangoFontMap* (*)();
    static const GetDefault getDefault =
        reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"));
    if (!getDefault)
        return nullptr;
    PangoFontMap* map = getDefault();
    return map && PANGO_IS_FC_FONT_MAP(map) ? PANGO_FC_FONT_MAP(map) : nullptr;
}

FcConfig* PangoConfig()
{
    PangoFcFontMap* map = ToolkitFontMap();
    FcConfig* config = map ? pango_fc_font_map_get_config(map) : nullptr;
    return config ? config : FcConfigGetCurrent();
}

// Makes Pango, fontconfig's current configuration and wx's face-name cache
// use the given configuration.
void Publish(FcConfig* config)
{
    if (FcConfigGetCurrent() != config)
        FcConfigSetCurrent(config);
    if (PangoFcFontMap* map = ToolkitFontMap())
    {
        // Setting the configuration drops Pango's cached font list; the
        // explicit notification also drops cached fonts and font sets when
        // the configuration object itself stayed the same.
        const bool same = pango_fc_font_map_get_config(map) == config;
        pango_fc_font_map_set_config(map, config);
        if (same)
            pango_fc_font_map_config_changed(map);
    }
    wxFontEnumerator::InvalidateCache();
    ++Generation();
}

// Lookup table: lower-cased family and full names to faces.
struct FaceTable
{
    unsigned generation = 0;
    FcConfig* config = nullptr;
    std::unordered_map<wxString, std::vector<FontFaceInfo>> byName;
};

void AddFace(FaceTable& table, const FontFaceInfo& face, const std::vector<wxString>& families)
{
    for (const wxString& family : families)
    {
        FontFaceInfo entry = face;
        entry.family = family;
        table.byName[family.Lower()].push_back(entry);
    }
    if (!face.fullName.empty())
        table.byName[face.fullName.Lower()].push_back(face);
}

void BuildTable(FaceTable& table, FcConfig* config)
{
    table.byName.clear();
    for (FcSetName setName : {FcSetSystem, FcSetApplication})
    {
        FcFontSet* set = FcConfigGetFonts(config, setName);
        for (int i = 0; set && i < set->nfont; ++i)
            AddFace(table, DescribeFace(set->fonts[i]), PatternStrings(set->fonts[i], FC_FAMILY));
    }
    // The registered files as FreeType read them when they were registered.
    for (const RegisteredFile& file : Registered())
        for (size_t i = 0; i < file.faces.size(); ++i)
            AddFace(table, file.faces[i], file.families[i]);
    table.config = config;
    table.generation = Generation();
}

// Of several faces with one name, the upright one nearest to regular weight.
const FontFaceInfo& BestFace(const std::vector<FontFaceInfo>& faces)
{
    const FontFaceInfo* best = &faces.front();
    auto score = [](const FontFaceInfo& face) { return std::abs(face.weight - 400) + (face.italic ? 1000 : 0); };
    for (const FontFaceInfo& face : faces)
        if (score(face) < score(*best))
            best = &face;
    return *best;
}

} // namespace

bool RegisterFontFile(const wxString& path)
{
    std::lock_guard<std::mutex> lock(Lock());
    const wxString canonical = CanonicalPath(path);
    for (const RegisteredFile& file : Registered())
        if (file.path == canonical)
            return true;

    RegisteredFile file;
    file.path = canonical;
    file.faces = QueryFaces(canonical, &file.families);
    if (file.faces.empty())
    {
        PrintError(wxString::Format("RegisterFontFile: %s is not a readable font file", canonical));
        return false;
    }
    FcConfig* config = PangoConfig();
    if (!AddToConfig(config, file))
    {
        PrintError(wxString::Format("RegisterFontFile: fontconfig refused %s", canonical));
        // A rule may have been added before the refusal: start again from the
        // files that stay registered.
        FcConfig* fresh = FcInitLoadConfigAndFonts();
        for (const RegisteredFile& other : Registered())
            AddToConfig(fresh, other);
        Publish(fresh);
        FcConfigDestroy(fresh);
        return false;
    }
    Registered().push_back(std::move(file));
    Publish(config);
    return true;
}

bool UnregisterFontFile(const wxString& path)
{
    std::lock_guard<std::mutex> lock(Lock());
    const wxString canonical = CanonicalPath(path);
    auto& files = Registered();
    auto found = std::find_if(files.begin(), files.end(), [&](const RegisteredFile& f) { return f.path == canonical; });
    if (found == files.end())
    {
        PrintError(wxString::Format("UnregisterFontFile: %s was not registered", canonical));
        return false;
    }
    files.erase(found);

    FcConfig* fresh = FcInitLoadConfigAndFonts();
    if (!fresh)
    {
        PrintError("UnregisterFontFile: fontconfig could not load its configuration");
        return false;
    }
    for (const RegisteredFile& file : files)
        AddToConfig(fresh, file);
    Publish(fresh);
    FcConfigDestroy(fresh); // Pango and fontconfig hold their own references
    return true;
}

void InitFontSupport() {}

bool FindFontFace(const wxString& name, FontFaceInfo* info)
{
    if (name.empty())
        return false;
    std::lock_guard<std::mutex> lock(Lock());
    static FaceTable table;
    FcConfig* config = PangoConfig();
    if (table.generation != Generation() || table.config != config)
        BuildTable(table, config);
    const auto found = table.byName.find(name.Lower());
    if (found == table.byName.end())
        return false;
    if (info)
        *info = BestFace(found->second);
    return true;
}
