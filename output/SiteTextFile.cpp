#include "output/SiteTextFile.h"

#include <wx/log.h>

bool WriteFileBytes(const wxString& path, const char* data, size_t length, bool bom, wxString* error,
                    CSafeFileWriter::Durability durability)
{
    return CSafeFileWriter::Write(
        path,
        [data, length, bom](wxOutputStream& stream)
        {
            if (bom)
                stream.Write("\xEF\xBB\xBF", 3);
            stream.Write(data, length);
            return stream.IsOk();
        },
        error, durability);
}

bool WriteTextFile(const wxString& path, const wxString& text, bool bom)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxString error;
    const bool written =
        WriteFileBytes(path, bytes.data(), bytes.length(), bom, &error, CSafeFileWriter::Durability::Replaceable);
    if (!written)
        wxLogError(wxS("%s"), error);
    return written;
}
