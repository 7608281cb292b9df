// The view's commands on the shown page and its selection: selecting by
// direction, the lock, visibility and invert flags, stacking order, groups,
// alignment and spacing, font styles, undo and redo, and the zoom levels.
// The canvas calls them for the menu commands it serves.
#include "editor/TessaraView.h"

#include "document/DocumentServices.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "editor/TessaraCanvas.h"
#include "objects/TessaraObject.h"

#include <algorithm>
#include <vector>

namespace
{

std::vector<CTessaraObject*> ToVector(const wxList& list)
{
    std::vector<CTessaraObject*> objects;
    objects.reserve(list.GetCount());
    for (wxList::compatibility_iterator node = list.GetFirst(); node; node = node->GetNext())
        objects.push_back(static_cast<CTessaraObject*>(node->GetData()));
    return objects;
}

} // namespace

CTessaraPage* CTessaraView::GetPage() const
{
    return m_pageItem ? &m_pageItem->m_page : nullptr;
}

CTessaraObject* CTessaraView::GetFirstSelected() const
{
    wxList::compatibility_iterator node = m_selection.GetFirst();
    return node ? static_cast<CTessaraObject*>(node->GetData()) : nullptr;
}

CTessaraObject* CTessaraView::GetSingleSelectedObject() const
{
    return m_selection.GetCount() == 1 ? GetFirstSelected() : nullptr;
}

bool CTessaraView::IsSelected(CTessaraObject* object) const
{
    return m_selection.Member(object);
}

void CTessaraView::SelectObject(CTessaraObject* object)
{
    // A text being edited in place is stored before the selection moves.
    if (m_canvas)
        m_canvas->EndTextEdit();
    if (object && !IsSelected(object))
        m_selection.Append(object);
}

void CTessaraView::CommitPageChange()
{
    OnUpdate(nullptr, nullptr);
    if (!m_pageItem)
        return;
    m_pageItem->m_page.SaveUndoState();
    if (CTessaraDoc* document = GetTessaraDoc())
        document->SetPageModified(m_pageItem);
}

void CTessaraView::SelectAllObjects()
{
    CTessaraPage* page = GetPage();
    if (!page)
        return;
    for (CTessaraObject* object : ToVector(page->m_objects))
        if (object->m_containerId == -1)
            SelectObject(object);
    OnUpdate(nullptr, nullptr);
}

void CTessaraView::SelectAllInDirection(Direction direction)
{
    CTessaraPage* page = GetPage();
    CTessaraObject* first = GetFirstSelected();
    if (!page || !first)
        return;
    const wxRect reference = first->m_rect;
    for (CTessaraObject* object : ToVector(page->m_objects))
    {
        const wxRect& rect = object->m_rect;
        bool wholly = false;
        switch (direction)
        {
        case Direction::Above:
            wholly = rect.GetBottom() < reference.GetTop();
            break;
        case Direction::Below:
            wholly = rect.GetTop() > reference.GetBottom();
            break;
        case Direction::Left:
            wholly = rect.GetRight() < reference.GetLeft();
            break;
        case Direction::Right:
            wholly = rect.GetLeft() > reference.GetRight();
            break;
        }
        if (wholly)
            SelectObject(object);
    }
    OnUpdate(nullptr, nullptr);
}

bool CTessaraView::ToggleSelectionFlag(bool CTessaraObject::*flag)
{
    CTessaraObject* first = GetFirstSelected();
    if (!first)
        return false;
    const bool value = !(first->*flag);
    for (CTessaraObject* object : ToVector(m_selection))
    {
        object->*flag = value;
        object->Invalidate();
    }
    CommitPageChange();
    return true;
}

void CTessaraView::SetPageObjectsFlag(bool CTessaraObject::*flag, bool value,
                                      const std::function<bool(CTessaraObject*)>& applies)
{
    CTessaraPage* page = GetPage();
    if (!page)
        return;
    for (CTessaraObject* object : ToVector(page->m_objects))
        if (!applies || applies(object))
        {
            object->*flag = value;
            object->Invalidate();
        }
    CommitPageChange();
}

bool CTessaraView::InvertChildElements()
{
    CTessaraPage* page = GetPage();
    if (!page || m_selection.IsEmpty())
        return false;
    const std::vector<CTessaraObject*> objects = ToVector(page->m_objects);
    for (CTessaraObject* container : ToVector(m_selection))
    {
        for (CTessaraObject* object : objects)
            if (object != container && object->m_containerId == container->m_id)
            {
                object->m_invert = true;
                object->Invalidate();
            }
        container->m_invert = false;
        container->Invalidate();
    }
    CommitPageChange();
    return true;
}

bool CTessaraView::MoveSelection(StackMove move)
{
    CTessaraPage* page = GetPage();
    if (!page || m_selection.IsEmpty())
        return false;
    std::vector<CTessaraObject*> order = ToVector(page->m_objects);
    auto selected = [this](CTessaraObject* object) { return IsSelected(object); };
    switch (move)
    {
    case StackMove::ToFront:
        std::stable_partition(order.begin(), order.end(), [&](CTessaraObject* o) { return !selected(o); });
        break;
    case StackMove::ToBack:
        std::stable_partition(order.begin(), order.end(), selected);
        break;
    case StackMove::Forward:
        // From the top down, each selected object swaps with the unselected
        // object drawn just after it.
        for (size_t i = order.size(); i-- > 1;)
            if (selected(order[i - 1]) && !selected(order[i]))
                std::swap(order[i - 1], order[i]);
        break;
    case StackMove::Back:
        for (size_t i = 1; i < order.size(); ++i)
            if (selected(order[i]) && !selected(order[i - 1]))
                std::swap(order[i - 1], order[i]);
        break;
    }
    page->m_objects.Clear();
    for (CTessaraObject* object : order)
        page->m_objects.Append(object);
    CommitPageChange();
    return true;
}

bool CTessaraView::GroupSelection(bool group)
{
    CTessaraDoc* document = GetTessaraDoc();
    if (!document || !m_pageItem || m_selection.IsEmpty())
        return false;
    const int groupId = group ? document->GetFreeGroupId(m_pageItem) : -1;
    for (CTessaraObject* object : ToVector(m_selection))
        object->m_groupId = groupId;
    CommitPageChange();
    return true;
}

bool CTessaraView::AlignSelection(int operation)
{
    if (m_selection.GetCount() < 2)
        return false;
    const std::vector<CTessaraObject*> objects = ToVector(m_selection);
    const wxRect reference = objects.front()->m_rect;
    for (size_t i = 1; i < objects.size(); ++i)
    {
        wxRect rect = objects[i]->m_rect;
        switch (operation)
        {
        case 0:
            rect.x = reference.x;
            break;
        case 1:
            rect.x = reference.GetRight() - rect.width + 1;
            break;
        case 2:
            rect.y = reference.y;
            break;
        case 3:
            rect.y = reference.GetBottom() - rect.height + 1;
            break;
        case 4:
            rect.width = reference.width;
            break;
        case 5:
            rect.height = reference.height;
            break;
        case 6:
            rect.SetSize(reference.GetSize());
            break;
        case 7:
            rect.y = reference.y + (reference.height - rect.height) / 2;
            break;
        case 8:
            rect.x = reference.x + (reference.width - rect.width) / 2;
            break;
        default:
            return false;
        }
        objects[i]->SetRect(rect, this);
    }
    CommitPageChange();
    return true;
}

bool CTessaraView::SpaceSelectionEvenly(bool across)
{
    if (m_selection.GetCount() < 3)
        return false;
    std::vector<CTessaraObject*> objects = ToVector(m_selection);
    auto start = [across](const CTessaraObject* o) { return across ? o->m_rect.x : o->m_rect.y; };
    auto extent = [across](const CTessaraObject* o) { return across ? o->m_rect.width : o->m_rect.height; };
    std::stable_sort(objects.begin(), objects.end(),
                     [&](const CTessaraObject* a, const CTessaraObject* b) { return start(a) < start(b); });
    // The first and the last keep their places; the gaps between all
    // neighbours become equal.
    long total = 0;
    for (const CTessaraObject* object : objects)
        total += extent(object);
    const long span = long(start(objects.back())) + extent(objects.back()) - start(objects.front());
    const double gap = double(span - total) / double(objects.size() - 1);
    double position = start(objects.front());
    for (size_t i = 0; i + 1 < objects.size(); ++i)
    {
        if (i > 0)
        {
            wxRect rect = objects[i]->m_rect;
            (across ? rect.x : rect.y) = int(position + 0.5);
            objects[i]->SetRect(rect, this);
        }
        position += extent(objects[i]) + gap;
    }
    CommitPageChange();
    return true;
}

bool CTessaraView::CenterSelection(bool horizontally, bool vertically)
{
    CTessaraPage* page = GetPage();
    if (!page || m_selection.IsEmpty())
        return false;
    for (CTessaraObject* object : ToVector(m_selection))
    {
        wxRect rect = object->m_rect;
        if (horizontally)
            rect.x = (page->GetLayoutWidth() - rect.width) / 2;
        if (vertically)
            rect.y = (page->m_height - rect.height) / 2;
        object->SetRect(rect, this);
    }
    CommitPageChange();
    return true;
}

bool CTessaraView::MakeSelectionPageWide()
{
    CTessaraPage* page = GetPage();
    if (!page || m_selection.IsEmpty())
        return false;
    for (CTessaraObject* object : ToVector(m_selection))
    {
        wxRect rect = object->m_rect;
        rect.width = page->GetLayoutWidth();
        object->SetRect(rect, this);
    }
    UpdateAfterResize();
    CommitPageChange();
    return true;
}

bool CTessaraView::ToggleFontStyle(FontStyle style)
{
    std::vector<CTessaraObject*> objects = ToVector(m_selection);
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](CTessaraObject* o) { return !o->HasFontStyle(); }),
                  objects.end());
    if (objects.empty())
        return false;
    CTessaraObject* first = objects.front();
    switch (style)
    {
    case FontStyle::Bold:
    {
        const bool value = !first->IsBold();
        for (CTessaraObject* object : objects)
            object->SetBold(value);
        break;
    }
    case FontStyle::Italic:
    {
        const bool value = !first->IsItalic();
        for (CTessaraObject* object : objects)
            object->SetItalic(value);
        break;
    }
    case FontStyle::Underline:
    {
        const bool value = !first->IsUnderline();
        for (CTessaraObject* object : objects)
            object->SetUnderline(value);
        break;
    }
    }
    CommitPageChange();
    return true;
}

bool CTessaraView::SetSelectionAlignment(int alignment)
{
    bool changed = false;
    for (CTessaraObject* object : ToVector(m_selection))
        if (object->HasAlignment())
        {
            object->SetAlignment(alignment);
            changed = true;
        }
    if (changed)
        CommitPageChange();
    return changed;
}

bool CTessaraView::ChangeSelectionTextCase(int mode)
{
    bool changed = false;
    for (CTessaraObject* object : ToVector(m_selection))
        if (object->HasFontStyle())
        {
            object->ChangeTextCase(mode);
            changed = true;
        }
    if (changed)
        CommitPageChange();
    return changed;
}

bool CTessaraView::UndoPage()
{
    CTessaraPage* page = GetPage();
    if (!page || !page->CanUndo())
        return false;
    m_selection.Clear();
    const bool undone = page->Undo();
    OnUpdate(nullptr, nullptr);
    if (CDocumentServices::Get().RefreshPropertyInspector)
        CDocumentServices::Get().RefreshPropertyInspector(GetTessaraDoc());
    return undone;
}

bool CTessaraView::RedoPage()
{
    CTessaraPage* page = GetPage();
    if (!page || !page->CanRedo())
        return false;
    m_selection.Clear();
    const bool redone = page->Redo();
    OnUpdate(nullptr, nullptr);
    if (CDocumentServices::Get().RefreshPropertyInspector)
        CDocumentServices::Get().RefreshPropertyInspector(GetTessaraDoc());
    return redone;
}

const std::vector<int>& CTessaraView::GetZoomLevels()
{
    static const std::vector<int> levels = {33, 50, 66, 75, 100, 125, 150, 175, 200, 225, 250, 300, 400, 800};
    return levels;
}

int CTessaraView::StepZoom(int zoom, bool up)
{
    const std::vector<int>& levels = GetZoomLevels();
    if (up)
    {
        const auto next = std::upper_bound(levels.begin(), levels.end(), zoom);
        return next == levels.end() ? zoom : *next;
    }
    const auto next = std::lower_bound(levels.begin(), levels.end(), zoom);
    return next == levels.begin() ? zoom : *(next - 1);
}

int CTessaraView::GetFitZoom(bool widthOnly) const
{
    const CTessaraPage* page = GetPage();
    if (!page || !m_canvas)
        return m_zoom;
    const wxSize client = m_canvas->GetClientSize();
    const int width = std::max(1, page->m_width + m_margin);
    const int height = std::max(1, page->m_height + m_margin);
    int zoom = client.GetWidth() * 100 / width;
    if (!widthOnly)
        zoom = std::min(zoom, client.GetHeight() * 100 / height);
    return std::clamp(zoom, 10, 1000);
}
