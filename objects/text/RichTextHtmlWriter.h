// The two writers that turn a text object's rich text into the HTML of the
// published page. Both can only save.
//
// wxRichTextHTMLExHandler writes one division per paragraph (modes 0 and 2,
// mode 2 with line heights) or one absolutely positioned division per
// laid-out line (mode 1), lists, and indent tables for indented paragraphs.
// wxRichTextHTMLExHandler2018, the clean-up writer, shares one line-height
// division between paragraphs of equal line height and indent and gives a
// paragraph an element of its own only when its alignment differs from the
// object's.
//
// Both enclose every run in the same elements (RichTextHtmlWriterRuns.cpp):
// a heading or class element for a named style, else a span with the
// declarations in which the run differs from the default style; then
// emphasis, superscript or subscript and the link. Every element a run opens
// is closed in reverse order, and link attributes are attribute-encoded.
#pragma once

#include <wx/arrstr.h>
#include <wx/richtext/richtextbuffer.h>

#include <functional>
#include <vector>

class wxOutputStream;

class CTessaraDoc;
class CStyle;

// The texts that travel with a linked run beside its URL. The attribute
// record of the toolkit has no place for them: they are kept as properties
// of the run object, which the rich-text XML stores and which copies and
// splits of the run carry along.
struct RichTextLinkFields
{
    wxString target;
    // A title and an accessible label joined by "^".
    wxString title;
    wxString cssClass;
    // Decimal: 1 nofollow, 2 noopener, 4 noreferrer, 8 sponsored, 16 ugc.
    wxString rel;
    wxString extra;

    static RichTextLinkFields Of(const wxRichTextObject& run);
    void ApplyTo(wxRichTextObject& run) const;
};

// What one run writer needs to know of its writer.
struct RichTextRunOptions
{
    CTessaraDoc* document = nullptr;
    bool omitFontDeclarations = false;
    // The clean-up writer writes the link title whole.
    bool splitLinkTitle = true;
};

// Opens and closes the elements of one run. BeginRun remembers what it
// opened, so that EndRun closes exactly that.
class CRichTextRunElements
{
public:
    // lineHeight gives the line-height declaration value to add when the
    // run differs in font size (0 for none); it is asked only then.
    void BeginRun(wxString& out, const RichTextRunOptions& options, const wxRichTextAttr& defaultStyle,
                  const wxRichTextAttr& runStyle, const RichTextLinkFields& link,
                  const std::function<int()>& lineHeight);
    void EndRun(wxString& out);
    // Set while a span or heading element of the run is open.
    bool m_RunElementOpen = false;

private:
    std::vector<wxString> m_closers;
};

// Helpers shared by both writers.
namespace RichTextHtml
{
// The named text style whose name or tag equals the name, ignoring case.
CStyle* FindNamedStyle(CTessaraDoc* document, const wxString& name);
// "left", "center", "right" or "justify"; "left" for any other value.
wxString GetAlignmentName(const wxRichTextAttr& style);
// Tenths of a millimetre in screen pixels.
int TenthsToPixels(int tenths);
// A colour as "#RRGGBB".
wxString ColourText(const wxColour& colour);
// The run's text made HTML: capitals applied, line breaks inside the
// paragraph as "<br>", apostrophes kept.
wxString RunTextToHtml(const wxString& text, const wxRichTextAttr& style);
// The text as UTF-8 bytes on the stream.
void WriteUtf8(wxOutputStream& stream, const wxString& text);
// True for names ending in ".html" or ".htm", in any letter case.
bool IsHtmlFileName(const wxString& fileName);
// Removes the temporary images a save listed, from memory or from disk as
// the handler flags say.
bool RemoveTemporaryImages(const wxArrayString& locations, int handlerFlags);
// The "type" of an ordered list for the bullet style ("1", "A", "a", "I",
// "i"); null for a list written unordered.
const wxChar* OrderedListType(int bulletStyle);
// The open lists, innermost last: indent, kind (1 unordered, 0 ordered) and
// the top that positioned lines are measured from.
struct ListStack
{
    std::vector<int> indents;
    std::vector<int> kinds;
    std::vector<int> tops;
    // Closes every list indented more than the indent.
    void CloseDeeperThan(int indent, wxString& out);
};
// The colour declarations of a style division: text colour and background
// colour where the style has them.
wxString DivisionColours(const wxRichTextAttr& style);
} // namespace RichTextHtml

class wxRichTextHTMLExHandler : public wxRichTextFileHandler
{
public:
    explicit wxRichTextHTMLExHandler(const wxString& name = wxS("HTML"), const wxString& extension = wxS("html"),
                                     int type = wxRICHTEXT_TYPE_HTML);

    bool CanHandle(const wxString& fileName) const override;
    bool CanSave() const override { return true; }
    bool CanLoad() const override { return false; }
    // Removes the temporary images listed while writing.
    bool RemoveTemporaryImages();

    // Options, set before saving.
    CTessaraDoc* m_Document = nullptr;
    int m_OutputMode = 0;
    bool m_DefragmentRuns = false;
    bool m_OmitFontDeclarations = false;
    bool m_IncludeLineHeight = true;
    // Left, top, right, bottom.
    int m_Padding[4] = {0, 0, 0, 0};
    int m_DefaultAlignment = 0;

    // Working state.
    double m_LineSpacing = 1.0;
    RichTextHtml::ListStack m_Lists;
    bool m_InIndentTable = false;
    int m_OpenListItems = 0;
    wxArrayString m_ImageLocations;

    // The steps of a save, each appending to the text being written.
    bool WriteStyleDivision(const wxRichTextLine* line, const wxRichTextAttr& style);
    void BeginParagraph(wxRichTextParagraph* paragraph, const wxRichTextAttr& style);
    void EndParagraph(const wxRichTextAttr& style);
    void BeginLine(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style);
    void EndLine(const wxRichTextAttr& style) { EndParagraph(style); }
    void CloseLists(int indent);
    int BeginList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag);
    int ComputeLineHeight(const wxRichTextAttr& style, const wxRichTextLine* line);

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;

private:
    void OpenParagraph(wxRichTextParagraph* paragraph, const wxRichTextLine* line, const wxRichTextAttr& style,
                       bool positioned);
    // Writes a run's text; answers whether it counts as content. range: the
    // part inside the line in mode 1, else null.
    void WriteRun(wxRichTextPlainText* run, const wxRichTextAttr& runStyle, const wxRichTextLine* line,
                  const wxRichTextRange* range);

    wxString m_out;
    wxRichTextAttr m_defaultStyle;
    CRichTextRunElements m_run;
    // Whether the indent table's style division was opened.
    bool m_tableDivisionOpen = false;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextHTMLExHandler);
};

class wxRichTextHTMLExHandler2018 : public wxRichTextFileHandler
{
public:
    explicit wxRichTextHTMLExHandler2018(const wxString& name = wxS("HTML"), const wxString& extension = wxS("html"),
                                         int type = wxRICHTEXT_TYPE_HTML);

    bool CanHandle(const wxString& fileName) const override;
    bool CanSave() const override { return true; }
    bool CanLoad() const override { return false; }
    bool RemoveTemporaryImages();

    // Options, set before saving.
    CTessaraDoc* m_Document = nullptr;
    int m_OutputMode = 0;
    bool m_DefragmentRuns = true;
    bool m_OmitFontDeclarations = false;
    bool m_WriteDocumentDivision = true;
    bool m_IncludeLineHeight = true;
    int m_Padding[4] = {0, 0, 0, 0};
    int m_DefaultAlignment = 1;

    // Working state.
    std::vector<int> m_ParagraphOpenings;
    int m_LineHeight = 0;
    int m_DeclaredLineHeight = 0;
    int m_IndentPixels = 0;
    int m_DeclaredIndent = 0;
    RichTextHtml::ListStack m_Lists;
    int m_OpenListItems = 0;
    wxArrayString m_ImageLocations;

    bool WriteStyleDivision(const wxRichTextLine* line, const wxRichTextAttr& style);
    void BeginParagraph(wxRichTextParagraph* paragraph, const wxRichTextAttr& style);
    void EndParagraph(const wxRichTextAttr& style);
    void CloseLists(int indent);
    int BeginList(wxRichTextParagraph* paragraph, const wxRichTextAttr& style, wxString& tag);

protected:
    bool DoLoadFile(wxRichTextBuffer* buffer, wxInputStream& stream) override;
    bool DoSaveFile(wxRichTextBuffer* buffer, wxOutputStream& stream) override;

private:
    double BasePixelHeight(wxRichTextBuffer* buffer, const wxRichTextAttr& style);
    void WriteRun(wxRichTextPlainText* run, const wxRichTextAttr& runStyle);

    wxString m_out;
    wxRichTextAttr m_defaultRunStyle;
    CRichTextRunElements m_run;

    wxDECLARE_DYNAMIC_CLASS(wxRichTextHTMLExHandler2018);
};
