#include "core/records/BorderStyle.h"

wxString GetBorderStyleName(int style)
{
    static const char* const names[] = {"none",   "dotted", "dashed", "solid", "double",
                                        "groove", "ridge",  "inset",  "outset"};
    if (style < 0 || style >= int(sizeof(names) / sizeof(names[0])))
        return wxS("none");
    return wxString::FromAscii(names[style]);
}
