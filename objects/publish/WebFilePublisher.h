// The File Publisher page object: extra files and whole folder trees that are
// copied into the generated site together with the object's page. It writes
// nothing into the page itself; on the canvas it shows as a labelled grey
// box.
#pragma once

#include "objects/TessaraObject.h"
#include "objects/publish/FileItem.h"

class CWebFilePublisher : public CTessaraObject
{
public:
    CWebFilePublisher();
    explicit CWebFilePublisher(const wxRect& rect);
    ~CWebFilePublisher() override;

    wxString GetTypeName() override { return wxS("FilePublisher"); }
    int GetType() override { return 29; }
    // Sets only the first changed-since-publish flag.
    void SetPublishPending(bool pending) override;
    // The file entries of the whole tree, numbered depth first in list
    // order (folder entries get no number); none while NoFileReferences.
    int GetFileCount() override;
    // The local path of file entry `index`; empty when there is none.
    wxString GetFile(int index) override;
    // Points file entry `index` at another local file (its name follows)
    // and marks the object for publishing; nothing when there is no such
    // entry.
    void SetFile(int index, const wxString& path) override;
    void Draw(wxDC& dc) override;
    // The items dialog on a copy of the entries; OK takes the edited list,
    // marks the page modified, takes an undo snapshot and marks the object
    // for publishing.
    void Edit() override;
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool HasWrapper() override { return false; }
    bool Serialize(wxSerialize& archive) override;
    // The entries' files are not carried in clipboard or template archives.
    void SerializeFiles(wxSerialize& archive) override {}
    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;
    // Copies the tree into the folder: a folder entry becomes a sub-folder
    // named after it (an empty name adds no level), a file entry is copied
    // under its local file's name, replacing what is there. A name that
    // would leave the folder, a link in the way or a file that cannot be
    // copied is kept as an error text naming it (TakeWriteErrors) and makes
    // the result false; the other entries are still written.
    bool WriteFiles(const wxString& outputFolder, bool onlyChanged) override;
    void TakeWriteErrors(wxArrayString& errors) override;
    wxString GetHTML(bool bare, bool inFlow) override { return wxString(); }

    // Shown on the canvas only.
    wxString Description;
    // The top-level entries, owned.
    CFileItemList Items;
    // While set the object reports no file references.
    bool NoFileReferences = false;

private:
    void InitPublisherDefaults();
    // File entry `index` in numbering order; null when there is none.
    CFileItem* FindFileItem(int index) const;

    // The failures of the last WriteFiles, until taken.
    wxArrayString m_writeErrors;

    wxDECLARE_DYNAMIC_CLASS(CWebFilePublisher);
};
