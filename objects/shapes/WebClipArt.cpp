#include "objects/shapes/WebClipArt.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebClipArt, CWebShape);

namespace
{
const int ClipArtShapeType = 20;
const int BlobShapeTypeBase = 1000;
const int GlyphDesignSize = 1000;
} // namespace

CWebClipArt::CWebClipArt()
{
    InitClipArtDefaults();
}

CWebClipArt::CWebClipArt(const wxRect& rect) : CWebShape(rect)
{
    InitClipArtDefaults();
}

void CWebClipArt::InitClipArtDefaults()
{
    m_clipArt.m_fontName = wxS("Font Awesome");
    m_clipArt.m_glyphCode = 0;
    m_shapeType = ClipArtShapeType;
}

void CWebClipArt::SetClipArt(const std::vector<wxPoint>& points, const std::vector<int>& types, const wxString& library,
                             int glyphCode)
{
    m_clipArt.m_fontName = library;
    m_clipArt.m_glyphCode = glyphCode;
    m_clipArt.ClearPoints();
    const bool catalogue = library == wxS("Blobs") || library == wxS("Shapes");
    if (!catalogue && !points.empty() && points.size() == types.size())
    {
        m_clipArt.m_points = points;
        m_clipArt.m_pointTypes = types;
    }
    RebuildOutline();
    m_needsRebuild = true;
    UpdateAllViews();
}

void CWebClipArt::SetClipArt(const CClipArt& clipArt)
{
    SetClipArt(clipArt.m_points, clipArt.m_pointTypes, clipArt.m_fontName, clipArt.m_glyphCode);
}

void CWebClipArt::RebuildOutline()
{
    const wxString& library = m_clipArt.m_fontName;
    if (library == wxS("Blobs") || library == wxS("Shapes"))
    {
        m_shapeType = library == wxS("Blobs") ? BlobShapeTypeBase + m_clipArt.m_glyphCode : m_clipArt.m_glyphCode;
        BuildOutline();
        return;
    }

    wxGraphicsRenderer* renderer = wxGraphicsRenderer::GetDefaultRenderer();
    m_outlinePath = renderer ? renderer->CreatePath() : wxGraphicsPath();
    if (!m_outlinePath.IsNull())
    {
        const std::vector<wxPoint>& p = m_clipArt.m_points;
        const std::vector<int>& types = m_clipArt.m_pointTypes;
        const size_t count = std::min(p.size(), types.size());
        size_t i = 0;
        while (i < count)
        {
            switch (types[i])
            {
            case 0:
                m_outlinePath.MoveToPoint(p[i].x, p[i].y);
                i += 1;
                break;
            case 1:
                m_outlinePath.AddLineToPoint(p[i].x, p[i].y);
                i += 1;
                break;
            case 2:
                // A curve cut short by a damaged record ends the outline.
                if (i + 1 >= count)
                {
                    i = count;
                    break;
                }
                m_outlinePath.AddQuadCurveToPoint(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y);
                i += 2;
                break;
            case 3:
                if (i + 2 >= count)
                {
                    i = count;
                    break;
                }
                m_outlinePath.AddCurveToPoint(p[i].x, p[i].y, p[i + 1].x, p[i + 1].y, p[i + 2].x, p[i + 2].y);
                i += 3;
                break;
            default:
                m_outlinePath.CloseSubpath();
                i += 1;
                break;
            }
        }
    }
    m_designWidth = GlyphDesignSize;
    m_designHeight = GlyphDesignSize;
    m_shapeType = ClipArtShapeType;
}
