#include "core/records/Animation.h"

#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CAnimation, wxObject);
WX_DEFINE_OBJARRAY(CAnimationArray);

CAnimation::CAnimation() = default;

CAnimation::~CAnimation() = default;

bool CAnimation::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << name << direction << duration << delay << timing << iterationCount << fillMode << playState;
    else
        archive >> name >> direction >> duration >> delay >> timing >> iterationCount >> fillMode >> playState;
    return archive.IsOk();
}
