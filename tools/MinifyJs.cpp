// Build tool: minifies one of the program's own readable scripts into the
// file that generated sites receive. A first line that is a one-line block
// comment is kept as the file's first line.
//
//    corvela_minify_js SOURCE.js TARGET.min.js
#include "core/JavaScriptMinifier.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>

int main(int argc, char** argv)
{
    wxInitializer initializer;
    if (argc != 3 || !initializer.IsOk())
    {
        std::fprintf(stderr, "usage: corvela_minify_js SOURCE.js TARGET.min.js\n");
        return 2;
    }
    const wxString source = wxString::FromUTF8(argv[1]);
    const wxString target = wxString::FromUTF8(argv[2]);

    wxFFile input(source, "rb");
    wxString text;
    if (!input.IsOpened() || !input.ReadAll(&text, wxConvUTF8))
    {
        std::fprintf(stderr, "corvela_minify_js: cannot read %s\n", argv[1]);
        return 1;
    }
    text.Replace("\r\n", "\n");

    wxString header;
    if (text.StartsWith("/*"))
    {
        const size_t lineEnd = text.find('\n');
        const wxString firstLine = text.substr(0, lineEnd);
        if (firstLine.EndsWith("*/"))
        {
            header = firstLine + "\n";
            text = lineEnd == wxString::npos ? wxString() : text.substr(lineEnd + 1);
        }
    }
    CJavaScriptMinify minify;
    wxString result = header + minify.Minify(text);
    if (!result.EndsWith("\n"))
        result << "\n";

    wxFileName::Mkdir(wxFileName(target).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // Written beside the target and renamed, so an interrupted build never
    // leaves half a script behind.
    const wxString temporary = target + ".part";
    wxFFile output(temporary, "wb");
    const wxScopedCharBuffer bytes = result.utf8_str();
    if (!output.IsOpened() || !output.Write(bytes.data(), bytes.length()) || !output.Close() ||
        !wxRenameFile(temporary, target, true))
    {
        wxRemoveFile(temporary);
        std::fprintf(stderr, "corvela_minify_js: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
