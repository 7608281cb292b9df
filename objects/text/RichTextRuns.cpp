#include "objects/text/RichTextRuns.h"

#include "objects/properties/PropertyServices.h"
#include "objects/text/RichTextHtmlWriter.h"

#include <wx/dcclient.h>
#include <wx/richtext/richtextstyles.h>

#include <algorithm>

namespace RichTextRuns
{

namespace
{
// Every child of every paragraph until the visitor answers false.
void WalkChildren(wxRichTextBuffer& buffer, const std::function<bool(wxRichTextParagraph&, wxRichTextObject&)>& visit)
{
    for (wxRichTextObjectList::compatibility_iterator node = buffer.GetChildren().GetFirst(); node;
         node = node->GetNext())
    {
        auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
            if (!visit(*paragraph, *child->GetData()))
                return;
    }
}
} // namespace

wxFont FontOf(const wxRichTextAttr& attributes)
{
    return attributes.HasFont() ? attributes.GetFont() : wxNullFont;
}

void ForEachChild(wxRichTextBuffer& buffer, const std::function<void(wxRichTextParagraph&, wxRichTextObject&)>& visit)
{
    WalkChildren(buffer,
                 [&visit](wxRichTextParagraph& paragraph, wxRichTextObject& child)
                 {
                     visit(paragraph, child);
                     return true;
                 });
}

void ForEachFilledRun(wxRichTextBuffer& buffer, const std::function<bool(wxRichTextPlainText&)>& visit)
{
    WalkChildren(buffer,
                 [&visit](wxRichTextParagraph&, wxRichTextObject& child)
                 {
                     auto* run = wxDynamicCast(&child, wxRichTextPlainText);
                     return !run || run->IsEmpty() || visit(*run);
                 });
}

void ApplyDefinition(wxRichTextObject& child, const wxRichTextStyleDefinition& definition, wxRichTextStyleSheet* sheet,
                     const wxString& styleName)
{
    const bool link = child.GetAttributes().HasURL();
    const wxString url = child.GetAttributes().GetURL();
    // The link fields travel in the run's properties, which the new
    // attributes leave alone; they are put back all the same so that the
    // link stays one unit whatever the definition holds.
    const RichTextLinkFields fields = RichTextLinkFields::Of(child);
    wxRichTextAttr attributes = definition.GetStyleMergedWithBase(sheet);
    attributes.SetCharacterStyleName(styleName);
    if (link)
    {
        attributes.SetURL(url);
        attributes.SetTextColour(wxColour(0, 0, 255));
        attributes.SetFontUnderlined(wxTEXT_ATTR_UNDERLINE_SOLID, wxNullColour);
    }
    child.SetAttributes(attributes);
    if (link)
        fields.ApplyTo(child);
}

void LayOutOnMainFrame(wxRichTextBuffer& buffer, const wxSize& size)
{
    wxWindow* frame = CPropertyServices::Get().GetMainFrame();
    if (!frame)
        return;
    wxClientDC dc(frame);
    wxRichTextDrawingContext context(&buffer);
    const wxRect area(0, 0, std::max(size.x, 1), std::max(size.y, 1));
    buffer.Layout(dc, context, area, area, wxRICHTEXT_LAYOUT_SPECIFIED_RECT);
}

} // namespace RichTextRuns
