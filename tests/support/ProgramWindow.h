// Runs a program of the build in its own process group, with HOME and the
// XDG folders pointing at a given folder, and talks to its top-level window
// through the X server: waits for a window whose title holds a text and
// closes it as a window manager would (WM_DELETE_WINDOW).
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

class ProgramWindow
{
public:
    ProgramWindow(const std::string& program, const std::vector<std::string>& arguments, const std::string& home)
    {
        m_display = XOpenDisplay(nullptr);
        m_pid = fork();
        if (m_pid == 0)
        {
            setpgid(0, 0);
            setenv("HOME", home.c_str(), 1);
            setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
            setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const std::string& argument : arguments)
                argv.push_back(const_cast<char*>(argument.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
    }
    ~ProgramWindow()
    {
        if (m_pid > 0 && !m_exited)
        {
            kill(-m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_display)
            XCloseDisplay(m_display);
    }
    ProgramWindow(const ProgramWindow&) = delete;
    ProgramWindow& operator=(const ProgramWindow&) = delete;

    bool Started() const { return m_display && m_pid > 0; }

    // Waits until a window whose title contains `part` exists; its full
    // title is kept.
    bool WaitForWindow(const std::string& part, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            if (Running() && Find(DefaultRootWindow(m_display), part))
                return true;
            if (m_exited)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    const std::string& Title() const { return m_title; }

    // Asks the window found last to close.
    void Close()
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = m_window;
        event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_display, m_window, False, NoEventMask, &event);
        XFlush(m_display);
    }

    // The exit status once the program ended within the time; -1 when it
    // still runs, -2 when it ended by a signal.
    int WaitForExit(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            if (!Running())
                return m_status;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    bool Running()
    {
        if (m_exited)
            return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid)
        {
            m_exited = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -2;
            return false;
        }
        return true;
    }

    // Other tests may show windows of the same title on the same display:
    // only a window that names this program's process counts.
    bool OwnedByProgram(Window window)
    {
        const Atom pidAtom = XInternAtom(m_display, "_NET_WM_PID", True);
        if (pidAtom == None)
            return false;
        Atom type = None;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        bool owned = false;
        if (XGetWindowProperty(m_display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data)
        {
            owned = format == 32 && items == 1 && pid_t(*reinterpret_cast<unsigned long*>(data)) == m_pid;
            XFree(data);
        }
        return owned;
    }

    bool Find(Window window, const std::string& part)
    {
        char* name = nullptr;
        if (XFetchName(m_display, window, &name) && name)
        {
            const std::string title(name);
            XFree(name);
            XWindowAttributes attributes{};
            if (title.find(part) != std::string::npos && OwnedByProgram(window) &&
                XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable)
            {
                m_window = window;
                m_title = title;
                return true;
            }
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(m_display, window, &root, &parent, &children, &count))
            return false;
        bool found = false;
        for (unsigned n = 0; n < count && !found; ++n)
            found = Find(children[n], part);
        if (children)
            XFree(children);
        return found;
    }

    Display* m_display = nullptr;
    pid_t m_pid = -1;
    bool m_exited = false;
    int m_status = -1;
    Window m_window = 0;
    std::string m_title;
};
