// Test entry for layers that need GTK (fonts, bitmaps, windows). Listing the
// tests needs no display; running them does (make test uses xvfb-run).
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/app.h>
#include <wx/image.h>
#include <wx/log.h>

#include <X11/Xlib.h>
#include <gtk/gtk.h>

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
            // GTK opens its own connection, which can still be refused for a
            // moment; once it has one, the toolkit's start-up reuses it.
            if (gtk_init_check(nullptr, nullptr))
                return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    return false;
}
} // namespace

// A failed wxWidgets assertion fails the running test instead of opening a
// modal message box that would wait for ever under a virtual display.
static void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wxWidgets assertion failed in " << func.utf8_string() << ": " << cond.utf8_string() << " "
        << msg.utf8_string();
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    wxSetAssertHandler(FailOnAssert);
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
