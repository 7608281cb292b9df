// The captions and tooltips of the main toolbar's commands.
#pragma once

#include <wx/string.h>

#include <cstddef>

// The 25 commands of the main toolbar, in their fixed order.
extern const int ToolbarCommandIds[25];
constexpr size_t ToolbarCommandCount = 25;

// The caption of the command's tool in the interface language now selected;
// empty for a command that is not on the main toolbar.
wxString GetToolbarCommandLabel(int id);

// The tooltip of the command's tool, in the language that was selected at the
// first call (tooltips are not retranslated); empty for other commands.
wxString GetToolbarCommandTooltip(int id);
