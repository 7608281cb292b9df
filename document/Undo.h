// Snapshot undo: every edit of a page stores the whole page record in memory.
// The undo list holds the snapshots newest first, its front being the page as
// it is now; the redo list holds the snapshots undone, most recent first.
// There are no command objects: undoing reads the page back from the snapshot
// that becomes the front of the undo list.
#pragma once

#include <cstddef>
#include <deque>

class CTessaraDoc;
class wxMemoryOutputStream;
class wxSerialize;

class CUndo
{
public:
    enum : size_t
    {
        // A push drops the oldest snapshot first when more than this many are
        // held, so the undo list holds at most MaxUndo + 1 snapshots.
        MaxUndo = 255
    };

    CUndo(const CUndo&) = delete;
    CUndo& operator=(const CUndo&) = delete;

    // Writes (archive storing) or reads back the derived object's whole state.
    virtual bool Serialize(wxSerialize& archive) = 0;
    // Empties the derived object before a snapshot is read back.
    virtual void DeleteContents() = 0;
    // Records a snapshot of the current state at the front of the undo list,
    // dropping the oldest one beyond the limit, and empties the redo list.
    // Without an archive document the snapshot stays empty.
    virtual void Checkpoint();

    // Undo is possible with more than one snapshot, redo with any undone one.
    bool CanUndo() const { return m_undoList.size() > 1; }
    bool CanRedo() const { return !m_redoList.empty(); }
    // Moves the current snapshot to the redo list and reads the state back
    // from the one that is then first; false when there is nothing to undo.
    bool Undo();
    // Moves the last undone snapshot back to the undo list (with the limit
    // of Checkpoint) and reads the state back from it; false when there is
    // nothing to redo.
    bool Redo();

    size_t GetUndoCount() const { return m_undoList.size(); }
    size_t GetRedoCount() const { return m_redoList.size(); }
    // Snapshot i of the undo list (0 = newest); null out of range.
    const wxMemoryOutputStream* GetUndoSnapshot(size_t index) const;

    // Snapshots, newest first (owned).
    std::deque<wxMemoryOutputStream*> m_undoList;
    // Undone snapshots, most recently undone first (owned).
    std::deque<wxMemoryOutputStream*> m_redoList;
    size_t m_maxUndo = MaxUndo;
    // The document given to every snapshot archive (not owned).
    CTessaraDoc* m_archiveDocument = nullptr;

protected:
    CUndo() = default;
    // Deletes every snapshot of both lists. Not virtual: only the page's
    // destructor runs it.
    ~CUndo();

    // Front insertion with the limit rule.
    void PushUndo(wxMemoryOutputStream* snapshot);
};

// Reads a snapshot back into its owner: DeleteContents, then Serialize from
// the snapshot's bytes with the owner's archive document. Does nothing while
// the owner has no archive document. Returns what Serialize returned.
bool RestoreUndoSnapshot(CUndo& undo, const wxMemoryOutputStream& snapshot);

// Opens the archive for a page record of the document: document pointer and
// project folder.
void BindArchiveToDocument(wxSerialize& archive, CTessaraDoc* document);
