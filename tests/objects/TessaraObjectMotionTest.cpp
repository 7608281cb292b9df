// The motion-effect data attributes of a page object: scroll keyframes,
// mouse tracking and 3D tilt.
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
