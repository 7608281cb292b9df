#include "core/records/EventEx.h"

#include "core/wxSerialize.h"

#include <wx/intl.h>

#include <new>

wxIMPLEMENT_DYNAMIC_CLASS(CEventEx, wxObject);

CEventEx* wxObjectArrayTraitsForCEventExArray::Clone(const CEventEx& item)
{
    return new (std::nothrow) CEventEx(item);
}

void wxObjectArrayTraitsForCEventExArray::Free(CEventEx* item)
{
    delete item;
}

namespace
{
// Versions of the project format that added fields to the record.
constexpr int VersionEasing = 105;
constexpr int VersionAngle = 290;

// Codes below this one show their name through the translation catalogue.
constexpr int FirstUntranslatedAction = CEventEx::ActionRotate;

// Longest script the events list shows whole.
constexpr size_t DisplayScriptLength = 50;

const char* const ActionNames[CEventEx::ActionCount] = {
    wxTRANSLATE("Show"),
    wxTRANSLATE("Hide"),
    wxTRANSLATE("Move"),
    wxTRANSLATE("SetImage"),
    wxTRANSLATE("Javascript"),
    wxTRANSLATE("Media Play"),
    wxTRANSLATE("Media Pause"),
    wxTRANSLATE("Media Stop"),
    wxTRANSLATE("SlideShow Next"),
    wxTRANSLATE("SlideShow Previous"),
    wxTRANSLATE("Set Class"),
    wxTRANSLATE("Show with Effect"),
    wxTRANSLATE("Hide with Effect"),
    wxTRANSLATE("Animate (JavaScript)"),
    "Rotate",
    "Timer Start",
    "Timer Stop",
    "Toggle",
    "Toggle Class",
    "CSS3 Animation Pause",
    "CSS3 Animation Resume",
    "Link",
    "Animate (CSS3)",
    "Form Submit",
    "Form Reset",
    "Disable",
    "Enable",
    "Ecommerce",
    "Set Value",
    "Toggle Dark Color Scheme",
    "Print Document",
    "Print Element",
    "Clipboard Copy Text",
    "Clipboard Paste Text",
};

const char* const EffectNames[CEventEx::EffectCount] = {
    "blindhorizontal", "blindvertical", "bounce",  "cliphorizontal", "clipvertical", "dropleft",  "dropright",
    "dropup",          "dropdown",      "explode", "fade",           "fold",         "highlight", "puff",
    "pulsate",         "scale",         "shake",   "slideleft",      "slideright",   "slideup",   "slidedown",
};

const char* const EasingNames[CEventEx::EasingCount] = {
    "linear",        "swing",          "jswing",           "easeInQuad",  "easeOutQuad",  "easeInOutQuad",
    "easeInCubic",   "easeOutCubic",   "easeInOutCubic",   "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint",   "easeOutQuint",   "easeInOutQuint",   "easeInSine",  "easeOutSine",  "easeInOutSine",
    "easeInExpo",    "easeOutExpo",    "easeInOutExpo",    "easeInCirc",  "easeOutCirc",  "easeInOutCirc",
    "easeInElastic", "easeOutElastic", "easeInOutElastic", "easeInBack",  "easeOutBack",  "easeInOutBack",
    "easeInBounce",  "easeOutBounce",  "easeInOutBounce",
};

const char* const CheckoutNames[CEventEx::CheckoutCount] = {
    "ecwid", "gumroad", "paddle", "paypal", "snipcart", "stripe", "vibracartpro", "webmoney",
};

// The entry of a fixed table, empty for an index outside it (negative
// indices included: stored records may hold any number).
template <size_t N> wxString TableEntry(const char* const (&table)[N], int index)
{
    if (index < 0 || size_t(index) >= N)
        return wxString();
    return wxString(table[index]);
}
} // namespace

CEventEx::CEventEx() = default;

CEventEx::CEventEx(const CEventEx& other) : wxObject()
{
    *this = other;
}

CEventEx& CEventEx::operator=(const CEventEx& other)
{
    if (this == &other)
        return *this;
    m_EventName = other.m_EventName;
    m_Action = other.m_Action;
    m_Left = other.m_Left;
    m_Top = other.m_Top;
    m_Target = other.m_Target;
    m_FileName = other.m_FileName;
    m_Script = other.m_Script;
    m_Easing = other.m_Easing;
    m_Effect = other.m_Effect;
    m_Length = other.m_Length;
    m_AnimateLeft = other.m_AnimateLeft;
    m_AnimateTop = other.m_AnimateTop;
    m_AnimateWidth = other.m_AnimateWidth;
    m_AnimateHeight = other.m_AnimateHeight;
    m_AnimateOpacity = other.m_AnimateOpacity;
    m_Duration = other.m_Duration;
    m_Reserved = other.m_Reserved;
    m_Angle = other.m_Angle;
    return *this;
}

CEventEx::~CEventEx() = default;

bool CEventEx::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << m_EventName << m_Action << m_Left << m_Top << m_Target << m_FileName << m_Script << m_AnimateLeft
                << m_AnimateTop << m_AnimateWidth << m_AnimateHeight << m_AnimateOpacity << m_Duration << m_Reserved
                << m_Effect << m_Length << m_Easing << m_Angle;
        return archive.IsOk();
    }

    archive >> m_EventName >> m_Action >> m_Left >> m_Top >> m_Target >> m_FileName >> m_Script >> m_AnimateLeft >>
        m_AnimateTop >> m_AnimateWidth >> m_AnimateHeight >> m_AnimateOpacity >> m_Duration >> m_Reserved >> m_Effect >>
        m_Length;
    const int version = archive.GetFileVersion();
    if (version >= VersionEasing)
        archive >> m_Easing;
    if (version >= VersionAngle)
        archive >> m_Angle;
    return archive.IsOk();
}

wxString CEventEx::GetActionName() const
{
    const wxString name = TableEntry(ActionNames, m_Action);
    if (m_Action < FirstUntranslatedAction && !name.empty())
        return wxGetTranslation(name);
    return name;
}

wxString CEventEx::GetDisplayTarget() const
{
    if (m_Action == ActionEcommerce)
    {
        const wxString platform = GetCheckoutName(m_Top);
        return platform.empty() ? m_Target : platform;
    }
    if (m_Action == ActionJavascript)
    {
        if (m_Script.length() > DisplayScriptLength)
            return m_Script.Left(DisplayScriptLength) + "...";
        return m_Script;
    }
    return m_Target;
}

wxString CEventEx::GetEffectName() const
{
    return TableEntry(EffectNames, m_Effect);
}

wxString CEventEx::GetEasingName() const
{
    return TableEntry(EasingNames, m_Easing);
}

wxString CEventEx::GetCheckoutName(int platform)
{
    return TableEntry(CheckoutNames, platform);
}
