// The elements around one text run, shared by both rich-text writers, and
// the small helpers they have in common.
#include "core/CssWriters.h"
#include "core/EncodingHelpers.h"
#include "core/ScriptEncoding.h"
#include "core/TextHelpers.h"
#include "core/records/Style.h"
#include "document/TessaraDoc.h"
#include "objects/text/RichTextHtmlWriter.h"

#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/fs_mem.h>
#include <wx/richtext/richtextstyles.h>

namespace
{
const wxChar* const kHeadingTags[] = {wxS("h1"), wxS("h2"), wxS("h3"), wxS("h4"), wxS("h5"), wxS("h6")};

bool IsHeadingTag(const wxString& name)
{
    for (const wxChar* tag : kHeadingTags)
        if (name == tag)
            return true;
    return false;
}

const wxChar* const kLinkTarget = wxS("link-target");
const wxChar* const kLinkTitle = wxS("link-title");
const wxChar* const kLinkClass = wxS("link-class");
const wxChar* const kLinkRel = wxS("link-rel");
const wxChar* const kLinkExtra = wxS("link-extra");

wxString PropertyText(const wxRichTextProperties& properties, const wxChar* name)
{
    return properties.HasProperty(name) ? properties.GetPropertyString(name) : wxString();
}

void SetPropertyText(wxRichTextProperties& properties, const wxChar* name, const wxString& value)
{
    if (value.empty())
        properties.Remove(name);
    else
        properties.SetProperty(name, value);
}

// A style flag text of a named style: "true" in any letter case ("True" is
// what the styles store).
bool IsSet(const wxString& flag)
{
    return flag.IsSameAs(wxS("true"), false);
}

bool IsBold(const wxRichTextAttr& style)
{
    return style.GetFontWeight() == wxFONTWEIGHT_BOLD;
}
bool IsItalic(const wxRichTextAttr& style)
{
    return style.GetFontStyle() == wxFONTSTYLE_ITALIC;
}
bool IsStrike(const wxRichTextAttr& style)
{
    return style.GetTextEffects() == wxTEXT_ATTR_EFFECT_STRIKETHROUGH;
}
} // namespace

RichTextLinkFields RichTextLinkFields::Of(const wxRichTextObject& run)
{
    RichTextLinkFields fields;
    const wxRichTextProperties& properties = run.GetProperties();
    if (properties.GetCount() == 0)
        return fields;
    fields.target = PropertyText(properties, kLinkTarget);
    fields.title = PropertyText(properties, kLinkTitle);
    fields.cssClass = PropertyText(properties, kLinkClass);
    fields.rel = PropertyText(properties, kLinkRel);
    fields.extra = PropertyText(properties, kLinkExtra);
    return fields;
}

void RichTextLinkFields::ApplyTo(wxRichTextObject& run) const
{
    wxRichTextProperties& properties = run.GetProperties();
    SetPropertyText(properties, kLinkTarget, target);
    SetPropertyText(properties, kLinkTitle, title);
    SetPropertyText(properties, kLinkClass, cssClass);
    SetPropertyText(properties, kLinkRel, rel);
    SetPropertyText(properties, kLinkExtra, extra);
}

namespace RichTextHtml
{
CStyle* FindNamedStyle(CTessaraDoc* document, const wxString& name)
{
    if (!document || name.empty())
        return nullptr;
    for (size_t i = 0; i < document->m_styles.GetCount(); ++i)
    {
        CStyle& style = document->m_styles[i];
        if (style.Name.IsSameAs(name, false) || style.Element.IsSameAs(name, false))
            return &style;
    }
    return nullptr;
}

wxString GetAlignmentName(const wxRichTextAttr& style)
{
    switch (style.GetAlignment())
    {
    case wxTEXT_ALIGNMENT_CENTRE:
        return wxS("center");
    case wxTEXT_ALIGNMENT_RIGHT:
        return wxS("right");
    case wxTEXT_ALIGNMENT_JUSTIFIED:
        return wxS("justify");
    default:
        return wxS("left");
    }
}

int TenthsToPixels(int tenths)
{
    if (tenths == 0)
        return 0;
    // The screen's resolution does not change while the program runs.
    static int ppi = 0;
    if (ppi <= 0)
    {
        wxScreenDC dc;
        ppi = dc.GetPPI().x;
        if (ppi <= 0)
            ppi = 96;
    }
    return wxRichTextObject::ConvertTenthsMMToPixels(ppi, tenths);
}

wxString ColourText(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX).Upper();
}

wxString DivisionColours(const wxRichTextAttr& style)
{
    wxString declarations;
    if (style.HasTextColour() && style.GetTextColour().IsOk())
        declarations << wxS("color:") << ColourText(style.GetTextColour()) << wxS(";");
    if (style.HasBackgroundColour() && style.GetBackgroundColour().IsOk())
        declarations << wxS("background-color:") << ColourText(style.GetBackgroundColour()) << wxS(";");
    return declarations;
}

void WriteUtf8(wxOutputStream& stream, const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    stream.Write(utf8.data(), utf8.length());
}

bool IsHtmlFileName(const wxString& fileName)
{
    const wxString extension = wxFileName(fileName).GetExt().Lower();
    return extension == wxS("html") || extension == wxS("htm");
}

bool RemoveTemporaryImages(const wxArrayString& locations, int handlerFlags)
{
    for (const wxString& location : locations)
    {
        if (handlerFlags & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_MEMORY)
            wxMemoryFSHandler::RemoveFile(location);
        else if ((handlerFlags & wxRICHTEXT_HANDLER_SAVE_IMAGES_TO_FILES) && wxFileExists(location))
            wxRemoveFile(location);
    }
    return true;
}

const wxChar* OrderedListType(int bulletStyle)
{
    if ((bulletStyle & (wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD)) ==
        (wxTEXT_ATTR_BULLET_STYLE_ARABIC | wxTEXT_ATTR_BULLET_STYLE_PERIOD))
        return wxS("1");
    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_LETTERS_UPPER)
        return wxS("A");
    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_LETTERS_LOWER)
        return wxS("a");
    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_ROMAN_UPPER)
        return wxS("I");
    if (bulletStyle & wxTEXT_ATTR_BULLET_STYLE_ROMAN_LOWER)
        return wxS("i");
    return nullptr;
}

void ListStack::CloseDeeperThan(int indent, wxString& out)
{
    while (!indents.empty() && indents.back() > indent)
    {
        out << (kinds.back() == 1 ? wxS("</ul>\n") : wxS("</ol>\n"));
        indents.pop_back();
        kinds.pop_back();
        tops.pop_back();
    }
}

wxString RunTextToHtml(const wxString& text, const wxRichTextAttr& style)
{
    wxString t = text;
    if (style.HasTextEffects() && (style.GetTextEffects() & wxTEXT_ATTR_EFFECT_CAPITALS))
        t.MakeUpper();
    t = TextToHtml(t);
    if (t.find(wxChar(29)) != wxString::npos)
        t.Replace(wxString(wxChar(29)), wxS("<br>"));
    if (t.find(wxS("&apos;")) != wxString::npos)
        t.Replace(wxS("&apos;"), wxS("'"));
    return t;
}
} // namespace RichTextHtml

void CRichTextRunElements::BeginRun(wxString& out, const RichTextRunOptions& options,
                                    const wxRichTextAttr& defaultStyle, const wxRichTextAttr& runStyle,
                                    const RichTextLinkFields& link, const std::function<int()>& lineHeight)
{
    m_closers.clear();
    const wxString name = runStyle.GetCharacterStyleName();
    auto open = [&](const wxString& opening, const wxString& closing)
    {
        out << opening;
        m_closers.push_back(closing);
    };

    if (!name.empty() && name != defaultStyle.GetCharacterStyleName())
    {
        if (IsHeadingTag(name))
            open(wxS("<") + name + wxS(">"), wxS("</") + name + wxS(">"));
        else
            open(wxS("<span class=\"") + HtmlAttributeEncode(name) + wxS("\">"), wxS("</span>"));
        m_RunElementOpen = true;
        if (const CStyle* record = RichTextHtml::FindNamedStyle(options.document, name))
        {
            if (IsBold(runStyle) && !IsSet(record->Bold))
                open(wxS("<strong>"), wxS("</strong>"));
            if (IsItalic(runStyle) && !IsSet(record->Italic))
                open(wxS("<em>"), wxS("</em>"));
            if (runStyle.GetFontUnderlined() && !IsSet(record->Underline))
                open(wxS("<u>"), wxS("</u>"));
            if (IsStrike(runStyle) && !IsSet(record->LineThrough))
                open(wxS("<strike>"), wxS("</strike>"));
        }
    }
    else
    {
        wxString d;
        if (!options.omitFontDeclarations && runStyle.GetFontFaceName() != defaultStyle.GetFontFaceName())
            d << wxS("font-family:") << QuoteIfNeeded(runStyle.GetFontFaceName(), true) << wxS(";");
        if (runStyle.GetFontSize() != defaultStyle.GetFontSize())
        {
            if (!options.omitFontDeclarations)
                d << wxS("font-size:") << PointsToPixelString(runStyle.GetFontSize()) << wxS("px;");
            if (lineHeight)
            {
                const int height = lineHeight();
                if (height != 0)
                    d << wxS("line-height:") << height << wxS("px;");
            }
        }
        if (runStyle.GetTextColour() != defaultStyle.GetTextColour() && runStyle.GetTextColour().IsOk())
            d << wxS("color:") << RichTextHtml::ColourText(runStyle.GetTextColour()) << wxS(";");
        if (runStyle.GetBackgroundColour() != defaultStyle.GetBackgroundColour() &&
            runStyle.GetBackgroundColour().IsOk())
            d << wxS("background-color:") << RichTextHtml::ColourText(runStyle.GetBackgroundColour()) << wxS(";");
        if (!d.empty())
        {
            open(wxS("<span style=\"") + d + wxS("\">"), wxS("</span>"));
            m_RunElementOpen = true;
        }
        if (IsBold(runStyle))
            open(wxS("<strong>"), wxS("</strong>"));
        if (IsItalic(runStyle))
            open(wxS("<em>"), wxS("</em>"));
        if (runStyle.GetFontUnderlined() && !runStyle.HasURL())
            open(wxS("<u>"), wxS("</u>"));
        if (IsStrike(runStyle))
            open(wxS("<strike>"), wxS("</strike>"));
    }

    if (runStyle.GetTextEffects() == wxTEXT_ATTR_EFFECT_SUPERSCRIPT)
        open(wxS("<sup>"), wxS("</sup>"));
    else if (runStyle.GetTextEffects() == wxTEXT_ATTR_EFFECT_SUBSCRIPT)
        open(wxS("<sub>"), wxS("</sub>"));

    if (runStyle.HasURL())
    {
        wxString anchor = wxS("<a href=\"") + HtmlAttributeEncode(runStyle.GetURL());
        if (!link.target.empty())
            anchor << wxS("\" target=\"") << HtmlAttributeEncode(link.target);
        if (!link.title.empty())
        {
            if (options.splitLinkTitle)
            {
                const wxString title = GetToken(link.title, 0, wxS('^'));
                const wxString label = GetToken(link.title, 1, wxS('^'));
                if (!title.empty())
                    anchor << wxS("\" title=\"") << HtmlAttributeEncode(title);
                if (!label.empty())
                    anchor << wxS("\" aria-label=\"") << HtmlAttributeEncode(label);
            }
            else
            {
                anchor << wxS("\" title=\"") << HtmlAttributeEncode(link.title);
            }
        }
        const int rel = link.rel.empty() ? 0 : wxAtoi(link.rel);
        if (rel != 0)
        {
            static const struct
            {
                int bit;
                const wxChar* token;
            } tokens[] = {{1, wxS("nofollow ")},
                          {2, wxS("noopener ")},
                          {4, wxS("noreferrer ")},
                          {8, wxS("sponsored ")},
                          {16, wxS("ugc ")}};
            wxString part = wxS("\" rel=\"");
            for (const auto& token : tokens)
                if (rel & token.bit)
                    part << token.token;
            part.Trim(true);
            anchor << part;
        }
        if (!link.cssClass.empty())
            anchor << wxS("\" class=\"") << HtmlAttributeEncode(link.cssClass);
        anchor << wxS("\">");
        open(anchor, wxS("</a>"));
    }
}

void CRichTextRunElements::EndRun(wxString& out)
{
    for (auto closer = m_closers.rbegin(); closer != m_closers.rend(); ++closer)
        out << *closer;
    m_closers.clear();
    m_RunElementOpen = false;
}
