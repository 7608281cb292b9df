// The motion-effect data attributes of a page object: scroll keyframes,
// mouse tracking and 3D tilt.
#include "core/AppContext.h"
#include "core/records/AnimationKeyFrames.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

namespace
{
CTransition ScrollKeyframe(const wxString& property, const wxString& value, int offset = 0, int anchor = 0,
                           int easing = 0)
{
    CTransition t;
    t.state = 9;
    t.property = property;
    t.value = value;
    t.duration = offset;
    t.delay = anchor;
    t.timing = easing;
    return t;
}
} // namespace

TEST(TessaraObjectMotion, NothingWithoutEffects)
{
    CTessaraObject object;
    CTransition hover; // an ordinary transition is no scroll keyframe
    hover.property = wxS("opacity");
    object.m_transitions.Add(hover);
    EXPECT_EQ(object.GetMotionEffectAttributes(), "");
}

TEST(TessaraObjectMotion, KeyframesOfOneNameShareAnAttribute)
{
    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("opacity", "0"));
    object.m_transitions.Add(ScrollKeyframe("background-color", "#FF0000"));
    object.m_transitions.Add(ScrollKeyframe("opacity", "1", 100, 4, 2));
    object.m_transitions.Add(ScrollKeyframe("color", "rgba(1, 2, 3, 0.5)", -200, 1));
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-top=\"opacity:0;background-color:rgb(255,0,0);\""
                                                  " data-100-center=\"opacity[swing]:1;\""
                                                  " data--200-top-bottom=\"color:rgba(1, 2, 3, 0.5);\"");
}

TEST(TessaraObjectMotion, TransformKeyframesListTheSameFunctions)
{
    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("transform", "0,1.0,1.0,0,0,0,0"));
    object.m_transitions.Add(ScrollKeyframe("transform", "90,1.0,1.0,0,0,0,100", 300));
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-top=\"transform:translate(0px,0px) rotate(0deg);\""
                                                  " data-300-top=\"transform:translate(0px,100px) rotate(90deg);\"");

    CTessaraObject depth;
    depth.m_transitions.Add(ScrollKeyframe("transform-3d", "0,45,0,1.0,1.0,1.0,0,0,0,800"));
    EXPECT_EQ(depth.GetMotionEffectAttributes(), " data-top=\"transform:perspective(800px)  rotateY(45deg);\"");
}

TEST(TessaraObjectMotion, NamedAnimationReplacesTheScrollKeyframes)
{
    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("opacity", "0"));
    object.m_transitions.Add(ScrollKeyframe("animation-name", "no-such-animation"));
    object.m_transitions.Add(ScrollKeyframe("opacity", "1", 50));
    object.m_mouseTracking = 3;
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-mousetrack=\"3\"");
}

TEST(TessaraObjectMotion, TiltAttributes)
{
    CTessaraObject object;
    object.m_tilt3d = -15;
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-3dtilt data-tilt-max=\"15\" data-tilt-reverse=\"true\"");
    object.m_tilt3d = 10;
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-3dtilt data-tilt-max=\"10\"");
}

TEST(TessaraObjectMotion, ScrollAnimationIsUsedByScrollKeyframesOnly)
{
    CTessaraObject object;
    CTransition hover;
    hover.property = wxS("opacity");
    object.m_transitions.Add(hover);
    object.m_mouseTracking = 2;
    EXPECT_FALSE(object.UsesScrollAnimation());
    object.m_transitions.Add(ScrollKeyframe("opacity", "0"));
    EXPECT_TRUE(object.UsesScrollAnimation());
}

TEST(TessaraObjectMotion, attribute_values_are_encoded)
{
    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("content", "\"<b>&amp;\""));
    object.m_transitions.Add(ScrollKeyframe("font-family", "'A' \"B\"", 50, 7));
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-top=\"content:&quot;&lt;b&gt;&amp;amp;&quot;;\""
                                                  " data-50-start=\"font-family:'A' &quot;B&quot;;\"");
}

namespace
{
// Puts a keyframe animation into the application's list for one test.
class ScopedAnimation
{
public:
    explicit ScopedAnimation(const CAnimationKeyFrames& animation)
    {
        CAppContext::Get().GetAnimations().Add(animation);
    }
    ~ScopedAnimation() { CAppContext::Get().GetAnimations().Clear(); }
};

CAnimationKeyFrame KeyFrame(int position, const wxString& property, const wxString& value)
{
    CAnimationKeyFrame frame;
    frame.position = position;
    frame.property = property;
    frame.value = value;
    return frame;
}
} // namespace

TEST(TessaraObjectMotion, AnimationKeyframesBecomeScrollPercentages)
{
    CAnimationKeyFrames fade;
    fade.name = "fade";
    fade.keyFrames.Add(KeyFrame(0, "opacity", "0"));
    fade.keyFrames.Add(KeyFrame(100, "opacity", "1"));
    ScopedAnimation scoped(fade);

    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("opacity", "0.5", 0, 1));
    object.m_transitions.Add(ScrollKeyframe("animation-name", "fade"));
    object.m_transitions.Add(ScrollKeyframe("opacity", "0.7", 10));
    EXPECT_EQ(object.GetMotionEffectAttributes(), " data-0p-top=\"opacity:1;\" data-100p-top=\"opacity:0;\"");

    // The anchor moves the percentages; the easing of the scroll keyframe
    // applies to every keyframe of the animation.
    struct Case
    {
        int anchor;
        const char* expected;
    };
    const Case cases[] = {
        {2, " data-20p-top=\"opacity[bounce]:1;\" data-120p-top=\"opacity[bounce]:0;\""},
        {4, " data--5p-center=\"opacity[bounce]:1;\" data-45p-center=\"opacity[bounce]:0;\""},
        {5, " data-20p-center-bottom=\"opacity[bounce]:1;\" data-70p-center-bottom=\"opacity[bounce]:0;\""},
        {6, " data--20p-center-top=\"opacity[bounce]:1;\" data--70p-center-top=\"opacity[bounce]:0;\""},
        {8, " data-20p-start=\"opacity[bounce]:1;\" data-120p-start=\"opacity[bounce]:0;\""},
    };
    for (const Case& c : cases)
    {
        CTessaraObject shifted;
        shifted.m_transitions.Add(ScrollKeyframe("animation-name", "fade", 20, c.anchor, 4));
        EXPECT_EQ(shifted.GetMotionEffectAttributes(), c.expected) << c.anchor;
    }
}

TEST(TessaraObjectMotion, AnimationKeyframesWriteEveryFunction)
{
    CAnimationKeyFrames spin;
    spin.name = "spin";
    spin.keyFrames.Add(KeyFrame(50, "transform", "90,1.0,2.0,0,0,0,10%"));
    spin.keyFrames.Add(KeyFrame(50, "transform-3d", "0,45,0,1.0,1.0,1.0,5,0,2em,800"));
    spin.keyFrames.Add(KeyFrame(50, "color", "#0000FF"));
    spin.keyFrames.Add(KeyFrame(50, "background-color", "rgba(1,2,3,0.5)"));
    ScopedAnimation scoped(spin);

    CTessaraObject object;
    object.m_transitions.Add(ScrollKeyframe("animation-name", "spin"));
    EXPECT_EQ(object.GetMotionEffectAttributes(),
              " data-50p-top=\"background-color:rgba(1,2,3,0.5);color:rgba(0,0,255,1.0);"
              "transform:rotateX(0deg) rotateY(45deg) rotateZ(0deg) scale3d(1.0,1.0,1.0) translate3d(5px,0px,2em);"
              "transform:translate(0px,10%) scale(1.0,2.0) skewX(0deg) skewY(0deg) rotate(90deg);\"");
}
