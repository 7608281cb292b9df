// The record of one item of the pages tree in the project file: the item,
// its sub-items depth first, then its page.
#include "document/TessaraPageItem.h"

#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"

#include <wx/filename.h>

namespace
{
// The source of an external file is a path like any other stored path, also
// when it has no extension: relative to the project in the file, checked to
// lie inside the project folder when read.
bool SerializeExternalPath(wxSerialize& archive, wxString& path)
{
    CTessaraDoc* document = archive.GetDocument();
    if (CFilePathScope::Find(archive) == nullptr || document == nullptr)
    {
        if (archive.IsStoring())
            archive << path;
        else
            archive >> path;
        return archive.IsOk();
    }
    if (archive.IsStoring())
    {
        archive << document->MakeRelativePath(path);
        return archive.IsOk();
    }
    wxString stored;
    archive >> stored;
    if (!archive.IsOk())
        return false;
    stored.Replace(wxS("\\"), wxS("/"));
    path = document->MakeAbsolutePath(stored);
    return true;
}
} // namespace

bool CTessaraPageItem::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << m_name << m_pageId << m_folder << m_externalFile;
        SerializeExternalPath(archive, m_externalPath);
        archive << static_cast<int>(m_children.size());
        for (CTessaraPageItem* child : m_children)
            if (!child->Serialize(archive))
                return false;
        return m_page.Serialize(archive) && archive.IsOk();
    }

    archive >> m_name >> m_pageId >> m_folder >> m_externalFile;
    if (!SerializeExternalPath(archive, m_externalPath))
        return false;
    int count = 0;
    if (!archive.ReadInt(count))
        return false;
    for (int i = 0; i < count; ++i)
    {
        CTessaraPageItem* child = new CTessaraPageItem;
        child->m_page.m_document = m_page.m_document;
        child->m_page.m_pageItem = child;
        m_children.push_back(child);
        if (!child->Serialize(archive))
            return false;
    }
    m_page.m_pageItem = this;
    InvalidateObjectIndex();
    return m_page.Serialize(archive) && archive.IsOk();
}
