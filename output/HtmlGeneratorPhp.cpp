// The PHP prologue of a page (captcha check, start-of-page code, the objects'
// PHP with the shared form functions, the session start) and the two
// operations on PHP in a finished page text.
#include "output/HtmlGenerator.h"

#include "core/AppContext.h"
#include "core/HtmlParser.h"
#include "output/ShippedFiles.h"

#include <wx/filename.h>
#include <wx/log.h>

#include <memory>

namespace
{

const wxString Eol = wxS("\r\n");

// The shared form functions: the placeholder objects write into their PHP
// and the file of resources/php that holds the code.
struct SharedPhpFunction
{
    const wchar_t* placeholder;
    const wchar_t* file;
};

const SharedPhpFunction SharedPhpFunctions[] = {
    {L"$PHPMAILER$", L"phpmailer-load.php"},
    {L"$VALIDATE_EMAIL$", L"validate-email.php"},
    {L"$REPLACE_VARIABLES$", L"replace-variables.php"},
    {L"$ADDCOLUMN_IFNOTEXISTS$", L"add-column.php"},
};

// The code of a shipped PHP file without its opening "<?php" line and the
// comment lines right after it (they describe the file, not the page).
wxString StripPhpFileHeader(const wxString& text)
{
    size_t at = 0;
    bool first = true;
    while (at < text.length())
    {
        size_t end = text.find(Eol, at);
        const size_t next = end == wxString::npos ? text.length() : end + Eol.length();
        const wxString line = text.substr(at, (end == wxString::npos ? text.length() : end) - at);
        const bool header = first ? line.Strip(wxString::both) == wxS("<?php") : line.StartsWith(wxS("//"));
        if (!header)
            break;
        first = false;
        at = next;
    }
    return text.substr(at);
}

// Joins PHP blocks that follow each other directly.
void JoinAdjacentPhpBlocks(wxString& text)
{
    text.Replace(wxS("?><?php\r\n"), wxString());
    text.Replace(wxS("?>\r\n<?php\r\n"), wxString());
}

// A text placed between single quotes in PHP code.
wxString PhpSingleQuoted(const wxString& text)
{
    wxString result = text;
    result.Replace(wxS("\\"), wxS("\\\\"));
    result.Replace(wxS("'"), wxS("\\'"));
    return result;
}

} // namespace

wxString CHtmlGenerator::ResolvePhpPlaceholders(const wxString& phpHeader)
{
    wxString result = phpHeader;
    for (const SharedPhpFunction& function : SharedPhpFunctions)
    {
        const wxString placeholder(function.placeholder);
        const size_t first = result.find(placeholder);
        if (first == wxString::npos)
            continue;
        const wxString path =
            wxFileName(CAppContext::Get().GetResourcesFolder() + wxS("/php"), function.file).GetFullPath();
        wxString code, error;
        if (ReadShippedText(path, code, error))
            code = StripPhpFileHeader(code);
        else
        {
            m_errors.push_back(error);
            wxLogError(wxS("%s"), error);
            code.clear();
        }
        // Only the first place gets the code: each function is defined once
        // however many objects ask for it.
        const wxString before = result.substr(0, first);
        wxString after = result.substr(first + placeholder.length());
        after.Replace(placeholder, wxString());
        result = before + code + after;
    }
    return result;
}

void CHtmlGenerator::AppendPhpPrologue(wxString& page)
{
    if (m_captchaCheck)
    {
        page << wxS("<?php\r\n") << wxS("if (session_id() == \"\")\r\n") << wxS("{\r\n")
             << wxS("   session_start();\r\n") << wxS("}\r\n");
        page << wxS("if ($_SERVER['REQUEST_METHOD'] == 'POST'") << wxS(")\r\n{\r\n");
        // The stored answer is used for one attempt only and compared in
        // constant time.
        page << wxS("   $captcha_ok = isset($_POST['captcha_code'],$_SESSION['random_txt']) && "
                    "is_string($_POST['captcha_code']) && is_string($_SESSION['random_txt']) && "
                    "hash_equals($_SESSION['random_txt'], md5($_POST['captcha_code']));\r\n")
             << wxS("   unset($_SESSION['random_txt']);\r\n");
        page << wxS("   if ($captcha_ok)\r\n") << wxS("   {\r\n") << wxS("      unset($_POST['captcha_code']);\r\n")
             << wxS("   }\r\n") << wxS("   else\r\n") << wxS("   {\r\n");
        if (!m_captchaErrorPage.empty())
        {
            page << wxS("      $errorcode = file_get_contents('") << PhpSingleQuoted(m_captchaErrorPage)
                 << wxS("');\r\n") << wxS("      $replace = \"##error##\";\r\n")
                 << wxS("      $errorcode = str_replace($replace, 'The entered code was wrong.', $errorcode);\r\n")
                 << wxS("      echo $errorcode;\r\n");
        }
        else
        {
            page << wxS("      echo '<strong>The entered code was wrong.</strong><br>';\r\n")
                 << wxS("      echo '<a href=\"javascript:history.back()\">Go Back</a>';\r\n");
        }
        page << wxS("      exit;\r\n   }\r\n}\r\n?>\r\n");
    }

    wxString& startOfPage = m_customCode[CodeStartOfPage];
    JoinAdjacentPhpBlocks(startOfPage);
    page << startOfPage;

    if (!m_phpHeader.empty())
    {
        m_phpHeader = ResolvePhpPlaceholders(m_phpHeader);
        JoinAdjacentPhpBlocks(m_phpHeader);
        page << m_phpHeader;
    }

    const wxString session = wxS("$PHPSESSION$");
    const size_t first = page.find(session);
    if (first != wxString::npos)
    {
        wxString after = page.substr(first + session.length());
        after.Replace(session, wxString());
        page = page.substr(0, first) + wxS("session_start();\r\n") + after;
    }
    else if (m_usesProtectedContent)
        page.insert(0, wxS("<?php\r\nsession_start();\r\n?>\r\n"));
}

wxString CHtmlGenerator::ConvertToXhtml(const wxString& text)
{
    CHtmlParser parser;
    std::unique_ptr<CHtmlParser::CHtmlDocument> document(parser.Parse(text));
    wxString result;
    if (document)
        document->GetNodes().WriteHtml(result);
    result.Replace(wxS("<php>"), wxS("<?php"));
    result.Replace(wxS("</php>"), wxS("?>"));
    return result;
}

wxString CHtmlGenerator::RemovePhpCode(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    size_t at = 0;
    for (;;)
    {
        const size_t start = text.find(wxS("<?php"), at);
        if (start == wxString::npos)
        {
            result.append(text, at, wxString::npos);
            break;
        }
        result.append(text, at, start - at);
        const size_t end = text.find(wxS("?>"), start);
        // A block that is never closed runs to the end of the file, as PHP
        // reads it.
        if (end == wxString::npos)
            break;
        at = end + 2;
    }
    return result;
}
