// A text file read whole: opening it converts the file's bytes to Unicode
// (by default with automatic detection of the encoding) and keeps the whole
// text together instead of splitting it into lines.
#pragma once

#include <wx/file.h>
#include <wx/textfile.h>

class wxXmlFile : public wxTextFile
{
public:
    wxXmlFile() = default;
    explicit wxXmlFile(const wxString& fileName);
    ~wxXmlFile() override;

    // The whole converted text of the file after a successful Open().
    const wxString& GetText() const { return m_text; }

protected:
    bool OnExists() const override;
    bool OnOpen(const wxString& fileName, wxTextBufferOpenMode openMode) override;
    bool OnClose() override;
    // Reads the whole file and converts it with the given conversion. An
    // empty file gives an empty text. When a file of more than 4 bytes
    // converts to nothing, "Failed to convert file \"%s\" to Unicode." is
    // logged and the read fails.
    bool OnRead(const wxMBConv& conv) override;
    bool OnWrite(wxTextFileType typeNew, const wxMBConv& conv) override;

private:
    wxFile m_file;
    wxString m_text;
};
