#include "editor/controls/HtmlRichTextCtrl.h"

#include "core/InplaceEditEvent.h"
#include "editor/InPlaceEditMenu.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "objects/text/WebText.h"

#include "document/TessaraPageItem.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <cmath>

namespace
{
CHtmlRichTextCtrl* g_active = nullptr;

std::function<bool()>& ColourPopupQuery()
{
    static std::function<bool()> query;
    return query;
}

// The close request that Escape queues to the editor's parent: it arrives
// after the key handler has returned, so the editor is never destroyed from
// inside its own key handling.
void HandleCloseRequest(wxCommandEvent& event)
{
    event.Skip();
    CHtmlRichTextCtrl* editor = CHtmlRichTextCtrl::GetActive();
    if (editor && editor->IsShown())
        editor->EndInPlaceEdit();
}

bool HasLink(wxRichTextCtrl& control, long position)
{
    wxRichTextAttr style;
    return control.GetStyle(position, style) && style.HasURL() && !style.GetURL().empty();
}
} // namespace

wxBEGIN_EVENT_TABLE(CHtmlRichTextCtrl, wxRichTextCtrl)
    EVT_KEY_DOWN(CHtmlRichTextCtrl::OnKeyDown)
    EVT_MOTION(CHtmlRichTextCtrl::OnMoveMouse)
wxEND_EVENT_TABLE()

CHtmlRichTextCtrl::CHtmlRichTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value,
                                     const wxPoint& position, const wxSize& size, long style,
                                     const wxValidator& validator, const wxString& name)
    : wxRichTextCtrl(parent, id, value, position, size, style, validator, name)
{
    m_pObject = nullptr;
    m_bFixedHeight = false;
    // The text starts exactly where the canvas draws it.
    GetBuffer().GetAttributes().GetTextBoxAttr().GetMargins().GetLeft().SetValue(0, wxTEXT_ATTR_UNITS_PIXELS);
    GetBuffer().GetAttributes().GetTextBoxAttr().GetMargins().GetRight().SetValue(0, wxTEXT_ATTR_UNITS_PIXELS);
    GetBuffer().GetAttributes().GetTextBoxAttr().GetMargins().GetTop().SetValue(0, wxTEXT_ATTR_UNITS_PIXELS);
    GetBuffer().GetAttributes().GetTextBoxAttr().GetMargins().GetBottom().SetValue(0, wxTEXT_ATTR_UNITS_PIXELS);
    if (parent)
        parent->Bind(wxEVT_TEXT_EDITOR_CLOSE, &HandleCloseRequest, kWindowId);
}

CHtmlRichTextCtrl::~CHtmlRichTextCtrl()
{
    m_pObject = nullptr;
    if (g_active == this)
        g_active = nullptr;
    if (GetParent())
        GetParent()->Unbind(wxEVT_TEXT_EDITOR_CLOSE, &HandleCloseRequest, kWindowId);
}

CHtmlRichTextCtrl* CHtmlRichTextCtrl::GetActive()
{
    return g_active;
}

void CHtmlRichTextCtrl::SetColourPopupQuery(std::function<bool()> query)
{
    ColourPopupQuery() = std::move(query);
}

void CHtmlRichTextCtrl::EndInPlaceEdit()
{
    if (g_active == this)
        g_active = nullptr;
    CTessaraObject* object = m_pObject;
    m_pObject = nullptr;
    if (CWebText* text = dynamic_cast<CWebText*>(object))
        text->SetFromRichText(GetBuffer());
    else if (object)
        object->m_editMode = false;
    Destroy();
}

// ---------------------------------------------------------------------------
// Keys and mouse

void CHtmlRichTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    wxWindow* parent = GetParent();
    if (event.GetKeyCode() == WXK_TAB)
    {
        // The canvas moves between objects; no tab goes into the text.
        if (parent)
            parent->GetEventHandler()->QueueEvent(event.Clone());
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE)
    {
        if (ColourPopupQuery() && ColourPopupQuery()())
            return;
        if (parent)
        {
            wxCommandEvent* close = new wxCommandEvent(wxEVT_TEXT_EDITOR_CLOSE, GetId());
            close->SetEventObject(this);
            parent->GetEventHandler()->QueueEvent(close);
        }
        return;
    }
    event.Skip();
}

void CHtmlRichTextCtrl::OnMoveMouse(wxMouseEvent& event)
{
    if (!event.Dragging() && GetDragging())
    {
        SetDragging(false);
        if (HasCapture())
            ReleaseMouse();
    }
    // A press inside the selection prepares a drag-and-drop in the toolkit;
    // here dragging always selects, from the point where the drag began.
    if (event.Dragging() && event.LeftIsDown() && GetPreDrag())
    {
        SetPreDrag(false);
        SetDragging(true);
        if (!HasCapture())
            CaptureMouse();
    }

    wxClientDC dc(this);
    PrepareDC(dc);
    dc.SetFont(GetFont());
    const wxPoint logical = event.GetLogicalPosition(dc);
    wxPoint hitPoint = logical;
    const double scale = GetScale();
    if (scale != 1.0)
        hitPoint = wxPoint(static_cast<int>(std::floor(logical.x / scale + 0.5)),
                           static_cast<int>(std::floor(logical.y / scale + 0.5)));

    const bool selecting = GetDragging() && event.Dragging();
    long position = 0;
    wxRichTextObject* hitObject = nullptr;
    wxRichTextObject* contextObject = nullptr;
    wxRichTextDrawingContext context(&GetBuffer());
    const int hit = selecting ? GetFocusObject()->HitTest(dc, context, hitPoint, position, &hitObject, &contextObject,
                                                          wxRICHTEXT_HITTEST_NO_NESTED_OBJECTS)
                              : GetBuffer().HitTest(dc, context, hitPoint, position, &hitObject, &contextObject, 0);
    wxRichTextParagraphLayoutBox* container = wxDynamicCast(contextObject, wxRichTextParagraphLayoutBox);

    bool extend = true;
    if (hit & wxRICHTEXT_HITTEST_OUTSIDE)
    {
        // Outside the window a drag freezes the selection.
        if (!wxRect(GetClientAreaOrigin(), GetClientSize()).Contains(logical))
            return;
        SetCursor(GetTextCursor());
    }
    else if (hit == wxRICHTEXT_HITTEST_NONE)
    {
        SetCursor(GetTextCursor());
        extend = false;
    }
    else if (!hitObject)
        SetCursor(GetTextCursor());
    else if (container)
        ProcessMouseMovement(container, hitObject, position, logical);

    if (!event.Dragging())
    {
        event.Skip();
        return;
    }
    if (selecting && extend && hitObject && m_selectionState == wxRichTextCtrlSelectionState_Normal)
        SetCaretPositionAfterClick(GetFocusObject(), position, hit, true);
}

// ---------------------------------------------------------------------------
// Selection operations

bool CHtmlRichTextCtrl::ApplyCharacterStyle(const wxRichTextAttr& style, int extraFlags)
{
    return SetStyleEx(GetSelectionRange(), style,
                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_OPTIMIZE |
                          wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY | extraFlags);
}

bool CHtmlRichTextCtrl::HasSelectionTextEffect(int effect)
{
    if (!HasSelection())
        return false;
    wxRichTextAttr common;
    GetStyleForRange(GetSelectionRange(), common);
    return common.HasTextEffects() && (common.GetTextEffectFlags() & effect) && (common.GetTextEffects() & effect);
}

void CHtmlRichTextCtrl::ToggleTextEffect(int effect)
{
    if (!HasSelection())
        return;
    const bool switchOff = HasSelectionTextEffect(effect);
    wxRichTextAttr style;
    style.SetFlags(wxTEXT_ATTR_EFFECTS);
    style.SetTextEffectFlags(effect);
    style.SetTextEffects(switchOff ? 0 : effect);
    ApplyCharacterStyle(style, switchOff ? wxRICHTEXT_SETSTYLE_REMOVE : 0);
}

bool CHtmlRichTextCtrl::SetSelectionTextColour(const wxColour& colour)
{
    if (!HasSelection())
        return true;
    wxRichTextAttr style;
    style.SetTextColour(colour);
    return ApplyCharacterStyle(style, 0);
}

bool CHtmlRichTextCtrl::SetSelectionBackgroundColour(const wxColour& colour)
{
    if (!HasSelection())
        return true;
    wxRichTextAttr style;
    style.SetBackgroundColour(colour);
    return ApplyCharacterStyle(style, 0);
}

wxColour CHtmlRichTextCtrl::GetSelectionTextColour()
{
    wxRichTextAttr common;
    if (!HasSelection() || !GetStyleForRange(GetSelectionRange(), common) || !common.HasTextColour())
        return wxNullColour;
    return common.GetTextColour();
}

wxColour CHtmlRichTextCtrl::GetSelectionBackgroundColour()
{
    wxRichTextAttr common;
    if (!HasSelection() || !GetStyleForRange(GetSelectionRange(), common) || !common.HasBackgroundColour())
        return wxNullColour;
    return common.GetBackgroundColour();
}

void CHtmlRichTextCtrl::SelectLink()
{
    long start = 0;
    long end = 0;
    GetSelection(&start, &end);
    const long last = GetLastPosition();
    while (start > 0 && HasLink(*this, start - 1))
        --start;
    while (end < last && HasLink(*this, end))
        ++end;
    SetSelection(start, end);
}

bool CHtmlRichTextCtrl::IsAllSelected()
{
    if (!HasSelection())
        return false;
    long start = 0;
    long end = 0;
    GetSelection(&start, &end);
    return start == 0 && end == GetLastPosition() + 1;
}

void CHtmlRichTextCtrl::Paste()
{
    wxRichTextCtrl::Paste();
    CWebText* text = dynamic_cast<CWebText*>(m_pObject);
    if (text && text->m_ResponsiveFonts)
        ApplyResponsiveFonts();
}

void CHtmlRichTextCtrl::GetPageFont(CWebText* text, wxString& face, int& size)
{
    const wxFont system = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    face = system.GetFaceName();
    size = system.GetPointSize();
    CTessaraViewBase* view = text ? text->m_view : nullptr;
    CTessaraPageItem* item = view ? view->GetPageItem() : (text ? text->m_pageItem : nullptr);
    if (!item)
        return;
    const CTessaraStyle& style = item->m_page.m_style;
    if (!style.FontName.empty())
        face = style.FontName;
    if (style.FontSize > 0)
        size = style.FontSize;
}

void CHtmlRichTextCtrl::ApplyResponsiveFonts()
{
    wxString face;
    int size = 0;
    GetPageFont(dynamic_cast<CWebText*>(m_pObject), face, size);

    wxRichTextObjectList& paragraphs = GetBuffer().GetChildren();
    for (wxRichTextObjectList::compatibility_iterator node = paragraphs.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph || paragraph->GetChildCount() == 0)
            continue;
        const wxRichTextAttr first = paragraph->GetCombinedAttributes(paragraph->GetChild(0)->GetAttributes());
        if (!first.HasFontFaceName() && first.GetFont().IsOk())
        {
            face = first.GetFont().GetFaceName();
            size = first.GetFont().GetPointSize();
            break;
        }
    }

    for (wxRichTextObjectList::compatibility_iterator node = paragraphs.GetFirst(); node; node = node->GetNext())
    {
        wxRichTextParagraph* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
        if (!paragraph)
            continue;
        for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
             child = child->GetNext())
        {
            // The run's own and its paragraph's attributes: the buffer's
            // basic style always names the control's font, which is not
            // what the breakpoint fonts are written from.
            wxRichTextObject* run = child->GetData();
            wxRichTextAttr own = paragraph->GetAttributes();
            wxRichTextApplyStyle(own, run->GetAttributes());
            if (own.HasFontFaceName())
                continue;
            run->GetAttributes().SetFontFaceName(face);
            run->GetAttributes().SetFontPointSize(size);
        }
    }
    GetBuffer().Invalidate(wxRICHTEXT_ALL);
    LayoutContent();
    Refresh();
}

// ---------------------------------------------------------------------------
// Starting an edit

void CHtmlRichTextCtrl::Install()
{
    CWebText::SetInPlaceEditorStarter(&CHtmlRichTextCtrl::StartInPlaceEdit);
}

wxRect CHtmlRichTextCtrl::GetWindowRect(CWebText* text, CTessaraView* view)
{
    wxRect area = text->GetInPlaceEditRect();
    const int zoom = view->GetZoom();
    CTessaraCanvas* canvas = view->GetCanvas();
    if (zoom == 100 || !canvas)
    {
        view->PageToClient(area);
        return area;
    }
    int vx = 0;
    int vy = 0;
    int ux = 0;
    int uy = 0;
    canvas->GetViewStart(&vx, &vy);
    canvas->GetScrollPixelsPerUnit(&ux, &uy);
    return CWebText::ZoomEditRect(area, zoom, wxPoint(vx * ux, vy * uy));
}

bool CHtmlRichTextCtrl::StartInPlaceEdit(CWebText* text, CTessaraViewBase* view)
{
    CTessaraView* tessaraView = dynamic_cast<CTessaraView*>(view);
    CTessaraCanvas* canvas = tessaraView ? tessaraView->GetCanvas() : nullptr;
    if (!text || !canvas || g_active)
        return false;

    text->m_editMode = true;
    text->UpdateAllViews();

    const wxRect area = GetWindowRect(text, tessaraView);
    text->m_view = view;
    return OpenOver(text, canvas, area, tessaraView->GetZoom(), canvas->GetContentScaleFactor()) != nullptr;
}

CHtmlRichTextCtrl* CHtmlRichTextCtrl::OpenOver(CWebText* text, wxWindow* parent, const wxRect& windowRect, int zoom,
                                               double contentScale)
{
    if (!text || !parent || g_active)
        return nullptr;
    CHtmlRichTextCtrl* editor =
        new CHtmlRichTextCtrl(parent, kWindowId, wxString(), windowRect.GetPosition(), windowRect.GetSize(),
                              wxRE_MULTILINE | wxBORDER_NONE | wxWANTS_CHARS, wxDefaultValidator, wxS("text"));
    g_active = editor;
    editor->m_pObject = text;
    if (zoom != 100)
        editor->SetScale(zoom / 100.0, false);
    editor->SetFontScale(CWebText::GetScreenFontScale(text->m_ScreenDpi, contentScale), false);
    editor->m_bFixedHeight = text->m_FixedEditHeight;
    text->LoadIntoEditor(*editor);
    // Built for every edit: its variables and styles are the document's.
    editor->SetContextMenu(CInPlaceEditMenu::Create(text->m_document));
    return editor;
}
