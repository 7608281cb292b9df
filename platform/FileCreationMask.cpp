#include "platform/FileCreationMask.h"

#include <cstdio>

mode_t CurrentUmask()
{
    // The mask is read once; the program never changes it.
    static const mode_t mask = []
    {
        mode_t value = 022;
        if (FILE* status = std::fopen("/proc/self/status", "r"))
        {
            char line[256];
            while (std::fgets(line, sizeof(line), status))
            {
                unsigned octal = 0;
                if (std::sscanf(line, "Umask: %o", &octal) == 1)
                {
                    value = static_cast<mode_t>(octal);
                    break;
                }
            }
            std::fclose(status);
        }
        return value;
    }();
    return mask;
}
