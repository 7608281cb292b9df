// The marquee: a text object whose box becomes a window in which the text
// moves left, right, up or down on the published page. It is written either
// as a <marquee> element or, by default, as a <div> moved by a CSS keyframe
// animation; the "star wars" behaviour exists only in the CSS form. On the
// canvas it is drawn as static text.
//
// The object is split over WebMarquee.cpp (construction, record, copying,
// sizing), WebMarqueeOutput.cpp (HTML and CSS) and WebMarqueeProperties.cpp
// (the property sheet).
#pragma once

#include "objects/text/WebText.h"

class CWebMarquee : public CWebText
{
public:
    CWebMarquee();
    explicit CWebMarquee(const wxRect& rect);
    ~CWebMarquee() override;

    // --- identity, copying and sizing (WebMarquee.cpp)
    wxString GetTypeName() override { return wxS("Marquee"); }
    int GetType() override { return 5; }
    wxString GetWrapperStyle(bool flowLayout) override { return wxS("overflow:hidden;"); }
    // 3 for a full-width marquee with a badge or a gradient shadow; the base
    // rule otherwise.
    int GetWidthMode() override;
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    // No editor dialog: a double-click edits the text in place.
    void Edit() override {}
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool HasWrapper() override;
    bool HasWrapperId() override { return m_UseCssAnimation; }
    bool Serialize(wxSerialize& archive) override;

    // --- output (WebMarqueeOutput.cpp)
    wxString GetHTML(bool bare, bool flow) override;
    wxString GetCSS() override;
    // The offset text of the start or end keyframe of a behaviour; empty for
    // an unknown behaviour.
    static wxString GetMarqueeOffset(int behaviour, bool start);
    // "   " + prefix + "transform: translateX(" or "translateY(" (directions
    // 2 and 3) + "-" when negative + offset + ");\r\n".
    static wxString FormatMarqueeTransform(const wxString& prefix, int direction, const wxString& offset,
                                           bool negative);

    // --- property sheet (WebMarqueeProperties.cpp)
    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;

    // --- fields
    // Stored and copied; nothing reads it.
    wxString m_ReservedText = wxS("Marquee");
    // 0 left, 1 right, 2 up, 3 down.
    int m_Direction = 0;
    // Milliseconds between two steps of the element; the CSS form takes 100
    // times this value as the duration of one pass.
    int m_ScrollDelay = 90;
    // Pixels per step of the element.
    int m_ScrollAmount = 6;
    // Number of passes; 0 means continuously.
    int m_Loop = 0;
    // 0 scroll, 1 slide, 2 alternate, 3 star wars.
    int m_Behaviour = 0;
    bool m_PauseOnHover = false;
    bool m_UseCssAnimation = true;

private:
    void InitMarquee();
    wxString GetElementHtml(bool bare, bool flow);
    wxString GetAnimatedHtml(bool bare, bool flow);
    wxString GetAnimationCss();

    wxDECLARE_DYNAMIC_CLASS(CWebMarquee);
};
