#include "core/icons/IconTables.h"

#include <string>
#include <unordered_map>

#if __has_include("core/icons/generated/IconTableData.inc")
#include "core/icons/generated/IconTableData.inc"
#else
#error                                                                                                                 \
    "The icon tables are not generated yet: run scripts/install-deps (it installs the icon packages and writes core/icons/generated/IconTableData.inc)."
#endif

namespace
{

// Name -> first row, built once; the tables never change.
template <typename Row> std::unordered_map<std::string, int> IndexByName(const Row* rows, int count)
{
    std::unordered_map<std::string, int> index;
    index.reserve(count);
    for (int i = 0; i < count; ++i)
        index.emplace(rows[i].name, i); // keeps the first row of a name
    return index;
}

int FindRow(const std::unordered_map<std::string, int>& index, const wxString& name)
{
    const auto found = index.find(std::string(name.utf8_str()));
    return found == index.end() ? -1 : found->second;
}

const std::unordered_map<std::string, int>& FontAwesome7Names()
{
    static const auto index = IndexByName(FontAwesome7IconTable, CORVELA_FONTAWESOME7_ICON_COUNT);
    return index;
}

const std::unordered_map<std::string, int>& FontAwesomeNames()
{
    static const auto index = IndexByName(FontAwesomeIconTable, CORVELA_FONTAWESOME_ICON_COUNT);
    return index;
}

const std::unordered_map<std::string, int>& MaterialNames()
{
    static const auto index = IndexByName(MaterialIconTable, CORVELA_MATERIAL_ICON_COUNT);
    return index;
}

wxString GlyphText(uint32_t code)
{
    return wxString(wxUniChar(code));
}

} // namespace

int GetFontAwesomeIconCount(int versionCode)
{
    return versionCode == 1 ? CORVELA_FONTAWESOME7_ICON_COUNT : CORVELA_FONTAWESOME_ICON_COUNT;
}

int GetMaterialIconCount()
{
    return CORVELA_MATERIAL_ICON_COUNT;
}

int FindFontAwesomeIcon(const wxString& name, int versionCode)
{
    return FindRow(versionCode == 1 ? FontAwesome7Names() : FontAwesomeNames(), name);
}

wxString FontAwesomeIconGlyph(const wxString& name, int versionCode)
{
    const int row = FindFontAwesomeIcon(name, versionCode);
    if (row < 0)
        return wxEmptyString;
    return GlyphText(versionCode == 1 ? FontAwesome7IconTable[row].code : FontAwesomeIconTable[row].code);
}

wxString MaterialIconGlyph(const wxString& name)
{
    const int row = FindRow(MaterialNames(), name);
    return row < 0 ? wxString() : GlyphText(MaterialIconTable[row].code);
}

int FindFontAwesome7IconByCode(uint32_t code)
{
    static const auto index = []
    {
        std::unordered_map<uint32_t, int> byCode;
        for (int i = 0; i < CORVELA_FONTAWESOME7_ICON_COUNT; ++i)
            byCode.emplace(FontAwesome7IconTable[i].code, i);
        return byCode;
    }();
    const auto found = index.find(code);
    return found == index.end() ? -1 : found->second;
}
