// Transition rules, animation declarations and the page features an object
// needs.
#include "core/AppContext.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

namespace
{
CTransition* MakeTransition(const wxString& property, const wxString& value, int state, int duration = 500,
                            int timing = 0, int delay = 0)
{
    CTransition* t = new CTransition();
    t->property = property;
    t->value = value;
    t->state = state;
    t->duration = duration;
    t->timing = timing;
    t->delay = delay;
    return t;
}

CEventEx* MakeEvent(const wxString& trigger, int action)
{
    CEventEx* event = new CEventEx();
    event->m_EventName = trigger;
    event->m_Action = action;
    return event;
}

// Puts keyframe animations of these names into the application's list for
// the test's lifetime.
struct AnimationList
{
    explicit AnimationList(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            CAnimationKeyFrames* animation = new CAnimationKeyFrames();
            animation->name = name;
            CAppContext::Get().GetAnimations().Add(animation);
        }
    }
    ~AnimationList() { CAppContext::Get().GetAnimations().Clear(); }
};
} // namespace

TEST(TessaraObjectTransitions, HoverExampleWithWrapper)
{
    CTessaraObject o;
    o.m_name = wxS("Button1");
    o.m_transitions.Add(MakeTransition(wxS("transform"), wxS("15,1.0,1.0,0,0,0,0"), 6, 300, 0));
    o.m_transitions.Add(MakeTransition(wxS("background-color"), wxS("#FF0000"), 6, 500, 1));
    EXPECT_EQ(o.GetTransitionCss(true),
              "#ts_Button1:hover\r\n"
              "{\r\n"
              "   transform: rotate(15deg) ;\r\n"
              "   background-color: #FF0000;\r\n"
              "   transition: transform 300ms linear 0ms, background-color 500ms ease 0ms;\r\n"
              "}\r\n");
}

TEST(TessaraObjectTransitions, RulesPerStateInOrderOfFirstOccurrence)
{
    CTessaraObject o;
    o.m_name = wxS("Box");
    EXPECT_EQ(o.GetTransitionCss(false), "");
    o.m_transitions.Add(MakeTransition(wxS("opacity"), wxS("0.5"), 9));
    EXPECT_EQ(o.GetTransitionCss(false), "") << "scroll transitions are no rules";

    o.m_transitions.Clear();
    o.m_transitions.Add(MakeTransition(wxS("all"), wxString(), 0));
    EXPECT_EQ(o.GetTransitionCss(false), "#Box\r\n{\r\n   transition: all 500ms linear 0ms;\r\n}\r\n");

    o.m_transitions.Clear();
    o.m_transitions.Add(MakeTransition(wxS("width"), wxS("50%"), 6, 100, 2, 10));
    o.m_transitions.Add(MakeTransition(wxS("opacity"), wxS("0.5"), 5));
    o.m_transitions.Add(MakeTransition(wxS("letter-spacing"), wxS("2"), 6));
    o.m_transitions.Add(MakeTransition(wxS("color"), wxS("red"), 12));
    EXPECT_EQ(o.GetTransitionCss(false),
              "#Box:hover\r\n{\r\n   width: 50%;\r\n   letter-spacing: 2px;\r\n"
              "   transition: width 100ms ease-in 10ms, letter-spacing 500ms linear 0ms;\r\n}\r\n"
              "#Box:focus\r\n{\r\n   opacity: 0.5;\r\n   transition: opacity 500ms linear 0ms;\r\n}\r\n"
              "#Box:\r\n{\r\n   color: red;\r\n   transition: color 500ms linear 0ms;\r\n}\r\n");
}

TEST(TessaraObjectTransitions, DeclarationsOfOneTransition)
{
    const struct
    {
        const char* property;
        const char* value;
        const char* declaration;
    } cases[] = {
        {"letter-spacing", "2", "   letter-spacing: 2px;\r\n"},
        {"border-top-color", "red", "   border-top-color: red;\r\n"},
        {"width", "50%", "   width: 50%;\r\n"},
        {"opacity", "0.5", "   opacity: 0.5;\r\n"},
        {"transform", "0,1.0,1.0,0,0,0,0", "   transform: rotate(0deg) ;\r\n"},
        {"transform", "0,1,1,0,0,0,0", "   transform: rotate(0deg) scale(1,1) ;\r\n"},
        {"transform", "-10,1.0,1.0,5,-3,10,2em",
         "   transform: translate(10px,2em) rotate(-10deg) skewX(5deg) skewY(-3deg);\r\n"},
        {"transform-3d", "0,0,0,1.0,1.0,1.0,0,0,0,", "   transform: rotateX(0deg) ;\r\n"},
        {"transform-3d", "10,20,30,2,1.0,1.0,5,0,1em,500",
         "   transform: perspective(500px)  translate3d(5px,0px,1em) rotateX(10deg) rotateY(20deg) rotateZ(30deg) "
         "scale3d(2,1.0,1.0);\r\n"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        CTessaraObject o;
        o.m_name = wxS("T");
        o.m_transitions.Add(MakeTransition(c.property, c.value, 0));
        const wxString css = o.GetTransitionCss(false);
        const wxString listed = wxString(c.property) == "transform-3d" ? wxString("transform") : wxString(c.property);
        EXPECT_EQ(css,
                  wxString("#T\r\n{\r\n") + c.declaration + "   transition: " + listed + " 500ms linear 0ms;\r\n}\r\n");
    }
}

TEST(TessaraObjectTransitions, TransitionsOfOneProperty)
{
    CTessaraObject o;
    o.m_name = wxS("Crumb");
    o.m_transitions.Add(MakeTransition(wxS("color"), wxS("red"), 6));
    o.m_transitions.Add(MakeTransition(wxS("mix-blend-mode"), wxS("multiply"), 6));
    o.m_transitions.Add(MakeTransition(wxS("mix-blend-mode"), wxS("screen"), 5));
    EXPECT_TRUE(o.HasTransitionOn(wxS("mix-blend-mode")));
    EXPECT_FALSE(o.HasTransitionOn(wxS("mix")));
    EXPECT_EQ(o.GetTransitionCssFor(wxS("mix-blend-mode"), true),
              "#ts_Crumb:hover\r\n{\r\n   mix-blend-mode: multiply;\r\n   transition: mix-blend-mode 500ms linear "
              "0ms;\r\n}\r\n"
              "#ts_Crumb:focus\r\n{\r\n   mix-blend-mode: screen;\r\n   transition: mix-blend-mode 500ms linear "
              "0ms;\r\n}\r\n");
    EXPECT_EQ(o.GetTransitionCssFor(wxS("height"), true), "");
    EXPECT_EQ(o.m_transitions.GetCount(), 3u);
    EXPECT_EQ(o.m_transitions[0].property, "color");
}

TEST(TessaraObjectTransitions, AnimationDeclarations)
{
    AnimationList list{"fadeIn", "bounce"};
    CTessaraObject o;
    EXPECT_EQ(o.GetAnimationCss(), "");

    CAnimation* fade = new CAnimation();
    fade->name = wxS("fadeIn");
    o.m_animations.Add(fade);
    EXPECT_EQ(o.GetAnimationCss(), "   animation: fadeIn 1000ms linear 0ms infinite normal;\r\n");

    CAnimation* unknown = new CAnimation();
    unknown->name = wxS("FadeIn");
    o.m_animations.Add(unknown);
    CAnimation* bounce = new CAnimation();
    bounce->name = wxS("bounce");
    bounce->iterationCount = 3;
    bounce->fillMode = 3;
    bounce->direction = 3;
    bounce->timing = 4;
    bounce->delay = 200;
    bounce->playState = 1;
    o.m_animations.Add(bounce);
    EXPECT_EQ(o.GetAnimationCss(), "   animation: fadeIn 1000ms linear 0ms infinite normal, "
                                   "bounce 1000ms ease-in-out 200ms 3 alternate-reverse both;\r\n"
                                   "   animation-play-state: paused;\r\n");

    // Codes outside the tables write the defaults.
    o.m_animations.Clear();
    CAnimation* odd = new CAnimation();
    odd->name = wxS("bounce");
    odd->direction = 9;
    odd->fillMode = -1;
    o.m_animations.Add(odd);
    EXPECT_EQ(o.GetAnimationCss(), "   animation: bounce 1000ms linear 0ms infinite normal;\r\n");

    o.m_animations.Clear();
    CAnimation* unlisted = new CAnimation();
    unlisted->name = wxS("FadeIn");
    o.m_animations.Add(unlisted);
    EXPECT_EQ(o.GetAnimationCss(), "");
}

TEST(TessaraObjectTransitions, FeaturesAnObjectUses)
{
    AnimationList list{"pulse"};
    CTessaraObject o;
    EXPECT_FALSE(o.UsesFeature(wxS("onscrollreveal")));
    EXPECT_FALSE(o.UsesFeature(wxS("video-background")));

    // A hover transition to an animation name asks for its keyframes; a
    // scroll one does not.
    o.m_transitions.Add(MakeTransition(wxS("animation-name"), wxS("pulse"), 9));
    EXPECT_FALSE(o.UsesFeature(wxS("pulse")));
    o.m_transitions[0].state = 6;
    EXPECT_TRUE(o.UsesFeature(wxS("pulse")));

    CEventEx* animate = MakeEvent(wxS("onclick"), CEventEx::ActionAnimateCss3);
    animate->m_FileName = wxS("shake");
    o.m_events.Add(animate);
    EXPECT_TRUE(o.UsesFeature(wxS("shake")));

    CEventEx* cart = MakeEvent(wxS("onclick"), CEventEx::ActionEcommerce);
    cart->m_Top = 3;
    o.m_events.Add(cart);
    EXPECT_TRUE(o.UsesFeature(wxS("ecommerce-paypal")));
    EXPECT_FALSE(o.UsesFeature(wxS("ecommerce-stripe")));
    o.m_events.Add(MakeEvent(wxS("onscrollrevealpartial"), CEventEx::ActionShow));
    EXPECT_TRUE(o.UsesFeature(wxS("onscrollreveal")));

    // Only the background mode answers for the video background.
    EXPECT_FALSE(o.UsesFeature(wxS("video-background")));
    o.m_style.BackgroundMode[0] = 5;
    EXPECT_TRUE(o.UsesFeature(wxS("video-background")));

    CAnimation* entry = new CAnimation();
    entry->name = wxS("spin");
    o.m_animations.Add(entry);
    EXPECT_TRUE(o.UsesFeature(wxS("spin")));
}

TEST(TessaraObjectTransitions, DividerEntranceAnimationNeedsTheRevealScript)
{
    CTessaraObject o;
    o.m_dividers[CTessaraObject::DividerBottom].entranceAnimation = true;
    EXPECT_FALSE(o.UsesFeature(wxS("onscrollreveal"))) << "no shape";
    o.m_dividers[CTessaraObject::DividerBottom].shape = wxS("waves");
    EXPECT_TRUE(o.UsesFeature(wxS("onscrollreveal")));
}

TEST(TessaraObjectTransitions, EcommerceFeatureKeys)
{
    const char* const keys[] = {"ecommerce-ewcid",        "ecommerce-gumroad",  "ecommerce-paddle",
                                "ecommerce-paypal",       "ecommerce-snipcart", "ecommerce-stripe",
                                "ecommerce-vibracartpro", "ecommerce-webmoney"};
    for (int provider = -1; provider <= 8; ++provider)
    {
        CEventExArray events;
        CEventEx* event = MakeEvent(wxS("onclick"), CEventEx::ActionEcommerce);
        event->m_Top = provider;
        events.Add(event);
        for (int k = 0; k < 8; ++k)
            EXPECT_EQ(HasEcommerceFeature(keys[k], events), k == provider) << provider << " " << keys[k];
    }
    CEventExArray other;
    CEventEx* show = MakeEvent(wxS("onclick"), CEventEx::ActionShow);
    show->m_Top = 3;
    other.Add(show);
    EXPECT_FALSE(HasEcommerceFeature(wxS("ecommerce-paypal"), other));
}
