// Real servers for the transfer tests: started as child processes on
// 127.0.0.1, in their own process group, and stopped (the whole group) when
// the object goes, also when a test fails. They also die with the test
// process (parent-death signal).
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace testservers
{

inline bool IsExecutable(const std::string& path)
{
    return access(path.c_str(), X_OK) == 0;
}

// A port that was free a moment ago.
inline int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

inline bool PortAccepts(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return ok;
}

// stdoutFd: -1 keeps the test's output, -2 silences stdout and stderr.
inline pid_t Spawn(const std::vector<std::string>& argv, int stdoutFd, const std::vector<std::string>& env = {})
{
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    // The environment is built before fork: the child only calls
    // async-signal-safe functions.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
    {
        const std::string current = *entry;
        bool replaced = false;
        for (const std::string& assignment : env)
            replaced =
                replaced || current.substr(0, current.find('=') + 1) == assignment.substr(0, assignment.find('=') + 1);
        if (!replaced)
            environment.push_back(current);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> envp;
    for (const std::string& assignment : environment)
        envp.push_back(const_cast<char*>(assignment.c_str()));
    envp.push_back(nullptr);
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0)
    {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(127);
        if (stdoutFd >= 0)
            dup2(stdoutFd, STDOUT_FILENO);
        if (stdoutFd == -2)
        {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
        }
        execve(args[0], args.data(), envp.data());
        _exit(127);
    }
    return pid;
}

// Runs a program to its end (argument vector, no shell); its exit code, -1
// when it could not run or was killed after the time limit.
inline int Run(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}, int timeoutSeconds = 120)
{
    const pid_t pid = Spawn(argv, -2, env);
    if (pid < 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0)
    {
        if (std::chrono::steady_clock::now() > deadline)
        {
            kill(-pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs a program and returns what it printed on its standard output.
inline std::string Capture(const std::vector<std::string>& argv)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return std::string();
    const pid_t pid = Spawn(argv, pipeFds[1]);
    close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    ssize_t count;
    while ((count = read(pipeFds[0], buffer, sizeof(buffer))) > 0)
        output.append(buffer, static_cast<size_t>(count));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return output;
}

class ServerProcess
{
public:
    ServerProcess() = default;
    ~ServerProcess() { Stop(); }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Starts the server and waits until it prints "PORT <n>".
    bool StartReportingPort(const std::vector<std::string>& argv)
    {
        int pipeFds[2];
        if (pipe(pipeFds) != 0)
            return false;
        m_pid = Spawn(argv, pipeFds[1]);
        close(pipeFds[1]);
        std::string output;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_port == 0 && std::chrono::steady_clock::now() < deadline)
        {
            pollfd waiting{pipeFds[0], POLLIN, 0};
            if (poll(&waiting, 1, 200) <= 0)
                continue;
            char buffer[256];
            const ssize_t count = read(pipeFds[0], buffer, sizeof(buffer));
            if (count <= 0)
                break;
            output.append(buffer, static_cast<size_t>(count));
            const size_t at = output.find("PORT ");
            if (at != std::string::npos && output.find('\n', at) != std::string::npos)
                m_port = std::atoi(output.c_str() + at + 5);
        }
        close(pipeFds[0]);
        return m_port > 0;
    }

    // Starts a server that listens on the given port and waits until it accepts.
    bool StartOnPort(const std::vector<std::string>& argv, int port)
    {
        m_pid = Spawn(argv, -1);
        m_port = port;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (PortAccepts(port))
                return true;
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == m_pid)
            {
                m_pid = -1;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    int Port() const { return m_port; }

    void Stop()
    {
        if (m_pid <= 0)
            return;
        kill(-m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() > deadline)
            {
                kill(-m_pid, SIGKILL);
                waitpid(m_pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        kill(-m_pid, SIGKILL); // anything the server left in its group
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_port = 0;
};

// The start of a ProFTPD configuration on 127.0.0.1:`port` for one user with
// a real password login from its own password file, written into `state`
// (a folder path without trailing slash): no system account is needed. The
// user's home and root is `root`. Empty when the password file cannot be
// made. Callers add their module lines.
inline wxString ProftpdBaseConfig(const wxString& state, const std::string& userName, const std::string& password,
                                  const wxString& root, int port)
{
    wxString hash = Capture({"/usr/bin/openssl", "passwd", "-6", password});
    hash.Trim();
    const passwd* user = getpwuid(geteuid());
    const group* userGroup = getgrgid(getegid());
    if (hash.empty() || !user || !userGroup)
        return wxString();
    const wxString passwdFile = state + "/passwd";
    const wxString groupFile = state + "/group";
    wxFFile(passwdFile, "w")
        .Write(wxString::Format("%s:%s:%d:%d::%s:/bin/sh\n", userName, hash, static_cast<int>(geteuid()),
                                static_cast<int>(getegid()), root));
    chmod(passwdFile.utf8_string().c_str(), 0600);
    wxFFile(groupFile, "w").Write(wxString::Format("users:x:%d:\n", static_cast<int>(getegid())));
    wxString config;
    config << "ServerType standalone\nDefaultServer on\nServerName \"test\"\nPort " << port
           << "\nDefaultAddress 127.0.0.1\nUseIPv6 off\nPidFile " << state << "/proftpd.pid\nScoreboardFile " << state
           << "/scoreboard\nDelayTable " << state
           << "/delay\nWtmpLog off\nUseReverseDNS off\nRequireValidShell off\nUser " << user->pw_name << "\nGroup "
           << userGroup->gr_name << "\nAuthOrder mod_auth_file.c\nAuthUserFile " << passwdFile << "\nAuthGroupFile "
           << groupFile << "\nDefaultRoot ~\nAllowOverwrite on\n"
           << (geteuid() == 0 ? "RootLogin on\n" : "") << "SystemLog " << state
           << "/system.log\nModulePath /usr/lib/proftpd\n";
    return config;
}

} // namespace testservers
