#include "core/records/BreakPointState.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointState, wxObject);

namespace
{
// The state file version from which a state carries its style.
constexpr int StyleVersion = 400;
} // namespace

CBreakPointState::CBreakPointState()
{
    m_style.BackgroundMode[0] = -1;
}

CBreakPointState::CBreakPointState(const CBreakPointState& other)
    : wxObject(), m_objectId(other.m_objectId), m_rect(other.m_rect), m_visible(other.m_visible), m_style(other.m_style)
{
}

CBreakPointState& CBreakPointState::operator=(const CBreakPointState& other)
{
    if (this == &other)
        return *this;
    m_objectId = other.m_objectId;
    m_rect = other.m_rect;
    m_visible = other.m_visible;
    CopyStyleExactly(m_style, other.m_style);
    return *this;
}

CBreakPointState::~CBreakPointState() = default;

bool CBreakPointState::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << m_objectId << m_visible << m_rect.x << m_rect.y << m_rect.width << m_rect.height;
        m_style.Serialize(archive);
    }
    else
    {
        archive >> m_objectId >> m_visible >> m_rect.x >> m_rect.y >> m_rect.width >> m_rect.height;
        if (archive.GetFileVersion() >= StyleVersion)
            m_style.Serialize(archive);
    }
    return archive.IsOk();
}

void CopyStyleExactly(CTessaraStyle& target, const CTessaraStyle& source)
{
    target = source;
    target.PaddingTop = source.PaddingTop;
    target.PaddingRight = source.PaddingRight;
    target.PaddingBottom = source.PaddingBottom;
    target.PaddingLeft = source.PaddingLeft;
    target.MarginTop = source.MarginTop;
    target.MarginRight = source.MarginRight;
    target.MarginBottom = source.MarginBottom;
    target.MarginLeft = source.MarginLeft;
}

CBreakPointState* wxObjectArrayTraitsForCBreakPointStateArray::Clone(const CBreakPointState& item)
{
    return new CBreakPointState(item);
}

void wxObjectArrayTraitsForCBreakPointStateArray::Free(CBreakPointState* item)
{
    delete item;
}
