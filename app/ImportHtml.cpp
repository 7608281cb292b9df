#include "app/ImportHtml.h"

#include "app/MainFrame.h"
#include "app/TessaraApp.h"
#include "app/WebLinks.h"
#include "document/TessaraDoc.h"
#include "document/TessaraPageItem.h"
#include "site/import/ImportHtmlThread.h"
#include "site/manager/SiteManagerDlg.h"

#include <wx/busyinfo.h>
#include <wx/dcmemory.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

bool ImportHtml(CMainFrame* frame, const wxString& source, bool isFile,
                const std::function<void(const wxString& message)>& report)
{
    wxBusyCursor busy;
    wxBusyInfo info(_("Importing HTML page... please wait, this may take a while..."), frame);

    if (!frame || !frame->m_siteManager)
        return false;
    wxTreeCtrl* tree = frame->m_siteManager->GetTree();
    const wxTreeItemId root = tree->GetRootItem();
    CTessaraDoc* document = frame->GetViewDocument();
    if (!root.IsOk() || !document)
        return false;
    const int pageId = document->AddPage(wxString(), -1);
    CTessaraPageItem* item = document->FindPageById(pageId);
    if (!item)
        return false;

    int status = CImportHtmlThread::ErrorNone;
    {
        CImportHtmlThread thread(source, isFile, document, item);
        if (thread.Create() == wxTHREAD_NO_ERROR && thread.Run() == wxTHREAD_NO_ERROR)
        {
            thread.Wait();
            // Text is measured with the toolkit's fonts, on this thread only.
            wxMemoryDC dc;
            thread.FinishImport(dc);
            status = thread.GetErrorCode();
        }
    }

    wxString message;
    if (status == CImportHtmlThread::ErrorNotHtml)
        message = _("The specified file has the wrong format.");
    else if (status == CImportHtmlThread::ErrorCannotOpen)
        message = _("Failed to open the specified file.");
    else if (item->m_page.GetObjectCount() == 0)
        message = _("We're sorry, the parser does not understand the HTML of this page.");
    if (!message.empty())
    {
        if (report)
            report(message);
        else
            wxMessageBox(message, wxS("Corvela"), wxOK | wxICON_ERROR);
    }

    // The new page stays and is shown, also after a failure.
    const int icon = CTessaraDoc::GetSiteManagerIcon(item);
    const wxTreeItemId added = tree->AppendItem(root, item->m_name, icon, icon, new CTessaraTreeItemData(item));
    tree->Expand(root);
    frame->SetCurrentPage(item);
    tree->SelectItem(added);
    return message.empty();
}

void CTessaraApp::OnImportHtmlFile(wxCommandEvent&)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame || wxGetKeyState(WXK_SHIFT))
        return;
    wxFileDialog dialog(frame, _("Import HTML"), wxString(), wxString(),
                        _("HTML Files (*.html;*.htm)|*.html;*.htm|All Files (*.*)|*.*"),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    dialog.Centre();
    if (dialog.ShowModal() == wxID_OK)
        ImportHtml(frame, dialog.GetPath(), true);
}

void CTessaraApp::OnImportHtmlUrl(wxCommandEvent&)
{
    CMainFrame* frame = GetMainFrame();
    if (!frame)
        return;
    const wxString url = wxGetTextFromUser(_("Please enter the URL of the page you want to import"), _("Import HTML"),
                                           GetMakerSiteUrl(), frame);
    if (!url.empty())
        ImportHtml(frame, url, false);
}
