// One CSS transition of a page object or card item: in a given state a
// property takes a value, animated over a duration after a delay. State 9
// ("scroll") marks a scroll keyframe of the motion effects, whose duration
// holds the scroll offset and whose delay the anchor.
#pragma once

#include <wx/dynarray.h>
#include <wx/object.h>
#include <wx/string.h>

class wxSerialize;

class CTransition : public wxObject
{
public:
    // No delay, 500 ms, timing 0 ("linear"), state 6 ("hover"), property
    // "all", empty value.
    CTransition();
    CTransition(const CTransition&) = default;
    CTransition& operator=(const CTransition&) = default;
    ~CTransition() override;

    // Writes or reads the record: delay, duration, timing and state as int
    // items, then property and value as string items. A field that cannot be
    // read keeps its value. True when the archive is OK afterwards.
    virtual bool Serialize(wxSerialize& archive);

    // The state's name: 0 "(default)", 1 "active", 2 "checked", 3
    // "disabled", 4 "enabled", 5 "focus", 6 "hover", 7 "indeterminate", 8
    // "target", 9 "scroll"; empty for any other state.
    wxString GetStateName() const;

    // The CSS timing function of the timing index 0..28 (as
    // GetCssTimingFunction gives it); empty for any other index.
    wxString GetTimingFunction() const;

    // Delay and duration in milliseconds.
    int delay = 0;
    int duration = 500;
    // Index 0..28 into the timing functions of GetCssTimingFunction.
    int timing = 0;
    // Index into the state names above.
    int state = 6;
    // The CSS property, or "transform" / "transform-3d" for the transform
    // forms.
    wxString property;
    // The property's value in that state; a comma-separated parameter list
    // for the transform forms.
    wxString value;

private:
    wxDECLARE_DYNAMIC_CLASS(CTransition);
};

// An owning list of transitions; copies of the list copy every entry, null
// entries are allowed.
WX_DECLARE_OBJARRAY(CTransition, CTransitionArray);
