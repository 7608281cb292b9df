// pyftpdlib on 127.0.0.1 for the file-manager tests: one user with a
// password, its root a scratch folder, started with the script's options
// (--refuse NAME, --short NAME, --drop NAME, --tls explicit ...), and a way
// to run the event loop until a condition holds.
#pragma once

#include "tests/platform/TestServers.h"
#include "tests/support/ScratchFolder.h"

#include <wx/app.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace ftptest
{

const char* const kPython = "/usr/bin/python3";
const char* const kUser = "publisher";
const char* const kPassword = "Pw-7x!q9secret";

inline bool HavePyftpdlib()
{
    return testservers::IsExecutable(kPython) &&
           testservers::Run({kPython, "-c", "import pyftpdlib.handlers, OpenSSL"}) == 0;
}

inline bool StartFtpServer(testservers::ServerProcess& server, const ScratchFolder& root,
                           const std::vector<std::string>& extra = {})
{
    std::vector<std::string> argv = {kPython,      std::string(CORVELA_TEST_DATA_DIR) + "/netkit/ftp_server.py",
                                     "--root",     root.Path().utf8_string(),
                                     "--user",     kUser,
                                     "--password", kPassword};
    argv.insert(argv.end(), extra.begin(), extra.end());
    return server.StartReportingPort(argv);
}

// Handles queued events until the condition holds; false after the time
// limit.
inline bool PumpUntil(const std::function<bool()>& done, int seconds = 60)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        wxTheApp->ProcessPendingEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    wxTheApp->ProcessPendingEvents();
    return true;
}

} // namespace ftptest
