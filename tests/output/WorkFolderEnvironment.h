// Points the settings store ($HOME) and the private work folders
// ($XDG_RUNTIME_DIR) of preview and publishing at a scratch folder while it
// lives, and replaces the browsers by recorders.
#pragma once

#include "output/PublishServices.h"
#include "tests/support/ScratchFolder.h"

#include <wx/utils.h>
#include <wx/variant.h>

#include <memory>
#include <vector>

#include <sys/stat.h>

class WorkFolderEnvironment
{
public:
    WorkFolderEnvironment()
    {
        Save(wxS("HOME"), m_home);
        Save(wxS("XDG_RUNTIME_DIR"), m_runtime);
        wxSetEnv(wxS("HOME"), m_scratch.MakeFolder("home"));
        const wxString runtime = m_scratch.MakeFolder("run");
        ::chmod(runtime.fn_str(), 0700);
        wxSetEnv(wxS("XDG_RUNTIME_DIR"), runtime);
        m_services = CPublishServices::Get();
        CPublishServices& services = CPublishServices::Get();
        services.openDefaultBrowser = [this](const wxString& path)
        {
            opened.push_back(path);
            return true;
        };
        services.startBrowser = [this](const wxString& command, const wxString& path)
        {
            started.push_back(command + wxS("|") + path);
            return true;
        };
    }
    ~WorkFolderEnvironment()
    {
        CPublishServices::Get() = m_services;
        Restore(wxS("HOME"), m_home);
        Restore(wxS("XDG_RUNTIME_DIR"), m_runtime);
    }

    // The folder that the work folders live in.
    wxString WorkRoot() const { return m_scratch.File("run/corvela"); }
    const ScratchFolder& Scratch() const { return m_scratch; }

    // Writes settings into the store as the preferences would.
    void SetSetting(const wxString& path, const wxString& key, const wxVariant& value)
    {
        const std::unique_ptr<wxConfigBase> store = CPublishServices::OpenSettings();
        store->SetPath(path);
        if (value.GetType() == wxS("bool"))
            store->Write(key, value.GetBool());
        else if (value.GetType() == wxS("long"))
            store->Write(key, value.GetLong());
        else
            store->Write(key, value.GetString());
    }
    long ReadLong(const wxString& path, const wxString& key)
    {
        const std::unique_ptr<wxConfigBase> store = CPublishServices::OpenSettings();
        store->SetPath(path);
        return store->ReadLong(key, -1);
    }

    std::vector<wxString> opened;
    std::vector<wxString> started;

private:
    struct Saved
    {
        bool had = false;
        wxString value;
    };
    static void Save(const wxString& name, Saved& saved) { saved.had = wxGetEnv(name, &saved.value); }
    static void Restore(const wxString& name, const Saved& saved)
    {
        if (saved.had)
            wxSetEnv(name, saved.value);
        else
            wxUnsetEnv(name);
    }

    ScratchFolder m_scratch;
    Saved m_home;
    Saved m_runtime;
    CPublishServices m_services = CPublishServices::Get();
};
