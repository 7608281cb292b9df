// The rich-text object. Its content is a wxRichTextBuffer stored as rich-text
// XML; its HTML comes from one of the two rich-text writers
// (RichTextHtmlWriter.h). The HTML carries no wrapper of its own: the id sits
// on the element that the page generator (or, inside layout and flex
// containers, the text itself) puts around it.
//
// The object is split over WebText.cpp (construction, queries, clone),
// WebTextRecord.cpp (the stored form), WebTextOutput.cpp (HTML and CSS),
// WebTextSizing.cpp (measuring, rectangle, replacing the text, published
// files) and WebTextImport.cpp (text made by the HTML page import).
#pragma once

#include "objects/TessaraObject.h"

#include <wx/hashmap.h>
#include <wx/image.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>

class wxOutputStream;
class wxRichTextCtrl;

class CWebText : public CTessaraObject
{
public:
    CWebText();
    explicit CWebText(const wxRect& rect);
    ~CWebText() override;

    // --- identity and queries
    wxString GetTypeName() override;
    int GetType() override;
    int GetTextAlign() override;
    int GetFileCount() override;
    wxString GetFile(int index) override;
    void SetFile(int index, const wxString& path) override;
    bool SupportsEvents() override { return true; }
    bool HasTextColor() override { return m_ResponsiveText; }
    bool HasFontStyle() override { return m_ResponsiveText; }
    bool CanUseTheme() override { return m_ResponsiveText; }
    bool HasEditableText() override { return m_ResponsiveText; }
    bool HasAlignment() override { return true; }
    wxString GetFontName() override;
    int GetAlignment() override { return GetTextAlign(); }
    void SetAlignment(int align) override { SetTextAlign(align); }
    bool HasPadding() override { return true; }
    bool IsFullWidth() override { return m_widthMode == 1; }
    bool KeepsHeightInFlow() override { return m_Overflow != 0; }
    int GetMinHeight() override { return m_ContentHeight; }
    void Edit() override {}
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    int GetTextCount() override { return 1; }
    wxString GetText(int index, int force) override;
    void SetText(int index, const wxString& text) override;
    bool SupportsBreakpointFontSize() override { return m_ResponsiveText || m_ResponsiveFonts; }
    bool SupportsBreakpointAlignment() override { return true; }
    void GetBreakpointSelectors(wxString& textSelector, wxString& boxSelector) override;

    // --- stored form (WebTextRecord.cpp)
    bool Serialize(wxSerialize& archive) override;
    // Copies the text-specific state of source into target; the classes built
    // on the text use it in their own Clone.
    static void CopyTextFields(CWebText* source, CWebText* target);
    // The attributes a text starts from: the page's default font, black,
    // left aligned, no paragraph spacing.
    static wxRichTextAttr MakeDefaultAttributes(const wxFont& font);
    // The default font of the page the object is shown on, else the system's
    // default GUI font.
    wxFont GetPageDefaultFont();
    // The rich text as XML, and the rich text from XML; loading text that is
    // no rich-text XML leaves the buffer empty and answers false.
    static bool SaveXml(wxRichTextBuffer& buffer, wxOutputStream& stream);
    static bool LoadXml(wxRichTextBuffer& buffer, const void* data, size_t size);

    // --- output (WebTextOutput.cpp)
    wxString GetHTML(bool bare, bool flow) override;
    wxString GetCSS() override;
    wxString GetHeadHTML() override { return wxString(); }
    // Lays the buffer out for the object's content box.
    void LayoutForOutput();
    // Gives the published image a file name of the current image type.
    void UpdateImageFileName();
    // Pixel height of the first laid-out line when every run is set in the
    // font; 0 without any laid-out line.
    int GetLineHeight(const wxString& face, int pointSize);
    // The text's HTML from the writer its settings choose; forWriteFiles
    // takes the writer set-up of the published files.
    wxString WriteRichTextHtml(bool forWriteFiles);
    // True when a paragraph of the text sets a line spacing of its own.
    bool HasLineSpacing() override;

    // --- formatting of the whole text (WebTextFormat.cpp)
    bool IsBold() override;
    bool IsItalic() override;
    bool IsUnderline() override;
    int GetFontSize() override;
    void SetFontName(const wxString& name) override;
    void SetFontSize(int size) override;
    void SetBold(bool bold) override;
    void SetItalic(bool italic) override;
    void SetUnderline(bool underline) override;
    void SetTextColor(const wxColour& colour) override;
    // 0 left, 1 center, 2 right, 3 justify.
    void SetTextAlign(int align) override;
    void SetStyleName(const wxString& name) override;
    void ChangeTextCase(int mode) override;
    void ApplyTheme() override;
    void AdjustColors(int command, const wxArrayInt& parameters) override;
    void GetFonts(wxArrayString& fonts) override;
    void GetStyleNames(wxArrayString& names) override;
    void GetInvertedElementIds(wxArrayString& ids) override;
    wxString GetWrapperStyle(bool flowLayout) override;
    void InheritPageBackground(const wxColour& colour) override;

    // --- breakpoints and responsive CSS (WebTextBreakpoints.cpp)
    // The stored face and size of a breakpoint; false, outputs unchanged,
    // when there is none.
    bool LookupBreakpointFont(int width, int orientation, wxString& face, wxString& size);
    // Width -1 is the default view. Both do nothing without Responsive Fonts.
    void SetBreakpointFontName(int width, int orientation, const wxString& face);
    void SetBreakpointFontSize(int width, int orientation, int size);
    // Face and size on every unstyled run and on the basic style.
    void ApplyFont(const wxString& face, int size);
    void SetBreakpoint(int width, int orientation) override;
    wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                              const wxString& outputFolder) override;
    wxString GetMediaCSS() override;
    bool ScalesWithBreakpoint() override { return !m_PublishAsImage && m_Compatibility != 1; }
    wxSize GetFlexItemSize(int width, int height, int mirror, int widthMode, int heightMode) override;

    // --- sizing, replacement and published files (WebTextSizing.cpp)
    virtual void SetFromRichText(wxRichTextBuffer& buffer);
    virtual bool HasWrapperId() { return true; }
    virtual int GetHeaderHeight() { return 0; }
    // Lays the rich text out for the width and keeps the height, with the
    // top and bottom padding, in m_ContentHeight. Returns that height, with
    // the left and right padding (at least 2) as width.
    virtual wxSize GetTextHeight(wxDC& dc, int width);
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    void SerializeFiles(wxSerialize& archive) override;
    void Invalidate() override;
    bool HasWrapper() override;
    void OnCopied() override;
    bool WriteFiles(const wxString& outputFolder, bool onlyPending) override;
    void SetPlainText(const wxString& text, const wxString& faceName, int pointSize, const wxColour& colour);
    void SetTextWithPageFont(const wxString& text, CTessaraViewBase* view);

    // Replaces the object's rich text by the text as plain text (every line
    // end starts a paragraph) in the page's default font and text colour.
    // Builds fonts: main thread only (WebTextImport.cpp).
    static void ImportHtml(CWebText* object, const wxString& text, CTessaraDoc* document, CTessaraPageItem* pageItem);

    // --- fields
    wxImage m_BackgroundImageCache;
    wxString m_HtmlText;
    bool m_PublishAsImage = false;
    bool m_IncludeTextInAlt = false;
    // 0 PNG, 1 JPG, 2 GIF.
    int m_ImageType = 0;
    wxColour m_ReservedColour = wxColour(255, 255, 255);
    bool m_ReservedFlag = false;
    bool m_ResponsiveText = false;
    bool m_FixedEditHeight = false;
    // "Overflow": 0 none, 1 hidden, 2 scroll, 3 auto.
    int m_Overflow = 0;
    bool m_RenderingImage = false;
    wxRichTextBuffer m_Buffer;
    int m_ResponsiveFontSize = 0;
    bool m_HeightMeasured = false;
    // 0 default, 1 optimised positioning, 2 line heights, 3 clean-up.
    int m_Compatibility = 2;
    bool m_Defragment = false;
    int m_ContentHeight = 0;
    int m_ScreenDpi = 96;
    bool m_ResponsiveFonts = false;
    // Key: breakpoint width, with "," and the orientation when not 0; value:
    // font face, "|", point size.
    wxStringToStringHashMap m_BreakpointFonts;
    wxString m_ResponsiveFontName;

    // --- added by TEXT2: canvas drawing and in-place editing
    // (WebTextDraw.cpp, WebTextEditing.cpp).
    // Paints the rich text inside the box at the size a browser shows it;
    // while the text is edited in place only the background.
    void Draw(wxDC& dc) override;
    // The font scale that shows text at browser size on a device of that
    // resolution: 96 / dpi to two decimals times the content scale; 1 for 0.
    static double GetScreenFontScale(int dpi, double contentScale);
    // Content scale factor of the window that shows the object; 1 without.
    double GetViewContentScale();
    // In-place editing on the object's own view.
    void OnDoubleClick() override;
    // Starts in-place editing on the view's canvas through the starter that
    // the editor layer installs; nothing without one.
    void OnDoubleClick(CTessaraViewBase* view);
    // The area the in-place editor covers, in page coordinates: the box
    // without header, padding, margins and the object's own border.
    wxRect GetInPlaceEditRect();
    // That area in window coordinates at a zoom in percent other than 100,
    // with the canvas scrolled by the offset in pixels.
    static wxRect ZoomEditRect(const wxRect& rect, int zoom, const wxPoint& scrollPixels);
    // Gives a new editor control the object's text and look: scroll bars,
    // style sheet, background, a copy of the text, no paragraph spacing in
    // the basic style and the caret at the end.
    void LoadIntoEditor(wxRichTextCtrl& editor);
    // Creates the one editor control on the view's canvas for the text;
    // false when it did not (an editor is open, no canvas).
    using InPlaceEditorStarter = std::function<bool(CWebText* text, CTessaraViewBase* view)>;
    static void SetInPlaceEditorStarter(InPlaceEditorStarter starter);
    // --- end TEXT2

    // --- added by TEXTP: find and replace, renaming, links, style sheet and
    // events (WebTextReplace.cpp), and the property sheet
    // (WebTextProperties.cpp).
    // Replaces every occurrence in the rich text; each replacement takes the
    // formatting of the text it replaces. Returns the number replaced.
    int ReplaceText(const wxString& find, const wxString& replace, bool matchCase, bool wholeWord) override;
    void ReplaceColors(const wxColour& oldColour, const wxColour& newColour, int kind) override;
    // Both leave runs with a named style to their style.
    void RenameFont(const wxString& oldName, const wxString& newName) override;
    void ReplaceFontSize(int oldSize, int newSize) override;
    void RenameStyle(const wxString& oldName, const wxString& newName) override;
    // Link runs in text order; a link split over several runs counts once
    // per run.
    int GetLinkCount() override;
    wxString GetLink(int index) override;
    void SetLink(int index, const wxString& link) override;
    bool HasEvent(int action) override;
    // Attaches the document's style sheet and gives every run with a named
    // style that style's definition again.
    static void ApplyStyleSheet(CWebText* object, wxRichTextStyleSheet* sheet);
    // The text without formatting, paragraphs joined by line feeds.
    static wxString GetPlainText(CWebText* object);

    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;
    // Shows the background rows of the mode and the image rows while the
    // text is published as an image.
    void UpdatePropertyVisibility(wxPropertyGrid* grid);
    // A side of the "Padding" row: the box grows or shrinks with the padding
    // so that the text keeps its room. False for any other row.
    bool OnPaddingResize(wxPGProperty* property);
    // Gives every unstyled run one font (the first paragraph font not taken
    // from a named style, else the page's) and starts the breakpoint fonts
    // afresh.
    void InitResponsiveFonts();
    // --- end TEXTP

private:
    void InitText();
    // The published-image picture of the text (WriteFiles).
    bool WriteTextImage(const wxString& outputFolder);

    wxDECLARE_DYNAMIC_CLASS(CWebText);
};

// --- added by TEXTP: heading style names
// "Heading 1" to "Heading 6" as the tags "h1" to "h6" under which the
// style sheet defines them; any other name unchanged.
wxString MapHeadingStyleName(const wxString& name);
// --- end TEXTP

// Removes every attribute that starts with the given text, up to and
// including its closing double quote.
wxString RemoveStyleAttribute(const wxString& html, const wxString& start);
