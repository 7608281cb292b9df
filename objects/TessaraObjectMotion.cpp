// The motion-effect data attributes of a page object: its scroll keyframes
// (transitions in state 9, or the keyframes of an application animation that
// one of them names) in the attribute syntax of the scroll-animation script
// "skrollr.min.js", and the attributes of the mouse-tracking and tilt
// scripts. Attribute values are HTML-attribute encoded, since the CSS values
// in them are typed by the user.
#include "objects/TessaraObject.h"

#include "core/AppContext.h"
#include "core/CssWriters.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"

#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace
{
// The transition state of a scroll keyframe.
constexpr int ScrollState = 9;

const wxChar* const kOwnAnchors[] = {wxS("top"),        wxS("top-bottom"), wxS("bottom"),
                                     wxS("bottom-top"), wxS("center"),     wxS("center-bottom"),
                                     wxS("center-top"), wxS("start"),      wxS("end")};

wxString OwnAnchor(int code)
{
    return code >= 0 && code < static_cast<int>(WXSIZEOF(kOwnAnchors)) ? wxString(kOwnAnchors[code]) : wxString();
}

// A keyframe animation's keyframes are placed relative to the element's top
// (or centre, or the document's start) only.
const wxChar* const kAnimationAnchors[] = {wxS("top"),        wxS("top-bottom"), wxS("top"),
                                           wxS("top-bottom"), wxS("center"),     wxS("center-bottom"),
                                           wxS("center-top"), wxS("start"),      wxS("start")};

wxString AnimationAnchor(int code)
{
    return code >= 0 && code < static_cast<int>(WXSIZEOF(kAnimationAnchors)) ? wxString(kAnimationAnchors[code])
                                                                             : wxString();
}

// "[easing]" for the easing codes 1 to 4, empty for any other.
wxString EasingText(int code)
{
    static const wxChar* const names[] = {wxS("quadratic"), wxS("swing"), wxS("sqrt"), wxS("bounce")};
    if (code < 1 || code > 4)
        return wxString();
    return wxS("[") + wxString(names[code - 1]) + wxS("]");
}

bool IsColourProperty(const wxString& property)
{
    static const wxChar* const names[] = {wxS("background-color"),
                                          wxS("border-top-color"),
                                          wxS("border-right-color"),
                                          wxS("border-bottom-color"),
                                          wxS("border-left-color"),
                                          wxS("border-color"),
                                          wxS("color")};
    for (const wxChar* name : names)
        if (property == name)
            return true;
    return false;
}

// Degrees are read as the C library reads an integer.
int Degrees(const wxString& token)
{
    return wxAtoi(token);
}

// A translation or perspective with "px" added unless it carries a unit.
wxString Pixels(const wxString& token)
{
    return HasCssUnit(token) ? token : token + wxS("px");
}

// The transform functions that some scroll keyframe of the object moves
// away from their neutral values; every keyframe then lists them all.
struct UsedFunctions
{
    bool translate = false;
    bool scale = false;
    bool skewX = false;
    bool skewY = false;
    bool rotate = false;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    bool scale3d = false;
    bool translate3d = false;
};

UsedFunctions FindUsedFunctions(const CTransitionArray& transitions)
{
    UsedFunctions used;
    for (size_t i = 0; i < transitions.GetCount(); ++i)
    {
        const CTransition& t = transitions[i];
        if (t.state != ScrollState)
            continue;
        const auto token = [&t](int index) { return GetToken(t.value, index, wxS(',')); };
        if (t.property == wxS("transform"))
        {
            used.translate = used.translate || token(5) != wxS("0") || token(6) != wxS("0");
            used.scale = used.scale || token(1) != wxS("1.0") || token(2) != wxS("1.0");
            used.skewX = used.skewX || Degrees(token(3)) != 0;
            used.skewY = used.skewY || Degrees(token(4)) != 0;
            used.rotate = used.rotate || Degrees(token(0)) != 0;
        }
        else if (t.property == wxS("transform-3d"))
        {
            used.rotateX = used.rotateX || Degrees(token(0)) != 0;
            used.rotateY = used.rotateY || Degrees(token(1)) != 0;
            used.rotateZ = used.rotateZ || Degrees(token(2)) != 0;
            used.scale3d = used.scale3d || token(3) != wxS("1.0") || token(4) != wxS("1.0") || token(5) != wxS("1.0");
            used.translate3d = used.translate3d || token(6) != wxS("0") || token(7) != wxS("0") || token(8) != wxS("0");
        }
    }
    return used;
}

wxString TransformValue(const CTransition& t, const wxString& easing, const UsedFunctions& used)
{
    const auto token = [&t](int index) { return GetToken(t.value, index, wxS(',')); };
    wxString value = wxS("transform") + easing + wxS(":");
    if (used.translate)
        value += wxS("translate(") + Pixels(token(5)) + wxS(",") + Pixels(token(6)) + wxS(")");
    if (used.scale)
        value += wxS(" scale(") + token(1) + wxS(",") + token(2) + wxS(")");
    if (used.skewX)
        value += wxString::Format(wxS(" skewX(%ddeg)"), Degrees(token(3)));
    if (used.skewY)
        value += wxString::Format(wxS(" skewY(%ddeg)"), Degrees(token(4)));
    if (used.rotate)
        value += wxString::Format(wxS(" rotate(%ddeg)"), Degrees(token(0)));
    return value + wxS(";");
}

wxString Transform3dValue(const CTransition& t, const wxString& easing, const UsedFunctions& used)
{
    const auto token = [&t](int index) { return GetToken(t.value, index, wxS(',')); };
    wxString value = wxS("transform") + easing + wxS(":");
    const wxString perspective = token(9);
    if (!perspective.empty())
        value += wxS("perspective(") + Pixels(perspective) + wxS(") ");
    if (used.rotateX)
        value += wxString::Format(wxS("rotateX(%ddeg)"), Degrees(token(0)));
    if (used.rotateY)
        value += wxString::Format(wxS(" rotateY(%ddeg)"), Degrees(token(1)));
    if (used.rotateZ)
        value += wxString::Format(wxS(" rotateZ(%ddeg)"), Degrees(token(2)));
    if (used.scale3d)
        value += wxS(" scale3d(") + token(3) + wxS(",") + token(4) + wxS(",") + token(5) + wxS(")");
    if (used.translate3d)
        value += wxS(" translate3d(") + Pixels(token(6)) + wxS(",") + Pixels(token(7)) + wxS(",") + Pixels(token(8)) +
                 wxS(")");
    return value + wxS(";");
}

wxString PlainValue(const CTransition& t, const wxString& easing)
{
    return t.property + easing + wxS(":") + t.value + wxS(";");
}

// A colour value as an rgb() form (an rgba() form with full alpha for the
// keyframes of an animation); a value that already is an rgba() form, or
// that cannot be read as a colour, is kept as it stands.
wxString ColourValue(const wxString& property, const wxString& text, const wxString& easing, bool withAlpha)
{
    const wxString plain = property + easing + wxS(":") + text + wxS(";");
    if (text.Contains(wxS("rgba(")))
        return plain;
    const wxColour colour(text);
    if (!colour.IsOk())
        return plain;
    return property + easing +
           wxString::Format(withAlpha ? wxS(":rgba(%d,%d,%d,1.0);") : wxS(":rgb(%d,%d,%d);"), colour.Red(),
                            colour.Green(), colour.Blue());
}

// The value of one keyframe of a keyframe animation, with every transform
// function written.
wxString AnimationKeyFrameValue(const CAnimationKeyFrame& frame, const wxString& easing)
{
    const auto token = [&frame](int index) { return GetToken(frame.value, index, wxS(',')); };
    if (frame.property == wxS("transform-3d"))
        return wxS("transform") + easing +
               wxString::Format(wxS(":rotateX(%ddeg) rotateY(%ddeg) rotateZ(%ddeg)"), Degrees(token(0)),
                                Degrees(token(1)), Degrees(token(2))) +
               wxS(" scale3d(") + token(3) + wxS(",") + token(4) + wxS(",") + token(5) + wxS(") translate3d(") +
               Pixels(token(6)) + wxS(",") + Pixels(token(7)) + wxS(",") + Pixels(token(8)) + wxS(");");
    if (frame.property == wxS("transform"))
        return wxS("transform") + easing + wxS(":translate(") + Pixels(token(5)) + wxS(",") + Pixels(token(6)) +
               wxS(") scale(") + token(1) + wxS(",") + token(2) +
               wxString::Format(wxS(") skewX(%ddeg) skewY(%ddeg) rotate(%ddeg);"), Degrees(token(3)), Degrees(token(4)),
                                Degrees(token(0)));
    if (IsColourProperty(frame.property))
        return ColourValue(frame.property, frame.value, easing, true);
    return frame.property + easing + wxS(":") + frame.value + wxS(";");
}

// The attribute name of an animation keyframe: the position of the keyframe
// in scroll percent, shifted by the scroll offset and the anchor.
wxString AnimationAttributeName(int percentage, int offset, int anchor)
{
    const int remaining = 100 - percentage;
    wxString number;
    switch (anchor)
    {
    case 4:
        number = IntToString(remaining / 2 + offset - 25);
        break;
    case 5:
        number = IntToString(remaining / 2 + offset);
        break;
    case 6:
        number = wxS("-") + IntToString(remaining / 2 + offset);
        break;
    default:
        number = IntToString(remaining + offset);
        break;
    }
    return wxS("data-") + number + wxS("p-") + AnimationAnchor(anchor);
}
} // namespace

bool CTessaraObject::UsesScrollAnimation()
{
    for (size_t i = 0; i < m_transitions.GetCount(); ++i)
        if (m_transitions[i].state == ScrollState)
            return true;
    return false;
}

wxString CTessaraObject::GetMotionEffectAttributes()
{
    // Attributes of the same name are joined; they are written in the order
    // in which their names first appear.
    std::vector<std::pair<wxString, wxString>> attributes;
    std::map<wxString, size_t> positions;
    const auto merge = [&attributes, &positions](const wxString& name, const wxString& value)
    {
        const auto found = positions.find(name);
        if (found != positions.end())
            attributes[found->second].second += value;
        else
        {
            positions[name] = attributes.size();
            attributes.emplace_back(name, value);
        }
    };

    const UsedFunctions used = FindUsedFunctions(m_transitions);
    for (size_t i = 0; i < m_transitions.GetCount(); ++i)
    {
        const CTransition& t = m_transitions[i];
        if (t.state != ScrollState)
            continue;
        if (t.property == wxS("animation-name"))
        {
            // A keyframe animation replaces every scroll keyframe of the
            // object; one that the application does not know writes none.
            attributes.clear();
            positions.clear();
            if (const CAnimationKeyFrames* animation = CAppContext::Get().FindAnimation(t.value))
            {
                const wxString easing = EasingText(t.timing);
                for (size_t k = animation->keyFrames.GetCount(); k-- > 0;)
                {
                    const CAnimationKeyFrame& frame = animation->keyFrames[k];
                    merge(AnimationAttributeName(frame.position, t.duration, t.delay),
                          AnimationKeyFrameValue(frame, easing));
                }
            }
            break;
        }
        const wxString easing = EasingText(t.timing);
        wxString name = wxS("data-");
        if (t.duration != 0)
            name += wxString::Format(wxS("%d-"), t.duration);
        name += OwnAnchor(t.delay);

        wxString value;
        if (t.property == wxS("transform-3d"))
            value = Transform3dValue(t, easing, used);
        else if (t.property == wxS("transform"))
            value = TransformValue(t, easing, used);
        else if (IsColourProperty(t.property))
            value = ColourValue(t.property, t.value, easing, false);
        else
            value = PlainValue(t, easing);
        merge(name, value);
    }

    wxString text;
    for (const auto& attribute : attributes)
        text += wxS(" ") + attribute.first + wxS("=\"") + HtmlAttributeEncode(attribute.second) + wxS("\"");
    if (m_mouseTracking != 0)
        text += wxString::Format(wxS(" data-mousetrack=\"%d\""), m_mouseTracking);
    if (m_tilt3d != 0)
    {
        text +=
            wxString::Format(wxS(" data-3dtilt data-tilt-max=\"%lld\""), std::llabs(static_cast<long long>(m_tilt3d)));
        if (m_tilt3d < 0)
            text += wxS(" data-tilt-reverse=\"true\"");
    }
    return text;
}
