// Test entry for layers that need GTK (fonts, bitmaps, windows). Listing the
// tests needs no display; running them does (make test uses xvfb-run).
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <X11/Xlib.h>

#include <chrono>
#include <clocale>
#include <thread>

namespace
{
// A virtual display that many test processes share may refuse a connection
// for a moment while it is busy; wait for it rather than fail the run.
bool WaitForDisplay()
{
    for (int attempt = 0; attempt < 40; ++attempt)
    {
        if (Display* display = XOpenDisplay(nullptr))
        {
            XCloseDisplay(display);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxApp::SetInstance(new wxApp());
    if (!WaitForDisplay() || !wxEntryStart(argc, argv))
    {
        fprintf(stderr, "GUI tests need a display: run them under xvfb-run -a.\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    wxLog::SetActiveTarget(new wxLogStderr());
    std::setlocale(LC_NUMERIC, "C");
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
