#include "editor/TextEditSession.h"

#include "editor/InPlaceTextCommands.h"
#include "editor/TessaraCanvas.h"
#include "editor/TessaraView.h"
#include "editor/controls/HtmlRichTextCtrl.h"
#include "objects/text/WebText.h"

#include <wx/utils.h>

#include <cmath>

CTextEditSession::CTextEditSession(CTessaraCanvas* canvas) : m_canvas(canvas)
{
    m_canvas->Bind(wxEVT_MENU, &CTextEditSession::OnMenu, this);
    m_canvas->Bind(wxEVT_UPDATE_UI, &CTextEditSession::OnUpdateUI, this);
    m_canvas->Bind(wxEVT_TEXT, &CTextEditSession::OnText, this, CHtmlRichTextCtrl::kWindowId);
    m_canvas->Bind(wxEVT_LEFT_DCLICK, &CTextEditSession::OnDoubleClick, this);
}

CTextEditSession::~CTextEditSession()
{
    m_canvas->Unbind(wxEVT_MENU, &CTextEditSession::OnMenu, this);
    m_canvas->Unbind(wxEVT_UPDATE_UI, &CTextEditSession::OnUpdateUI, this);
    m_canvas->Unbind(wxEVT_TEXT, &CTextEditSession::OnText, this, CHtmlRichTextCtrl::kWindowId);
    m_canvas->Unbind(wxEVT_LEFT_DCLICK, &CTextEditSession::OnDoubleClick, this);
}

CHtmlRichTextCtrl* CTextEditSession::GetEditor() const
{
    CHtmlRichTextCtrl* editor = CHtmlRichTextCtrl::GetActive();
    return editor && editor->GetParent() == m_canvas ? editor : nullptr;
}

CTessaraObject* CTextEditSession::GetEditedObject() const
{
    CHtmlRichTextCtrl* editor = GetEditor();
    return editor ? editor->m_pObject : nullptr;
}

bool CTextEditSession::IsEditing() const
{
    CHtmlRichTextCtrl* editor = GetEditor();
    return editor && editor->IsShown();
}

void CTextEditSession::End()
{
    if (IsEditing())
        GetEditor()->EndInPlaceEdit();
}

void CTextEditSession::FitObjectToEditor()
{
    CHtmlRichTextCtrl* editor = GetEditor();
    if (!editor || !editor->IsShown() || editor->m_bFixedHeight)
        return;
    CWebText* text = dynamic_cast<CWebText*>(editor->m_pObject);
    CTessaraView* view = m_canvas->GetView();
    if (!text || !view)
        return;
    editor->LayoutContent();
    const int contentHeight = editor->GetBuffer().GetCachedSize().y;
    // What the object's box keeps around its text area.
    const int insets = std::abs(text->m_rect.height) - text->GetInPlaceEditRect().height;
    const int needed = contentHeight + insets;
    if (needed <= std::abs(text->m_rect.height))
        return;
    wxRect rect = text->m_rect;
    rect.height = rect.height < 0 ? -needed : needed;
    text->SetRect(rect, view);
    const wxRect window = CHtmlRichTextCtrl::GetWindowRect(text, view);
    editor->SetSize(window);
    view->RefreshObject(text);
}

bool CTextEditSession::Execute(int id, bool shiftDown)
{
    if (!IsEditing() || !CInPlaceTextCommands::Handles(id))
        return false;
    CInPlaceTextCommands::Execute(*GetEditor(), id, shiftDown);
    FitObjectToEditor();
    return true;
}

void CTextEditSession::OnMenu(wxCommandEvent& event)
{
    if (!Execute(event.GetId(), wxGetKeyState(WXK_SHIFT)))
        event.Skip();
}

void CTextEditSession::OnUpdateUI(wxUpdateUIEvent& event)
{
    if (!IsEditing() || !CInPlaceTextCommands::UpdateUI(*GetEditor(), event))
        event.Skip();
}

void CTextEditSession::OnText(wxCommandEvent& event)
{
    FitObjectToEditor();
    event.Skip();
}

void CTextEditSession::OnDoubleClick(wxMouseEvent& event)
{
    // The open edit ends before the tool sees the double-click, so that a
    // double-click on another text moves editing there.
    End();
    event.Skip();
}
