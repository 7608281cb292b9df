// Editable content: a text object whose published text the site's CMS can
// replace in the visitor's browser. The first editable-content object of a
// page writes a loader that fetches the page's JSON content file and puts
// each entry's HTML into the element of the object it names; until the
// fetch has ended, every editable-content object stays hidden so the old
// text does not flash. On the canvas it is a text with a pen icon in its
// corner and, without a border, a dotted frame.
#pragma once

#include "objects/text/WebText.h"

class CWebCmsContent : public CWebText
{
public:
    CWebCmsContent();
    explicit CWebCmsContent(const wxRect& rect);
    ~CWebCmsContent() override;

    wxString GetTypeName() override { return wxS("EditableContent"); }
    int GetType() override { return 113; }
    wxString GetWrapperStyle(bool flowLayout) override;
    void GetScriptFiles(wxArrayString& files) override;
    void Draw(wxDC& dc) override;
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool Serialize(wxSerialize& archive) override;
    wxString GetHTML(bool bare, bool flow) override;
    wxString GetCSS() override;
    // The document-ready loader of the page's content file; empty for every
    // editable-content object but the first of its page.
    wxString GetScript() override;
    bool HasWrapperId() override { return true; }

    // The class that keeps the objects hidden until their content arrived.
    static const wxChar* const HiddenClass;

    // The page whose content file the object loads: its own, or, for an
    // object written into another page (a master frame, an embedded page),
    // the page that is being written. Null without a page.
    CTessaraPageItem* GetContentPageItem();
    // True when no other editable-content object comes before this one on
    // that page; an object without a page is first.
    bool IsFirstOnPage();

private:
    void InitCmsContent();

    wxDECLARE_DYNAMIC_CLASS(CWebCmsContent);
};
