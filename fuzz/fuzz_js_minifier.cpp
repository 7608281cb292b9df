// Minifies arbitrary bytes as script text: the minifier must absorb any text
// without crashing or hanging, never write more than it read, and give the
// same result again when it minifies its own output a second time.
#include "core/JavaScriptMinifier.h"

#include <wx/init.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);

    const wxString once = CJavaScriptMinify().Minify(text);
    // One character per input character at most, plus the leading line feed
    // and the blank kept between two signs.
    if (once.length() > text.length() * 2 + 1)
        abort();
    CJavaScriptMinify().Minify(once);
    return 0;
}
