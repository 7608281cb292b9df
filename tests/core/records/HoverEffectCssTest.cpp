#include "core/records/HoverEffectCss.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The texts below are written for duration 300 ms, easing 1 ("ease") and a
// bar of 3 pixels, with "$ID$" standing for the selector.
std::string WithSelector(std::string text, const std::string& selector)
{
    const std::string placeholder = "$ID$";
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + selector.size()))
        text.replace(at, placeholder.size(), selector);
    return text;
}

std::string Effect(int effect, bool withVisibility = false, int barSize = -3, int duration = 300, int easing = 1)
{
    return GetHoverEffectCss("nav1-effect", effect, duration, easing, barSize, withVisibility).utf8_string();
}

const std::string HoverX = ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
                           "   transform: scaleX(1);\r\n}\r\n";

std::string GrowFromLeft(const std::string& sides)
{
    return ".$ID$\r\n{\r\n   display: inline-block;\r\n   transform: perspective(0px) translateX(0);\r\n"
           "   position: relative;\r\n   transition: color 300ms ease;\r\n}\r\n"
           ".$ID$:before \r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n" +
           sides +
           "   left: 0;\r\n   z-index: -1;\r\n"
           "   transform: scaleX(0);\r\n   transform-origin: 0 50%;\r\n   transition: all 300ms ease" +
           HoverX;
}

std::string GrowFromRight(const std::string& sides)
{
    return ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
           "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
           ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n" +
           sides +
           "   left: 0;\r\n   z-index: -1;\r\n"
           "   transform: scaleX(0);\r\n   transform-origin: 100% 50%;\r\n   transition: all 300ms ease" +
           HoverX;
}

std::string GrowFromMiddle(const std::string& sides)
{
    return ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
           "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
           ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n" +
           sides +
           "   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n"
           "   transform: scaleX(0);\r\n   transform-origin: 50%;\r\n   transition: all 300ms ease"
           ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
           "   transform: scaleX(1);\r\n   opacity: 1;\r\n}\r\n";
}

const std::string SlideSides = "   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n";
const std::string UnderlineSides = "   height: 3px;\r\n   right: 0;\r\n   bottom: 0;\r\n";
const std::string OverlineSides = "   top: 0;\r\n   height: 3px;\r\n   right: 0;\r\n";

std::string Delayed(const std::string& pieces, bool withVisibility = false)
{
    return std::string(".$ID$\r\n{\r\n   position: relative;\r\n   transition: all 300ms ease") +
           (withVisibility ? ", visibility 0ms linear" : "") +
           ";\r\n}\r\n.$ID$:before, .$ID$:after\r\n{\r\n   box-sizing: border-box;\r\n   content: \"\";\r\n"
           "   position: absolute;\r\n   transition: inherit;\r\n   z-index: -1;\r\n}\r\n"
           ".$ID$:before\r\n{\r\n   transition-delay: 0s;\r\n}\r\n.$ID$:after\r\n{\r\n   transition-delay: "
           "150ms;\r\n}\r\n" +
           pieces;
}

const std::string HorizontalBoth =
    ".$ID$:before, .$ID$:after\r\n{\r\n   top: 0;\r\n   height: 100%;\r\n   width: 0;\r\n}\r\n";
const std::string HorizontalHover = ".$ID$:hover:before,.$ID$:hover:after\r\n{\r\n   width: 100%;\r\n}\r\n";
const std::string VerticalBoth =
    ".$ID$:before, .$ID$:after\r\n{\r\n   left: 0;\r\n   height: 0;\r\n   width: 100%;\r\n}\r\n";
const std::string VerticalHover = ".$ID$:hover:before,.$ID$:hover:after\r\n{\r\n   height: 100%;\r\n}\r\n";
} // namespace

TEST(HoverEffectCss, EveryEffectWritesItsRules)
{
    struct Case
    {
        int effect;
        std::string css;
    };
    const Case cases[] = {
        {1, ".$ID$\r\n{\r\n   transition: all 300ms ease;\r\n}\r\n"},
        {2, GrowFromLeft(SlideSides)},
        {8, GrowFromLeft(UnderlineSides)},
        {11, GrowFromLeft(OverlineSides)},
        {3, GrowFromRight(SlideSides)},
        {10, GrowFromRight(UnderlineSides)},
        {13, GrowFromRight(OverlineSides)},
        {4, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
            "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
            ";\r\n}\r\n.$ID$:before \r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n"
            "   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n"
            "   transform: scaleY(0);\r\n   transform-origin: 50% 0;\r\n   transition: all 300ms ease"
            ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
            "   transform: scaleY(1);\r\n}\r\n"},
        {5, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
            "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
            ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n"
            "   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n"
            "   transform: scaleY(0);\r\n   transform-origin: 50% 100%;\r\n   transition: all 300ms ease"
            ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
            "   transform: scaleY(1);\r\n}\r\n"},
        {6, GrowFromMiddle(SlideSides)},
        {9, GrowFromMiddle(UnderlineSides)},
        {12, GrowFromMiddle(OverlineSides)},
        {7, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
            "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
            ";\r\n}\r\n.$ID$:before\r\n{\r\n"
            "   content: \"\";\r\n   position: absolute;\r\n   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n"
            "   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n"
            "   transform: scaleY(0);\r\n   transform-origin: 50%;\r\n   transition: all 300ms ease"
            ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
            "   transform: scaleY(1);\r\n   opacity: 1;\r\n}\r\n"},
        {14, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
             "   transform: perspective(0px) translateX(0);\r\n   overflow: hidden;\r\n"
             "   transition: color 300ms ease;\r\n}\r\n.$ID$:before\r\n{\r\n"
             "   content: \"\";\r\n   position: absolute;\r\n   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n"
             "   left: 0;\r\n   z-index: -1;\r\n   border-radius: 100%;\r\n   opacity: 0;\r\n"
             "   transform: scale(0);\r\n   transition: all 300ms ease"
             ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
             "   transform: scale(2);\r\n   opacity: 1;\r\n}\r\n"},
        {15, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
             "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
             ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n"
             "   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n"
             "   transform: scale(0);\r\n   transition: all 300ms ease"
             ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
             "   transform: scale(1);\r\n   opacity: 1;\r\n}\r\n"},
        {16, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n"
             "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
             ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n   position: absolute;\r\n"
             "   top: 0;\r\n   right: 0;\r\n   bottom: 0;\r\n   left: 0;\r\n   z-index: -1;\r\n   opacity: 0;\r\n"
             "   transform: scale(0) rotate(360deg);\r\n   transition: all 300ms ease"
             ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
             "   transform: scale(1) rotate(0deg);\r\n   opacity: 1;\r\n}\r\n"},
        {17, ".$ID$\r\n{\r\n   display: inline-block;\r\n   position: relative;\r\n   overflow: hidden;\r\n"
             "   transform: perspective(0px) translateX(0);\r\n   transition: color 300ms ease"
             ";\r\n}\r\n.$ID$:before\r\n{\r\n   content: \"\";\r\n"
             "   position: absolute;\r\n   left: 50%;\r\n   top: 50%;\r\n   height: 0;\r\n   width: 100%;;\r\n"
             "   z-index: -1;\r\n   opacity: 0;\r\n"
             "   transform: translateX(-50%) translateY(-50%) rotate(45deg);\r\n"
             "   transition: all 300ms ease"
             ";\r\n}\r\n.$ID$:hover:before, .$ID$:focus:before, .$ID$:active:before\r\n{\r\n"
             "   height: 260%;\r\n   opacity: 1;\r\n}\r\n"},
        {18, Delayed(HorizontalBoth +
                     ".$ID$:before\r\n{\r\n   left: 0;\r\n   border-left: 0 !important;\r\n"
                     "   border-right: 0 !important;\r\n}\r\n"
                     ".$ID$:after\r\n{\r\n   right: 0;\r\n;\r\n}\r\n" +
                     HorizontalHover)},
        {19, Delayed(HorizontalBoth +
                     ".$ID$:before\r\n{\r\n   right: 0;\r\n   border-left: 0 !important;\r\n"
                     "   border-right: 0 !important;\r\n}\r\n"
                     ".$ID$:after\r\n{\r\n   left: 0;\r\n;\r\n}\r\n" +
                     HorizontalHover)},
        {20, Delayed(VerticalBoth +
                     ".$ID$:before\r\n{\r\n   top: 0;\r\n   border-top: 0 !important;\r\n"
                     "   border-bottom: 0 !important;\r\n}\r\n"
                     ".$ID$:after\r\n{\r\n   bottom: 0;\r\n   height: 0;\r\n}\r\n" +
                     VerticalHover)},
        {21, Delayed(VerticalBoth +
                     ".$ID$:before\r\n{\r\n   bottom: 0;\r\n   border-top: 0 !important;\r\n"
                     "   border-bottom: 0 !important;\r\n}\r\n"
                     ".$ID$:after\r\n{\r\n   top: 0;\r\n   height: 0;\r\n}\r\n" +
                     VerticalHover)},
        {22, Delayed(".$ID$:before\r\n{\r\n   top: 0;\r\n   left: 50%;\r\n      height: 100%;\r\n   width: 0;\r\n"
                     "border-left: 0 !important;\r\n   border-right: 0 !important;\r\n}\r\n"
                     ".$ID$:after\r\n{\r\n   bottom: 0;\r\n   left: 0;\r\n   height: 0;\r\n   width: 100%;\r\n}\r\n"
                     ".$ID$:hover:before\r\n{\r\n   left: 0;\r\n   width: 100%;\r\n}\r\n"
                     ".$ID$:hover:after\r\n{\r\n   top: 0;\r\n   height: 100%;\r\n}\r\n")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Effect(c.effect), WithSelector(c.css, "nav1-effect")) << "effect " << c.effect;
}

TEST(HoverEffectCss, NoneAndUnknownEffectsGiveNothing)
{
    for (int effect : {0, 23, 99, -1})
        EXPECT_EQ(Effect(effect), "") << effect;
}

TEST(HoverEffectCss, VisibilityIsAddedToFadeAndDelayedEffectsOnly)
{
    EXPECT_EQ(Effect(1, true), ".nav1-effect\r\n{\r\n   transition: all 300ms ease, visibility 0ms linear;\r\n}\r\n");
    EXPECT_EQ(Effect(18, true),
              WithSelector(Delayed(HorizontalBoth +
                                       ".$ID$:before\r\n{\r\n   left: 0;\r\n   border-left: 0 !important;\r\n"
                                       "   border-right: 0 !important;\r\n}\r\n"
                                       ".$ID$:after\r\n{\r\n   right: 0;\r\n;\r\n}\r\n" +
                                       HorizontalHover,
                                   true),
                           "nav1-effect"));
    EXPECT_EQ(Effect(2, true), Effect(2, false));
}

TEST(HoverEffectCss, BarHeightComesFromANegativeBarSize)
{
    EXPECT_NE(Effect(8, false, -3).find("   height: 3px;\r\n"), std::string::npos);
    EXPECT_NE(Effect(12, false, 5).find("   height: 0px;\r\n"), std::string::npos);
    EXPECT_NE(Effect(10, false, 0).find("   height: 0px;\r\n"), std::string::npos);
    EXPECT_NE(Effect(9, false, -2147483647 - 1).find("   height: 2147483648px;\r\n"), std::string::npos);
}

TEST(HoverEffectCss, SecondPseudoElementStartsHalfTheDurationLater)
{
    for (int effect = 18; effect <= 22; ++effect)
        EXPECT_NE(Effect(effect, false, -3, 301).find(".nav1-effect:after\r\n{\r\n   transition-delay: 150ms;"),
                  std::string::npos)
            << effect;
}

TEST(HoverEffectCss, EasingOutsideTheListGivesNoTimingText)
{
    EXPECT_EQ(Effect(1, false, -3, 200, 29), ".nav1-effect\r\n{\r\n   transition: all 200ms ;\r\n}\r\n");
    EXPECT_EQ(Effect(1, false, -3, 200, -1), ".nav1-effect\r\n{\r\n   transition: all 200ms ;\r\n}\r\n");
    EXPECT_EQ(Effect(1, false, -3, 200, 0), ".nav1-effect\r\n{\r\n   transition: all 200ms linear;\r\n}\r\n");
}

TEST(HoverEffectCss, EveryPlaceholderIsReplaced)
{
    for (int effect = 1; effect <= 22; ++effect)
    {
        const std::string css = Effect(effect);
        EXPECT_EQ(css.find("$ID$"), std::string::npos) << effect;
        EXPECT_EQ(css.rfind(".nav1-effect", 0), 0u) << effect;
    }
    const std::string delayed = Effect(22);
    size_t count = 0;
    for (size_t at = delayed.find("nav1-effect"); at != std::string::npos; at = delayed.find("nav1-effect", at + 1))
        ++count;
    EXPECT_EQ(count, 9u);
}
