// Writing a generated page: the text finished for its file (content
// placeholder moved, PHP removed for previews), encoded in the page's
// character set and written beside the old file, then renamed over it.
#include "output/HtmlGenerator.h"

#include "core/FileHelpers.h"
#include "document/TessaraPageItem.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

wxString CHtmlGenerator::RemovePhpCode(const wxString& text)
{
    wxString result = text;
    for (;;)
    {
        const int start = result.Find(wxS("<?php"));
        if (start == wxNOT_FOUND)
            break;
        const size_t end = result.find(wxS("?>"), size_t(start));
        if (end == wxString::npos)
        {
            result.erase(size_t(start));
            break;
        }
        result.erase(size_t(start), end + 2 - size_t(start));
    }
    return result;
}

wxString CHtmlGenerator::RemoveContentPlaceholderTokens(const wxString& text)
{
    wxString result = text;
    result.Replace(ContentPlaceholderStart, wxString());
    result.Replace(ContentPlaceholderEnd, wxString());
    result.Replace(ContentPlaceholderInsertPoint, wxString());
    return result;
}

wxString CHtmlGenerator::MoveContentPlaceholder(const wxString& text)
{
    wxString result = text;
    const size_t start = result.find(ContentPlaceholderStart);
    const size_t end = result.find(ContentPlaceholderEnd);
    if (start != wxString::npos && end != wxString::npos && start < end &&
        result.find(ContentPlaceholderInsertPoint) != wxString::npos)
    {
        const size_t contentStart = start + ContentPlaceholderStart.length();
        const wxString content = result.substr(contentStart, end - contentStart);
        result.erase(start, end + ContentPlaceholderEnd.length() - start);
        const size_t insert = result.find(ContentPlaceholderInsertPoint);
        if (insert != wxString::npos)
            result.replace(insert, ContentPlaceholderInsertPoint.length(), content);
    }
    return RemoveContentPlaceholderTokens(result);
}

bool CHtmlGenerator::WritePage(CTessaraPageItem* pageItem, wxList& objects, const wxString& path, int fileScope,
                               bool inContainer)
{
    m_errors.clear();
    m_outputMode = fileScope;
    const wxFileName fileName(path);
    m_pageBaseName = fileName.GetName();
    const wxString folder = fileName.GetPath();
    if (folder.empty() || !MakeDirectory(folder))
    {
        m_errors.push_back(wxString::Format(_("The folder %s could not be created."), folder));
        wxLogError(wxS("%s"), m_errors.back());
        return false;
    }

    wxString text = GeneratePage(pageItem, objects, fileScope == 1 ? wxString() : folder);
    // A placeholder token never reaches a written page, whether or not the
    // content moved.
    text = inContainer ? MoveContentPlaceholder(text) : RemoveContentPlaceholderTokens(text);
    if (m_previewAsHtml)
        text = RemovePhpCode(text);

    // --- changed by LEAF1: the bytes always match the charset declaration
    // (UTF-8 with a corrected declaration when the charset cannot hold the
    // text).
    wxString charset;
    const wxCharBuffer bytes = EncodePageText(text, m_charset, charset);
    // --- end LEAF1

    // Written beside the old file and renamed over it only when complete.
    wxTempFile file(path);
    bool written = file.IsOpened();
    if (written && m_writeBom && charset.IsSameAs(wxS("UTF-8"), false))
        written = file.Write("\xEF\xBB\xBF", 3);
    if (written)
        written = file.Write(bytes.data(), bytes.length());
    if (written)
        written = file.Commit();
    else
        file.Discard();
    if (!written)
        m_errors.push_back(wxString::Format(_("The page %s could not be written."), path));

    if (!m_errors.empty())
    {
        for (const wxString& error : m_errors)
            wxLogError(wxS("%s"), error);
        return false;
    }
    return true;
}
