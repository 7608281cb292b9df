#include "core/records/GuideLine.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGuideLine, wxObject);

CGuideLine::CGuideLine() = default;

CGuideLine::~CGuideLine() = default;

CGuideLine* CGuideLine::Clone(const CGuideLine& guide)
{
    auto* copy = new CGuideLine;
    copy->m_horizontal = guide.m_horizontal;
    copy->m_position = guide.m_position;
    copy->m_locked = guide.m_locked;
    return copy;
}

bool CGuideLine::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << m_horizontal << m_position << m_locked;
    else
        archive >> m_horizontal >> m_position >> m_locked;
    return archive.IsOk();
}

void DeleteGuideLine(CGuideLine* guide)
{
    delete guide;
}

CGuideLine* wxObjectArrayTraitsForCGuideLineArray::Clone(const CGuideLine& item)
{
    return CGuideLine::Clone(item);
}

void wxObjectArrayTraitsForCGuideLineArray::Free(CGuideLine* item)
{
    DeleteGuideLine(item);
}

bool SerializeGuideLines(wxSerialize& archive, CGuideLineArray& guides)
{
    if (archive.IsStoring())
    {
        archive << int(guides.GetCount());
        for (size_t i = 0; i < guides.GetCount(); ++i)
            guides[i].Serialize(archive);
        return archive.IsOk();
    }
    int count = 0;
    archive >> count;
    for (int i = 0; i < count && archive.IsOk(); ++i)
    {
        CGuideLine guide;
        if (!guide.Serialize(archive))
            break;
        guides.Add(guide);
    }
    return archive.IsOk();
}
