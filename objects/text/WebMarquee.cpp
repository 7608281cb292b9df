#include "objects/text/WebMarquee.h"

#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebMarquee, CWebText);

namespace
{
// The version from which the marquee stores its output form; older
// marquees keep the element.
const int kVersionCssAnimation = 680;
} // namespace

CWebMarquee::CWebMarquee()
{
    InitMarquee();
}

CWebMarquee::CWebMarquee(const wxRect& rect) : CWebText(rect)
{
    InitMarquee();
}

CWebMarquee::~CWebMarquee() = default;

void CWebMarquee::InitMarquee()
{
    CTessaraStyle& s = m_style;
    s.TextColor[0] = wxColour(255, 255, 255, 255);
    s.BackgroundColor[0] = wxColour(147, 190, 235, 255);
    s.BorderColor[0] = wxColour(0, 0, 0);
    m_FixedEditHeight = true;
    m_verticalAlign = 0;
    m_borderStyle = 3;
    m_borderWidth = 0;
    m_needsRebuild = true;
    m_widthMode = 1;
    m_hasBreakpointStyle = true;
    m_canBeFlexItem = true;
}

int CWebMarquee::GetWidthMode()
{
    if (m_widthMode == 1 && (HasBadge() || HasGradientShadow()))
        return 3;
    return CTessaraObject::GetWidthMode();
}

bool CWebMarquee::HasWrapper()
{
    return m_UseCssAnimation || HasBadge() || HasGradientShadow();
}

void CWebMarquee::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    wxRect sized = rect;
    if (IsInLayoutContainer())
    {
        if (m_widthMode == 1)
            sized.width = GetAvailableWidth();
        else
            sized.width = wxMax(sized.width, GetMarginLeft() + GetMarginRight() + 10);
    }
    // The rich text is not laid out again: the text moves inside the box.
    CTessaraObject::SetRect(sized, view);
}

CTessaraObject* CWebMarquee::Clone(CTessaraDoc* document, CTessaraPageItem* pageItem)
{
    CWebMarquee* copy = new CWebMarquee(m_rect);
    CopyCommonFields(copy);
    CopyTextFields(this, copy);
    copy->m_ReservedText = m_ReservedText;
    copy->m_Direction = m_Direction;
    copy->m_ScrollDelay = m_ScrollDelay;
    copy->m_ScrollAmount = m_ScrollAmount;
    copy->m_Loop = m_Loop;
    copy->m_Behaviour = m_Behaviour;
    copy->m_borderStyle = m_borderStyle;
    copy->m_borderWidth = m_borderWidth;
    copy->m_style.BorderColor[0] = m_style.BorderColor[0];
    copy->m_PauseOnHover = m_PauseOnHover;
    copy->m_UseCssAnimation = m_UseCssAnimation;
    if (document)
        document->AddObjectToPage(pageItem, copy, true);
    copy->m_id = m_id;
    copy->m_containerId = m_containerId;
    copy->m_name = m_name;
    copy->m_visible = m_visible;
    copy->m_groupId = m_groupId;
    copy->m_locked = m_locked;
    return copy;
}

bool CWebMarquee::Serialize(wxSerialize& archive)
{
    CWebText::Serialize(archive);
    CTessaraStyle& s = m_style;
    if (archive.IsStoring())
    {
        archive << m_ReservedText;
        wxColour textColour = s.TextColor[0];
        SerializeColor(archive, textColour);
        archive << m_Direction << m_ScrollDelay << m_ScrollAmount << m_Loop << m_Behaviour << m_borderWidth;
        wxColour borderColour = s.BorderColor[0];
        SerializeColor(archive, borderColour);
        archive << m_PauseOnHover << m_UseCssAnimation;
        return archive.IsOk();
    }

    archive >> m_ReservedText;
    SerializeColor(archive, s.TextColor[0]);
    archive >> m_Direction >> m_ScrollDelay >> m_ScrollAmount >> m_Loop >> m_Behaviour >> m_borderWidth;
    SerializeColor(archive, s.BorderColor[0]);
    archive >> m_PauseOnHover;
    if (archive.GetFileVersion() >= kVersionCssAnimation)
        archive >> m_UseCssAnimation;
    else
        m_UseCssAnimation = false;
    return archive.IsOk();
}
