// Measuring a text object, keeping its rich text and rectangle in step,
// replacing its text and writing its support files at publish time.
#include "core/FileHelpers.h"
#include "core/wxSerialize.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPage.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "objects/text/WebText.h"

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
const int kFreeHeight = 9999;
const int kHeightWithoutLayout = 10;
} // namespace

void CWebText::SetFromRichText(wxRichTextBuffer& buffer)
{
    m_Defragment = true;
    {
        wxRichTextDrawingContext context(&buffer);
        buffer.Defragment(context, buffer.GetOwnRange());
    }
    wxMemoryOutputStream xml;
    SaveXml(buffer, xml);
    m_Buffer.ResetAndClearCommands();
    m_Buffer.Clear();
    m_Buffer.ClearStyleStack();
    const size_t length = xml.GetLength();
    if (length > 0)
    {
        wxMemoryBuffer bytes;
        xml.CopyTo(bytes.GetWriteBuf(length), length);
        bytes.UngetWriteBuf(length);
        LoadXml(m_Buffer, bytes.GetData(), bytes.GetDataLen());
    }
    if (m_document)
        m_Buffer.SetStyleSheet(m_document->GetStyleSheet());

    m_publishPending1 = true;
    m_editMode = false;
    m_needsRebuild = true;
    m_Buffer.Invalidate(wxRICHTEXT_ALL);

    UpdateAllViews();
    if (CTessaraPage* page = GetPage())
        page->SaveUndoState();
    if (m_document)
        m_document->SetPageModified(m_pageItem);
}

wxSize CWebText::GetTextHeight(wxDC& dc, int width)
{
    const wxRect area(0, 0, std::max(width, 1), kFreeHeight);
    wxRichTextDrawingContext context(&m_Buffer);
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
    int height = kHeightWithoutLayout;
    if (m_Buffer.Layout(dc, context, area, area, wxRICHTEXT_FIXED_WIDTH))
        height = m_Buffer.GetCachedSize().y;

    const CTessaraStyle& style = m_style;
    height += style.PaddingTop + style.PaddingBottom;
    m_ContentHeight = height;
    return wxSize(std::max(style.PaddingLeft + style.PaddingRight, 2), height);
}

void CWebText::SetRect(const wxRect& rect, CTessaraViewBase* view)
{
    if (m_editMode)
    {
        CTessaraObject::SetRect(rect, view);
        return;
    }
    const bool inLayout = IsInLayoutContainer();
    if (rect.width != m_rect.width || rect.height != m_rect.height || inLayout || HasFlexContainer())
        m_Buffer.Invalidate(wxRICHTEXT_ALL);
    if (inLayout)
        SetRectWithSizeMode(rect, view);
    else
        CTessaraObject::SetRect(rect, view);
}

void CWebText::SerializeFiles(wxSerialize& archive)
{
    CTessaraDoc* document = m_document ? m_document : archive.GetDocument();
    if (!document)
        return;
    if (archive.IsStoring())
        document->WriteTemplateFile(archive, m_style.BackgroundImage[0]);
    else
        m_style.BackgroundImage[0] = document->ReadTemplateFile(archive);
}

void CWebText::Invalidate()
{
    m_BackgroundImageCache = wxImage();
    CTessaraObject::Invalidate();
}

bool CWebText::HasWrapper()
{
    if (IsInLayoutContainer() || HasFlexContainer() || m_PublishAsImage)
        return false;
    return CTessaraObject::HasWrapper();
}

void CWebText::OnCopied()
{
    m_outputImageName.clear();
}

void CWebText::SetPlainText(const wxString& text, const wxString& faceName, int pointSize, const wxColour& colour)
{
    m_editMode = false;
    m_needsRebuild = true;

    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    if (!faceName.empty())
        font.SetFaceName(faceName);
    if (pointSize > 0)
        font.SetPointSize(pointSize);
    wxRichTextAttr attributes;
    attributes.SetFont(font);
    // The face is kept even where this computer lacks it: it is what the
    // published page asks for.
    if (!faceName.empty())
        attributes.SetFontFaceName(faceName);
    attributes.SetTextColour(colour.IsOk() ? colour : *wxBLACK);
    attributes.SetAlignment(wxTEXT_ALIGNMENT_LEFT);
    attributes.SetParagraphSpacingBefore(0);
    attributes.SetParagraphSpacingAfter(0);

    m_Buffer.SetBasicStyle(attributes);
    m_Buffer.SetDefaultStyle(wxRichTextAttr());
    m_Buffer.ResetAndClearCommands();

    wxString plain = text;
    plain.Replace(wxS("\r\n"), wxS("\n"));
    plain.Replace(wxS("\r"), wxS("\n"));
    wxRichTextAttr runStyle;
    runStyle.SetFont(font);
    if (!faceName.empty())
        runStyle.SetFontFaceName(faceName);
    runStyle.SetTextColour(attributes.GetTextColour());
    m_Buffer.BeginStyle(runStyle);
    if (!plain.empty())
        m_Buffer.InsertTextWithUndo(0, plain, nullptr, wxRICHTEXT_INSERT_WITH_PREVIOUS_PARAGRAPH_STYLE);
    m_Buffer.EndStyle();
    // Filling a new text is no edit the user could undo.
    m_Buffer.GetCommandProcessor()->ClearCommands();
    if (m_document)
        m_Buffer.SetStyleSheet(m_document->GetStyleSheet());
    m_Buffer.Invalidate(wxRICHTEXT_ALL);
}

void CWebText::SetTextWithPageFont(const wxString& text, CTessaraViewBase* view)
{
    wxString face = wxS("Arial");
    int size = 10;
    wxColour colour = *wxBLACK;
    CTessaraPageItem* item = view ? view->GetPageItem() : m_pageItem;
    if (item)
    {
        const CTessaraStyle& style = item->m_page.m_style;
        if (!style.FontName.empty())
            face = style.FontName;
        if (style.FontSize > 0)
            size = style.FontSize;
        if (style.TextColor[0].IsOk())
            colour = style.TextColor[0];
    }
    SetPlainText(text, face, size, colour);
    m_view = view;
    SetRect(m_rect, view);
    UpdateAllViews();
}

bool CWebText::WriteFiles(const wxString& outputFolder, bool onlyPending)
{
    if (onlyPending && !m_publishPending1)
        return true;
    // The published files are the ones the text links to.
    const wxString html = WriteRichTextHtml(true);
    PublishLinkedFiles(outputFolder, html);
    if (m_PublishAsImage)
        return WriteTextImage(outputFolder);

    WriteBackgroundImage(outputFolder, wxString());
    const wxString& path = m_style.BackgroundImage[0];
    if (path.empty() || IsHttpUrl(path) || m_style.BackgroundMode[0] != 1)
        return true;
    const wxString subFolder = PrepareOutputFolder(outputFolder, GetFileName(path));
    wxFileName target(outputFolder, GetFileName(path));
    if (!subFolder.empty())
        target.AppendDir(subFolder);
    return wxCopyFile(path, target.GetFullPath(), true);
}

bool CWebText::WriteTextImage(const wxString& outputFolder)
{
    UpdateImageFileName();
    const wxString subFolder = PrepareOutputFolder(outputFolder, m_outputImageName);
    const wxString name =
        m_document ? m_document->ApplyImagePrefix(m_pageItem, this, m_outputImageName) : m_outputImageName;
    wxFileName target(outputFolder, name);
    if (!subFolder.empty())
        target.AppendDir(subFolder);

    const int width = m_rect.width - 2 * m_borderWidth;
    const int height = m_rect.height - 2 * m_borderWidth;
    // A border that covers the whole object leaves no picture to write.
    if (width <= 0 || height <= 0)
        return false;

    wxImage image(width, height);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    std::fill(rgb, rgb + static_cast<size_t>(width) * height * 3, 255);
    std::fill(image.GetAlpha(), image.GetAlpha() + static_cast<size_t>(width) * height, 0);

    wxBitmap bitmap(image, 32);
    {
        wxMemoryDC dc(bitmap);
        if (m_ImageType == 1)
        {
            dc.SetBrush(*wxWHITE_BRUSH);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.DrawRectangle(0, 0, width, height);
        }
        const wxRect rect = m_rect;
        const int border = m_borderWidth;
        m_rect.x = 0;
        m_rect.y = 0;
        m_borderWidth = 0;
        m_RenderingImage = true;
        Draw(dc);
        m_RenderingImage = false;
        m_borderWidth = border;
        m_rect = rect;
        dc.SelectObject(wxNullBitmap);
    }

    wxImage picture = bitmap.ConvertToImage();
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (m_ImageType == 1)
    {
        type = wxBITMAP_TYPE_JPEG;
        picture.ClearAlpha();
    }
    else if (m_ImageType == 2)
    {
        type = wxBITMAP_TYPE_GIF;
        if (picture.HasAlpha())
            picture.ConvertAlphaToMask();
    }
    return picture.SaveFile(target.GetFullPath(), type);
}
