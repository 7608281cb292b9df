// The typed binary archive in which projects, clipboard data, blocks and undo
// snapshots are stored. Every value is one type byte followed by its payload;
// multi-byte numbers are big-endian. One Serialize operation per stored class
// reads or writes depending on the archive's direction.
//
// Reading from a wxMemoryInputStream (a project file read whole, an undo
// snapshot) takes the items straight from the stream's memory; the stream's
// position follows every item. Writing collects the bytes in a block that
// goes to the stream when it is full, on Flush and when the archive is
// destroyed: read the stream's bytes only after that.
#pragma once

#include <wx/arrstr.h>
#include <wx/buffer.h>
#include <wx/colour.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/stream.h>
#include <wx/string.h>

#include <cstring>
#include <memory>
#include <vector>

class CTessaraDoc;

class wxSerialize
{
public:
    // Error values.
    enum
    {
        ErrNone = 0,
        ErrEndOfStream = -1,
        ErrFailed = -2
    };

    // Opens the archive for writing and writes the header text and version.
    wxSerialize(wxOutputStream& stream, wxUint32 version = 1, const wxString& header = wxEmptyString);
    // Opens the archive for reading; the header text and version in the
    // stream are read at once and any values are accepted.
    explicit wxSerialize(wxInputStream& stream, wxUint32 version = 0, const wxString& header = wxEmptyString);
    virtual ~wxSerialize();

    wxSerialize(const wxSerialize&) = delete;
    wxSerialize& operator=(const wxSerialize&) = delete;

    bool IsStoring() const { return m_writeMode; }
    // OK while no error was recorded and the stream is still usable.
    bool IsOk() const;
    int GetErrorCode() const { return m_errorCode; }
    // The header version that was read (reading) or written (writing).
    wxUint32 GetHeaderVersion() const { return m_headerVersion; }

    // The site document whose data is stored or loaded; never used by the
    // archive itself, only by the classes beneath the document.
    CTessaraDoc* GetDocument() const { return m_document; }
    void SetDocument(CTessaraDoc* document) { m_document = document; }

    // The data version that stored classes gate their fields on: the
    // current version while writing or when no project is being loaded, the
    // version read from the project while it is being loaded. The document
    // sets it when it binds itself to the archive.
    enum
    {
        CurrentFileVersion = 1310
    };
    int GetFileVersion() const { return m_fileVersion; }
    void SetFileVersion(int version) { m_fileVersion = version; }

    // The folder of the project file; stored file paths are relative to it.
    // Empty when no document is bound.
    const wxString& GetProjectFolder() const { return m_projectFolder; }
    void SetProjectFolder(const wxString& folder) { m_projectFolder = folder; }

    // The output stream, with every item written so far flushed to it.
    wxOutputStream* GetOutputStream() const;
    wxInputStream* GetInputStream() const { return m_input; }

    // Hands the written bytes that are still collected to the stream.
    void Flush();

    // Writers.
    virtual wxSerialize& operator<<(wxUint8 value);
    virtual wxSerialize& operator<<(wxUint16 value);
    virtual wxSerialize& operator<<(wxUint32 value);
    virtual wxSerialize& operator<<(wxUint64 value);
    virtual wxSerialize& operator<<(int value);
    virtual wxSerialize& operator<<(const wxString& value);
    virtual wxSerialize& operator<<(const wxArrayString& value);
    virtual wxSerialize& operator<<(const wxChar* value);
    virtual wxSerialize& operator<<(bool value);
    virtual wxSerialize& operator<<(double value);
    virtual wxSerialize& operator<<(const wxDateTime& value);
    virtual wxSerialize& operator<<(const wxSize& value);
    virtual wxSerialize& operator<<(const wxPoint& value);

    // Readers: the target changes only when the whole value was read.
    virtual wxSerialize& operator>>(wxUint8& value);
    virtual wxSerialize& operator>>(wxUint16& value);
    virtual wxSerialize& operator>>(wxUint32& value);
    virtual wxSerialize& operator>>(wxUint64& value);
    virtual wxSerialize& operator>>(int& value);
    virtual wxSerialize& operator>>(wxString& value);
    virtual wxSerialize& operator>>(wxArrayString& value);
    virtual wxSerialize& operator>>(bool& value);
    virtual wxSerialize& operator>>(double& value);
    virtual wxSerialize& operator>>(wxDateTime& value);
    virtual wxSerialize& operator>>(wxSize& value);
    virtual wxSerialize& operator>>(wxPoint& value);

    // Write one item; true when the archive is OK afterwards.
    bool WriteInt(int value);
    bool WriteString(const wxString& value);
    bool WriteRecord(const wxMemoryBuffer& buffer);

    // Read one item; true only when the item had the expected type and the
    // archive is OK afterwards. The target changes only then.
    bool ReadInt(int& value);
    bool ReadString(wxString& value);
    bool ReadRecord(wxMemoryBuffer& buffer);

private:
    enum ItemType : wxUint8
    {
        TypeUint8 = 'c',
        TypeUint16 = 'w',
        TypeUint32 = 'l',
        TypeUint64 = 'q',
        TypeInt = 'i',
        TypeString = 's',
        TypeArrayString = 'a',
        TypeBool = 'b',
        TypeDouble = 'd',
        TypeDateTime = 't',
        TypeIntPair = 'I',
        TypeRecord = 'r'
    };

    static wxString TypeName(wxUint8 type);

    void LogError(int error, const wxString& message, const wxString& expected = wxEmptyString,
                  const wxString& found = wxEmptyString);

    bool CanWrite();
    bool CanRead();
    bool StreamUsable() const;

    // Raw transfers, each behind the write or read check.
    void PutBytes(const void* data, size_t size)
    {
        if (size <= OutputBlockBytes - m_outputUsed)
        {
            if (size)
                std::memcpy(m_outputBlock.get() + m_outputUsed, data, size);
            m_outputUsed += size;
        }
        else
            PutLargeBytes(data, size);
    }
    void PutLargeBytes(const void* data, size_t size);
    void PutUint32(wxUint32 value);
    void PutStringBody(const wxString& value);
    void PutItem(wxUint8 type) { PutBytes(&type, 1); }

    // Reads exactly size bytes; bytes the stream did not deliver are zero.
    void GetBytes(void* data, size_t size);
    wxUint8 GetUint8();
    wxUint32 GetUint32();
    wxUint64 GetUint64();
    // Reads a count and that many UTF-16 units; reportEnd logs a stream that
    // ends inside the body at once.
    bool GetStringBody(wxString& value, bool reportEnd = true);
    bool GetSizedInts(wxUint32* values, int count);
    void DecodeText(const wxUint8* units, size_t count, wxString& value);
    // The common well-formed items straight from memory; false leaves
    // everything to the checked path.
    bool FastInt(int& value);
    bool FastString(wxString& value);

    // Memory input: the next size bytes when the archive is fine and they
    // are all there, else null (the checked path then reads and reports).
    const wxUint8* PeekMemory(size_t size) const
    {
        if (!m_memory || m_errorCode != ErrNone || m_hitEnd || !m_opened ||
            m_input->GetLastError() == wxSTREAM_READ_ERROR || MemoryLeft() < size)
            return nullptr;
        return MemoryPosition();
    }
    const wxUint8* MemoryPosition() const { return static_cast<const wxUint8*>(m_memory->GetBufferPos()); }
    size_t MemoryLeft() const { return m_memory->GetBytesLeft(); }
    void SkipMemory(size_t size) { m_memory->SetIntPosition(m_memory->GetIntPosition() + size); }

    // The item check; true when the next type byte is the expected one.
    bool ExpectItem(wxUint8 type);
    bool Assignable() const { return m_errorCode == ErrNone && StreamUsable(); }

    bool m_writeMode;
    bool m_opened = false;
    bool m_hitEnd = false;
    int m_errorCode = ErrNone;
    wxUint32 m_headerVersion = 0;
    wxOutputStream* m_output = nullptr;
    wxInputStream* m_input = nullptr;
    CTessaraDoc* m_document = nullptr;
    int m_fileVersion = CurrentFileVersion;
    wxString m_projectFolder;

    // Reading from memory: the memory stream's buffer, else null.
    wxStreamBuffer* m_memory = nullptr;
    // Writing: the block collecting bytes for the stream.
    static constexpr size_t OutputBlockBytes = 64 * 1024;
    std::unique_ptr<wxUint8[]> m_outputBlock;
    size_t m_outputUsed = 0;
    // Reading: decoded text before it becomes a string.
    std::vector<wchar_t> m_text;
};

// A colour: a bool telling whether it is valid, then red, green and blue as
// unsigned 8-bit items. Alpha is never stored; a read colour is opaque.
bool SerializeColor(wxSerialize& archive, wxColour& colour);

// A list of strings: an int count, then one string item per string.
bool SerializeStringArray(wxSerialize& archive, wxArrayString& strings);
