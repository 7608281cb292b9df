#include "core/records/AnimationKeyFrames.h"
#include "tests/core/records/RecordArchiveBytes.h"

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <string>

using namespace recordbytes;

namespace
{
CAnimationKeyFrame* Frame(int position, const wxString& property, const wxString& value)
{
    auto* frame = new CAnimationKeyFrame();
    frame->position = position;
    frame->property = property;
    frame->value = value;
    return frame;
}

std::string Css(const CAnimationKeyFrames& animation)
{
    return animation.GetKeyFramesCss().utf8_string();
}

class ProcessLocale
{
public:
    explicit ProcessLocale(const char* name)
    {
        const char* previous = std::setlocale(LC_ALL, nullptr);
        m_previous = previous ? previous : "C";
        m_ok = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    bool IsOk() const { return m_ok; }

private:
    std::string m_previous;
    bool m_ok = false;
};
} // namespace

// ---------------------------------------------------------------------------
// Key frame record

TEST(AnimationKeyFrame, NewKeyFrameHasDefaults)
{
    const CAnimationKeyFrame frame;
    EXPECT_EQ(frame.position, 0);
    EXPECT_EQ(frame.property, "all");
    EXPECT_EQ(frame.value, "");
    EXPECT_EQ(frame.extraText, "");
}

TEST(AnimationKeyFrame, ArchiveLayoutAndRoundTripKeepExtraText)
{
    CAnimationKeyFrame frame;
    frame.position = 40;
    frame.property = "opacity";
    frame.value = "0.5";
    frame.extraText = "kept";
    EXPECT_EQ(Write(frame), Join({Int(40), Str("opacity"), Str("0.5"), Str("kept")}));

    Reader reader(Write(frame));
    CAnimationKeyFrame read;
    ASSERT_TRUE(read.Serialize(reader.archive));
    EXPECT_EQ(read.position, 40);
    EXPECT_EQ(read.property, "opacity");
    EXPECT_EQ(read.value, "0.5");
    EXPECT_EQ(read.extraText, "kept");
}

TEST(AnimationKeyFrame, WrongItemKindFailsTheRead)
{
    Reader reader(Join({Str("40"), Str("opacity")}));
    CAnimationKeyFrame read;
    EXPECT_FALSE(read.Serialize(reader.archive));
    EXPECT_EQ(read.position, 0);
    EXPECT_EQ(read.property, "all");
}

TEST(AnimationKeyFrames, AllThreeClassesAreCreatableByName)
{
    for (const char* name : {"CAnimation", "CAnimationKeyFrame", "CAnimationKeyFrames"})
    {
        std::unique_ptr<wxObject> object(wxCreateDynamicObject(name));
        EXPECT_TRUE(object) << name;
    }
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("CAnimationKeyFrames"));
    auto* animation = wxDynamicCast(object.get(), CAnimationKeyFrames);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->name, "Name");
}

// ---------------------------------------------------------------------------
// Copies

TEST(AnimationKeyFrames, CopiesAreDeepAndSelfAssignmentKeepsFrames)
{
    CAnimationKeyFrames animation;
    animation.name = "spin";
    animation.alias = "Spin around";
    animation.keyFrames.Add(Frame(0, "opacity", "0"));
    animation.keyFrames.Add(Frame(100, "opacity", "1"));
    animation.keyFrames[1].extraText = "x";

    CAnimationKeyFrames copy(animation);
    copy.keyFrames[0].value = "0.2";
    EXPECT_EQ(animation.keyFrames[0].value, "0");
    EXPECT_EQ(copy.alias, "Spin around");
    EXPECT_EQ(copy.keyFrames[1].extraText, "x");

    CAnimationKeyFrames assigned;
    assigned.keyFrames.Add(Frame(5, "left", "1"));
    assigned = animation;
    ASSERT_EQ(assigned.keyFrames.GetCount(), 2u);
    EXPECT_EQ(assigned.name, "spin");
    EXPECT_NE(&assigned.keyFrames[0], &animation.keyFrames[0]);

    CAnimationKeyFrames& self = assigned;
    assigned = self;
    ASSERT_EQ(assigned.keyFrames.GetCount(), 2u);
    EXPECT_EQ(assigned.keyFrames[1].value, "1");

    CAnimationKeyFramesArray list;
    list.Add(animation);
    CAnimationKeyFramesArray listCopy(list);
    listCopy[0].keyFrames[0].value = "9";
    EXPECT_EQ(list[0].keyFrames[0].value, "0");
}

// ---------------------------------------------------------------------------
// "@keyframes" text

TEST(AnimationKeyFrames, NewAnimationWritesOnlyTheFrame)
{
    EXPECT_EQ(Css(CAnimationKeyFrames()), "@keyframes Name\r\n{\r\n}\r\n");
}

TEST(AnimationKeyFrames, AdjacentEqualPositionsShareOneBlock)
{
    CAnimationKeyFrames animation;
    animation.name = "glow";
    animation.keyFrames.Add(Frame(0, "opacity", "0"));
    animation.keyFrames.Add(Frame(50, "opacity", "0.5"));
    animation.keyFrames.Add(Frame(50, "color", "#FF0000"));
    animation.keyFrames.Add(Frame(100, "opacity", "1"));
    EXPECT_EQ(Css(animation), "@keyframes glow\r\n{\r\n"
                              "   0% { opacity: 0;  }\r\n"
                              "   50% { opacity: 0.5; color: #FF0000;  }\r\n"
                              "   100% { opacity: 1;  }\r\n"
                              "}\r\n");
}

TEST(AnimationKeyFrames, FramesAreNotSorted)
{
    CAnimationKeyFrames animation;
    animation.name = "a";
    animation.keyFrames.Add(Frame(50, "opacity", "1"));
    animation.keyFrames.Add(Frame(0, "opacity", "0"));
    animation.keyFrames.Add(Frame(50, "opacity", "0.5"));
    EXPECT_EQ(Css(animation), "@keyframes a\r\n{\r\n"
                              "   50% { opacity: 1;  }\r\n"
                              "   0% { opacity: 0;  }\r\n"
                              "   50% { opacity: 0.5;  }\r\n"
                              "}\r\n");
}

TEST(AnimationKeyFrames, PixelsAreAddedToPlainNumbersOfLengthProperties)
{
    struct Case
    {
        const char* property;
        const char* value;
        const char* declaration;
    };
    const Case cases[] = {
        {"margin-left", "10", "margin-left: 10px"},
        {"margin-left", "10%", "margin-left: 10%"},
        {"width", "2.5", "width: 2.5px"},
        {"top", "-4", "top: -4px"},
        {"font-size", "1.2em", "font-size: 1.2em"},
        {"letter-spacing", "3pt", "letter-spacing: 3pt"},
        {"border-spacing", "7", "border-spacing: 7px"},
        {"max-height", "20px", "max-height: 20px"},
        {"opacity", "1", "opacity: 1"},
        {"z-index", "3", "z-index: 3"},
    };
    for (const Case& c : cases)
    {
        CAnimationKeyFrames animation;
        animation.name = "u";
        animation.keyFrames.Add(Frame(0, c.property, c.value));
        EXPECT_EQ(Css(animation), std::string("@keyframes u\r\n{\r\n   0% { ") + c.declaration + ";  }\r\n}\r\n")
            << c.property << " " << c.value;
    }
}

TEST(AnimationKeyFrames, keyword_value_of_length_property_gets_no_px)
{
    struct Case
    {
        const char* property;
        const char* value;
    };
    const Case cases[] = {{"width", "auto"},           {"line-height", "normal"}, {"height", "50vh"},
                          {"left", "calc(1px + 2vw)"}, {"top", "var(--y)"},       {"width", ""}};
    for (const Case& c : cases)
    {
        CAnimationKeyFrames animation;
        animation.name = "k";
        animation.keyFrames.Add(Frame(0, c.property, c.value));
        EXPECT_EQ(Css(animation),
                  std::string("@keyframes k\r\n{\r\n   0% { ") + c.property + ": " + c.value + ";  }\r\n}\r\n")
            << c.property << " " << c.value;
    }
}

TEST(AnimationKeyFrames, NeutralTransformStillRotates)
{
    CAnimationKeyFrames animation;
    animation.name = "t";
    animation.keyFrames.Add(Frame(0, "transform", "0,1.0,1.0,0,0,0,0"));
    EXPECT_EQ(Css(animation), "@keyframes t\r\n{\r\n   0% { transform: rotate(0deg) ;  }\r\n}\r\n");
}

TEST(AnimationKeyFrames, TransformComponentsOnceWrittenStayWritten)
{
    CAnimationKeyFrames animation;
    animation.name = "wobble";
    animation.keyFrames.Add(Frame(0, "transform", "0,1.0,1.0,0,0,0,0"));
    animation.keyFrames.Add(Frame(30, "transform", "15,1.5,1.5,10,-5,20,3em"));
    animation.keyFrames.Add(Frame(100, "transform", "0,1.0,1.0,0,0,0,0"));
    EXPECT_EQ(Css(animation),
              "@keyframes wobble\r\n{\r\n"
              "   0% { transform: rotate(0deg) ;  }\r\n"
              "   30% { transform: translate(20px,3em) rotate(15deg) scale(1.5,1.5) skewX(10deg) skewY(-5deg);  }\r\n"
              "   100% { transform: translate(0px,0px) rotate(0deg) scale(1.0,1.0) skewX(0deg) skewY(0deg);  }\r\n"
              "}\r\n");
}

TEST(AnimationKeyFrames, ScaleIsComparedAsText)
{
    CAnimationKeyFrame frame;
    frame.property = "transform";
    frame.value = "0,1,1.0,0,0,0,0";
    bool scale = false, skewX = false, skewY = false, translate = false;
    EXPECT_EQ(CAnimationKeyFrames::GetTransformCss(frame, scale, skewX, skewY, translate),
              "transform: rotate(0deg) scale(1,1.0) ");
    EXPECT_TRUE(scale);
    EXPECT_FALSE(skewX);
    EXPECT_FALSE(skewY);
    EXPECT_FALSE(translate);
}

TEST(AnimationKeyFrames, Transform3dParts)
{
    struct Case
    {
        const char* value;
        const char* css;
    };
    const Case cases[] = {
        // Neutral: only the X rotation.
        {"0,0,0,1.0,1.0,1.0,0,0,0,", "transform: rotateX(0deg) "},
        // Equal X and Y rotations collapse into one rotate().
        {"30,30,0,1.0,1.0,1.0,0,0,0,", "transform: rotate(30deg) "},
        {"10,20,45,2,1.0,1.0,5,0,1em,400",
         "transform: perspective(400px) translate3d(5px,0px,1em) rotateX(10deg) rotateY(20deg) rotateZ(45deg) "
         "scale3d(2,1.0,1.0) "},
        {"0,0,0,1.0,1.0,1.0,0,0,0,50%", "transform: perspective(50%) rotateX(0deg) "},
    };
    for (const Case& c : cases)
    {
        CAnimationKeyFrame frame;
        frame.property = "transform-3d";
        frame.value = c.value;
        bool scale = false, rotateY = false, rotateZ = false, translate = false;
        EXPECT_EQ(CAnimationKeyFrames::GetTransform3dCss(frame, scale, rotateY, rotateZ, translate), c.css) << c.value;
    }
}

TEST(AnimationKeyFrames, Transform3dFlagsCarryOverFrames)
{
    CAnimationKeyFrames animation;
    animation.name = "flip";
    animation.keyFrames.Add(Frame(0, "transform-3d", "0,180,90,1.0,1.0,1.0,0,0,0,"));
    animation.keyFrames.Add(Frame(100, "transform-3d", "0,0,0,1.0,1.0,1.0,0,0,0,"));
    EXPECT_EQ(Css(animation), "@keyframes flip\r\n{\r\n"
                              "   0% { transform: rotateX(0deg) rotateY(180deg) rotateZ(90deg) ;  }\r\n"
                              "   100% { transform: rotateX(0deg) rotateY(0deg) rotateZ(0deg) ;  }\r\n"
                              "}\r\n");
}

TEST(AnimationKeyFrames, ShortTransformListDoesNotCrash)
{
    CAnimationKeyFrames animation;
    animation.name = "s";
    animation.keyFrames.Add(Frame(0, "transform", "45"));
    animation.keyFrames.Add(Frame(10, "transform-3d", ""));
    const std::string css = Css(animation);
    EXPECT_NE(css.find("rotate(45deg)"), std::string::npos);
    EXPECT_NE(css.find("   10% { transform: "), std::string::npos);
}

TEST(AnimationKeyFrames, DecimalValuesKeepTheirPointUnderAGermanLocale)
{
    ProcessLocale german("de_DE.UTF-8");
    ASSERT_TRUE(german.IsOk()) << "the German locale is not installed";
    CAnimationKeyFrames animation;
    animation.name = "g";
    animation.keyFrames.Add(Frame(25, "transform", "0,1.5,0.75,0,0,2.5,0"));
    animation.keyFrames.Add(Frame(75, "height", "12.5"));
    EXPECT_EQ(Css(animation), "@keyframes g\r\n{\r\n"
                              "   25% { transform: translate(2.5px,0px) rotate(0deg) scale(1.5,0.75) ;  }\r\n"
                              "   75% { height: 12.5px;  }\r\n"
                              "}\r\n");
}
