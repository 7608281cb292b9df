// The import of one existing web page, a local file or an http(s) address,
// into a new page of the site.
//
// The caller creates an empty page, constructs the thread with the source,
// runs it and waits for it (Wait) while doing nothing else: the thread reads
// the page, writes the page's title, meta data and background and adds page
// objects to it without locks. After the join the caller calls FinishImport
// on the main thread, which gives the text objects their rich text and, for a
// page imported in flow, stacks the objects from top to bottom; both need the
// toolkit's fonts, which only the main thread may use. Then it reads the
// error code and destroys the thread.
//
// Paths taken from the page stay inside the page's own folder; only http and
// https addresses are fetched, and fetched files are kept in the download
// cache under names the program makes.
#pragma once

#include "core/HtmlParser.h"

#include <wx/gdicmn.h>
#include <wx/html/htmlpars.h>
#include <wx/string.h>
#include <wx/thread.h>

#include <unordered_map>
#include <utility>
#include <vector>

class CCssParser;
class CTessaraDoc;
class CTessaraObject;
class CTessaraPageItem;
class CWebForm;
class CWebImage;
class CWebText;
class wxDC;

class CImportHtmlThread : public wxThread
{
public:
    enum
    {
        ErrorNone = 0,
        // The file cannot be read, or the address cannot be fetched.
        ErrorCannotOpen = 1,
        // What the address gave is no HTML.
        ErrorNotHtml = 2
    };

    // source: a file path (localFile true) or an http(s) address. The
    // document and the page item belong to the caller and outlive the thread.
    CImportHtmlThread(const wxString& source, bool localFile, CTessaraDoc* document, CTessaraPageItem* pageItem);
    ~CImportHtmlThread() override;

    // 0, ErrorCannotOpen or ErrorNotHtml. 0 with a page that has no object
    // means that nothing in the page could be imported.
    int GetErrorCode() const { return m_errorCode; }
    // The source; for an address, the address finally fetched.
    const wxString& GetSource() const { return m_source; }

    // On the main thread, after the join: fills the rich text of the text
    // objects made by the import and, after a flow import, lays the page out
    // (texts 800 pixels wide and as high as their text measured on the
    // device context, pictures at their own size, everything stacked from
    // y 0 down). Does nothing the second time.
    void FinishImport(wxDC& dc);

    // Imports the page's HTML: the head, then the body, absolutely placed
    // when the text contains "position:absolute", else in flow.
    void ImportPage(const wxString& html);
    // For a page read from an http(s) address: fetches a file that the page
    // links to (resolved against the page's address; only http and https)
    // into the download cache and replaces the path by the cached file's.
    // False, with the path unchanged, for local pages and failed fetches.
    bool DownloadLinkedFile(wxString& path);
    // The local path of a link of a local page, resolved against the page's
    // folder; empty for an empty link, a link that leads out of that folder
    // (absolute, "~", "..", an address with a scheme) and for every link of
    // a page read from an address.
    wxString ResolveLink(const wxString& link) const;
    // Makes one object of every absolutely positioned element below the
    // element; with a form, the objects lie in that form.
    void ImportAbsolute(CHtmlParser::CHtmlElement* element, CWebForm* form);
    // Imports the element's children in flow, collecting their text into the
    // pending text.
    void ImportFlow(CHtmlParser::CHtmlElement* element);
    // Makes a text object of the pending text, if any, and empties it.
    void FlushPendingText();
    // The element itself when its tag name in upper case equals the name,
    // else its first such descendant in document order; none without one.
    static CHtmlParser::CHtmlElement* FindElement(CHtmlParser::CHtmlElement* element, const wxString& upperName);

protected:
    ExitCode Entry() override;

private:
    bool ReadSource(wxString& html);
    void ImportHead(CHtmlParser::CHtmlElement* head);
    void ApplyPageBackground(const CCssParser& css, bool fromStyleElement);
    CWebForm* ImportPositioned(CHtmlParser::CHtmlElement* child, CWebForm* form,
                               CHtmlParser::CHtmlElement*& formElement);
    void ImportPositionedText(CHtmlParser::CHtmlElement* child, CWebForm* form, const wxRect& rect);
    void FillImage(CWebImage* image, CHtmlParser::CHtmlElement* img);
    void AddToPage(CTessaraObject* object, CWebForm* form, bool registerWithForm);
    CWebText* MakeTextObject(const wxRect& rect, const wxString& encodedText);
    void AppendPendingText(const wxString& raw);
    void LayoutFlow(wxDC& dc);

    CTessaraDoc* m_document;
    CTessaraPageItem* m_pageItem;
    wxString m_source;
    bool m_localFile;
    int m_errorCode = ErrorNone;
    wxString m_pendingText;

    // The folder of a local source, absolute.
    wxString m_sourceFolder;
    // The pending text ended in white space, or white space followed it:
    // the next piece is set off by a blank.
    bool m_pendingSpace = false;
    // The body was imported in flow: FinishImport lays the page out.
    bool m_flowLayout = false;
    // Text objects waiting for their rich text, with their decoded text.
    std::vector<std::pair<CWebText*, wxString>> m_texts;
    // Addresses fetched by this import and their cached files (empty for a
    // failed fetch), so that a file linked many times is fetched once.
    std::unordered_map<std::wstring, wxString> m_downloads;
    wxHtmlEntitiesParser m_entities;
};
