#include "output/SiteTextFile.h"

#include "core/SafeFileWriter.h"

#include <wx/log.h>

bool WriteSiteTextFile(const wxString& path, const wxString& text)
{
    const wxScopedCharBuffer bytes = text.utf8_str();
    wxString error;
    const bool written = CSafeFileWriter::Write(
        path,
        [&bytes](wxOutputStream& stream)
        {
            stream.Write(bytes.data(), bytes.length());
            return stream.IsOk();
        },
        &error);
    if (!written)
        wxLogError(wxS("%s"), error);
    return written;
}
