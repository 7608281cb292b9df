#include "core/ImageEx.h"

#include <wx/log.h>

#include <cstring>

bool CImageEx::Destroy()
{
    m_image.Destroy();
    return true;
}

bool CImageEx::LoadFile(const wxString& fileName, wxBitmapType type, int alpha)
{
    m_image.Destroy();
    {
        wxLogNull quiet;
        if (!m_image.LoadFile(fileName, type, -1))
            m_image.Destroy();
    }
    if (!m_image.IsOk())
        return false;
    if (alpha != 255)
        FillAlpha(static_cast<unsigned char>(std::clamp(alpha, 0, 255)));
    return true;
}

bool CImageEx::SaveFile(const wxString& fileName, wxBitmapType type) const
{
    if (!m_image.IsOk())
        return false;
    wxLogNull quiet;
    return m_image.SaveFile(fileName, type);
}

bool CImageEx::FillAlpha(unsigned char alpha)
{
    if (!m_image.IsOk())
        return false;
    if (!m_image.HasAlpha())
        m_image.SetAlpha();
    std::memset(m_image.GetAlpha(), alpha, size_t(m_image.GetWidth()) * size_t(m_image.GetHeight()));
    return true;
}

void CImageEx::CopyFrom(const CImageEx& other)
{
    if (other.IsOk())
        m_image = other.m_image.Copy();
}

bool CImageEx::Crop(int left, int top, int right, int bottom)
{
    if (!m_image.IsOk())
        return false;
    if (right - left <= 0 || bottom - top <= 0)
    {
        // Nothing is left of an empty rectangle.
        m_image.Destroy();
        return true;
    }
    m_image = m_image.Size(wxSize(right - left, bottom - top), wxPoint(-left, -top), -1, -1, -1);
    return true;
}
