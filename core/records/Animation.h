// One use of a keyframe animation by a page object or card item: the
// animation's name and how it runs. Objects keep an ordered list of them and
// store it in their record.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CAnimation : public wxObject
{
public:
    // Empty name, direction 0, 1000 ms, no delay, timing 0 ("linear"),
    // repeated infinitely, fill mode 0, running.
    CAnimation();
    CAnimation(const CAnimation&) = default;
    CAnimation& operator=(const CAnimation&) = default;
    ~CAnimation() override;

    // Writes or reads the record: the name as a string item, then direction,
    // duration, delay, timing, iteration count, fill mode and play state as
    // int items. A field that cannot be read keeps its value. True when the
    // archive is OK afterwards.
    virtual bool Serialize(wxSerialize& archive);

    // The name of the keyframe animation ("@keyframes" rule).
    wxString name;
    // 0 normal, 1 alternate, 2 reverse, 3 alternate-reverse.
    int direction = 0;
    // Duration and delay in milliseconds.
    int duration = 1000;
    int delay = 0;
    // Index 0..28 into the timing functions of GetCssTimingFunction.
    int timing = 0;
    // Number of repetitions; -1 means infinite.
    int iterationCount = -1;
    // 0 none, 1 forwards, 2 backwards, 3 both.
    int fillMode = 0;
    // 0 running, 1 paused.
    int playState = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(CAnimation);
};

// An owning list of animations; copies of the list copy every entry, null
// entries are allowed.
WX_DECLARE_OBJARRAY(CAnimation, CAnimationArray);
