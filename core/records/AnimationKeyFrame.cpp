#include "core/records/AnimationKeyFrame.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimationKeyFrame, wxObject);
WX_DEFINE_OBJARRAY(CAnimationKeyFrameArray);

CAnimationKeyFrame::CAnimationKeyFrame() : property("all") {}

CAnimationKeyFrame::~CAnimationKeyFrame() = default;

bool CAnimationKeyFrame::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << position << property << value << extraText;
    else
        archive >> position >> property >> value >> extraText;
    return archive.IsOk();
}
