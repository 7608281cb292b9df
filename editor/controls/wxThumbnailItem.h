// One cell of a thumbnail grid: a file name, a picture that the item kind
// draws itself, and the captions the base draws.
#pragma once

#include <wx/dc.h>
#include <wx/object.h>
#include <wx/string.h>

class wxThumbnailCtrl;

class wxThumbnailItem : public wxObject
{
public:
    explicit wxThumbnailItem(const wxString& filename = wxEmptyString) : m_filename(filename) {}

    virtual const wxString& GetFilename() const { return m_filename; }
    // Draws the picture; the base draws nothing and returns false.
    virtual bool DrawContent(wxDC& dc, wxThumbnailCtrl* control, const wxRect& imageRect, int state);
    // Draws the captions: the name under the picture (wxTHUMB_NAME_LABEL),
    // the extension above it (wxTHUMB_TYPE_LABEL).
    virtual bool DrawFrame(wxDC& dc, wxThumbnailCtrl* control, const wxRect& cellRect, const wxRect& imageRect,
                           int state, int index);
    // Prepares the picture; called when the item is added.
    virtual bool LoadPreview(wxThumbnailCtrl* control, bool force);
    // The caption text: the file name; item kinds with a title of their own
    // (templates) return it.
    virtual wxString GetCaption() const { return m_filename; }

    void SetFilename(const wxString& filename) { m_filename = filename; }

protected:
    wxString m_filename;

private:
    wxDECLARE_DYNAMIC_CLASS(wxThumbnailItem);
};
