// Helpers for the project file tests: a page object that keeps one file
// path, settings of the document services restored after each test, and
// reading a whole file.
#pragma once

#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// An object that stores one file path, as image-like kinds do.
class CTestFileObject : public CTessaraObject
{
public:
    wxString m_file;
    void GetFileReferences(CFileReferenceList& list) override
    {
        CTessaraObject::GetFileReferences(list);
        if (!m_file.empty())
            list.push_back(&m_file);
    }
    bool Serialize(wxSerialize& archive) override
    {
        const bool ok = CTessaraObject::Serialize(archive);
        SerializeFilePath(archive, m_file);
        return ok && archive.IsOk();
    }

private:
    wxDECLARE_DYNAMIC_CLASS(CTestFileObject);
};

namespace project_test
{
inline std::string ReadAll(const wxString& path)
{
    std::ifstream in(path.utf8_string(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteAll(const wxString& path, const std::string& bytes)
{
    std::ofstream(path.utf8_string(), std::ios::binary) << bytes;
}

// Keeps the document services' settings of a test to the test; messages
// shown are recorded instead of opening a box.
struct ServicesScope
{
    ServicesScope() : saved(CDocumentServices::Get())
    {
        CDocumentServices& services = CDocumentServices::Get();
        services.MaxBackups = 0;
        services.EnableAssetManagement = false;
        services.ShowMessage = [this](const wxString& message, const wxString& caption, long)
        {
            messages.push_back(caption + wxS(": ") + message);
            return wxOK;
        };
    }
    ~ServicesScope()
    {
        CDocumentServices& services = CDocumentServices::Get();
        services.MaxBackups = saved.MaxBackups;
        services.BackupFolder = saved.BackupFolder;
        services.EnableAssetManagement = saved.EnableAssetManagement;
        services.OptimizedStorage = saved.OptimizedStorage;
        services.ShowMessage = saved.ShowMessage;
        services.FileTypes = saved.FileTypes;
        services.MissingImageCount = saved.MissingImageCount;
    }
    struct Saved
    {
        explicit Saved(const CDocumentServices& s)
            : MaxBackups(s.MaxBackups), BackupFolder(s.BackupFolder), EnableAssetManagement(s.EnableAssetManagement),
              OptimizedStorage(s.OptimizedStorage), ShowMessage(s.ShowMessage), FileTypes(s.FileTypes),
              MissingImageCount(s.MissingImageCount)
        {
        }
        int MaxBackups;
        wxString BackupFolder;
        bool EnableAssetManagement;
        bool OptimizedStorage;
        decltype(CDocumentServices::ShowMessage) ShowMessage;
        wxArrayString FileTypes;
        int MissingImageCount;
    } saved;
    std::vector<wxString> messages;
};

inline CTessaraPageItem* AddItem(CTessaraDoc& document, const wxString& name, int id,
                                 CTessaraPageItem* parent = nullptr, bool folder = false)
{
    auto* item = new CTessaraPageItem();
    item->m_name = name;
    item->m_pageId = id;
    item->m_folder = folder;
    item->m_page.m_document = &document;
    item->m_page.m_pageItem = item;
    (parent ? parent->m_children : document.m_pageItems).push_back(item);
    return item;
}
} // namespace project_test
