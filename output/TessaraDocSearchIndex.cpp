// The site search index: a script with one record per page (address, title,
// words, description) that the published site's search box loads.
#include "document/TessaraDoc.h"

#include "core/AppContext.h"
#include "core/FileHelpers.h"
#include "core/HtmlNameCase.h"
#include "core/HtmlParser.h"
#include "core/ScriptEncoding.h"
#include "document/TessaraPageItem.h"
#include "document/TessaraViewBase.h"
#include "document/WebEmbeddedPage.h"
#include "objects/TessaraObject.h"
#include "objects/text/WebText.h"
#include "output/HtmlGenerator.h"
#include "output/SiteTextFile.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <memory>
#include <unordered_set>

namespace
{
// Characters that become blanks before words are taken: the full set with
// the reduced word list, the reduced set when all text is kept.
const wxChar FullSeparators[] = wxS("\t\r\n'\"[]{}<>,.-=_+)(*&^%$#@!~`:;\\|,./");
const wxChar ReducedSeparators[] = wxS("\t\r\n[]{}<>)(*^~:;\\|");

const size_t IndexReserve = 65536;
const size_t TextOnlyReserve = 4096;

void ReplaceSeparators(wxString& text, const wxChar* separators)
{
    for (wxString::iterator it = text.begin(); it != text.end(); ++it)
    {
        if (wxStrchr(separators, wxChar(*it)) != nullptr)
            *it = wxS(' ');
    }
}

// The word text: every word followed by one blank. With allText the text's
// pieces between single blanks as they stand; otherwise each distinct word
// of two or more characters, stripped of apostrophes at both ends and of
// leading digits, in lower case.
wxString MakeWordText(const wxString& text, bool allText)
{
    wxString words;
    if (allText)
    {
        if (text.empty())
            return words;
        size_t start = 0;
        for (;;)
        {
            const size_t blank = text.find(wxS(' '), start);
            words << text.substr(start, blank == wxString::npos ? wxString::npos : blank - start) << wxS(' ');
            if (blank == wxString::npos)
                break;
            start = blank + 1;
        }
        return words;
    }

    std::unordered_set<wxString, wxStringHash, wxStringEqual> seen;
    size_t start = 0;
    while (start < text.length())
    {
        size_t end = text.find(wxS(' '), start);
        if (end == wxString::npos)
            end = text.length();
        wxString token = text.substr(start, end - start);
        start = end + 1;
        token.Trim(true).Trim(false);
        while (token.StartsWith(wxS("'")))
            token.erase(0, 1);
        while (token.EndsWith(wxS("'")))
            token.RemoveLast();
        size_t digits = 0;
        while (digits < token.length() && token[digits] >= wxS('0') && token[digits] <= wxS('9'))
            ++digits;
        token = HtmlLowerName(token.substr(digits));
        if (token.length() >= 2 && seen.insert(token).second)
            words << token << wxS(' ');
    }
    return words;
}

// The plain text of the generated page, without markup, scripts and styles.
void CollectGeneratedText(CTessaraDoc& document, CTessaraPageItem* item, wxString& text)
{
    CTessaraPage& page = item->m_page;
    const int breakpoint = page.m_activeBreakpoint;
    auto generator = std::make_unique<CHtmlGenerator>();
    page.SelectBreakpoint(-1, false, false, false);
    try
    {
        document.SetupPageGenerator(&page, generator.get());
        generator->m_view = wxDynamicCast(document.GetFirstView(), CTessaraViewBase);
        generator->m_document = &document;
        // No output folder: the text is all that is wanted, no file is
        // written.
        const wxString html = generator->GeneratePage(item, page.m_objects, wxString());
        CHtmlParser parser;
        parser.m_pageName = item->m_name;
        std::unique_ptr<CHtmlParser::CHtmlDocument> parsed(parser.Parse(html));
        text.reserve(html.length());
        if (parsed)
            parsed->GetNodes().AppendText(text);
    }
    catch (...)
    {
        // What was collected so far is used.
    }
    page.SelectBreakpoint(breakpoint, false, false, true);
}

void CollectObjectsText(const wxList& objects, wxString& text, size_t& capacity,
                        std::unordered_set<const CTessaraPageItem*>& visited)
{
    for (wxList::compatibility_iterator node = objects.GetFirst(); node; node = node->GetNext())
    {
        wxObject* object = node->GetData();
        if (object->IsKindOf(wxCLASSINFO(CWebText)))
            text << static_cast<CWebText*>(object)->m_Buffer.GetText() << wxS(' ');
        // Tables and marquees add their cells' and their own plain text here
        // once those kinds exist.
        else if (object->IsKindOf(wxCLASSINFO(CWebEmbeddedPage)))
        {
            CTessaraPageItem* shown = static_cast<CWebEmbeddedPage*>(object)->GetEmbeddedPage();
            // Pages that embed each other are collected once.
            if (shown && visited.insert(shown).second)
                CollectObjectsText(shown->m_page.m_objects, text, capacity, visited);
        }
        if (text.length() > capacity)
        {
            capacity *= 2;
            text.reserve(capacity);
        }
    }
}

void AddEntries(CTessaraDoc& document, wxString& text, CTessaraPageItem* item, size_t& capacity, const wxString& folder)
{
    CTessaraPage& page = item->m_page;
    if (!item->m_folder && !page.m_excludeFromSearchIndex)
    {
        const bool allText = document.SearchIndexAllText;
        const wxChar* separators = allText ? ReducedSeparators : FullSeparators;
        wxString address = folder + item->m_name + wxS(".") + page.m_fileExtension;
        if (document.SearchIndexAbsoluteLinks)
            address = document.WebsiteAddress + address;
        if (text.length() > capacity)
        {
            capacity *= 2;
            text.reserve(capacity);
        }

        wxString source;
        switch (document.SearchIndexSource)
        {
        case 0:
            source = page.m_keywords;
            break;
        case 1:
            CollectGeneratedText(document, item, source);
            break;
        case 2:
        {
            size_t sourceCapacity = TextOnlyReserve;
            source.reserve(sourceCapacity);
            document.CollectPageText(item, source, sourceCapacity);
            break;
        }
        default:
            break;
        }
        ReplaceSeparators(source, separators);
        wxString description = page.m_description;
        ReplaceSeparators(description, separators);

        // Every value is written as a script string: quotes, backslashes,
        // line ends and "</script>" in a title cannot end the string or the
        // script element that loads the index.
        text << wxS("   this[database_length++] = new SearchPage(\"") << JsStringEscape(address) << wxS("\", \"")
             << JsStringEscape(page.m_title) << wxS("\", \"") << JsStringEscape(MakeWordText(source, allText))
             << wxS("\", \"") << JsStringEscape(description) << wxS("\");\r\n");
    }
    const wxString childFolder = item->m_folder ? folder + item->m_name + wxS("/") : folder;
    for (CTessaraPageItem* child : item->m_children)
        AddEntries(document, text, child, capacity, childFolder);
}
} // namespace

void CTessaraDoc::CollectPageText(CTessaraPageItem* item, wxString& text, size_t& capacity)
{
    if (!item)
        return;
    std::unordered_set<const CTessaraPageItem*> visited{item};
    CollectObjectsText(item->m_page.m_objects, text, capacity, visited);
}

void CTessaraDoc::AddSearchIndexEntries(wxString& text, CTessaraPageItem* item, size_t& capacity)
{
    if (!item)
        return;
    // The item's own folder, once; the walk builds its sub-items' folders.
    wxString folder = GetRelativeFolder(item);
    folder.Replace(wxS("\\"), wxS("/"));
    if (item->m_folder && folder.EndsWith(item->m_name + wxS("/")))
        folder.RemoveLast(item->m_name.length() + 1);
    AddEntries(*this, text, item, capacity, folder);
}

bool CTessaraDoc::WriteSearchIndex(const wxString& outputFolder)
{
    if (!GenerateSearchIndex)
        return true;
    if (SearchIndexAbsoluteLinks)
    {
        if (WebsiteAddress.EndsWith(wxS("/")))
            WebsiteAddress.RemoveLast();
        WebsiteAddress += wxS("/");
    }

    wxString folder = outputFolder;
    const wxString scripts = CAppContext::Get().GetPublishFolder(wxS("x.js"), nullptr);
    if (!scripts.empty())
        folder = AddTrailingSlash(folder) + scripts;
    // The file name comes from the project: it may not lead out of the
    // output folder.
    wxString path;
    if (!ResolvePathInFolder(folder, SearchIndexFile, path))
    {
        wxLogError(_("The search index \"%s\" was not written: its name leads outside the site folder."),
                   SearchIndexFile);
        return false;
    }
    MakeDirectory(wxFileName(path).GetPath());

    wxString text;
    size_t capacity = IndexReserve;
    text.reserve(capacity);
    text << wxS("// search index for Corvela\r\n") << wxS("var database_length = 0;\r\n\r\n")
         << wxS("function SearchPage(url, title, keywords, description)\r\n") << wxS("{\r\n")
         << wxS("   this.url = url;\r\n") << wxS("   this.title = title;\r\n")
         << wxS("   this.keywords = keywords;\r\n") << wxS("   this.description = description;\r\n")
         << wxS("   return this;\r\n") << wxS("}\r\n\r\n") << wxS("function SearchDatabase()\r\n") << wxS("{\r\n")
         << wxS("   database_length = 0;\r\n");
    for (CTessaraPageItem* item : m_pageItems)
        AddEntries(*this, text, item, capacity, wxString());
    text << wxS("   return this;\r\n") << wxS("}\r\n");
    return WriteTextFile(path, text);
}
