// Entry point of the corvela executable.
#include "app/TessaraApp.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland))
    {
        std::fprintf(stderr,
                     "corvela: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start Corvela from a desktop session, or under a virtual display with 'xvfb-run -a'.\n");
        return 2;
    }
    wxApp::SetInstance(new CTessaraApp());
    return wxEntry(argc, argv);
}
