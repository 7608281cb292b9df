#include "objects/shapes/ClipArt.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CClipArt, wxObject);

CClipArt::CClipArt() : m_fontName(wxS("Wingdings")) {}

CClipArt::CClipArt(const CClipArt& other) : wxObject()
{
    CopyFrom(other);
}

CClipArt& CClipArt::operator=(const CClipArt& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CClipArt::~CClipArt() = default;

CClipArt* CClipArt::Clone() const
{
    return new CClipArt(*this);
}

void CClipArt::CopyFrom(const CClipArt& source)
{
    if (&source == this)
        return;
    m_fontName = source.m_fontName;
    m_glyphCode = source.m_glyphCode;
    m_points = source.m_points;
    m_pointTypes = source.m_pointTypes;
    m_anchor = source.m_anchor;
}

void CClipArt::ClearPoints()
{
    m_points.clear();
    m_points.shrink_to_fit();
    m_pointTypes.clear();
    m_pointTypes.shrink_to_fit();
}

bool CClipArt::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
    {
        archive << m_fontName << m_glyphCode << GetPointCount();
        for (size_t i = 0; i < m_points.size() && archive.IsOk(); ++i)
            archive << m_points[i] << m_pointTypes[i];
        archive << m_anchor;
        return archive.IsOk();
    }

    ClearPoints();
    int count = 0;
    archive >> m_fontName >> m_glyphCode >> count;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        wxPoint point;
        int type = 0;
        archive >> point >> type;
        if (!archive.IsOk())
            break;
        m_points.push_back(point);
        m_pointTypes.push_back(type);
    }
    archive >> m_anchor;
    return archive.IsOk();
}
