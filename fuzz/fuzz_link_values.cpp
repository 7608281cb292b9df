// Feeds arbitrary text to the helpers that take outside text apart: link
// values, directory listing lines, paths from imported pages and the
// escapers. None may crash or hang, and a checked path must never leave its
// folder.
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    const char* bytes = reinterpret_cast<const char*>(data);
    wxString text = wxString::FromUTF8(bytes, size);
    if (text.empty() && size > 0)
        text = wxString::From8BitData(bytes, size);

    wxString name;
    bool folder = false;
    unsigned int mode = 0;
    long long length = 0;
    wxDateTime when;
    ParseFtpListLine(text, name, folder, mode, length, when);
    if (mode > 0x777)
        std::abort();

    wxString link = text;
    GetLinkUrl(text);
    GetLinkFilePath(text);
    SetLinkFilePath(link, wxS("/x/y"));
    wxArrayString classes;
    CollectLinkClasses(text, classes);
    GetVideoId(text);

    wxString full;
    if (ResolvePathInFolder(wxS("/base/folder"), text, full))
    {
        if (!full.StartsWith(wxS("/base/folder/")) || full.Contains(wxS("/../")) || full.EndsWith(wxS("/..")))
            std::abort();
    }
    if (GetLinkFilePathInFolder(text, wxS("/base/folder"), full) && !full.StartsWith(wxS("/base/folder/")))
        std::abort();

    HtmlEncode(text);
    XmlEncode(text, true);
    TextToHtml(text);
    HtmlDecode(text);
    const wxString url = UrlEncode(text);
    for (const wxUniChar c : url)
    {
        if (c.GetValue() >= 128)
            std::abort();
    }
    return 0;
}
