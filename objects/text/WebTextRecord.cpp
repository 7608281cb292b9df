// The stored form of a text object and its copies.
#include "core/records/SerializeFilePath.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/text/RichTextRuns.h"
#include "objects/text/WebText.h"

#include <wx/mstream.h>
#include <wx/richtext/richtextxml.h>
#include <wx/settings.h>

namespace
{
// The base string that marks the older form, whose rich text is stored as a
// string item.
const wxChar* const kXmlAsStringMarker = wxS("280969");

const int kVersionImageType = 110;
const int kVersionDefragment = 168;
const int kVersionKeepsAlignment = 290;
const int kVersionResponsiveFonts = 400;
const int kVersionResponsiveText = 980;

void ReplaceInRuns(wxRichTextBuffer& buffer, const wxString& find, const wxString& replace)
{
    bool changed = false;
    RichTextRuns::ForEachFilledRun(buffer,
                                   [&](wxRichTextPlainText& run)
                                   {
                                       if (run.GetText().find(find) == wxString::npos)
                                           return true;
                                       wxString text = run.GetText();
                                       text.Replace(find, replace);
                                       run.SetText(text);
                                       changed = true;
                                       return true;
                                   });
    if (changed)
    {
        buffer.UpdateRanges();
        buffer.Invalidate(wxRICHTEXT_ALL);
    }
}
} // namespace

wxRichTextAttr CWebText::MakeDefaultAttributes(const wxFont& font)
{
    wxRichTextAttr attributes;
    attributes.SetFont(font, wxTEXT_ATTR_FONT & ~wxTEXT_ATTR_FONT_PIXEL_SIZE);
    // New text is black whatever colour the desktop theme gives window text.
    attributes.SetTextColour(*wxBLACK);
    attributes.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    attributes.SetParagraphSpacingBefore(0);
    attributes.SetParagraphSpacingAfter(0);
    return attributes;
}

wxFont CWebText::GetPageDefaultFont()
{
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    CTessaraPageItem* item = m_view ? m_view->GetPageItem() : nullptr;
    if (!item)
        return font;
    const CTessaraStyle& style = item->m_page.m_style;
    if (!style.FontName.empty())
        font.SetFaceName(style.FontName);
    if (style.FontSize > 0)
        font.SetPointSize(style.FontSize);
    return font;
}

bool CWebText::SaveXml(wxRichTextBuffer& buffer, wxOutputStream& stream)
{
    wxRichTextXMLHandler handler;
    return handler.SaveFile(&buffer, stream);
}

bool CWebText::LoadXml(wxRichTextBuffer& buffer, const void* data, size_t size)
{
    if (!data || size == 0)
        return false;
    wxMemoryInputStream stream(data, size);
    wxRichTextXMLHandler handler;
    // A failed parse can leave part of a text behind: the text is then empty.
    wxLogNull quiet;
    if (handler.LoadFile(&buffer, stream))
        return true;
    buffer.ResetAndClearCommands();
    buffer.Clear();
    return false;
}

bool CWebText::Serialize(wxSerialize& archive)
{
    CTessaraObject::Serialize(archive);
    CTessaraDoc* document = m_document ? m_document : archive.GetDocument();

    if (archive.IsStoring())
    {
        wxMemoryOutputStream xml;
        SaveXml(m_Buffer, xml);
        wxMemoryBuffer bytes;
        const size_t length = xml.GetLength();
        if (length > 0)
            xml.CopyTo(bytes.GetWriteBuf(length), length);
        bytes.UngetWriteBuf(length);
        archive.WriteRecord(bytes);
        SerializeFilePathItem(archive, m_style.BackgroundImage[0]);
        archive << m_PublishAsImage << m_outputImageName;
        SerializeColor(archive, m_ReservedColour);
        archive << m_ReservedFlag << m_Overflow << m_borderWidth;
        SerializeColor(archive, m_style.BorderColor[0]);
        archive << m_ImageType << m_IncludeTextInAlt << m_Compatibility << m_Defragment << m_ResponsiveFonts;
        archive << static_cast<int>(m_BreakpointFonts.size());
        for (const auto& entry : m_BreakpointFonts)
            archive << entry.first << entry.second;
        archive << m_ResponsiveFontName << m_ResponsiveFontSize << m_ResponsiveText;
        return archive.IsOk();
    }

    m_Buffer.SetBasicStyle(MakeDefaultAttributes(GetPageDefaultFont()));
    if (document)
        m_Buffer.SetStyleSheet(document->GetStyleSheet());

    if (m_tabIndex == kXmlAsStringMarker)
    {
        wxString xml;
        if (archive.ReadString(xml))
        {
            const wxScopedCharBuffer utf8 = xml.utf8_str();
            LoadXml(m_Buffer, utf8.data(), utf8.length());
            ReplaceInRuns(m_Buffer, wxS("&quot;"), wxS("\""));
            ReplaceInRuns(m_Buffer, wxS("&amp;"), wxS("&"));
        }
        m_tabIndex.clear();
    }
    else
    {
        wxMemoryBuffer bytes(1024);
        if (archive.ReadRecord(bytes))
            LoadXml(m_Buffer, bytes.GetData(), bytes.GetDataLen());
    }
    if (document)
        m_Buffer.SetStyleSheet(document->GetStyleSheet());

    SerializeFilePathItem(archive, m_style.BackgroundImage[0]);
    archive >> m_PublishAsImage >> m_outputImageName;
    SerializeColor(archive, m_ReservedColour);
    archive >> m_ReservedFlag >> m_Overflow >> m_borderWidth;
    SerializeColor(archive, m_style.BorderColor[0]);
    m_needsRebuild = true;

    const int version = archive.GetFileVersion();
    if (version >= kVersionImageType)
    {
        archive >> m_ImageType >> m_IncludeTextInAlt >> m_Compatibility;
        if (version >= kVersionDefragment)
            archive >> m_Defragment;
        if (version >= kVersionResponsiveFonts)
        {
            archive >> m_ResponsiveFonts;
            int count = 0;
            archive >> count;
            for (int i = 0; i < count && archive.IsOk(); ++i)
            {
                wxString key;
                wxString value;
                archive >> key >> value;
                if (archive.IsOk())
                    m_BreakpointFonts[key] = value;
            }
            archive >> m_ResponsiveFontName >> m_ResponsiveFontSize;
            if (version >= kVersionResponsiveText)
                archive >> m_ResponsiveText;
        }
    }
    if (version < kVersionKeepsAlignment)
        m_textAlign = 1;

    if (m_Compatibility >= 4 || m_Compatibility < 0)
        m_Compatibility = 0;
    if (m_ResponsiveText)
        m_hideGeneralUseTheme = false;
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    return archive.IsOk();
}

void CWebText::CopyTextFields(CWebText* source, CWebText* target)
{
    if (!source || !target || source == target)
        return;
    target->m_HtmlText = source->m_HtmlText;
    target->m_PublishAsImage = source->m_PublishAsImage;
    target->m_ImageType = source->m_ImageType;
    target->m_IncludeTextInAlt = source->m_IncludeTextInAlt;
    target->m_Compatibility = source->m_Compatibility;
    target->m_ReservedColour = source->m_ReservedColour;
    target->m_ReservedFlag = source->m_ReservedFlag;
    target->m_Overflow = source->m_Overflow;
    target->m_ResponsiveText = source->m_ResponsiveText;
    target->m_Defragment = source->m_Defragment;
    target->m_style.PaddingTop = source->m_style.PaddingTop;
    target->m_style.PaddingRight = source->m_style.PaddingRight;
    target->m_style.PaddingBottom = source->m_style.PaddingBottom;
    target->m_style.PaddingLeft = source->m_style.PaddingLeft;
    target->m_ResponsiveFonts = source->m_ResponsiveFonts;
    target->m_BreakpointFonts = source->m_BreakpointFonts;
    target->m_ResponsiveFontName = source->m_ResponsiveFontName;
    target->m_ResponsiveFontSize = source->m_ResponsiveFontSize;

    target->m_Buffer.SetBasicStyle(MakeDefaultAttributes(source->GetPageDefaultFont()));
    target->m_Buffer.SetDefaultStyle(wxRichTextAttr());
    if (source->m_document)
        target->m_Buffer.SetStyleSheet(source->m_document->GetStyleSheet());

    wxMemoryOutputStream xml;
    SaveXml(source->m_Buffer, xml);
    const size_t length = xml.GetLength();
    if (length > 0)
    {
        wxMemoryBuffer bytes;
        xml.CopyTo(bytes.GetWriteBuf(length), length);
        bytes.UngetWriteBuf(length);
        LoadXml(target->m_Buffer, bytes.GetData(), bytes.GetDataLen());
        if (source->m_document)
            target->m_Buffer.SetStyleSheet(source->m_document->GetStyleSheet());
    }
    target->m_Buffer.Invalidate(wxRICHTEXT_ALL);
}
