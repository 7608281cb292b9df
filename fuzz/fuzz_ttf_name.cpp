// Reads arbitrary bytes as a TrueType file and asks for its font name: every
// malformed offset, count or string must give an empty or partial name, never
// a crash or a read outside the file.
#include "platform/TTF2SVG.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    static const std::string path = "/tmp/fuzz_ttf_name." + std::to_string(getpid()) + ".ttf";
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    CTTF2SVG().GetFontName(path);
    return 0;
}
