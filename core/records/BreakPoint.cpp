#include "core/records/BreakPoint.h"

#include "core/AppContext.h"
#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPoint, wxObject);

namespace
{
// The file version from which a breakpoint carries the page style.
constexpr int StyleVersion = 400;
} // namespace

CBreakPoint::CBreakPoint()
{
    m_style.FontSize = -1;
    m_style.BackgroundColor[0] = wxNullColour;
    m_style.BackgroundMode[0] = -1;
}

CBreakPoint::CBreakPoint(const CBreakPoint& other) : wxObject()
{
    CopyFrom(other);
}

CBreakPoint& CBreakPoint::operator=(const CBreakPoint& other)
{
    if (this != &other)
    {
        Clear();
        CopyFrom(other);
    }
    return *this;
}

CBreakPoint::~CBreakPoint() = default;

void CBreakPoint::CopyFrom(const CBreakPoint& other)
{
    m_indexedCount = size_t(-1);
    m_deviceWidth = other.m_deviceWidth;
    m_pageWidth = other.m_pageWidth;
    m_pageHeight = other.m_pageHeight;
    m_orientation = other.m_orientation;
    CopyStyleExactly(m_style, other.m_style);
    for (size_t i = 0; i < other.m_guideLines.GetCount(); ++i)
        m_guideLines.Add(other.m_guideLines[i]);
    for (int i = 0; i < ReservedCount; ++i)
        m_reserved[i] = other.m_reserved[i];
    for (size_t i = 0; i < other.m_states.GetCount(); ++i)
        m_states.Add(other.m_states[i]);
}

bool CBreakPoint::Serialize(wxSerialize& archive)
{
    m_indexedCount = size_t(-1);
    if (archive.IsStoring())
    {
        archive << m_deviceWidth << m_pageWidth << m_pageHeight;
        SerializeGuideLines(archive, m_guideLines);
        archive << int(m_states.GetCount());
        for (size_t i = 0; i < m_states.GetCount(); ++i)
            m_states[i].Serialize(archive);
        for (int value : m_reserved)
            archive << value;
        archive << m_orientation;
        m_style.Serialize(archive);
        return archive.IsOk();
    }

    archive >> m_deviceWidth >> m_pageWidth >> m_pageHeight;
    SerializeGuideLines(archive, m_guideLines);
    int count = 0;
    archive >> count;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        CBreakPointState state;
        if (!state.Serialize(archive))
            break;
        m_states.Add(state);
    }
    for (int& value : m_reserved)
        archive >> value;
    archive >> m_orientation;
    if (archive.GetFileVersion() >= StyleVersion)
        m_style.Serialize(archive);
    return archive.IsOk();
}

void CBreakPoint::AddState(int objectId, bool visible, const wxRect& rect, const CTessaraStyle& style)
{
    auto* state = new CBreakPointState;
    state->m_objectId = objectId;
    state->m_visible = visible;
    state->m_rect = rect;
    CopyStyleExactly(state->m_style, style);
    m_states.Add(state);
    m_indexedCount = size_t(-1);
}

int CBreakPoint::FindState(int objectId) const
{
    const size_t count = m_states.GetCount();
    if (count < 16)
    {
        for (size_t i = 0; i < count; ++i)
            if (m_states[i].m_objectId == objectId)
                return int(i);
        return -1;
    }
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        if (m_indexedCount != count || attempt == 1)
        {
            m_stateIndex.clear();
            m_stateIndex.reserve(count);
            for (size_t i = 0; i < count; ++i)
                m_stateIndex.emplace(m_states[i].m_objectId, int(i)); // keeps the first
            m_indexedCount = count;
        }
        const auto found = m_stateIndex.find(objectId);
        if (found == m_stateIndex.end())
            return -1;
        const size_t index = size_t(found->second);
        if (index < count && m_states[index].m_objectId == objectId)
            return int(index);
    }
    return -1;
}

bool CBreakPoint::GetState(int objectId, bool& visible, wxRect& rect, CTessaraStyle& style) const
{
    const int index = FindState(objectId);
    if (index < 0)
    {
        visible = !CAppContext::Get().GetHideNewObjects();
        return false;
    }
    const CBreakPointState& state = m_states[size_t(index)];
    visible = state.m_visible;
    if (state.HasStyle())
        style = state.m_style;
    if (!state.HasRect())
        return false;
    rect = state.m_rect;
    return true;
}

int CBreakPoint::RemoveState(int objectId)
{
    const int index = FindState(objectId);
    if (index < 0)
        return 0;
    m_states.RemoveAt(size_t(index));
    m_indexedCount = size_t(-1);
    return int(m_states.GetCount());
}

void CBreakPoint::Clear()
{
    m_guideLines.Clear();
    m_states.Clear();
    m_indexedCount = size_t(-1);
}

bool CBreakPoint::HasStateRect(int objectId) const
{
    const int index = FindState(objectId);
    return index >= 0 && m_states[size_t(index)].HasRect();
}

CBreakPoint* wxObjectArrayTraitsForCBreakPointArray::Clone(const CBreakPoint& item)
{
    return new CBreakPoint(item);
}

void wxObjectArrayTraitsForCBreakPointArray::Free(CBreakPoint* item)
{
    delete item;
}
