// Reads arbitrary bytes as a WebP file: the handler must accept or refuse
// them cleanly, never crash, hang or read outside the data.
#include "platform/imagwebp.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    wxWEBPHandler handler;
    {
        wxMemoryInputStream probe(data, size);
        handler.CanRead(probe);
    }
    wxMemoryInputStream in(data, size);
    wxImage image;
    if (handler.LoadFile(&image, in, true) && image.GetWidth() * image.GetHeight() <= 4096)
    {
        // What loaded can be written again.
        wxMemoryOutputStream out;
        image.SetOption(wxIMAGE_OPTION_WEBP_METHOD, 0);
        handler.SaveFile(&image, out, true);
    }
    return 0;
}
