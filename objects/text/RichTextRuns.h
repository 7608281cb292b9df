// Walking the paragraphs and runs of a rich-text buffer, and applying a
// named character style to a run. The text object's formatting, replacement
// and style operations share these so that every one of them visits the text
// and treats links the same way.
#pragma once

#include <wx/richtext/richtextbuffer.h>

#include <functional>

class wxRichTextStyleDefinition;
class wxRichTextStyleSheet;

namespace RichTextRuns
{
// The font the attributes give; the null font when they hold no font value.
wxFont FontOf(const wxRichTextAttr& attributes);

// Every child of every paragraph, with its paragraph, in text order.
void ForEachChild(wxRichTextBuffer& buffer, const std::function<void(wxRichTextParagraph&, wxRichTextObject&)>& visit);

// Every text run that holds text, in text order, until the visitor answers
// false.
void ForEachFilledRun(wxRichTextBuffer& buffer, const std::function<bool(wxRichTextPlainText&)>& visit);

// The child takes the definition's style merged with its base definitions
// (looked up in the sheet) under the character style name given. A link run
// keeps its URL and link fields and is shown as a link: blue, solid
// underline, no underline colour of its own.
void ApplyDefinition(wxRichTextObject& child, const wxRichTextStyleDefinition& definition, wxRichTextStyleSheet* sheet,
                     const wxString& styleName);

// Lays the buffer out for a box of the size at the origin, only what that box
// covers, on the main frame's device context; nothing before the main frame
// exists.
void LayOutOnMainFrame(wxRichTextBuffer& buffer, const wxSize& size);
} // namespace RichTextRuns
