// The heading object: one plain text with a single font, colour, alignment
// and text transform, published as an h1 to h6 or p element. It can be the
// target of in-page links (a bookmark) with smooth scrolling, and sizes
// itself to its text in layout containers when Full Width is on.
//
// The object is split over WebHeading.cpp (construction, queries, editing,
// copying), WebHeadingRecord.cpp (the stored form), WebHeadingDraw.cpp
// (canvas drawing, measuring, sizing, published files), WebHeadingOutput.cpp
// (HTML, CSS, breakpoint CSS and scripts) and WebHeadingProperties.cpp (the
// property sheet).
#pragma once

#include "objects/TessaraObject.h"

#include <wx/gdicmn.h>

class wxFont;

class CWebHeading : public CTessaraObject
{
public:
    CWebHeading();
    explicit CWebHeading(const wxRect& rect);
    ~CWebHeading() override;

    // Factory of the run-time class information.
    static wxObject* Create() { return new CWebHeading(); }

    // --- identity and queries (WebHeading.cpp)
    wxString GetTypeName() override { return wxS("Heading"); }
    int GetType() override { return 84; }
    int GetThemePart() override { return 0; }
    bool IsBookmarkTarget() override { return true; }
    void GetFileReferences(CFileReferenceList& list) override;
    int GetLinkCount() override { return 1; }
    // The one link, whatever the index.
    wxString GetLink(int index) override;
    void SetLink(int index, const wxString& link) override;
    bool SupportsEvents() override { return true; }
    bool HasTextColor() override { return true; }
    bool HasBackgroundColor() override { return true; }
    bool HasFontStyle() override { return true; }
    bool HasAlignment() override { return true; }
    bool HasLineSpacing() override { return true; }
    wxString GetLineSpacing() override { return m_LineHeight; }
    void SetLineSpacing(const wxString& spacing) override;
    void ChangeTextCase(int mode) override;
    bool HasPadding() override { return true; }
    bool IsFullWidth() override { return m_widthMode == 1; }
    int GetWidthMode() override;
    int GetMinHeight() override;
    // A heading keeps its own font in a page with a default font.
    void SetDefaultFont(const wxString& name, int size, const wxColour& colour) override {}
    int ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord) override;
    bool HasClassOnWrapper() override { return false; }
    // The theme reaches the heading through its "ts-theme-header" class.
    void ApplyTheme() override {}
    bool KeepsBreakpointStyle() override { return true; }
    bool HasBreakpointPadding() override { return true; }
    bool HasBreakpointMargin() override { return true; }
    bool HasEditableText() override { return true; }
    int GetTextCount() override { return 1; }
    wxString GetText(int index, int selector) override { return m_Text; }
    void SetText(int index, const wxString& text) override;
    bool SupportsBreakpointAlignment() override { return true; }
    // The text dialog; OK stores the text with one undo step.
    void Edit() override;
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;

    // --- stored form (WebHeadingRecord.cpp)
    bool Serialize(wxSerialize& archive) override;

    // --- canvas, measuring, sizing, files (WebHeadingDraw.cpp)
    void Draw(wxDC& dc) override;
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    bool WriteFiles(const wxString& outputFolder, bool onlyChanged) override;
    // (width, total height) for the width; cached by width.
    wxSize MeasureSize(int width);
    // The canvas box the text is drawn into: the rectangle less the margins
    // in effect, the border widths in effect and the paddings.
    wxRect GetTextRect();
    // The line-height factor: m_LineHeight read as a decimal number (leading
    // blanks skipped, trailing text ignored, 0 without a number), 1 when it
    // is empty.
    double GetLineFactor() const;
    // Empties the measuring cache.
    void ClearMeasuredSize() { m_MeasuredWidth = 0; }

    // --- output (WebHeadingOutput.cpp)
    wxString GetHTML(bool disableCustomCode, bool inFlow) override;
    wxString GetCSS() override;
    wxString BuildCss(bool withWrapper);
    wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                              const wxString& outputFolder) override;
    void GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector) override;
    void GetScriptFiles(wxArrayString& files) override;
    wxString GetScript() override;
    static bool IsTextAnimation(const wxString& name);
    // The "line-height" value in pixels for the factor, with at most two
    // decimals: the factor times the height of "Yy" in the heading's own
    // font on the screen, or times the font size in pixels when that height
    // is 0.
    wxString GetLineHeightPixels();

    // --- property sheet (WebHeadingProperties.cpp)
    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;

    // --- fields
    // Width for which m_MeasuredSize was computed; 0 means nothing measured.
    int m_MeasuredWidth = 0;
    // Written to the page unchanged; line feeds become line breaks.
    wxString m_Text = wxS("Heading");
    // Used, stored and copied only by the animated headline.
    wxString m_BeforeText;
    wxString m_AfterText;
    // 0 to 5 h1 to h6, 6 p.
    int m_HeaderSize = 0;
    wxSize m_MeasuredSize = wxSize(0, 0);
    bool m_SmoothScrolling = false;
    int m_ScrollDuration = 600;
    // Index into the 33 easing names.
    int m_ScrollEasing = 0;
    // The scroll target is the heading's top minus the offset.
    int m_ScrollOffset = 0;
    // Line-height factor as text ("1.5"); empty means normal.
    wxString m_LineHeight;
    // Stored and copied; nothing reads it.
    wxString m_ReservedText;

protected:
    // A new font for the canvas: the point size in effect scaled for the
    // screen, the style flags and the family; underlined only when asked.
    wxFont* CreateOwnFont(int pointSize, bool underline) const;

private:
    void InitHeading();

    wxDECLARE_DYNAMIC_CLASS(CWebHeading);
};
