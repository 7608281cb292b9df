#include "core/records/Transition.h"

#include "core/CssValueTables.h"
#include "core/wxSerialize.h"

#include <wx/arrimpl.cpp>

wxIMPLEMENT_DYNAMIC_CLASS(CTransition, wxObject);
WX_DEFINE_OBJARRAY(CTransitionArray);

namespace
{
const char* const StateNames[] = {"(default)", "active", "checked",       "disabled", "enabled",
                                  "focus",     "hover",  "indeterminate", "target",   "scroll"};
constexpr int StateCount = int(sizeof(StateNames) / sizeof(StateNames[0]));
constexpr int TimingFunctionCount = 29;
} // namespace

CTransition::CTransition() : property("all") {}

CTransition::~CTransition() = default;

bool CTransition::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << delay << duration << timing << state << property << value;
    else
        archive >> delay >> duration >> timing >> state >> property >> value;
    return archive.IsOk();
}

wxString CTransition::GetStateName() const
{
    if (state < 0 || state >= StateCount)
        return wxString();
    return StateNames[state];
}

wxString CTransition::GetTimingFunction() const
{
    if (timing < 0 || timing >= TimingFunctionCount)
        return wxString();
    return GetCssTimingFunction(timing);
}
