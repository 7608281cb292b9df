#include "app/menus/ToolbarCommands.h"

#include <wx/intl.h>

#include <mutex>
#include <vector>

const int ToolbarCommandIds[25] = {5002,  16430, 18233, 5000,  5003,  5031,  5032,  5033,  12013,
                                   12014, 12324, 12325, 12477, 12480, 18100, 12155, 12177, 12130,
                                   12174, 12478, 12112, 12209, 12220, 12217, 12120};

namespace
{

const char* const Captions[ToolbarCommandCount] = {
    "New",    "Wizard",     "AI Website", "Open",           "Save",      "Cut",  "Copy",     "Paste",   "Undo",
    "Redo",   "Animations", "Events",     "Motion Effects", "Ecommerce", "Link", "Preview",  "Publish", "Blocks",
    "Format", "Arrange",    "Objects",    "Rulers",         "Toolbox",   "Site", "Inspector"};

const char* const Tooltips[ToolbarCommandCount] = {"Create a new website project",
                                                   "Create a new website using the wizard",
                                                   "Create a new website using third-party AI (OpenAI, Gemini, Ollama)",
                                                   "Open an existing website project",
                                                   "Save the active website project",
                                                   "Cut the selection and put it on the Clipboard",
                                                   "Copy the selection and put it on the Clipboard",
                                                   "Insert Clipboard contents",
                                                   "Undo the last action",
                                                   "Redo the previously undone action",
                                                   "Add CSS3 animations and transitions to objects.",
                                                   "Implement dynamic actions based on events.",
                                                   "Configure scroll effects and entrance animations.",
                                                   "Configure Ecommerce properties of the selected object.",
                                                   "Create a link",
                                                   "Preview in browser",
                                                   "Publish the website",
                                                   "Show or hide the Blocks Manager",
                                                   "Show or hide Formatting Tools",
                                                   "Show or hide Arrange Tools",
                                                   "Show or hide the Object Manager",
                                                   "Show or hide Rulers",
                                                   "Show or hide the Toolbox",
                                                   "Show or hide the Site Manager",
                                                   "Show or hide the Property Inspector"};

int FindCommand(int id)
{
    for (size_t n = 0; n < ToolbarCommandCount; ++n)
        if (ToolbarCommandIds[n] == id)
            return int(n);
    return -1;
}

} // namespace

wxString GetToolbarCommandLabel(int id)
{
    const int position = FindCommand(id);
    return position < 0 ? wxString() : wxGetTranslation(wxString::FromUTF8(Captions[position]));
}

wxString GetToolbarCommandTooltip(int id)
{
    static std::vector<wxString> tooltips;
    static std::once_flag built;
    std::call_once(built,
                   []
                   {
                       for (const char* tooltip : Tooltips)
                           tooltips.push_back(wxGetTranslation(wxString::FromUTF8(tooltip)));
                   });
    const int position = FindCommand(id);
    return position < 0 ? wxString() : tooltips[size_t(position)];
}
