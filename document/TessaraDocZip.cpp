// ZIP archives of the project with its asset folder, and plain copies of the
// project file, both written next to generated output.
#include "document/TessaraDoc.h"

#include "core/FileHelpers.h"
#include "core/SafeFileWriter.h"

#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

namespace
{
// Entry names are written in UTF-8 with the flag that says so, so that
// unpackers read the names back as they were.
class CUtf8ZipEntry : public wxZipEntry
{
public:
    explicit CUtf8ZipEntry(const wxString& name) : wxZipEntry(name, wxDateTime::Now())
    {
        // Unpackers take the names of entries made on DOS systems for code
        // page 437 whatever the flag says; these are made on Unix.
        SetSystemMadeBy(wxZIP_SYSTEM_UNIX);
        SetMode(0644);
        if (!name.IsAscii())
            SetFlags(GetFlags() | wxZIP_LANG_ENC_UTF8);
    }
};

bool PutUtf8Entry(wxZipOutputStream& zip, const wxString& name)
{
    return zip.PutNextEntry(new CUtf8ZipEntry(name));
}
} // namespace

// Adds every file of a folder tree to an open ZIP archive, named by its path
// relative to the base folder. A file that cannot be added stops the walk.
class wxDirTraverserZIP : public wxDirTraverser
{
public:
    wxDirTraverserZIP(wxZipOutputStream& zip, const wxString& baseFolder) : m_zip(zip), m_baseFolder(baseFolder) {}

    wxDirTraverseResult OnFile(const wxString& path) override
    {
        wxFileName name(path);
        name.MakeRelativeTo(m_baseFolder);
        if (!PutUtf8Entry(m_zip, name.GetFullPath(wxPATH_UNIX)))
            return wxDIR_STOP;
        wxFileInputStream input(path);
        if (!input.IsOk())
            return wxDIR_STOP;
        input.Read(m_zip);
        return m_zip.IsOk() ? wxDIR_CONTINUE : wxDIR_STOP;
    }
    wxDirTraverseResult OnDir(const wxString&) override { return wxDIR_CONTINUE; }

private:
    wxZipOutputStream& m_zip;
    wxString m_baseFolder;
};

bool CTessaraDoc::ExportZip(const wxString& zipPath)
{
    wxString copyPath = zipPath;
    copyPath.Replace(wxS(".zip"), wxS(".cvl"));
    WriteProjectCopy(copyPath);

    const wxString assetFolder = GetAssetFolder();
    const wxString baseFolder = wxFileName(assetFolder).GetPath();

    CSafeFileWriter writer(zipPath);
    if (!writer.Open())
    {
        wxLogDebug("ZIP export: %s", writer.GetError());
        return false;
    }
    bool projectWritten = false;
    {
        wxZipOutputStream zip(writer.GetStream(), 9, wxConvUTF8);
        if (!zip.IsOk())
            return false;
        if (PutUtf8Entry(zip, GetFileName(copyPath)))
        {
            if (wxFileExists(copyPath))
            {
                wxFileInputStream input(copyPath);
                if (input.IsOk())
                {
                    input.Read(zip);
                    projectWritten = zip.IsOk();
                }
            }
        }
        if (projectWritten)
        {
            if (!assetFolder.empty() && wxDirExists(assetFolder))
            {
                wxDirTraverserZIP traverser(zip, baseFolder);
                wxDir(assetFolder).Traverse(traverser, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
            }
            wxRemoveFile(copyPath);
        }
        if (!zip.Close())
            return false;
    }
    if (!writer.Commit())
    {
        wxLogDebug("ZIP export: %s", writer.GetError());
        return false;
    }
    return projectWritten;
}

void CTessaraDoc::BackupProjectFile(const wxString& outputFolder)
{
    wxFileName name(GetUserReadableName());
    name.SetExt(wxS("cvl"));
    WriteProjectCopy(AddTrailingSlash(outputFolder) + name.GetFullName());
}
