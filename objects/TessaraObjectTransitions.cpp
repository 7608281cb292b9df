// The CSS of a page object's transitions and keyframe animations, and the
// page features an object needs (keyframe blocks, the scroll-reveal and
// video-background scripts, e-commerce provider scripts).
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssValueTables.h"
#include "core/CssWriters.h"
#include "core/TextHelpers.h"

#include <map>
#include <vector>

namespace
{
// The transition state of scroll keyframes, which are no CSS rules.
constexpr int ScrollState = 9;

wxString Token(const wxString& value, int index)
{
    return GetToken(value, index, ',');
}

// Degrees are read as an integer: leading blanks, a sign and the leading
// digits; 0 without digits.
int Degrees(const wxString& token)
{
    return wxAtoi(token);
}

wxString Pixels(const wxString& length)
{
    return HasCssUnit(length) ? length : length + wxS("px");
}

wxString TransformDeclaration(const wxString& value)
{
    const wxString translateX = Token(value, 5), translateY = Token(value, 6);
    const wxString scaleX = Token(value, 1), scaleY = Token(value, 2);
    const int skewX = Degrees(Token(value, 3)), skewY = Degrees(Token(value, 4));
    wxString text;
    if (translateX != wxS("0") || translateY != wxS("0"))
        text << wxS("translate(") << Pixels(translateX) << wxS(",") << Pixels(translateY) << wxS(") ");
    text << wxS("rotate(") << Degrees(Token(value, 0)) << wxS("deg) ");
    if (scaleX != wxS("1.0") || scaleY != wxS("1.0"))
        text << wxS("scale(") << scaleX << wxS(",") << scaleY << wxS(") ");
    if (skewX != 0)
        text << wxS("skewX(") << skewX << wxS("deg) ");
    if (skewY != 0)
        text << wxS("skewY(") << skewY << wxS("deg)");
    return WriteCssDeclaration(wxS("transform: ") + text);
}

wxString Transform3dDeclaration(const wxString& value)
{
    const wxString perspective = Token(value, 9);
    const wxString tx = Token(value, 6), ty = Token(value, 7), tz = Token(value, 8);
    const wxString sx = Token(value, 3), sy = Token(value, 4), sz = Token(value, 5);
    const int rotateY = Degrees(Token(value, 1)), rotateZ = Degrees(Token(value, 2));
    wxString text;
    if (!perspective.empty())
        text << wxS("perspective(") << Pixels(perspective) << wxS(") ");
    if (tx != wxS("0") || ty != wxS("0") || tz != wxS("0"))
        text << wxS(" translate3d(") << Pixels(tx) << wxS(",") << Pixels(ty) << wxS(",") << Pixels(tz) << wxS(") ");
    text << wxS("rotateX(") << Degrees(Token(value, 0)) << wxS("deg) ");
    if (rotateY != 0)
        text << wxS("rotateY(") << rotateY << wxS("deg) ");
    if (rotateZ != 0)
        text << wxS("rotateZ(") << rotateZ << wxS("deg) ");
    if (sx != wxS("1.0") || sy != wxS("1.0") || sz != wxS("1.0"))
        text << wxS("scale3d(") << sx << wxS(",") << sy << wxS(",") << sz << wxS(")");
    return WriteCssDeclaration(wxS("transform: ") + text);
}

// Lengths of these properties without a unit are pixels.
bool TakesPixels(const wxString& property, const wxString& value)
{
    static const wxChar* const lengths[] = {wxS("width"), wxS("height"), wxS("bottom"),  wxS("left"),
                                            wxS("right"), wxS("top"),    wxS("spacing"), wxS("size")};
    if (property.Contains(wxS("color")) || HasCssUnit(value))
        return false;
    for (const wxChar* length : lengths)
        if (property.Contains(length))
            return true;
    return false;
}

// The declaration that one transition sets in its state.
wxString TransitionDeclaration(const CTransition& transition)
{
    if (transition.property == wxS("all"))
        return wxString();
    if (transition.property == wxS("transform"))
        return TransformDeclaration(transition.value);
    if (transition.property == wxS("transform-3d"))
        return Transform3dDeclaration(transition.value);
    return wxS("   ") + transition.property + wxS(": ") + transition.value +
           (TakesPixels(transition.property, transition.value) ? wxS("px") : wxS("")) + wxS(";\r\n");
}

// One rule per state, in the order in which the states first occur, holding
// the transitions of that state in list order. Only transitions whose
// property is `only` take part when `only` is given.
wxString TransitionRules(const CTransitionArray& transitions, const wxString& selector, const wxString* only)
{
    std::vector<std::pair<int, std::vector<const CTransition*>>> groups;
    std::map<int, size_t> groupOfState;
    for (size_t i = 0; i < transitions.GetCount(); ++i)
    {
        const CTransition& transition = transitions[i];
        if (transition.state == ScrollState || (only && transition.property != *only))
            continue;
        auto found = groupOfState.find(transition.state);
        if (found == groupOfState.end())
        {
            found = groupOfState.emplace(transition.state, groups.size()).first;
            groups.emplace_back(transition.state, std::vector<const CTransition*>());
        }
        groups[found->second].second.push_back(&transition);
    }

    wxString css;
    for (const auto& [state, members] : groups)
    {
        css << selector;
        if (state != 0)
            css << wxS(":") << members.front()->GetStateName();
        css << wxS("\r\n{\r\n");
        wxString list;
        for (const CTransition* transition : members)
        {
            if (!list.empty())
                list << wxS(", ");
            list << (transition->property == wxS("transform-3d") ? wxString(wxS("transform")) : transition->property);
            css << TransitionDeclaration(*transition);
            list << wxS(" ") << transition->duration << wxS("ms ") << transition->GetTimingFunction() << wxS(" ")
                 << transition->delay << wxS("ms");
        }
        css << WriteCssDeclaration(wxS("transition: ") + list) << wxS("}\r\n");
    }
    return css;
}

// The feature keys of the e-commerce providers, by provider code.
const wxChar* const kEcommerceFeatures[] = {
    wxS("ecommerce-ewcid"),    wxS("ecommerce-gumroad"), wxS("ecommerce-paddle"),       wxS("ecommerce-paypal"),
    wxS("ecommerce-snipcart"), wxS("ecommerce-stripe"),  wxS("ecommerce-vibracartpro"), wxS("ecommerce-webmoney")};

wxString DirectionKeyword(int direction)
{
    static const wxChar* const keywords[] = {wxS("normal"), wxS("alternate"), wxS("reverse"), wxS("alternate-reverse")};
    return direction >= 0 && direction < 4 ? wxString(keywords[direction]) : wxString(keywords[0]);
}

wxString FillModeSuffix(int fillMode)
{
    static const wxChar* const suffixes[] = {wxS(""), wxS(" forwards"), wxS(" backwards"), wxS(" both")};
    return fillMode >= 0 && fillMode < 4 ? wxString(suffixes[fillMode]) : wxString();
}

} // namespace

bool CTessaraObject::HasTransitionOn(const wxString& property)
{
    for (size_t i = 0; i < m_transitions.GetCount(); ++i)
        if (m_transitions[i].property == property)
            return true;
    return false;
}

wxString CTessaraObject::GetTransitionCss(bool wrapper)
{
    return TransitionRules(m_transitions, (wrapper ? wxS("#ts_") : wxS("#")) + m_name, nullptr);
}

wxString CTessaraObject::GetTransitionCssFor(const wxString& property, bool wrapper)
{
    return TransitionRules(m_transitions, (wrapper ? wxS("#ts_") : wxS("#")) + m_name, &property);
}

wxString CTessaraObject::GetAnimationCss()
{
    if (m_animations.GetCount() == 0)
        return wxString();
    const CAppContext& app = CAppContext::Get();
    wxString entries;
    bool paused = false;
    for (size_t i = 0; i < m_animations.GetCount(); ++i)
    {
        const CAnimation& animation = m_animations[i];
        if (!app.FindAnimation(animation.name))
            continue;
        if (!entries.empty())
            entries << wxS(", ");
        const wxString iterations = animation.iterationCount == -1
                                        ? wxString(wxS("infinite"))
                                        : wxString::Format(wxS("%d"), animation.iterationCount);
        entries << wxString::Format(wxS("%s %dms %s %dms %s %s%s"), animation.name, animation.duration,
                                    GetCssTimingFunction(animation.timing), animation.delay, iterations,
                                    DirectionKeyword(animation.direction), FillModeSuffix(animation.fillMode));
        paused = paused || animation.playState != 0;
    }
    if (entries.empty())
        return wxString();
    wxString css = WriteCssDeclaration(wxS("animation: ") + entries);
    if (paused)
        css << WriteCssDeclaration(wxS("animation-play-state: paused"));
    return css;
}

bool HasEcommerceFeature(const wxString& feature, const CEventExArray& events)
{
    for (size_t i = 0; i < events.GetCount(); ++i)
    {
        const CEventEx& event = events[i];
        if (event.m_Action != CEventEx::ActionEcommerce)
            continue;
        const int provider = event.m_Top;
        if (provider >= 0 && provider < static_cast<int>(WXSIZEOF(kEcommerceFeatures)) &&
            feature == kEcommerceFeatures[provider])
            return true;
    }
    return false;
}

bool CTessaraObject::UsesFeature(const wxString& name)
{
    for (size_t i = 0; i < m_animations.GetCount(); ++i)
        if (m_animations[i].name == name)
            return true;

    CEventExArray events;
    GetEvents(events);

    if (name == wxS("onscrollreveal"))
    {
        for (size_t i = 0; i < events.GetCount(); ++i)
        {
            const wxString& trigger = events[i].m_EventName;
            if (trigger == wxS("onscrollreveal") || trigger == wxS("onscrollrevealpartial") ||
                trigger == wxS("onscrollhide"))
                return true;
        }
        for (const ShapeDivider& divider : m_dividers)
            if (!divider.shape.empty() && divider.entranceAnimation)
                return true;
    }
    else if (name == wxS("video-background"))
        return m_style.BackgroundMode[0] == 5;

    if (HasEcommerceFeature(name, events))
        return true;
    for (size_t i = 0; i < events.GetCount(); ++i)
        if (events[i].m_Action == CEventEx::ActionAnimateCss3 && events[i].m_FileName == name)
            return true;
    for (size_t i = 0; i < m_transitions.GetCount(); ++i)
    {
        const CTransition& transition = m_transitions[i];
        if (transition.property == wxS("animation-name") && transition.value == name && transition.state != ScrollState)
            return true;
    }
    return false;
}
