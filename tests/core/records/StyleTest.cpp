#include "core/records/Style.h"
#include "core/AppContext.h"
#include "core/records/ResponsiveStyle.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>
#include <wx/font.h>

#include <memory>

using namespace recordbytes;

namespace
{
// True when the reader has consumed every byte.
bool ReadAll(Reader& r)
{
    return r.archive.IsOk() && r.in.TellI() == wxFileOffset(r.data.size());
}

// The record of a style as a project of the given version holds it, built
// item by item from the stored layout.
Bytes StyleItems(const CStyle& s, int version, bool variant = false);

Bytes VariantItems(const CResponsiveStyle& v, int version)
{
    Bytes b = StyleItems(v, version, true);
    Append(b, Int(v.BreakpointWidth));
    Append(b, Int(v.Orientation));
    return b;
}

Bytes StyleItems(const CStyle& s, int version, bool variant)
{
    Bytes b;
    Append(b, Str(s.Name));
    Append(b, Int(s.StyleNumber));
    Append(b, Str(s.Element));
    for (const wxColour& c : {s.TextColor, s.BackgroundColor, s.BorderColor})
        Append(b, Color(c));
    Append(b, Str(s.BorderWidth));
    Append(b, Int(s.BorderStyle));
    Append(b, Str(s.BackgroundImage));
    Append(b, Int(s.BackgroundRepeat));
    Append(b, Int(s.BackgroundHPos));
    Append(b, Int(s.BackgroundVPos));
    for (const wxString* t : {&s.Bold, &s.Italic, &s.LineThrough, &s.Underline, &s.FontFamily, &s.FontSize,
                              &s.MarginLeft, &s.MarginTop, &s.MarginRight, &s.MarginBottom, &s.PaddingLeft,
                              &s.PaddingTop, &s.PaddingRight, &s.PaddingBottom, &s.CustomCss})
        Append(b, Str(*t));
    if (version < 120)
        return b;
    for (int v : {s.BorderRadius, s.BlurRadius, s.ShadowX, s.ShadowY})
        Append(b, Int(v));
    Append(b, Color(s.ShadowColor));
    if (version < 290)
        return b;
    Append(b, Str(s.AnimationName));
    for (int v : {s.AnimationDirection, s.AnimationDuration, s.AnimationDelay, s.AnimationTimingFunction,
                  s.AnimationIterationCount, s.TransitionDelay, s.TransitionDuration, s.TransitionTimingFunction})
        Append(b, Int(v));
    Append(b, Str(s.TransitionProperty));
    for (int v : {s.TextShadowX, s.TextShadowY, s.TextBlurRadius})
        Append(b, Int(v));
    Append(b, Color(s.TextShadowColor));
    Append(b, Int(s.TextShadowAlpha));
    Append(b, Int(s.TextAlign));
    Append(b, Str(s.BackgroundSize));
    Append(b, Int(s.AnimationFillMode));
    Append(b, Int(s.AnimationPaused));
    if (version < 400)
        return b;
    const size_t count = variant ? 0 : s.ResponsiveStyles.GetCount();
    Append(b, Int(int(count)));
    for (size_t i = 0; i < count; ++i)
        Append(b, VariantItems(s.ResponsiveStyles[i], version));
    if (version < 580)
        return b;
    Append(b, Color(s.GradientColor));
    Append(b, Int(s.GradientColor.IsOk() ? s.GradientColor.Alpha() : s.GradientAlpha));
    Append(b, Int(s.GradientStyle));
    Append(b, Str(s.Cursor));
    Append(b, Int(s.BackgroundColor.IsOk() ? s.BackgroundColor.Alpha() : s.BackgroundAlpha));
    for (int i = 0; i < CStyle::SideCount; ++i)
    {
        Append(b, Int(s.SideWidth[i]));
        Append(b, Color(s.SideColor[i]));
        Append(b, Int(s.SideAlpha[i]));
        Append(b, Int(s.SideStyle[i]));
        Append(b, Int(s.SideRadius[i]));
    }
    Append(b, Int(s.ShadowType));
    if (version < 680)
        return b;
    for (int v :
         {s.FilterBlur, s.FilterBrightness, s.FilterContrast, s.FilterGrayscale, s.FilterHueRotate, s.FilterInvert,
          s.FilterSaturate, s.FilterSepia, s.BackdropBlur, s.BackdropBrightness, s.BackdropContrast,
          s.BackdropGrayscale, s.BackdropHueRotate, s.BackdropInvert, s.BackdropSaturate, s.BackdropSepia})
        Append(b, Int(v));
    if (version < 880)
        return b;
    Append(b, Int(s.TextStrokeWidth));
    Append(b, Color(s.TextStrokeColor));
    Append(b, Int(s.TextStrokeAlpha));
    if (version < 980)
        return b;
    for (const wxColour& c : {s.DarkBackgroundColor, s.DarkBorderColor, s.DarkShadowColor, s.DarkGradientColor,
                              s.DarkTextColor, s.DarkTextShadowColor, s.DarkStrokeColor})
        Append(b, Color(c));
    if (version < 1280)
        return b;
    Append(b, Int(s.ShadowSpread));
    Append(b, Color(s.ShadowGradientColor));
    Append(b, Int(s.ShadowGradientAlpha));
    Append(b, Int(s.ShadowGradientStyle));
    Append(b, Str(s.ShadowGradientName));
    Append(b, Int(s.ShadowAnimation));
    Append(b, Int(s.ShadowAnimationDuration));
    return b;
}

CResponsiveStyle Variant(const wxString& name, int width, int orientation, const wxString& fontSize)
{
    CResponsiveStyle v;
    v.Name = name;
    v.BreakpointWidth = width;
    v.Orientation = orientation;
    v.FontSize = fontSize;
    return v;
}

// A style whose every group holds values other than the defaults.
CStyle Sample()
{
    CStyle s;
    s.StyleNumber = 3;
    s.Name = "Teaser";
    s.Element = "h3";
    s.TextColor = wxColour(1, 2, 3);
    s.BackgroundColor = wxColour(200, 100, 50, 128);
    s.BorderColor = wxColour(9, 8, 7);
    s.BorderWidth = "2";
    s.BorderStyle = 4;
    s.BackgroundImage = "pictures/back.png";
    s.BackgroundRepeat = 3;
    s.BackgroundHPos = 2;
    s.BackgroundVPos = 3;
    s.Bold = "True";
    s.Italic = "false";
    s.Underline = "TRUE";
    s.FontFamily = "Verdana";
    s.FontSize = "15";
    s.MarginLeft = "1";
    s.MarginTop = "2";
    s.MarginRight = "3";
    s.MarginBottom = "4";
    s.PaddingLeft = "5";
    s.PaddingTop = "6";
    s.PaddingRight = "7";
    s.PaddingBottom = "8";
    s.CustomCss = "display: inline;";
    s.BorderRadius = 500;
    s.BlurRadius = 4;
    s.ShadowX = -2;
    s.ShadowY = 3;
    s.ShadowColor = wxColour(10, 20, 30);
    s.AnimationName = "pulse";
    s.AnimationDirection = 1;
    s.AnimationDuration = 750;
    s.AnimationDelay = 20;
    s.AnimationTimingFunction = 2;
    s.AnimationIterationCount = 3;
    s.TransitionDelay = 5;
    s.TransitionDuration = 250;
    s.TransitionTimingFunction = 4;
    s.TransitionProperty = "opacity";
    s.TextShadowX = 1;
    s.TextShadowY = 1;
    s.TextBlurRadius = 2;
    s.TextShadowColor = wxColour(40, 50, 60);
    s.TextShadowAlpha = 90;
    s.TextAlign = 4;
    s.BackgroundSize = "cover";
    s.AnimationFillMode = 3;
    s.AnimationPaused = 1;
    s.GradientColor = wxColour(0, 255, 0, 64);
    s.GradientStyle = 26;
    s.Cursor = "pointer";
    for (int i = 0; i < CStyle::SideCount; ++i)
    {
        s.SideWidth[i] = i + 2;
        s.SideColor[i] = wxColour(i, i, i);
        s.SideAlpha[i] = 100 + i;
        s.SideStyle[i] = i;
        s.SideRadius[i] = 10 * i;
    }
    s.ShadowType = 1;
    s.FilterBlur = 3;
    s.FilterSepia = 40;
    s.BackdropBrightness = 80;
    s.BackdropHueRotate = 90;
    s.TextStrokeWidth = 2;
    s.TextStrokeColor = wxColour(70, 80, 90);
    s.TextStrokeAlpha = 33;
    s.DarkBackgroundColor = wxColour(11, 11, 11);
    s.DarkTextColor = wxColour(240, 240, 240);
    s.ShadowSpread = 6;
    s.ShadowGradientColor = wxColour(5, 6, 7);
    s.ShadowGradientAlpha = 77;
    s.ShadowGradientStyle = 12;
    s.ShadowGradientName = "Sunset";
    s.ShadowAnimation = 2;
    s.ShadowAnimationDuration = 3000;
    s.ResponsiveStyles.Add(Variant("Teaser", 768, 0, "13"));
    s.ResponsiveStyles.Add(Variant("Teaser", 320, 2, "11"));
    return s;
}

Bytes Written(CStyle& s)
{
    return Write(s);
}
} // namespace

TEST(Style, Defaults)
{
    const CStyle s;
    EXPECT_EQ(s.StyleNumber, -1);
    EXPECT_FALSE(s.TextColor.IsOk());
    EXPECT_FALSE(s.GradientColor.IsOk());
    EXPECT_EQ(s.ShadowColor, *wxBLACK);
    EXPECT_EQ(s.BackgroundAlpha, 255);
    EXPECT_EQ(s.AnimationDuration, 500);
    EXPECT_EQ(s.AnimationIterationCount, -1);
    EXPECT_EQ(s.ShadowAnimationDuration, 1000);
    EXPECT_EQ(s.SideWidth[3], 1);
    EXPECT_EQ(s.SideStyle[0], 3);
    EXPECT_EQ(s.SideColor[2], *wxBLACK);
    EXPECT_EQ(s.FilterBrightness, 100);
    EXPECT_EQ(s.FilterSaturate, 100);
    EXPECT_EQ(s.BackdropContrast, 100);
    EXPECT_EQ(s.ResponsiveStyles.GetCount(), 0u);
}

TEST(Style, ByteLayout)
{
    CStyle s = Sample();
    const Bytes expected = StyleItems(s, 1310);
    EXPECT_EQ(Written(s), expected);
    // Writing takes the alphas from the colours.
    EXPECT_EQ(s.BackgroundAlpha, 128);
    EXPECT_EQ(s.GradientAlpha, 64);

    CResponsiveStyle variant = s.ResponsiveStyles[1];
    EXPECT_EQ(Write(variant), VariantItems(variant, 1310));
}

TEST(Style, RoundTripKeepsVariantsAndClearsWidgetFlag)
{
    CStyle s = Sample();
    s.AppliesToWidgets = true;
    Reader r(Written(s));
    CStyle back;
    back.AppliesToWidgets = true;
    back.ResponsiveStyles.Add(Variant("stale", 1, 1, "1"));
    ASSERT_TRUE(back.Serialize(r.archive));
    EXPECT_TRUE(ReadAll(r));
    EXPECT_FALSE(back.AppliesToWidgets);
    ASSERT_EQ(back.ResponsiveStyles.GetCount(), 2u);
    EXPECT_EQ(back.ResponsiveStyles[0].BreakpointWidth, 768);
    EXPECT_EQ(back.ResponsiveStyles[0].Orientation, 0);
    EXPECT_EQ(back.ResponsiveStyles[0].FontSize, "13");
    EXPECT_EQ(back.ResponsiveStyles[1].BreakpointWidth, 320);
    EXPECT_EQ(back.ResponsiveStyles[1].Orientation, 2);
    EXPECT_EQ(back.ResponsiveStyles[1].Name, "Teaser");
    EXPECT_EQ(back.ResponsiveStyles[1].ResponsiveStyles.GetCount(), 0u);
    EXPECT_EQ(back.BackgroundColor, wxColour(200, 100, 50, 128));
    EXPECT_EQ(back.GradientColor, wxColour(0, 255, 0, 64));
    EXPECT_EQ(back.SideRadius[3], 30);
    EXPECT_EQ(back.BackdropHueRotate, 90);
    EXPECT_EQ(back.DarkTextColor, wxColour(240, 240, 240));
    EXPECT_EQ(back.ShadowAnimationDuration, 3000);

    // Written again, the read style gives the same bytes.
    s.AppliesToWidgets = false;
    EXPECT_EQ(Written(back), Written(s));
}

TEST(Style, VersionGates)
{
    const CStyle written = Sample();
    const CStyle fresh;
    // For each version, the last group read and the first one left alone.
    struct Case
    {
        int version;
        bool shadow, animation, variants, gradient, filter, stroke, dark, shadowGradient;
    };
    const Case cases[] = {
        {100, false, false, false, false, false, false, false, false},
        {120, true, false, false, false, false, false, false, false},
        {300, true, true, false, false, false, false, false, false},
        {400, true, true, true, false, false, false, false, false},
        {580, true, true, true, true, false, false, false, false},
        {680, true, true, true, true, true, false, false, false},
        {880, true, true, true, true, true, true, false, false},
        {980, true, true, true, true, true, true, true, false},
        {1280, true, true, true, true, true, true, true, true},
    };
    for (const Case& c : cases)
    {
        Reader r(StyleItems(written, c.version), c.version);
        CStyle s;
        ASSERT_TRUE(s.Serialize(r.archive)) << c.version;
        EXPECT_TRUE(ReadAll(r)) << c.version;
        EXPECT_EQ(s.FontFamily, "Verdana") << c.version;
        EXPECT_EQ(s.CustomCss, "display: inline;") << c.version;
        EXPECT_EQ(s.BlurRadius, c.shadow ? 4 : 0) << c.version;
        EXPECT_EQ(s.TextShadowAlpha, c.animation ? 90 : 255) << c.version;
        EXPECT_EQ(s.AnimationName, c.animation ? "pulse" : "") << c.version;
        EXPECT_EQ(s.ResponsiveStyles.GetCount(), c.variants ? 2u : 0u) << c.version;
        EXPECT_EQ(s.Cursor, c.gradient ? "pointer" : "") << c.version;
        EXPECT_EQ(s.GradientStyle, c.gradient ? 26 : 0) << c.version;
        EXPECT_EQ(s.SideWidth[0], c.gradient ? 2 : fresh.SideWidth[0]) << c.version;
        EXPECT_EQ(s.FilterSepia, c.filter ? 40 : 0) << c.version;
        EXPECT_EQ(s.TextStrokeAlpha, c.stroke ? 33 : 255) << c.version;
        EXPECT_EQ(s.DarkBackgroundColor.IsOk(), c.dark) << c.version;
        EXPECT_EQ(s.ShadowGradientName, c.shadowGradient ? "Sunset" : "") << c.version;
        EXPECT_EQ(s.ShadowAnimationDuration, c.shadowGradient ? 3000 : 1000) << c.version;
        if (c.variants)
        {
            EXPECT_EQ(s.ResponsiveStyles[1].Orientation, 2) << c.version;
        }
    }
}

TEST(Style, BackgroundAlphaAppliesFromVersion700)
{
    const CStyle written = Sample();
    struct Case
    {
        int version;
        wxColour background;
        wxColour gradient;
    };
    const Case cases[] = {
        {650, wxColour(200, 100, 50), wxColour(0, 255, 0)},
        {700, wxColour(200, 100, 50, 128), wxColour(0, 255, 0, 64)},
    };
    for (const Case& c : cases)
    {
        Reader r(StyleItems(written, c.version), c.version);
        CStyle s;
        ASSERT_TRUE(s.Serialize(r.archive));
        EXPECT_EQ(s.BackgroundAlpha, 128) << c.version;
        EXPECT_EQ(s.GradientAlpha, 64) << c.version;
        EXPECT_EQ(s.BackgroundColor, c.background) << c.version;
        EXPECT_EQ(s.BackgroundColor.Alpha(), c.background.Alpha()) << c.version;
        EXPECT_EQ(s.GradientColor.Alpha(), c.gradient.Alpha()) << c.version;
    }
}

TEST(Style, VariantWithVariantsOfItsOwnStopsTheRead)
{
    // A variant record claiming a variant of its own is not data that a
    // style writes; the read fails instead of nesting further.
    CStyle nested = Sample();
    nested.ResponsiveStyles.Clear();
    nested.ResponsiveStyles.Add(Variant("Teaser", 768, 0, "13"));
    Bytes inner = StyleItems(nested, 1310);
    CStyle outer = Sample();
    outer.ResponsiveStyles.Clear();
    Bytes record = StyleItems(outer, 399);
    Append(record, Int(1));
    Append(record, inner);
    Append(record, Int(768));
    Append(record, Int(0));

    Reader r(record);
    CStyle back;
    EXPECT_FALSE(back.Serialize(r.archive));
    for (size_t i = 0; i < back.ResponsiveStyles.GetCount(); ++i)
        EXPECT_EQ(back.ResponsiveStyles[i].ResponsiveStyles.GetCount(), 0u);
}

TEST(Style, CopiesOwnTheirVariantsUnderTheCopysName)
{
    CStyle source = Sample();
    source.ResponsiveStyles[0].Name = "old";
    source.ResponsiveStyles[1].Name = "old";
    source.AppliesToWidgets = true;

    CStyle copy(source);
    CStyle assigned;
    assigned.ResponsiveStyles.Add(Variant("x", 1, 1, "1"));
    assigned = source;
    assigned = assigned;
    for (CStyle* s : {&copy, &assigned})
    {
        ASSERT_EQ(s->ResponsiveStyles.GetCount(), 2u);
        EXPECT_EQ(s->ResponsiveStyles[0].Name, "Teaser");
        EXPECT_EQ(s->ResponsiveStyles[1].Name, "Teaser");
        EXPECT_EQ(s->ResponsiveStyles[1].BreakpointWidth, 320);
        EXPECT_EQ(s->ResponsiveStyles[1].Orientation, 2);
        EXPECT_TRUE(s->AppliesToWidgets);
        EXPECT_EQ(s->FilterSepia, 40);
    }
    copy.ResponsiveStyles[0].FontSize = "99";
    EXPECT_EQ(source.ResponsiveStyles[0].Name, "old");
    EXPECT_EQ(source.ResponsiveStyles[0].FontSize, "13");

    // Copying a style into a variant takes the style part only.
    CResponsiveStyle variant(source);
    EXPECT_EQ(variant.ResponsiveStyles.GetCount(), 0u);
    EXPECT_EQ(variant.Name, "Teaser");
    variant.BreakpointWidth = 480;
    variant = source;
    EXPECT_EQ(variant.ResponsiveStyles.GetCount(), 0u);
    EXPECT_EQ(variant.BreakpointWidth, 480);
}

TEST(Style, CreateFont)
{
    CAppContext& context = CAppContext::Get();
    const int ppi = context.GetScreenPPI();
    context.SetScreenPPI(96);

    struct Case
    {
        const char* family;
        const char* size;
        const char* bold;
        const char* italic;
        const char* underline;
        int points;
        wxFontWeight weight;
        wxFontStyle style;
        bool underlined;
    };
    const Case cases[] = {
        {"", "", "", "", "", 12, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false},
        {"Verdana", "20", "True", "true", "TRUE", 20, wxFONTWEIGHT_BOLD, wxFONTSTYLE_ITALIC, true},
        {"Verdana", "abc", "yes", "1", "", 12, wxFONTWEIGHT_NORMAL, wxFONTSTYLE_NORMAL, false},
    };
    for (const Case& c : cases)
    {
        CStyle s;
        s.FontFamily = c.family;
        s.FontSize = c.size;
        s.Bold = c.bold;
        s.Italic = c.italic;
        s.Underline = c.underline;
        std::unique_ptr<wxFont> font(s.CreateFont());
        ASSERT_TRUE(font && font->IsOk()) << c.size;
        EXPECT_EQ(font->GetPointSize(), c.points) << c.size;
        EXPECT_EQ(font->GetWeight(), c.weight) << c.size;
        EXPECT_EQ(font->GetStyle(), c.style) << c.size;
        EXPECT_EQ(font->GetUnderlined(), c.underlined) << c.size;
    }

    context.SetScreenPPI(120);
    CStyle s;
    s.FontSize = "15";
    std::unique_ptr<wxFont> scaled(s.CreateFont());
    EXPECT_EQ(scaled->GetPointSize(), 12);
    context.SetScreenPPI(ppi);
}

TEST(Style, ArraysCopyAndClassesAreCreatableByName)
{
    CStyleArray list;
    CStyle s = Sample();
    list.Add(s);
    s.ResponsiveStyles.Clear();
    ASSERT_EQ(list[0].ResponsiveStyles.GetCount(), 2u);
    CStyleArray copy(list);
    copy[0].ResponsiveStyles[0].BreakpointWidth = 1;
    EXPECT_EQ(list[0].ResponsiveStyles[0].BreakpointWidth, 768);

    for (const char* name : {"CStyle", "CResponsiveStyle"})
    {
        std::unique_ptr<wxObject> made(wxCreateDynamicObject(name));
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->GetClassInfo()->GetClassName(), wxString(name));
    }
    EXPECT_TRUE(wxClassInfo::FindClass("CResponsiveStyle")->IsKindOf(wxClassInfo::FindClass("CStyle")));
}
