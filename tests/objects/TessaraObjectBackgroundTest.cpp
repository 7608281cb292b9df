// Background, border and radius declarations of page objects.
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

TEST(TessaraObjectBackground, SolidColourWithClipAndAlpha)
{
    CTessaraObject o;
    o.m_backgroundClip = 1;
    o.m_style.BackgroundColor[0] = wxColour(0x12, 0xAB, 0xCD, 128);
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-clip: padding-box;\r\n"
                                              "   background-color: #12ABCD;\r\n"
                                              "   background-color: rgba(18, 171, 205, 0.50);\r\n"
                                              "   background-image: none;\r\n");
}

TEST(TessaraObjectBackground, TransparentAndEmptyImage)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 2;
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-color: transparent;\r\n   background-image: none;\r\n");
    o.m_style.BackgroundMode[0] = 1;
    EXPECT_EQ(o.GetBackgroundCss(wxString()), "   background-color: transparent;\r\n");
}

TEST(TessaraObjectBackground, TwoColourGradientAsCss)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 3;
    o.m_style.BackgroundColor[0] = wxColour(255, 0, 0);
    o.m_style.GradientColor[0] = wxColour(0, 0, 255);
    const wxString css = o.GetBackgroundCss(wxString());
    EXPECT_TRUE(css.StartsWith("   background-color: #FF0000;\r\n")) << css;
    EXPECT_TRUE(css.Contains("gradient")) << css;
    EXPECT_FALSE(css.Contains("background-image: url")) << css;
}

TEST(TessaraObjectBackground, GradientPictureWhenCssGradientsAreOff)
{
    CTessaraDoc document;
    document.UseCSS3Gradients = false;
    auto* item = new CTessaraPageItem();
    item->m_name = wxS("index");
    document.m_pageItems.push_back(item);
    CTessaraObject o;
    o.m_document = &document;
    o.m_pageItem = item;
    o.m_name = wxS("Layer1");
    o.m_style.BackgroundMode[0] = 3;
    o.m_style.BackgroundRepeat[0] = 3;
    o.m_style.BackgroundHAlign[0] = 2;
    EXPECT_EQ(o.GetBackgroundCss(wxS("2")), "   background-color: transparent;\r\n"
                                            "   background-image: url('index_Layer1_bkgrnd2.png');\r\n"
                                            "   background-repeat: repeat-x;\r\n"
                                            "   background-position: left top;\r\n");
    EXPECT_EQ(o.m_style.BackgroundRepeat[0], 3);
}

TEST(TessaraObjectBackground, ImageWithSizeVariants)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 1;
    o.m_style.BackgroundImage[0] = wxS("/home/user/my photo.jpg");
    o.m_style.BackgroundRepeat[0] = 3;
    o.m_style.BackgroundHAlign[0] = 1;
    o.m_style.BackgroundVAlign[0] = 2;
    const wxString head = "   background-color: transparent;\r\n"
                          "   background-image: url('my%20photo.jpg');\r\n"
                          "   background-repeat: no-repeat;\r\n"
                          "   background-position: center bottom;\r\n";
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head);

    o.m_style.BackgroundSize[0] = wxS("parallax");
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head + "   background-attachment: fixed;\r\n"
                                                     "   background-position: 50% 0;\r\n"
                                                     "   background-size: cover;\r\n");
    o.m_style.BackgroundSize[0] = wxS("50px 50px");
    EXPECT_EQ(o.GetBackgroundCss(wxString()), head + "   background-size: 50px 50px;\r\n");
    o.m_style.BackgroundSize[0] = wxS("universal-parallax");
    EXPECT_TRUE(o.GetBackgroundCss(wxString()).EndsWith("   background-size: cover;\r\n"));
    EXPECT_TRUE(o.GetBackgroundCss(wxString()).Contains("   position: fixed;\r\n"));

    o.m_style.BackgroundImage[0] = wxS("https://cdn.example/a b.jpg");
    o.m_style.BackgroundSize[0].clear();
    o.m_backgroundOverlay = 1;
    o.m_style.BackgroundColor[0] = wxColour(1, 2, 3);
    EXPECT_TRUE(o.GetBackgroundCss(wxString())
                    .StartsWith("   background-color: #010203;\r\n"
                                "   background-image: url('https://cdn.example/a b.jpg');"));
}

TEST(TessaraObjectBackground, BorderAndRadius)
{
    CTessaraObject o;
    EXPECT_EQ(o.GetBorderCss(), "");
    o.m_style.BorderColor[0] = wxColour(0, 0x80, 0xFF);
    EXPECT_EQ(o.GetBorderCss(), "   border: 0px none #0080FF;\r\n");
    o.m_borderWidth = 2;
    o.m_borderStyle = 3;
    EXPECT_EQ(o.GetBorderCss(), "   border: 2px solid #0080FF;\r\n");

    EXPECT_EQ(o.GetBorderRadiusCss(), "");
    o.m_borderRadius = 8;
    EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 8px;\r\n");
    o.m_borderRadius = 500;
    EXPECT_EQ(o.GetBorderRadiusCss(), "   border-radius: 50%;\r\n");
}
