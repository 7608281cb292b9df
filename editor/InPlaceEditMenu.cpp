#include "editor/InPlaceEditMenu.h"

#include "core/SiteVariables.h"
#include "document/TessaraDoc.h"

#include <wx/intl.h>
#include <wx/menu.h>

namespace
{
struct Entry
{
    int id;
    const char* label;
};

// An item that the toolbars show with a picture: in this menu without one,
// its help text the label without "&" and "...".
void AppendWithHelp(wxMenu* menu, int id, const wxString& label)
{
    wxString help = label;
    help.Replace(wxS("&"), wxString());
    help.Replace(wxS("..."), wxString());
    menu->Append(id, label, help);
}

wxMenu* CreateLineSpacingMenu()
{
    static const Entry values[] = {{12282, "0.2"}, {12283, "0.4"}, {12284, "0.6"}, {12285, "0.8"},
                                   {12286, "1.0 (default)"}, {12287, "1.1"}, {12288, "1.2"}, {12289, "1.3"},
                                   {12290, "1.4"}, {12291, "1.5"}, {12292, "2.0"}};
    wxMenu* menu = new wxMenu;
    for (const Entry& value : values)
        menu->Append(value.id, wxGetTranslation(value.label));
    menu->AppendSeparator();
    menu->Append(12293, _("Custom..."));
    return menu;
}

wxMenu* CreateSymbolMenu()
{
    static const Entry symbols[] = {{12265, "Bullet"},     {12266, "Copyright"}, {12269, "Euro"}, {12270, "Pound"},
                                    {12267, "Registered"}, {12268, "Trademark"}, {12271, "Yen"}};
    wxMenu* menu = new wxMenu;
    for (const Entry& symbol : symbols)
        menu->Append(symbol.id, wxGetTranslation(symbol.label));
    menu->AppendSeparator();
    menu->Append(12197, _("More Sy&mbols..."));
    return menu;
}

wxMenu* CreateLoremIpsumMenu()
{
    wxMenu* paragraphs = new wxMenu;
    for (int n = 1; n <= 10; ++n)
        paragraphs->Append(12329 + n, wxString::Format(wxS("%d"), n));
    static const int words[] = {10, 25, 50, 100, 250, 500, 1000};
    wxMenu* wordMenu = new wxMenu;
    for (int i = 0; i < 7; ++i)
        wordMenu->Append(12340 + i, wxString::Format(wxS("%d"), words[i]));
    wxMenu* menu = new wxMenu;
    menu->AppendSubMenu(paragraphs, _("Paragraphs"));
    menu->AppendSubMenu(wordMenu, _("Words"));
    return menu;
}

wxMenu* CreateSiteVariablesMenu(CTessaraDoc* document)
{
    static const Entry page[] = {{18284, "Page - Date Modified"},
                                 {18285, "Page - Date Published"},
                                 {18283, "Page - Filename"},
                                 {18281, "Page - Name"},
                                 {18282, "Page - Title"}};
    static const Entry date[] = {
        {18286, "Date - Year"}, {18287, "Date - Month"}, {18288, "Date - Day"}, {18289, "Date - Time"}};
    wxMenu* menu = new wxMenu;
    for (const Entry& entry : page)
        menu->Append(entry.id, wxGetTranslation(entry.label));
    menu->AppendSeparator();
    for (const Entry& entry : date)
        menu->Append(entry.id, wxGetTranslation(entry.label));
    menu->AppendSeparator();
    if (document)
        CInPlaceEditMenu::AppendUserVariables(menu, document->SiteVariables);
    menu->Append(CInPlaceEditMenu::UserVariablesDialogId, _("User Defined Variables..."));
    return menu;
}
} // namespace

void CInPlaceEditMenu::AppendUserVariables(wxMenu* menu, const wxArrayString& variables)
{
    bool added = false;
    const size_t count = std::min(variables.size(), size_t(MaxUserVariables));
    for (size_t index = 0; index < count; ++index)
    {
        const wxString name = variables[index].BeforeFirst('|');
        if (!IsUserVariable(name))
            continue;
        menu->Append(FirstUserVariableId + int(index), name);
        added = true;
    }
    if (added)
        menu->AppendSeparator();
}

void CInPlaceEditMenu::AppendStyles(wxMenu* menu, const wxArrayString& styleLabels)
{
    for (size_t i = 0; i < styleLabels.size(); ++i)
        menu->Append(NoStyleId + 1 + int(i), styleLabels[i]);
}

wxMenu* CInPlaceEditMenu::Create(CTessaraDoc* document)
{
    wxMenu* menu = new wxMenu;
    menu->Append(wxID_UNDO, _("&Undo"));
    menu->Append(wxID_REDO, _("&Redo"));
    menu->AppendSeparator();
    menu->Append(wxID_CUT, _("Cu&t"));
    menu->Append(wxID_COPY, _("&Copy"));
    menu->Append(12113, _("&Paste"));
    menu->Append(wxID_CLEAR, _("&Delete"));
    menu->AppendSeparator();
    menu->Append(wxID_SELECTALL, _("Select &All"));
    menu->AppendSeparator();
    menu->AppendCheckItem(12167, _("&Bold\tCtrl+B"));
    menu->AppendCheckItem(12168, _("&Italic\tCtrl+I"));
    menu->AppendCheckItem(12169, _("&Underline\tCtrl+U"));
    menu->AppendCheckItem(12210, _("Stri&kethrough"));
    menu->AppendSeparator();
    menu->AppendCheckItem(12212, _("Superscript"));
    menu->AppendCheckItem(12211, _("Subscript"));
    menu->AppendSeparator();
    menu->AppendCheckItem(12171, _("&Left"));
    menu->AppendCheckItem(12172, _("&Center"));
    menu->AppendCheckItem(12173, _("&Right"));
    menu->AppendCheckItem(12213, _("&Justify"));
    menu->AppendSeparator();
    AppendWithHelp(menu, 12273, _("Bullet List"));
    AppendWithHelp(menu, 12274, _("Number List"));
    AppendWithHelp(menu, 12277, _("Decrease Indent"));
    AppendWithHelp(menu, 12276, _("Increase Indent"));
    menu->AppendSeparator();
    menu->AppendSubMenu(CInPlaceEditMenu::CreateChangeCaseMenu(), _("Change Case"));
    menu->AppendSubMenu(CreateLineSpacingMenu(), _("Line Spacing"));
    menu->AppendSeparator();
    AppendWithHelp(menu, 12170, _("Text Color..."));
    AppendWithHelp(menu, 12194, _("Background Color..."));
    menu->AppendSeparator();
    menu->Append(18100, _("Link..."));
    menu->Append(12229, _("Remove Lin&k"));
    menu->AppendSeparator();
    menu->AppendSubMenu(CreateSymbolMenu(), _("Sy&mbol"));
    menu->AppendSeparator();
    menu->AppendSubMenu(CreateLoremIpsumMenu(), _("Lorem Ipsum"));
    menu->AppendSubMenu(CreateSiteVariablesMenu(document), _("Site Variables"));
    menu->AppendSeparator();
    wxMenu* styles = new wxMenu;
    styles->Append(NoStyleId, _("(None)"));
    if (document)
        AppendStyles(styles, document->GetStyleMenuLabels());
    menu->AppendSubMenu(styles, _("Style"));
    menu->AppendSeparator();
    menu->Append(12278, _("Remove List Style"));
    menu->Append(12204, _("Re&move Formatting"));
    return menu;
}

wxMenu* CInPlaceEditMenu::CreateChangeCaseMenu()
{
    wxMenu* menu = new wxMenu;
    menu->Append(12700, _("&Sentence case"), _("Sentence case"));
    menu->Append(12701, _("&lowercase"), _("Lowercase"));
    menu->Append(12702, _("&UPPERCASE"), _("Uppercase"));
    menu->Append(12704, _("&Capitalize Each Word"), _("Title case"));
    menu->Append(12706, _("&tOGGLE cASE"), _("Toggle case"));
    return menu;
}
