// Helpers for tests that run parts of their own binary again in another
// environment (a D-Bus session with a keyring, no Secret Service at all):
// the outer test starts the inner one and reads what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <wx/ffile.h>
#include <wx/string.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace innerrun
{

// The path of the running test binary.
inline std::string SelfPath()
{
    char path[4096] = {0};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// The value of the variable that tells an inner run its mode; empty in the
// outer run.
inline std::string Mode(const char* variable)
{
    const char* value = std::getenv(variable);
    return value ? value : "";
}

// An inner test that passed leaves a file named `name` in the folder the
// mark variable names (or, without a name, writes the file the variable
// names).
inline void MarkPassed(const char* markVariable, const char* name = nullptr)
{
    const char* mark = std::getenv(markVariable);
    if (!mark || ::testing::Test::HasFailure())
        return;
    wxString path = wxString::FromUTF8(mark);
    if (name)
        path += wxString("/") + name;
    wxFFile(path, "w").Write("ok");
}

} // namespace innerrun
