// The menus of the main window as data: every menu is a table of rows in
// menu order, each row a command (caption, accelerator, help text, command
// identifier, kind), a separator, a submenu with its own table, or a list
// that is made when the menu is built (languages, website categories, the
// image menus).
#pragma once

#include <wx/defs.h>

#include <cstddef>

struct CMenuTable;

// How the help text and the caption of a row are made.
enum : unsigned
{
    // Appended through AppendMenuItem: an empty help text becomes the
    // caption without "&" and "...".
    MenuDeriveHelp = 1,
    // The caption is shown as written, in every interface language.
    MenuNoTranslate = 2,
    // The caption is a format with the product name in place of "%s".
    MenuProductName = 4,
};

// The submenus that the main frame refills while the program runs.
enum CMenuSlot
{
    MenuSlotNone,
    MenuSlotPreview,
    MenuSlotAiText,
    MenuSlotBreakpoint,
    MenuSlotTheme,
    MenuSlotStyle,
};

// Rows that are lists made when the menu is built.
enum CMenuFill
{
    MenuFillNone,
    // The 27 translation languages as commands 16315 upward.
    MenuFillTranslateTo,
    // The 27 translation languages as check items 16400 upward.
    MenuFillTranslateLanguage,
    // The website categories as check items 16500 upward.
    MenuFillCategory,
    // The three image submenus (AI, image tools, image effects).
    MenuFillAiImages,
};

struct CMenuRow
{
    const char* caption;
    const char* accelerator;
    const char* help;
    int id;
    wxItemKind kind;
    unsigned flags;
    CMenuSlot slot;
    const CMenuTable* submenu;
    CMenuFill fill;
};

struct CMenuTable
{
    const CMenuRow* rows;
    size_t count;
};

template <size_t N> constexpr CMenuTable MakeMenuTable(const CMenuRow (&rows)[N])
{
    return CMenuTable{rows, N};
}

constexpr CMenuRow MenuItem(int id, const char* caption, const char* accelerator = "", const char* help = "",
                            unsigned flags = 0)
{
    return CMenuRow{caption, accelerator, help, id, wxITEM_NORMAL, flags, MenuSlotNone, nullptr, MenuFillNone};
}

constexpr CMenuRow MenuCheck(int id, const char* caption, const char* accelerator = "", const char* help = "",
                             unsigned flags = 0)
{
    return CMenuRow{caption, accelerator, help, id, wxITEM_CHECK, flags, MenuSlotNone, nullptr, MenuFillNone};
}

constexpr CMenuRow MenuSeparator()
{
    return CMenuRow{"", "", "", wxID_SEPARATOR, wxITEM_SEPARATOR, 0, MenuSlotNone, nullptr, MenuFillNone};
}

constexpr CMenuRow MenuSub(const char* caption, const CMenuTable& table, unsigned flags = 0,
                           CMenuSlot slot = MenuSlotNone)
{
    return CMenuRow{caption, "", "", wxID_ANY, wxITEM_NORMAL, flags, slot, &table, MenuFillNone};
}

constexpr CMenuRow MenuFill(const char* caption, CMenuFill fill)
{
    return CMenuRow{caption, "", "", wxID_ANY, wxITEM_NORMAL, 0, MenuSlotNone, nullptr, fill};
}

// The tables of the main menu bar.
extern const CMenuTable MenuFile;
extern const CMenuTable MenuFileEnd;
extern const CMenuTable MenuEdit;
extern const CMenuTable MenuView;
extern const CMenuTable MenuPage;
extern const CMenuTable MenuFormat;
extern const CMenuTable MenuTableMenu;
extern const CMenuTable MenuArrange;
extern const CMenuTable MenuTools;
extern const CMenuTable MenuHelp;
// The image submenus that the Format menu, the canvas and image objects show.
extern const CMenuTable MenuImageSubmenus;

// The menus of the menu bar in their order, with the literal of each title.
struct CMainMenu
{
    const char* title;
    const CMenuTable* table;
};
