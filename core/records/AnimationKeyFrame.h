// One key frame of a keyframe animation: the value of one property at one
// position of the run.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CAnimationKeyFrame : public wxObject
{
public:
    // Position 0, property "all", empty value.
    CAnimationKeyFrame();
    CAnimationKeyFrame(const CAnimationKeyFrame&) = default;
    CAnimationKeyFrame& operator=(const CAnimationKeyFrame&) = default;
    ~CAnimationKeyFrame() override;

    // Writes or reads the record: position as an int item, then property,
    // value and the extra text as string items. A field that cannot be read
    // keeps its value. True when the archive is OK afterwards.
    virtual bool Serialize(wxSerialize& archive);

    // Position in percent, 0 to 100.
    int position = 0;
    // A CSS property name, or "transform" (2-D) or "transform-3d" (3-D).
    wxString property;
    // The property's value. For the transform forms a comma-separated list:
    // "transform": rotate, scale x, scale y, skew x, skew y, translate x,
    // translate y; "transform-3d": rotate x, rotate y, rotate z, scale x,
    // scale y, scale z, translate x, translate y, translate z, perspective.
    // Angles are whole degrees; the other parameters are texts as typed.
    wxString value;
    // Kept in the stored record and in copies; nothing reads it.
    wxString extraText;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrame);
};

// An owning list of key frames; copies of the list copy every entry, null
// entries are allowed.
WX_DECLARE_OBJARRAY(CAnimationKeyFrame, CAnimationKeyFrameArray);
