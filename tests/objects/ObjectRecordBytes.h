// The common record of a page object as a project of a given version holds
// it, for the record tests of object kinds that read older projects.
#pragma once

#include "core/records/BreakPointEasy.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <wx/colour.h>

namespace recordbytes
{

// The values of the common record that object kinds look at.
struct BaseValues
{
    int borderStyle = 3;
    int gradientStyle = 2;
    int valueC = 0;
    int backgroundClip = 0;
};

// The common record of an object named Heading1 at (10, 20, 300, 40).
inline Bytes BaseAt(int version, const BaseValues& v = BaseValues())
{
    Bytes b = Join({Int(4),
                    Int(-1),
                    Int(-1),
                    Int(10),
                    Int(20),
                    Int(300),
                    Int(40),
                    Color(wxColour(255, 255, 255)),
                    Bool(true),
                    Int(0),
                    Int(-1),
                    Str(""),
                    Str(""),
                    Str(""),
                    Bool(false),
                    Str("Heading1"),
                    Bool(true),
                    Int(0),
                    Int(0),
                    Bool(false),
                    Bool(false),
                    Str(""),
                    Int(v.borderStyle),
                    Int(-1),
                    Str(""),
                    Int(2),
                    Int(0),
                    Int(0),
                    Int(0),
                    Bool(false)});
    if (version >= 120)
        Append(b, Join({Str(""), Int(100), Int(0), Int(0), Int(0), Int(0), Color(*wxBLACK),
                        Color(wxColour(255, 255, 255)), Str("Aqua"), Int(v.gradientStyle), Bool(false)}));
    if (version >= 188)
        Append(b, Join({Int(0), Int(0), Int(0), Int(0)}));
    if (version >= 290)
        Append(b, Join({Int(0), Int(0), Int(0), Int(0), Bool(true), Int(0), Int(0), Str("")}));
    if (version >= 400)
        Append(b, Int(1));
    if (version >= 401)
        Append(b, Int(800));
    if (version >= 480)
        Append(b, Join({Int(0), Int(0), Str(""), Int(4), Str(""), Str(""), Str(""), Int(v.valueC), Bytes{'c', 255}}));
    if (version >= 580)
    {
        for (int k = 0; k < 5; ++k)
            Append(b, Join({Int(255), Int(255), Int(255)}));
        Append(b, Join({Int(v.backgroundClip), Int(0), Int(0), Int(0), Int(255)}));
    }
    if (version >= 680)
        Append(b, Str(""));
    if (version >= 980)
        Append(b, Join({Bool(false), Int(0), Int(0), Str(""), Int(0)}));
    if (version >= 1080)
        Append(b, Join({Int(0), Int(0), Bool(false)}));
    if (version >= 1280)
    {
        CBreakPointEasy easy;
        Append(b, Join({Int(0), Color(*wxWHITE), Int(255), Int(0), Str(""), Int(0), Int(1000), Write(easy)}));
    }
    return b;
}

} // namespace recordbytes
