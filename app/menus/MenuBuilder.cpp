#include "app/menus/MenuBuilder.h"

#include "core/DialogHelpers.h"
#include "core/LanguageID.h"
#include "site/wizard/WebsiteCategories.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace
{

const wxString ProductName = wxS("Corvela");

// Identifiers of the lists that are made when the menu is built.
constexpr int TranslateToFirstId = 16315;
constexpr int TranslateLanguageFirstId = 16400;
constexpr int CategoryFirstId = 16500;
// The languages that the translation commands offer.
constexpr unsigned TranslationLanguageCount = 27;

void AppendLanguages(wxMenu* menu, int firstId, wxItemKind kind)
{
    for (unsigned index = 0; index < TranslationLanguageCount; ++index)
        menu->Append(new wxMenuItem(menu, firstId + int(index), GetTranslationLanguageName(index), wxString(), kind));
}

void AppendCategories(wxMenu* menu)
{
    wxArrayString categories;
    FillWebsiteCategories(categories);
    for (size_t n = 0; n < categories.size(); ++n)
        menu->Append(new wxMenuItem(menu, CategoryFirstId + int(n), categories[n], wxString(), wxITEM_CHECK));
}

// A menu item whose help text is exactly the one given: the toolkit would
// give stock commands (exit, about, ...) a help text of its own.
class CPlainMenuItem : public wxMenuItem
{
public:
    CPlainMenuItem(wxMenu* menu, int id, const wxString& text, const wxString& help, wxItemKind kind)
        : wxMenuItem(menu, id, text, help, kind)
    {
        m_help = help;
    }
};

wxMenu* MakeFilledSubmenu(CMenuFill fill)
{
    wxMenu* submenu = new wxMenu();
    switch (fill)
    {
    case MenuFillTranslateTo:
        AppendLanguages(submenu, TranslateToFirstId, wxITEM_NORMAL);
        break;
    case MenuFillTranslateLanguage:
        AppendLanguages(submenu, TranslateLanguageFirstId, wxITEM_CHECK);
        break;
    case MenuFillCategory:
        AppendCategories(submenu);
        break;
    default:
        break;
    }
    return submenu;
}

} // namespace

wxString GetMenuRowText(const CMenuRow& row)
{
    wxString literal = wxString::FromUTF8(row.caption);
    if (*row.accelerator)
        literal << wxS('\t') << wxString::FromUTF8(row.accelerator);
    if (row.flags & MenuProductName)
        return wxString::Format(literal, ProductName);
    if (row.flags & MenuNoTranslate)
        return literal;
    return wxGetTranslation(literal);
}

void AppendMenuRows(wxMenu* menu, const CMenuTable& table, CMenuSlots* slots)
{
    for (size_t n = 0; n < table.count; ++n)
    {
        const CMenuRow& row = table.rows[n];
        if (row.kind == wxITEM_SEPARATOR)
        {
            AppendMenuSeparator(menu);
            continue;
        }
        if (row.fill == MenuFillAiImages)
        {
            CreateAIMenu(menu, true);
            continue;
        }
        if (row.submenu || row.fill != MenuFillNone)
        {
            wxMenu* submenu = row.submenu ? new wxMenu() : MakeFilledSubmenu(row.fill);
            if (row.submenu)
                AppendMenuRows(submenu, *row.submenu, slots);
            if (slots && row.slot != MenuSlotNone)
                (*slots)[row.slot] = submenu;
            menu->Append(new wxMenuItem(menu, wxID_ANY, GetMenuRowText(row), wxString(), wxITEM_NORMAL, submenu));
            continue;
        }
        const wxString text = GetMenuRowText(row);
        const wxString help = *row.help ? wxGetTranslation(wxString::FromUTF8(row.help)) : wxString();
        if (row.flags & MenuDeriveHelp)
            AppendMenuItem(menu, row.id, text, help, nullptr, row.kind);
        else
            menu->Append(new CPlainMenuItem(menu, row.id, text, help, row.kind));
    }
}

void CreateAIMenu(wxMenu* menu, bool withImagesSuffix)
{
    const size_t first = menu->GetMenuItemCount();
    AppendMenuRows(menu, MenuImageSubmenus);
    if (withImagesSuffix && menu->GetMenuItemCount() > first)
    {
        wxMenuItem* ai = menu->FindItemByPosition(first);
        ai->SetItemLabel(wxGetTranslation(wxS("Artificial Intelligence")) + wxGetTranslation(wxS(" (Images)")));
    }
}
