#include "output/SiteTextFile.h"

#include "core/SafeFileWriter.h"

#include <wx/log.h>

bool WriteTextFile(const wxString& path, const wxString& text, bool bom)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxString error;
    const bool written = CSafeFileWriter::Write(
        path,
        [&bytes, bom](wxOutputStream& stream)
        {
            if (bom)
                stream.Write("\xEF\xBB\xBF", 3);
            stream.Write(bytes.data(), bytes.length());
            return stream.IsOk();
        },
        &error);
    if (!written)
        wxLogError(wxS("%s"), error);
    return written;
}
