#include "core/records/AnimationKeyFrames.h"

#include "core/CssWriters.h"
#include "core/TextHelpers.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrames, wxObject);
WX_DEFINE_OBJARRAY(CAnimationKeyFramesArray);

namespace
{
// True for a plain decimal number such as "10", "-2" or "1.5".
bool IsPlainNumber(const wxString& text)
{
    size_t i = 0;
    const size_t n = text.length();
    if (i < n && (text[i] == '-' || text[i] == '+'))
        ++i;
    size_t digits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9')
        ++i, ++digits;
    if (i < n && text[i] == '.')
    {
        ++i;
        while (i < n && text[i] >= '0' && text[i] <= '9')
            ++i, ++digits;
    }
    return digits > 0 && i == n;
}

// A length as typed: a plain number gets "px"; a value with a unit, a
// keyword or a function stays as it is.
wxString Length(const wxString& text)
{
    if (!HasCssUnit(text) && IsPlainNumber(text))
        return text + wxS("px");
    return text;
}

// Properties whose plain numbers are lengths in pixels.
bool IsLengthProperty(const wxString& property)
{
    static const char* const parts[] = {"width", "height", "bottom", "left", "right", "top", "spacing", "size"};
    for (const char* part : parts)
        if (property.Contains(part))
            return true;
    return false;
}

// A whole-degree parameter of a transform list.
int Degrees(const wxString& list, int index)
{
    return wxAtoi(GetToken(list, index, ','));
}

wxString Declaration(const CAnimationKeyFrame& keyFrame, bool& scale, bool& skewXOrRotateY, bool& skewYOrRotateZ,
                     bool& translate)
{
    if (keyFrame.property == wxS("transform"))
        return CAnimationKeyFrames::GetTransformCss(keyFrame, scale, skewXOrRotateY, skewYOrRotateZ, translate);
    if (keyFrame.property == wxS("transform-3d"))
        return CAnimationKeyFrames::GetTransform3dCss(keyFrame, scale, skewXOrRotateY, skewYOrRotateZ, translate);
    wxString text = keyFrame.property + wxS(": ");
    text += IsLengthProperty(keyFrame.property) ? Length(keyFrame.value) : keyFrame.value;
    return text;
}
} // namespace

CAnimationKeyFrames::CAnimationKeyFrames() : name("Name") {}

CAnimationKeyFrames::CAnimationKeyFrames(const CAnimationKeyFrames& other)
    : wxObject(), name(other.name), alias(other.alias), keyFrames(other.keyFrames)
{
}

CAnimationKeyFrames& CAnimationKeyFrames::operator=(const CAnimationKeyFrames& other)
{
    if (this == &other)
        return *this;
    name = other.name;
    alias = other.alias;
    keyFrames = other.keyFrames;
    return *this;
}

CAnimationKeyFrames::~CAnimationKeyFrames() = default;

wxString CAnimationKeyFrames::GetKeyFramesCss() const
{
    wxString css = wxS("@keyframes ") + name + wxS("\r\n{\r\n");
    bool scale = false;
    bool skewXOrRotateY = false;
    bool skewYOrRotateZ = false;
    bool translate = false;

    const size_t count = keyFrames.GetCount();
    for (size_t i = 0; i < count;)
    {
        const int position = keyFrames[i].position;
        css += wxS("   ") + IntToString(position) + wxS("% { ");
        for (; i < count && keyFrames[i].position == position; ++i)
        {
            css += Declaration(keyFrames[i], scale, skewXOrRotateY, skewYOrRotateZ, translate);
            css += wxS("; ");
        }
        css += wxS(" }\r\n");
    }
    css += wxS("}\r\n");
    return css;
}

wxString CAnimationKeyFrames::GetTransformCss(const CAnimationKeyFrame& keyFrame, bool& scale, bool& skewX, bool& skewY,
                                              bool& translate)
{
    const wxString& list = keyFrame.value;
    const int rotate = Degrees(list, 0);
    const wxString scaleX = GetToken(list, 1, ',');
    const wxString scaleY = GetToken(list, 2, ',');
    const int skewXDegrees = Degrees(list, 3);
    const int skewYDegrees = Degrees(list, 4);
    const wxString translateX = GetToken(list, 5, ',');
    const wxString translateY = GetToken(list, 6, ',');

    wxString css = wxS("transform: ");
    if (translateX != wxS("0") || translateY != wxS("0") || translate)
    {
        css += wxS("translate(") + Length(translateX) + wxS(",") + Length(translateY) + wxS(") ");
        translate = true;
    }
    css += wxS("rotate(") + IntToString(rotate) + wxS("deg) ");
    if (scaleX != wxS("1.0") || scaleY != wxS("1.0") || scale)
    {
        css += wxS("scale(") + scaleX + wxS(",") + scaleY + wxS(") ");
        scale = true;
    }
    if (skewXDegrees != 0 || skewX)
    {
        css += wxS("skewX(") + IntToString(skewXDegrees) + wxS("deg) ");
        skewX = true;
    }
    if (skewYDegrees != 0 || skewY)
    {
        css += wxS("skewY(") + IntToString(skewYDegrees) + wxS("deg)");
        skewY = true;
    }
    return css;
}

wxString CAnimationKeyFrames::GetTransform3dCss(const CAnimationKeyFrame& keyFrame, bool& scale, bool& rotateY,
                                                bool& rotateZ, bool& translate)
{
    const wxString& list = keyFrame.value;
    const int rotateXDegrees = Degrees(list, 0);
    const int rotateYDegrees = Degrees(list, 1);
    const int rotateZDegrees = Degrees(list, 2);
    const wxString scaleX = GetToken(list, 3, ',');
    const wxString scaleY = GetToken(list, 4, ',');
    const wxString scaleZ = GetToken(list, 5, ',');
    const wxString translateX = GetToken(list, 6, ',');
    const wxString translateY = GetToken(list, 7, ',');
    const wxString translateZ = GetToken(list, 8, ',');
    const wxString perspective = GetToken(list, 9, ',');

    wxString css = wxS("transform: ");
    if (!perspective.empty())
        css += wxS("perspective(") + Length(perspective) + wxS(") ");
    if (translateX != wxS("0") || translateY != wxS("0") || translateZ != wxS("0") || translate)
    {
        css += wxS("translate3d(") + Length(translateX) + wxS(",") + Length(translateY) + wxS(",") +
               Length(translateZ) + wxS(") ");
        translate = true;
    }
    if (rotateXDegrees != 0 && rotateXDegrees == rotateYDegrees)
    {
        css += wxS("rotate(") + IntToString(rotateXDegrees) + wxS("deg) ");
    }
    else
    {
        css += wxS("rotateX(") + IntToString(rotateXDegrees) + wxS("deg) ");
        if (rotateYDegrees != 0 || rotateY)
        {
            css += wxS("rotateY(") + IntToString(rotateYDegrees) + wxS("deg) ");
            rotateY = true;
        }
    }
    if (rotateZDegrees != 0 || rotateZ)
    {
        css += wxS("rotateZ(") + IntToString(rotateZDegrees) + wxS("deg) ");
        rotateZ = true;
    }
    if (scaleX != wxS("1.0") || scaleY != wxS("1.0") || scaleZ != wxS("1.0") || scale)
    {
        css += wxS("scale3d(") + scaleX + wxS(",") + scaleY + wxS(",") + scaleZ + wxS(") ");
        scale = true;
    }
    return css;
}
