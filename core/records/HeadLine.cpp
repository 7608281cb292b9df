#include "core/records/HeadLine.h"

#include "core/wxSerialize.h"

#include <new>

wxIMPLEMENT_DYNAMIC_CLASS(CHeadLine, wxObject);

CHeadLine* wxObjectArrayTraitsForCHeadLineArray::Clone(const CHeadLine& item)
{
    return new (std::nothrow) CHeadLine(item);
}

void wxObjectArrayTraitsForCHeadLineArray::Free(CHeadLine* item)
{
    delete item;
}

namespace
{
// The record version written in front of the fields; readers skip it.
constexpr int RecordVersion = 100;
} // namespace

CHeadLine::CHeadLine() : m_Link("http://"), m_Date(wxDateTime::Now()) {}

CHeadLine::CHeadLine(const CHeadLine& other) : wxObject()
{
    *this = other;
}

CHeadLine& CHeadLine::operator=(const CHeadLine& other)
{
    if (this == &other)
        return *this;
    m_Subject = other.m_Subject;
    m_Description = other.m_Description;
    m_Link = other.m_Link;
    m_Enclosure = other.m_Enclosure;
    m_Date = other.m_Date;
    return *this;
}

CHeadLine::~CHeadLine() = default;

bool CHeadLine::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << RecordVersion << m_Subject << m_Description << m_Link << m_Enclosure << m_Date;
    }
    else
    {
        int version = 0;
        archive >> version >> m_Subject >> m_Description >> m_Link >> m_Enclosure >> m_Date;
    }
    return archive.IsOk();
}
