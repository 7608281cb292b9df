// The look of the bubble in which a published form field shows its validation
// hint and error message (and, in the Bootstrap validation modes, the look of
// the feedback text). Form fields own one by value and store its fields
// inside their own record.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

class CBubbleStyle
{
public:
    CBubbleStyle();
    CBubbleStyle(const CBubbleStyle& other) = default;
    // Copies every field (nothing when source and target are the same).
    CBubbleStyle& operator=(const CBubbleStyle& other);
    virtual ~CBubbleStyle();

    // 0 at once, 1 fading, 2 sliding.
    int m_nEffect = 0;
    // 0 arrow at the bottom, 1 arrow at the left, 2 tooltip.
    int m_nBubbleType = 0;
    // Error messages only, never the hint.
    bool m_bNoHint = false;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    // 0 top left, 1 top right, 2 centre right.
    int m_nPosition = 0;
    // Points.
    int m_nFontSize = 10;
    // 0 regular, 1 italic, 2 bold, 3 bold italic.
    int m_nFontStyle = 0;
    wxString m_strFontName;
    wxColour m_TextColor;
    wxColour m_HintColor;
    wxColour m_ErrorColor;
    wxColour m_BorderColor;
};
