#include "app/FileTypes.h"

#include "app/TessaraApp.h"
#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/SettingsStore.h"
#include "objects/TessaraObject.h"

#include <wx/config.h>
#include <wx/filefn.h>

wxArrayString GetBuiltInFileTypes()
{
    wxArrayString rules;
    for (const char* rule : {"bmp|images", "jpg|images", "gif|images", "png|images", "js|js"})
        rules.Add(rule);
    return rules;
}

wxArrayString ReadFileTypes(wxConfigBase& store)
{
    const wxString oldPath = store.GetPath();
    store.SetPath(wxS("/FileTypes"));
    const long count = store.ReadLong(wxS("Count"), 0);
    wxArrayString rules;
    if (count <= 0)
        rules = GetBuiltInFileTypes();
    else
        for (long i = 0; i < count; ++i)
            rules.Add(store.Read(wxString::Format(wxS("Type%ld"), i), wxString()));
    store.SetPath(oldPath);
    return rules;
}

void WriteFileTypes(wxConfigBase& store, const wxArrayString& rules)
{
    const wxString oldPath = store.GetPath();
    store.SetPath(wxS("/FileTypes"));
    store.Write(wxS("Count"), long(rules.GetCount()));
    for (size_t i = 0; i < rules.GetCount(); ++i)
        store.Write(wxString::Format(wxS("Type%zu"), i), rules[i]);
    store.SetPath(oldPath);
}

wxString FindFileTypeFolder(const wxString& name, const wxArrayString& rules)
{
    const wxString extension = GetFileExtension(name);
    if (extension.empty())
        return wxString();
    const wxString fileName = GetFileName(name);
    for (const wxString& rule : rules)
    {
        const wxArrayString fields = wxSplit(StringToLower(rule), '|', '\\');
        if (fields.GetCount() < 2)
            continue;
        const bool matches =
            fields[0] == extension || (fields[0].Contains(wxS(".")) && wxMatchWild(fields[0], fileName, true));
        if (!matches)
            continue;
        // The folder is joined to the output folder: one that is absolute or
        // leads out of it is no folder of the site.
        if (!CTessaraObject::IsSafeAssetFolder(fields[1]))
            continue;
        return fields[1];
    }
    return wxString();
}

// ---------------------------------------------------------------------------
// The application's rules

void CTessaraApp::LoadFileTypes()
{
    m_fileTypes = ReadFileTypes(*OpenSettingsStore());
    CAppContext::Get().SetPublishFolderProvider([this](const wxString& path, const CTessaraObject* object)
                                                { return GetPublishFolder(path, object); });
}

void CTessaraApp::SaveFileTypes()
{
    WriteFileTypes(*OpenSettingsStore(), m_fileTypes);
}

wxString CTessaraApp::GetPublishFolder(const wxString& name, const CTessaraObject* object) const
{
    // An asset folder that would lead out of the output folder is no folder
    // of the site: such a file goes by the rules instead.
    if (object && !object->m_assetFolder.empty() && CTessaraObject::IsSafeAssetFolder(object->m_assetFolder))
        return object->m_assetFolder;
    return FindFileTypeFolder(name, m_fileTypes);
}
