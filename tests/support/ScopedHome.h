// Points HOME and the XDG folders at a scratch folder while it lives, so
// that the settings store and user data of the code under test land there.
#pragma once

#include "tests/support/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

class ScopedHome
{
public:
    ScopedHome()
    {
        Set("HOME", m_folder.Path().utf8_string());
        Set("XDG_CONFIG_HOME", m_folder.File("config").utf8_string());
        Set("XDG_DATA_HOME", m_folder.File("data").utf8_string());
    }
    ~ScopedHome()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        {
            if (it->second.first)
                setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }
    ScopedHome(const ScopedHome&) = delete;
    ScopedHome& operator=(const ScopedHome&) = delete;

    const ScratchFolder& Folder() const { return m_folder; }

private:
    void Set(const char* name, const std::string& value)
    {
        const char* old = std::getenv(name);
        m_saved.push_back({name, {old != nullptr, old ? old : ""}});
        setenv(name, value.c_str(), 1);
    }

    ScratchFolder m_folder;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_saved;
};
