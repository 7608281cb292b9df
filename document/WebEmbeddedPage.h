// The embedded page object: shows another page of the same site inside the
// page it sits on. It keeps a reference to the page ("smartlink://page%05d"
// or a page name), resolves it once into a cached page item and works on the
// live objects of that page: the canvas draws them inside the object's
// rectangle, and every output operation of the page generator is answered for
// them as if they were the host page's own objects.
//
// Whatever an operation changes on the shown page or its objects for one call
// (the active layout, lent page items, output shifts, raised ids, the
// document's current page item) is put back before the call returns, in the
// reverse order of setting, also when the call leaves early. A page that is
// already being shown higher up the chain (or is the host page itself) is not
// shown again, so pages that show each other never recurse without end.
//
// The bodies are spread over WebEmbeddedPage.cpp (object, resolving, fitting,
// drawing, record, sheet) and WebEmbeddedPageOutput.cpp (output forwarding
// and the queries by ID).
#pragma once

#include "objects/TessaraObject.h"

#include <wx/propgrid/property.h>

#include <functional>
#include <vector>

class CTessaraPage;
class CTessaraPageItem;

class CWebEmbeddedPage : public CTessaraObject
{
public:
    CWebEmbeddedPage();
    explicit CWebEmbeddedPage(const wxRect& rect);
    ~CWebEmbeddedPage() override;

    // How many embedded page objects (master page objects included) exist in
    // the process; while there are none, no page change needs passing on.
    static int GetLiveCount();

    // -----------------------------------------------------------------------
    // The shown page.

    // Resolves the reference once into m_embeddedPageItem and returns it;
    // null when nothing is shown (no reference, no such page, the object's
    // own page). A lookup fits the rectangle when the object is in a view.
    CTessaraPageItem* GetEmbeddedPage();
    CTessaraPageItem* GetEmbeddedPage() const;
    // Drops the cached page so that the next use resolves the reference.
    void ResetEmbeddedPage() { m_embeddedPageItem = nullptr; }
    // Switches the shown page to the layout that matches the host page's
    // active one; returns the shown page's previous breakpoint index (-1 its
    // default layout), which the caller restores with SelectBreakpoint(index,
    // false, false, true). Needs a shown page.
    int SelectMatchingBreakpoint();
    // Fits the rectangle now when a fit is pending (m_needsRebuild set:
    // SetRect while the object's page is not on screen only stores the
    // rectangle and asks for a fit). Drawing and the body HTML call it.
    void FitIfPending();
    // The largest right (x + width - 1) and bottom (y + height - 1) over the
    // shown page's top-level objects, each at least 0; (0, 0) when nothing is
    // shown or the object sits in a layout container.
    wxPoint GetContentExtent();
    // The largest bottom over the shown page's visible top-level header-like
    // objects (floating, fixed-header or sticky grids and flexbox containers,
    // floating page headers, floating layers); 0 without one.
    int GetHeaderBottom();

    // -----------------------------------------------------------------------
    // Queries that the host page, the document and the object base ask.

    // True when an object of the shown page is of the class, or an embedded
    // page on it says so; jQuery, responsive and overlay menus pass over.
    bool HasObjectOfClass(const wxClassInfo* classInfo);
    // The code of the shown raw-HTML objects of that insertion type (with the
    // extension objects' body texts for types 5 and 6).
    wxString GetInsertedHTML(int insertionType);
    // Adds the link-style names that the shown page's texts use.
    void GetLinkStyleNames(wxArrayString& names);
    bool IsAnchorTargetById(const wxString& name);
    bool IsFlowObjectById(const wxString& name);
    bool IsLayerOfModeById(const wxString& name, int mode);
    bool IsObjectOfClassById(const wxString& name, const wxClassInfo* classInfo);

    // -----------------------------------------------------------------------
    // Overrides of the object base.

    wxString GetTypeName() override { return wxS("EmbeddedPage"); }
    int GetType() override { return 35; }
    int GetLinkCount() override { return 1; }
    wxString GetLink(int index) override;
    void SetLink(int index, const wxString& link) override;
    bool ConvertToObjects() override;
    bool SupportsAnimation() override { return false; }
    bool HasMargin() override { return false; }
    bool IsFullWidth() override { return m_isLayer; }
    bool HasWrapper() override { return m_isLayer; }
    void SerializeFiles(wxSerialize& archive) override {}
    bool CanHaveBadge() override { return false; }
    bool SupportsFilters() override { return false; }
    bool CanUseTheme() override { return false; }
    bool SupportsBreakpoints() override { return false; }

    void Draw(wxDC& dc) override;
    void SetRect(const wxRect& rect, CTessaraViewBase* view) override;
    void Edit() override;
    CTessaraObject* Clone(CTessaraDoc* document, CTessaraPageItem* pageItem) override;
    bool Serialize(wxSerialize& archive) override;
    void CreateProperties(wxPropertyGrid* grid) override;
    bool OnPropertyChanged(wxPGProperty* property) override;
    void Invalidate() override;

    // Output forwarding (WebEmbeddedPageOutput.cpp).
    void SetPublishPending(bool pending) override;
    void GetStyleNames(wxArrayString& names) override;
    bool UsesjQueryUITheme() override;
    bool UsesStyle(const wxString& name) override;
    void GetScriptFiles(wxArrayString& files) override;
    void GetFonts(wxArrayString& fonts) override;
    bool UsesTheme() override;
    void GetInvertedElementIds(wxArrayString& ids) override;
    bool UsesFontAwesome() override;
    void GetIconLibraries(wxArrayString& libraries) override;
    bool HasEvent(int action) override;
    void GetEventScriptFiles(wxArrayString& files) override;
    bool UsesFeature(const wxString& name) override;
    bool HasLinkContaining(const wxString& text) override;
    bool HasCartButtons() override;
    bool UsesScrollAnimation() override;
    bool UsesMouseEffect(int effect) override;
    bool WriteFiles(const wxString& outputFolder, bool onlyChanged) override;
    wxString GetHTML(bool bare, bool inFlow) override;
    wxString GetHeadExtraHTML() override;
    wxString GetHeadHTML() override;
    wxString GetValidationScript() override;
    wxString GetValidationPHP() override;
    wxString GetPHPHeader() override;
    wxString GetExtraHTML() override;
    wxString GetCSS() override;
    wxString GetScript() override;
    wxString GetPageScript() override;
    void AppendPageScript(wxString& list) override;
    wxString GetEventHandlers() override;
    wxString GetBreakpointCSS(int width, int height, CBreakPoint* breakpoint, CBreakPoint* previous,
                              const wxString& outputFolder) override;
    wxString GetMediaCSS() override;

    // -----------------------------------------------------------------------
    // Services of the layers above.

    // Writes the listed objects for the host page item, each placed at its
    // rectangle moved by the offset in its positioned element (the page
    // generator's child-object writer). The output layer registers it; until
    // then the objects' HTML is concatenated without wrappers.
    using ObjectsHtmlWriter = std::function<wxString(CTessaraDoc* document, CTessaraPageItem* hostItem, wxList& objects,
                                                     const wxPoint& offset)>;
    static void SetObjectsHtmlWriter(ObjectsHtmlWriter writer);
    // The site's page picker: shows it for the document and host item with
    // the page id to preselect (-1 none); on OK true, with the chosen page id
    // (-1 when none was chosen). Registered by the application.
    using PagePicker =
        std::function<bool(CTessaraDoc* document, CTessaraPageItem* hostItem, int preselectId, int& chosenId)>;
    static void SetPagePicker(PagePicker picker);
    static bool PickPage(CTessaraDoc* document, CTessaraPageItem* hostItem, const wxString& reference, int& chosenId);
    // Makes the page item the main frame's current page. Registered by the
    // application.
    using PageOpener = std::function<void(CTessaraPageItem* item)>;
    static void SetPageOpener(PageOpener opener);

    // -----------------------------------------------------------------------
    // Members.

    // Part selector of master page objects: set by the page generator for
    // the one body call that writes the objects bound to the browser window.
    bool m_outerPart = false;
    // "smartlink://page%05d" as the page picker writes it, or a page name.
    wxString m_page;
    // "Embedded Page is a Layer": the shown objects sit inside the object's
    // own positioned element.
    bool m_isLayer = true;
    // The resolved page item; a cache, not owned.
    CTessaraPageItem* m_embeddedPageItem = nullptr;

protected:
    // Sets the defaults of both constructors.
    void Init();
    // Master page objects write only one part of the shown objects per body
    // call; the embedded page writes them all.
    virtual bool IsWrittenInThisPart(CTessaraObject* object) { return true; }
    // The record shared with master page objects.
    bool SerializeRecord(wxSerialize& archive);
    // Copies this object's own values and identity into a new copy.
    void CompleteClone(CWebEmbeddedPage* copy, CTessaraDoc* document, CTessaraPageItem* pageItem);
    // The fitted rectangle (x, y, width, height) for the requested one.
    wxRect FitToContent(const wxRect& rect);
    // The sheet without the "Embedded Page is a Layer" row (master pages).
    void CreatePageProperties(wxPropertyGrid* grid, bool withLayerOption);
    // True for master page objects (drawing branches).
    virtual bool IsMasterPageObject() const { return false; }

public:
    // Keeps the chain of pages being shown through embedded and master page
    // objects, across nested calls: entering a page that is already in the
    // chain (or the host page itself) is refused, so cycles end at the first
    // repeat. Main thread only.
    class ShowScope
    {
    public:
        ShowScope(CTessaraPageItem* hostItem, CTessaraPageItem* shownItem);
        ~ShowScope();
        ShowScope(const ShowScope&) = delete;
        ShowScope& operator=(const ShowScope&) = delete;
        // False when nothing is shown or the shown page is already being
        // shown (nothing was entered then).
        bool IsEntered() const { return m_entered; }

    private:
        int m_pushed = 0;
        bool m_entered = false;
    };

private:
    wxDECLARE_DYNAMIC_CLASS(CWebEmbeddedPage);
};

// The "Page" property of embedded and master page objects: a read-only cell
// whose button opens the site's page picker.
class wxEmbeddedPageProperty : public wxPGProperty
{
public:
    wxEmbeddedPageProperty(const wxString& label = wxString(), const wxString& name = wxString());
    ~wxEmbeddedPageProperty() override;

    // Always the translated "<<PAGE NAME>>".
    wxString ValueToString(wxVariant& value, int flags = 0) const override;
    bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;

    // Not owned.
    CWebEmbeddedPage* m_object = nullptr;
    CTessaraDoc* m_document = nullptr;
    CTessaraPageItem* m_pageItem = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxEmbeddedPageProperty);

protected:
    const wxPGEditor* DoGetEditorClass() const override;
};
