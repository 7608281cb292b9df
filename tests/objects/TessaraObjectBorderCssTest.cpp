// The border declaration's formatting step.
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

TEST(TessaraObjectBorderCss, FormatWritesTwoUpperCaseDigitsPerChannel)
{
    const wxString format = wxS("   border: %dpx %s #%02X%02X%02X;\r\n");
    EXPECT_EQ(FormatBorderCss(format, 3, wxS("dashed"), 0x0a, 0xff, 0x00), "   border: 3px dashed #0AFF00;\r\n");
    EXPECT_EQ(FormatBorderCss(format, 0, wxS("none"), 255, 255, 255), "   border: 0px none #FFFFFF;\r\n");

    CTessaraObject o;
    o.m_style.BorderColor[0] = wxColour(0x0a, 0xff, 0x00, 10);
    o.m_borderWidth = 3;
    o.m_borderStyle = 2;
    EXPECT_EQ(o.GetBorderCss(), "   border: 3px dashed #0AFF00;\r\n") << "the alpha is not written";
    o.m_borderStyle = 42;
    EXPECT_EQ(o.GetBorderCss(), "   border: 3px none #0AFF00;\r\n");
}
