#include "document/Undo.h"

#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"

#include <wx/filename.h>
#include <wx/mstream.h>

#include <cstring>
#include <string>

namespace
{
// Snapshots are written item by item; a plain growing string takes them far
// faster than the memory stream's small buffer steps, and the finished
// record is then handed to the snapshot in one piece.
class StringOutputStream : public wxOutputStream
{
public:
    explicit StringOutputStream(size_t reserve) { m_data.reserve(reserve); }
    const std::string& Data() const { return m_data; }

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        m_data.append(static_cast<const char*>(buffer), size);
        return size;
    }
    wxFileOffset OnSysTell() const override { return static_cast<wxFileOffset>(m_data.size()); }

private:
    std::string m_data;
};

} // namespace

void BindArchiveToDocument(wxSerialize& archive, CTessaraDoc* document)
{
    archive.SetDocument(document);
    if (document && !document->m_projectPath.empty())
        archive.SetProjectFolder(wxFileName(document->m_projectPath).GetPath());
}

CUndo::~CUndo()
{
    for (wxMemoryOutputStream* snapshot : m_undoList)
        delete snapshot;
    for (wxMemoryOutputStream* snapshot : m_redoList)
        delete snapshot;
}

void CUndo::Checkpoint()
{
    auto* snapshot = new wxMemoryOutputStream();
    if (m_archiveDocument)
    {
        // The newest snapshot's size is a good guess for this one.
        StringOutputStream record(m_undoList.empty() ? 0 : m_undoList.front()->GetLength());
        {
            wxSerialize archive(record, 1, wxEmptyString);
            BindArchiveToDocument(archive, m_archiveDocument);
            Serialize(archive);
        }
        snapshot->Write(record.Data().data(), record.Data().size());
    }
    PushUndo(snapshot);
    for (wxMemoryOutputStream* undone : m_redoList)
        delete undone;
    m_redoList.clear();
}

void CUndo::PushUndo(wxMemoryOutputStream* snapshot)
{
    if (m_undoList.size() > m_maxUndo)
    {
        delete m_undoList.back();
        m_undoList.pop_back();
    }
    m_undoList.push_front(snapshot);
}

bool CUndo::Undo()
{
    if (m_undoList.size() < 2)
        return false;
    m_redoList.push_front(m_undoList.front());
    m_undoList.pop_front();
    RestoreUndoSnapshot(*this, *m_undoList.front());
    return true;
}

bool CUndo::Redo()
{
    if (m_redoList.empty())
        return false;
    wxMemoryOutputStream* snapshot = m_redoList.front();
    m_redoList.pop_front();
    PushUndo(snapshot);
    RestoreUndoSnapshot(*this, *snapshot);
    return true;
}

const wxMemoryOutputStream* CUndo::GetUndoSnapshot(size_t index) const
{
    return index < m_undoList.size() ? m_undoList[index] : nullptr;
}

bool RestoreUndoSnapshot(CUndo& undo, const wxMemoryOutputStream& snapshot)
{
    if (!undo.m_archiveDocument)
        return false;
    undo.DeleteContents();
    const wxStreamBuffer* buffer = snapshot.GetOutputStreamBuffer();
    const size_t size = buffer ? static_cast<size_t>(snapshot.GetLength()) : 0;
    // Read in place: the archive reads items straight from a memory stream.
    wxMemoryInputStream input(buffer ? buffer->GetBufferStart() : "", size);
    wxSerialize archive(input, 0, wxEmptyString);
    BindArchiveToDocument(archive, undo.m_archiveDocument);
    return undo.Serialize(archive);
}
