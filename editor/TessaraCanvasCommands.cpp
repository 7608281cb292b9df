// The canvas's side of the commands that the main frame passes on: each
// checks the state the command needs (a view, no busy cursor, the in-place
// text editor, the selection) and lets the view change the page. The
// update handlers give the enable and check state of the same commands.
#include "editor/TessaraCanvas.h"

#include "core/AppContext.h"
#include "core/records/GuideLine.h"
#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraView.h"
#include "objects/TessaraObject.h"

#include <wx/utils.h>

namespace
{

constexpr int SelectionToolId = 16000;
constexpr int FirstZoomId = 12298;
constexpr int FirstZoomLevelId = 12304;
constexpr int FirstBreakpointId = 12402;
constexpr int FirstPageLanguageId = 16400;

bool IsObjectOfKind(CTessaraObject* object, const wxString& className)
{
    const wxClassInfo* info = wxClassInfo::FindClass(className);
    return object && info && object->IsKindOf(info);
}

// Objects that keep their own colours in the dark scheme.
bool KeepsColoursInDarkScheme(CTessaraObject* object)
{
    static const char* const kinds[] = {"CWebImage", "CWebPhotoGallery", "CWebSlideShow", "CWebRollover",
                                        "CWebRolloverText"};
    for (const char* kind : kinds)
        if (IsObjectOfKind(object, wxString::FromAscii(kind)))
            return true;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Edit

void CTessaraCanvas::OnSelectAll(wxCommandEvent&)
{
    if (m_view && !wxIsBusy() && !IsTextEditing())
        m_view->SelectAllObjects();
}

void CTessaraCanvas::OnUndo(wxCommandEvent&)
{
    if (m_view && !wxIsBusy() && !IsTextEditing())
        m_view->UndoPage();
}

void CTessaraCanvas::OnRedo(wxCommandEvent&)
{
    if (m_view && !wxIsBusy() && !IsTextEditing())
        m_view->RedoPage();
}

void CTessaraCanvas::OnSelectAllAbove(wxCommandEvent&)
{
    if (m_view && !wxIsBusy())
        m_view->SelectAllInDirection(CTessaraView::Direction::Above);
}

void CTessaraCanvas::OnSelectAllBelow(wxCommandEvent&)
{
    if (m_view && !wxIsBusy())
        m_view->SelectAllInDirection(CTessaraView::Direction::Below);
}

void CTessaraCanvas::OnSelectAllLeft(wxCommandEvent&)
{
    if (m_view && !wxIsBusy())
        m_view->SelectAllInDirection(CTessaraView::Direction::Left);
}

void CTessaraCanvas::OnSelectAllRight(wxCommandEvent&)
{
    if (m_view && !wxIsBusy())
        m_view->SelectAllInDirection(CTessaraView::Direction::Right);
}

// ---------------------------------------------------------------------------
// Object and page flags

void CTessaraCanvas::OnLock(wxCommandEvent&)
{
    if (m_view)
        m_view->ToggleSelectionFlag(&CTessaraObject::m_locked);
}

void CTessaraCanvas::OnLockAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_locked, true);
}

void CTessaraCanvas::OnUnlockAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_locked, false);
}

void CTessaraCanvas::OnHide(wxCommandEvent&)
{
    if (!m_view || m_view->GetSelection().IsEmpty())
        return;
    for (wxList::compatibility_iterator node = m_view->GetSelection().GetFirst(); node; node = node->GetNext())
        static_cast<CTessaraObject*>(node->GetData())->m_visible = false;
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnShowAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_visible, true);
}

void CTessaraCanvas::OnHideAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_visible, false);
}

void CTessaraCanvas::OnIncludeVisibility(wxCommandEvent&)
{
    if (m_view)
        m_view->ToggleSelectionFlag(&CTessaraObject::m_includeVisibility);
}

void CTessaraCanvas::OnUseTheme(wxCommandEvent&)
{
    CTessaraObject* first = m_view ? m_view->GetFirstSelected() : nullptr;
    if (!first)
        return;
    const bool value = !first->m_useTheme;
    for (wxList::compatibility_iterator node = m_view->GetSelection().GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        if (!object->CanUseTheme())
            continue;
        object->m_useTheme = value;
        object->ApplyTheme();
    }
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnInvert(wxCommandEvent&)
{
    if (m_view)
        m_view->ToggleSelectionFlag(&CTessaraObject::m_invert);
}

void CTessaraCanvas::OnInvertAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_invert, true,
                                   [](CTessaraObject* object) { return !KeepsColoursInDarkScheme(object); });
}

void CTessaraCanvas::OnInvertChildElements(wxCommandEvent&)
{
    if (m_view)
        m_view->InvertChildElements();
}

void CTessaraCanvas::OnInvertBackground(wxCommandEvent&)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    page->m_invertBackgroundInDark = !page->m_invertBackgroundInDark;
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnUninvertAll(wxCommandEvent&)
{
    if (m_view)
        m_view->SetPageObjectsFlag(&CTessaraObject::m_invert, false);
}

// ---------------------------------------------------------------------------
// Text formatting of the selected objects

void CTessaraCanvas::OnBold(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->ToggleFontStyle(CTessaraView::FontStyle::Bold);
}

void CTessaraCanvas::OnItalic(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->ToggleFontStyle(CTessaraView::FontStyle::Italic);
}

void CTessaraCanvas::OnUnderline(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->ToggleFontStyle(CTessaraView::FontStyle::Underline);
}

void CTessaraCanvas::OnAlignLeft(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->SetSelectionAlignment(0);
}

void CTessaraCanvas::OnAlignCenter(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->SetSelectionAlignment(1);
}

void CTessaraCanvas::OnAlignRight(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->SetSelectionAlignment(2);
}

void CTessaraCanvas::OnAlignJustify(wxCommandEvent&)
{
    if (m_view && !IsTextEditing())
        m_view->SetSelectionAlignment(3);
}

void CTessaraCanvas::ChangeTextCase(int mode)
{
    if (m_view && !IsTextEditing())
        m_view->ChangeSelectionTextCase(mode);
}

// ---------------------------------------------------------------------------
// Zoom, guides, page language

void CTessaraCanvas::OnZoom(wxCommandEvent& event)
{
    if (!m_view)
        return;
    const int zoom = m_view->GetZoom();
    switch (event.GetId() - FirstZoomId)
    {
    case 0:
        m_view->SetZoom(CTessaraView::StepZoom(zoom, true));
        break;
    case 1:
        m_view->SetZoom(CTessaraView::StepZoom(zoom, false));
        break;
    case 2:
        m_view->SetZoom(m_view->GetFitZoom(false));
        break;
    case 3:
        m_view->SetZoom(m_view->GetFitZoom(true));
        break;
    default:
    {
        const std::vector<int>& levels = CTessaraView::GetZoomLevels();
        const int index = event.GetId() - FirstZoomLevelId;
        if (index >= 0 && size_t(index) < levels.size())
            m_view->SetZoom(levels[size_t(index)]);
    }
    }
}

void CTessaraCanvas::OnAddHorizontalGuide(wxCommandEvent&)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    CGuideLine guide;
    guide.m_horizontal = true;
    guide.m_position = 100;
    page->m_guideLines.Add(guide);
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnAddVerticalGuide(wxCommandEvent&)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    CGuideLine guide;
    guide.m_horizontal = false;
    guide.m_position = 100;
    page->m_guideLines.Add(guide);
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnClearRulerGuides(wxCommandEvent&)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    page->m_guideLines.Clear();
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnSetPageLanguage(wxCommandEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    page->m_translationLanguage = event.GetId() - FirstPageLanguageId;
    m_view->CommitPageChange();
}

void CTessaraCanvas::OnSelectBreakpoint(wxCommandEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    // 12402 the default layout (-1), 12403 + n breakpoint n.
    const int index = event.GetId() - FirstBreakpointId - 1;
    if (index >= int(page->m_breakpoints.GetCount()))
        return;
    m_view->ClearSelection();
    page->SelectBreakpoint(index, true, true, false);
    m_view->SetCanvasSize(page->GetLayoutWidth(), page->m_height, true);
    m_view->OnUpdate(nullptr, nullptr);
    if (CDocumentServices::Get().RefreshPropertyInspector)
        CDocumentServices::Get().RefreshPropertyInspector(m_view->GetTessaraDoc());
}

void CTessaraCanvas::OnDarkColorSchemeSimulation(wxCommandEvent&)
{
    CAppContext& context = CAppContext::Get();
    context.SetDarkSchemeShown(!context.IsDarkSchemeShown());
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    if (!page)
        return;
    for (wxList::compatibility_iterator node = page->m_objects.GetFirst(); node; node = node->GetNext())
    {
        auto* object = static_cast<CTessaraObject*>(node->GetData());
        if (object->m_useTheme)
            object->ApplyTheme();
    }
    m_view->OnUpdate(nullptr, nullptr);
}

// ---------------------------------------------------------------------------
// Arrange

void CTessaraCanvas::AlignObjects(int id)
{
    if (m_view)
        m_view->AlignSelection(id - 12000);
}

void CTessaraCanvas::SpaceEvenly(int id)
{
    if (m_view)
        m_view->SpaceSelectionEvenly(id == 12011);
}

void CTessaraCanvas::CenterVertically()
{
    if (m_view)
        m_view->CenterSelection(false, true);
}

void CTessaraCanvas::CenterHorizontally()
{
    if (m_view)
        m_view->CenterSelection(true, false);
}

void CTessaraCanvas::CenterInPage()
{
    if (m_view)
        m_view->CenterSelection(true, true);
}

void CTessaraCanvas::MakeWidthSameAsPage()
{
    if (m_view)
        m_view->MakeSelectionPageWide();
}

void CTessaraCanvas::MoveToFront()
{
    if (m_view)
        m_view->MoveSelection(CTessaraView::StackMove::ToFront);
}

void CTessaraCanvas::MoveToBack()
{
    if (m_view)
        m_view->MoveSelection(CTessaraView::StackMove::ToBack);
}

void CTessaraCanvas::MoveForward()
{
    if (m_view)
        m_view->MoveSelection(CTessaraView::StackMove::Forward);
}

void CTessaraCanvas::MoveBack()
{
    if (m_view)
        m_view->MoveSelection(CTessaraView::StackMove::Back);
}

void CTessaraCanvas::GroupObjects()
{
    if (m_view)
        m_view->GroupSelection(true);
}

void CTessaraCanvas::UngroupObjects()
{
    if (m_view)
        m_view->GroupSelection(false);
}

// ---------------------------------------------------------------------------
// Update handlers. An unanswered request keeps the item's state.

namespace
{
size_t SelectionCount(CTessaraView* view)
{
    return view ? view->GetSelectionCount() : 0;
}
} // namespace

void CTessaraCanvas::OnUpdateCut(wxUpdateUIEvent& event)
{
    event.Enable(SelectionCount(m_view) > 0);
}

void CTessaraCanvas::OnUpdateSelectionCommand(wxUpdateUIEvent& event)
{
    event.Enable(SelectionCount(m_view) > 0);
}

void CTessaraCanvas::OnUpdateDelete(wxUpdateUIEvent& event)
{
    event.Enable(m_view && m_view->GetPage() && SelectionCount(m_view) > 0);
}

void CTessaraCanvas::OnUpdateHasSelection(wxUpdateUIEvent& event)
{
    event.Enable(SelectionCount(m_view) > 0);
}

void CTessaraCanvas::OnUpdateUndo(wxUpdateUIEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    event.Enable(page && page->CanUndo());
}

void CTessaraCanvas::OnUpdateRedo(wxUpdateUIEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    event.Enable(page && page->CanRedo());
}

void CTessaraCanvas::OnUpdateLock(wxUpdateUIEvent& event)
{
    CTessaraObject* first = m_view ? m_view->GetFirstSelected() : nullptr;
    event.Enable(first != nullptr);
    event.SetText(first && first->m_locked ? _("Un&lock") : _("&Lock"));
}

void CTessaraCanvas::OnUpdateLockAll(wxUpdateUIEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    event.Enable(page && page->GetObjectCount() > 0);
}

void CTessaraCanvas::OnUpdateUnlockAll(wxUpdateUIEvent& event)
{
    OnUpdateLockAll(event);
}

void CTessaraCanvas::OnUpdateIncludeVisibility(wxUpdateUIEvent& event)
{
    CTessaraObject* first = m_view ? m_view->GetFirstSelected() : nullptr;
    event.Enable(first != nullptr);
    event.Check(first && first->m_includeVisibility);
}

void CTessaraCanvas::OnUpdateUseTheme(wxUpdateUIEvent& event)
{
    if (CTessaraObject* first = m_view ? m_view->GetFirstSelected() : nullptr)
        event.Check(first->m_useTheme);
}

void CTessaraCanvas::OnUpdateInvert(wxUpdateUIEvent& event)
{
    if (CTessaraObject* single = GetSingleSelectedObject())
        event.Check(single->m_invert);
}

void CTessaraCanvas::OnUpdateInvertBackground(wxUpdateUIEvent& event)
{
    if (CTessaraPage* page = m_view ? m_view->GetPage() : nullptr)
        event.Check(page->m_invertBackgroundInDark);
}

void CTessaraCanvas::OnUpdateAlign(wxUpdateUIEvent& event)
{
    event.Enable(SelectionCount(m_view) > 1);
}

namespace
{
// Enabled for a selection whose first object offers font styles; checked
// from that object.
void UpdateFontStyle(CTessaraView* view, wxUpdateUIEvent& event, bool (CTessaraObject::*value)())
{
    CTessaraObject* first = view ? view->GetFirstSelected() : nullptr;
    const bool styled = first && first->HasFontStyle();
    event.Enable(styled);
    event.Check(styled && (first->*value)());
}

void UpdateAlignment(CTessaraView* view, wxUpdateUIEvent& event, int alignment)
{
    CTessaraObject* single = view ? view->GetSingleSelectedObject() : nullptr;
    const bool aligned = single && single->HasAlignment();
    event.Enable(aligned);
    event.Check(aligned && single->GetAlignment() == alignment);
}
} // namespace

void CTessaraCanvas::OnUpdateBold(wxUpdateUIEvent& event)
{
    UpdateFontStyle(m_view, event, &CTessaraObject::IsBold);
}

void CTessaraCanvas::OnUpdateItalic(wxUpdateUIEvent& event)
{
    UpdateFontStyle(m_view, event, &CTessaraObject::IsItalic);
}

void CTessaraCanvas::OnUpdateUnderline(wxUpdateUIEvent& event)
{
    UpdateFontStyle(m_view, event, &CTessaraObject::IsUnderline);
}

void CTessaraCanvas::OnUpdateAlignLeft(wxUpdateUIEvent& event)
{
    UpdateAlignment(m_view, event, 0);
}

void CTessaraCanvas::OnUpdateAlignCenter(wxUpdateUIEvent& event)
{
    UpdateAlignment(m_view, event, 1);
}

void CTessaraCanvas::OnUpdateAlignRight(wxUpdateUIEvent& event)
{
    UpdateAlignment(m_view, event, 2);
}

void CTessaraCanvas::OnUpdateAlignJustify(wxUpdateUIEvent& event)
{
    UpdateAlignment(m_view, event, 3);
}

void CTessaraCanvas::OnUpdateEditorOnly(wxUpdateUIEvent& event)
{
    event.Enable(IsTextEditing());
}

void CTessaraCanvas::OnUpdateTextColor(wxUpdateUIEvent& event)
{
    CTessaraObject* single = GetSingleSelectedObject();
    event.Enable(IsTextEditing() || (single && single->HasTextColor()));
}

void CTessaraCanvas::OnUpdateBackgroundColor(wxUpdateUIEvent& event)
{
    CTessaraObject* single = GetSingleSelectedObject();
    event.Enable(IsTextEditing() || (single && single->HasBackgroundColor()));
}

void CTessaraCanvas::OnUpdateTextFormat(wxUpdateUIEvent& event)
{
    if (IsTextEditing())
    {
        event.Enable(true);
        return;
    }
    CTessaraObject* single = GetSingleSelectedObject();
    const int id = event.GetId();
    if (id >= 12282 && id <= 12293)
        event.Enable(single && single->HasLineSpacing());
    else if (id == 12148 || (id >= 12273 && id <= 12277))
        event.Enable(false);
    else
        event.Enable(single && single->HasFontStyle());
}

void CTessaraCanvas::OnUpdateZoom(wxUpdateUIEvent& event)
{
    event.Enable(true);
    const int index = event.GetId() - FirstZoomLevelId;
    const std::vector<int>& levels = CTessaraView::GetZoomLevels();
    if (m_view && index >= 0 && size_t(index) < levels.size())
        event.Check(m_view->GetZoom() == levels[size_t(index)]);
}

void CTessaraCanvas::OnUpdatePageLanguage(wxUpdateUIEvent& event)
{
    if (CTessaraPage* page = m_view ? m_view->GetPage() : nullptr)
        event.Check(page->m_translationLanguage == event.GetId() - FirstPageLanguageId);
}

void CTessaraCanvas::OnUpdateAnimations(wxUpdateUIEvent& event)
{
    CTessaraObject* single = GetSingleSelectedObject();
    event.Enable(single && single->SupportsAnimation());
}

void CTessaraCanvas::OnUpdateEvents(wxUpdateUIEvent& event)
{
    if (SelectionCount(m_view) == 0)
    {
        event.Enable(true);
        return;
    }
    CTessaraObject* single = GetSingleSelectedObject();
    event.Enable(single && CAppContext::Get().GetCurrentTool() == SelectionToolId && single->SupportsEvents());
}

void CTessaraCanvas::OnUpdateRWDGeometry(wxUpdateUIEvent& event)
{
    CTessaraPage* page = m_view ? m_view->GetPage() : nullptr;
    event.Enable(page && page->m_activeBreakpoint >= 0 && CAppContext::Get().GetCurrentTool() == SelectionToolId &&
                 SelectionCount(m_view) > 0);
}

void CTessaraCanvas::OnUpdateSelectBreakpoint(wxUpdateUIEvent& event)
{
    if (CTessaraPage* page = m_view ? m_view->GetPage() : nullptr)
        event.Check(event.GetId() - FirstBreakpointId - 1 == page->m_activeBreakpoint);
}

void CTessaraCanvas::OnUpdateDarkColorSchemeSimulation(wxUpdateUIEvent& event)
{
    event.Check(CAppContext::Get().IsDarkSchemeShown());
}

void CTessaraCanvas::OnUpdateInvertChildElements(wxUpdateUIEvent& event)
{
    event.Enable(IsObjectOfKind(GetSingleSelectedObject(), wxS("CWebForm")));
}
