// A fresh empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
#pragma once

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/string.h>

class ScratchFolder
{
public:
    ScratchFolder()
    {
        const wxString base = wxFileName::CreateTempFileName("corvela-test-");
        wxRemoveFile(base);
        m_path = base;
        wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~ScratchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& relative) const { return m_path + "/" + relative; }

    // Writes bytes to a file below the folder, creating its folders.
    wxString Write(const wxString& relative, const std::string& bytes) const
    {
        const wxString path = File(relative);
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }
    wxString MakeFolder(const wxString& relative) const
    {
        const wxString path = File(relative);
        wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        return path;
    }

private:
    wxString m_path;
};
