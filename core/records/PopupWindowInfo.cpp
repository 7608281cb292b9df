#include "core/records/PopupWindowInfo.h"

#include "core/wxSerialize.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowInfo, wxObject);

CPopupWindowInfo::CPopupWindowInfo() : m_Left("0"), m_Top("0"), m_Width("0"), m_Height("0") {}

CPopupWindowInfo::CPopupWindowInfo(const CPopupWindowInfo& other) : wxObject()
{
    *this = other;
}

CPopupWindowInfo& CPopupWindowInfo::operator=(const CPopupWindowInfo& other)
{
    if (this == &other)
        return *this;
    m_Left = other.m_Left;
    m_Top = other.m_Top;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_Resizable = other.m_Resizable;
    m_LocationBar = other.m_LocationBar;
    m_MenuBar = other.m_MenuBar;
    m_ScrollBars = other.m_ScrollBars;
    m_StatusBar = other.m_StatusBar;
    m_ToolBar = other.m_ToolBar;
    return *this;
}

CPopupWindowInfo::~CPopupWindowInfo() = default;

bool CPopupWindowInfo::Serialize(wxSerialize& archive)
{
    if (archive.IsStoring())
        archive << m_Left << m_Top << m_Width << m_Height << m_Resizable << m_LocationBar << m_MenuBar << m_ScrollBars
                << m_StatusBar << m_ToolBar;
    else
        archive >> m_Left >> m_Top >> m_Width >> m_Height >> m_Resizable >> m_LocationBar >> m_MenuBar >>
            m_ScrollBars >> m_StatusBar >> m_ToolBar;
    return archive.IsOk();
}
