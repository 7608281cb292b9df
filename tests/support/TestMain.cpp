// Test entry for engine layers: initialises wxBase only, no window system.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include <clocale>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    wxInitializer initializer;
    if (!initializer)
        return 1;
    wxLog::SetActiveTarget(new wxLogStderr());
    std::setlocale(LC_NUMERIC, "C");
    return RUN_ALL_TESTS();
}
