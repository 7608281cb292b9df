// What the property classes and the dialogs of the objects layer need of the
// running application (its main frame, the open document and view, the
// small-font setting) and of the dialogs that live in the layers above them
// (the link dialog, the popup-window dialog and the events panel belong to
// the site layer). The application and the site layer register them at
// start-up; until then a property finds no frame, no document and no dialog,
// and its button does nothing.
#pragma once

#include <wx/string.h>

#include <functional>

class wxWindow;
class CEventExArray;
class CPopupWindowInfo;
class CTessaraDoc;
class CTessaraPageItem;
class CTessaraViewBase;
class wxColourPropertyCvx;
class wxPropertyGrid;

// What the events property asks of the events panel (the site layer's
// CEventsDlg) that it places as the page of its property sheet.
class CEventsPanelAccess
{
public:
    virtual ~CEventsPanelAccess() = default;

    // The panel itself, a page of the sheet's book.
    virtual wxWindow* GetPanelWindow() = 0;
    // Gives the panel the document and page item handed on to its add-event
    // dialogs, and the object kind that selects the events it offers.
    virtual void SetEventOwner(CTessaraDoc* document, CTessaraPageItem* pageItem, int objectKind) = 0;
    // The panel's owning event list: filled with copies before the sheet is
    // shown, read after CollectEvents.
    virtual CEventExArray& GetEventList() = 0;
    // Shows the event list in the panel's list control.
    virtual void FillEventList() = 0;
    // Replaces the event list with copies of the rows' events.
    virtual void CollectEvents() = 0;
};

class CPropertyServices
{
public:
    static CPropertyServices& Get();

    // ----------------------------------------------------------------------
    // The application.

    // The main frame: parent of the property dialogs; null before it exists.
    using WindowProvider = std::function<wxWindow*()>;
    // The document open in the main frame; null without one.
    using DocumentProvider = std::function<CTessaraDoc*()>;
    // The main frame's open view; null without one.
    using ViewProvider = std::function<CTessaraViewBase*()>;
    // The application setting SmallFont.
    using FlagProvider = std::function<bool()>;

    wxWindow* GetMainFrame() const { return m_mainFrame ? m_mainFrame() : nullptr; }
    CTessaraDoc* GetDocument() const { return m_document ? m_document() : nullptr; }
    CTessaraViewBase* GetView() const { return m_view ? m_view() : nullptr; }
    bool IsSmallFont() const { return m_smallFont ? m_smallFont() : false; }

    void SetMainFrameProvider(WindowProvider provider) { m_mainFrame = std::move(provider); }
    void SetDocumentProvider(DocumentProvider provider) { m_document = std::move(provider); }
    void SetViewProvider(ViewProvider provider) { m_view = std::move(provider); }
    void SetSmallFontProvider(FlagProvider provider) { m_smallFont = std::move(provider); }

    // ----------------------------------------------------------------------
    // Dialogs of the layers above.

    // Shows the link dialog (title "Link", no appearance group, only web
    // addresses and site pages when restricted) with the document and the
    // page item, loaded with the link. On OK the composed link replaces
    // `link` and the result is true; Cancel leaves it and gives false.
    using LinkDialog = std::function<bool(wxWindow* parent, bool restricted, CTessaraDoc* document,
                                          CTessaraPageItem* pageItem, wxString& link)>;
    // Shows the popup-window dialog on the options; on OK they hold the
    // dialog's ten values and the result is true; Cancel leaves them.
    using PopupWindowDialog = std::function<bool(wxWindow* parent, CPopupWindowInfo& options)>;
    // Creates the events panel as a child of the book (the caller's sheet
    // owns it from then on).
    using EventsPanelFactory = std::function<CEventsPanelAccess*(wxWindow* book)>;
    // Opens the colour palette popup of a colour property under its cell;
    // returns the popup (owned by the toolkit's window tree).
    using ColourPopupOpener =
        std::function<wxWindow*(wxColourPropertyCvx* property, wxPropertyGrid* grid, wxWindow* primary)>;

    void SetLinkDialog(LinkDialog dialog) { m_linkDialog = std::move(dialog); }
    void SetPopupWindowDialog(PopupWindowDialog dialog) { m_popupWindowDialog = std::move(dialog); }
    void SetEventsPanelFactory(EventsPanelFactory factory) { m_eventsPanelFactory = std::move(factory); }
    void SetColourPopupOpener(ColourPopupOpener opener) { m_colourPopupOpener = std::move(opener); }

    // False (nothing shown) while no dialog is registered.
    bool ShowLinkDialog(wxWindow* parent, bool restricted, CTessaraDoc* document, CTessaraPageItem* pageItem,
                        wxString& link) const;
    bool ShowPopupWindowDialog(wxWindow* parent, CPopupWindowInfo& options) const;
    // Null while no panel is registered.
    CEventsPanelAccess* CreateEventsPanel(wxWindow* book) const;
    bool HasColourPopup() const { return static_cast<bool>(m_colourPopupOpener); }
    // Null while no popup is registered.
    wxWindow* OpenColourPopup(wxColourPropertyCvx* property, wxPropertyGrid* grid, wxWindow* primary) const;

    // Drops every registration (tests).
    void Reset();

private:
    CPropertyServices() = default;

    WindowProvider m_mainFrame;
    DocumentProvider m_document;
    ViewProvider m_view;
    FlagProvider m_smallFont;
    LinkDialog m_linkDialog;
    PopupWindowDialog m_popupWindowDialog;
    EventsPanelFactory m_eventsPanelFactory;
    ColourPopupOpener m_colourPopupOpener;
};
