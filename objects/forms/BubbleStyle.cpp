#include "objects/forms/BubbleStyle.h"

CBubbleStyle::CBubbleStyle()
    : m_strFontName(wxS("Arial")), m_TextColor(0, 0, 0), m_HintColor(0, 255, 0), m_ErrorColor(255, 0, 0),
      m_BorderColor(128, 128, 128)
{
}

CBubbleStyle& CBubbleStyle::operator=(const CBubbleStyle& other)
{
    if (this == &other)
        return *this;
    m_nEffect = other.m_nEffect;
    m_nBubbleType = other.m_nBubbleType;
    m_bNoHint = other.m_bNoHint;
    m_nOffsetX = other.m_nOffsetX;
    m_nOffsetY = other.m_nOffsetY;
    m_nPosition = other.m_nPosition;
    m_nFontSize = other.m_nFontSize;
    m_nFontStyle = other.m_nFontStyle;
    m_strFontName = other.m_strFontName;
    m_TextColor = other.m_TextColor;
    m_HintColor = other.m_HintColor;
    m_ErrorColor = other.m_ErrorColor;
    m_BorderColor = other.m_BorderColor;
    return *this;
}

CBubbleStyle::~CBubbleStyle() = default;
