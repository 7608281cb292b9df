// Builds menus from their tables: captions and help texts are looked up in
// the translation catalogue as each item is made.
#pragma once

#include "app/menus/MenuTable.h"

#include <wx/string.h>

#include <array>

class wxMenu;

// The submenus of a built menu bar that the main frame refills, by CMenuSlot.
using CMenuSlots = std::array<wxMenu*, MenuSlotStyle + 1>;

// The text of a row's item: the looked-up caption with its accelerator after
// a tab (one literal, so a translation carries its own accelerator).
wxString GetMenuRowText(const CMenuRow& row);

// Appends the rows of `table` to `menu` in order. Submenus are made, filled
// and attached; a submenu with a slot is recorded in `slots` when given.
void AppendMenuRows(wxMenu* menu, const CMenuTable& table, CMenuSlots* slots = nullptr);

// Appends the AI image, image tools and image effects submenus to `menu`.
// With `withImagesSuffix` the first reads "Artificial Intelligence (Images)".
void CreateAIMenu(wxMenu* menu, bool withImagesSuffix);
