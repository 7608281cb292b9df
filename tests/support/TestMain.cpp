// Test entry for engine layers: initialises wxBase only, no window system.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>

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
    wxSetAssertHandler(FailOnAssert);
    wxInitializer initializer;
    if (!initializer)
        return 1;
    wxLog::SetActiveTarget(new wxLogStderr());
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
