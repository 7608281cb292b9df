// A named keyframe animation: one "@keyframes" rule. The application keeps a
// program-wide list of them (read from its data file, edited in the
// Animation Manager); they are not stored in projects.
#pragma once

#include "core/records/AnimationKeyFrame.h"

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class CAnimationKeyFrames : public wxObject
{
public:
    // Named "Name", no alias, no key frames.
    CAnimationKeyFrames();
    // Copies name and alias and makes deep copies of the key frames.
    CAnimationKeyFrames(const CAnimationKeyFrames& other);
    CAnimationKeyFrames& operator=(const CAnimationKeyFrames& other);
    ~CAnimationKeyFrames() override;

    // The "@keyframes" rule: one block per run of adjacent key frames with
    // the same position, in list order (key frames are not sorted).
    wxString GetKeyFramesCss() const;

    // The "transform: ..." declaration of one key frame of the 2-D or 3-D
    // form. The flags belong to the whole animation: once a component
    // (scale, skew x or rotate y, skew y or rotate z, translate) has been
    // written, it is written for every later key frame, even at its neutral
    // value. The functions set the flags of the components they write.
    static wxString GetTransformCss(const CAnimationKeyFrame& keyFrame, bool& scale, bool& skewXOrRotateY,
                                    bool& skewYOrRotateZ, bool& translate);
    static wxString GetTransform3dCss(const CAnimationKeyFrame& keyFrame, bool& scale, bool& skewXOrRotateY,
                                      bool& skewYOrRotateZ, bool& translate);

    // The name used in "@keyframes" and by CAnimation.
    wxString name;
    // A display name; may be empty.
    wxString alias;
    // The key frames in the order written; owned.
    CAnimationKeyFrameArray keyFrames;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrames);
};

// An owning list of keyframe animations (the application's list); copies of
// the list copy every entry, null entries are allowed.
WX_DECLARE_OBJARRAY(CAnimationKeyFrames, CAnimationKeyFramesArray);
