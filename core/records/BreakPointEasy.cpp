#include "core/records/BreakPointEasy.h"

#include "core/TextHelpers.h"
#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CBreakPointEasy, wxObject);

CBreakPointEasy::CBreakPointEasy() = default;

CBreakPointEasy::CBreakPointEasy(const CBreakPointEasy& other) : wxObject()
{
    *this = other;
}

CBreakPointEasy& CBreakPointEasy::operator=(const CBreakPointEasy& other)
{
    if (this == &other)
        return *this;
    m_breakpoint = other.m_breakpoint;
    m_fontSize = other.m_fontSize;
    m_visibility = other.m_visibility;
    m_alignment = other.m_alignment;
    m_columns = other.m_columns;
    m_padding = other.m_padding;
    m_margin = other.m_margin;
    m_further = other.m_further;
    return *this;
}

CBreakPointEasy::~CBreakPointEasy() = default;

bool CBreakPointEasy::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << m_breakpoint << m_fontSize << m_visibility << m_alignment << m_padding << m_margin << m_columns
                << m_further;
    }
    else
    {
        archive >> m_breakpoint >> m_fontSize >> m_visibility >> m_alignment >> m_padding >> m_margin >> m_columns >>
            m_further;
    }
    return archive.IsOk();
}

bool CBreakPointEasy::AppliesAt(int layoutWidth) const
{
    return !m_breakpoint.empty() && layoutWidth <= wxAtoi(m_breakpoint);
}

int CBreakPointEasy::GetMargin(int index) const
{
    return wxAtoi(GetToken(m_margin, index, '|'));
}

int CBreakPointEasy::GetPadding(int index) const
{
    return wxAtoi(GetToken(m_padding, index, '|'));
}
