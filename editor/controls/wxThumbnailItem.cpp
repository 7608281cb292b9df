#include "editor/controls/wxThumbnailItem.h"

#include "editor/controls/wxThumbnailCtrl.h"

#include <wx/filename.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxThumbnailItem, wxObject);

bool wxThumbnailItem::DrawContent(wxDC&, wxThumbnailCtrl*, const wxRect&, int)
{
    return false;
}

bool wxThumbnailItem::LoadPreview(wxThumbnailCtrl*, bool)
{
    return false;
}

bool wxThumbnailItem::DrawFrame(wxDC& dc, wxThumbnailCtrl* control, const wxRect& cellRect, const wxRect& imageRect,
                                int state, int)
{
    wxString label = GetCaption();
    const int margin = control->GetThumbnailMargin();
    const int band = (cellRect.height - imageRect.height) / 2;
    const long style = control->GetWindowStyle();
    if (!label.empty() && (style & wxTHUMB_NAME_LABEL))
    {
        const int dot = label.Find('.', true);
        if (dot != wxNOT_FOUND)
            label = label.Left(dot);
        dc.SetFont(control->GetFont());
        dc.SetTextForeground(*wxWHITE);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        const wxRect clip(cellRect.x + margin, cellRect.GetBottom() + 1 - band, cellRect.width - 2 * margin,
                          band + margin);
        dc.SetClippingRegion(clip);
        const int textWidth = dc.GetTextExtent(label).x;
        const int x = textWidth < clip.width ? clip.x + (clip.width - textWidth) / 2 : clip.x;
        dc.DrawText(label, x, clip.y);
        dc.DestroyClippingRegion();
    }
    if (!label.empty() && (style & wxTHUMB_TYPE_LABEL))
    {
        wxString extension;
        wxFileName::SplitPath(label, nullptr, nullptr, &extension);
        if (!extension.empty())
        {
            extension.MakeUpper();
            dc.SetFont(control->GetFont());
            dc.SetTextForeground((state & wxTHUMB_STATE_SELECTED) ? *wxWHITE : control->GetTypeLabelColour());
            dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
            dc.SetClippingRegion(
                wxRect(cellRect.x + margin, cellRect.y + margin, cellRect.width - 2 * margin, band - 2 * margin));
            dc.DrawText(extension, cellRect.x + margin, cellRect.y + margin);
            dc.DestroyClippingRegion();
        }
    }
    return true;
}
