// A small page object with known output for the generation tests, and the
// checks that run the installed validators on
// written pages.
#pragma once

#include "objects/TessaraObject.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <string>
#include <vector>

// An object whose HTML is "<p>NAME</p>" and whose CSS, script and head HTML
// name it too; counts how often it is asked to write its files.
class CTestBox : public CTessaraObject
{
public:
    CTestBox() = default;
    explicit CTestBox(const wxRect& rect) : CTessaraObject(rect) {}
    wxString GetHTML(bool, bool) override { return wxS("<p>") + m_name + wxS("</p>"); }
    wxString GetCSS() override { return wxS("#") + m_name + wxS(" { color: red; }\r\n"); }
    wxString GetHeadHTML() override { return wxS("<!-- head ") + m_name + wxS(" -->\r\n"); }
    bool WriteFiles(const wxString&, bool) override
    {
        ++filesWritten;
        return !failFiles;
    }
    int filesWritten = 0;
    bool failFiles = false;

private:
    wxDECLARE_DYNAMIC_CLASS(CTestBox);
};

inline std::string ReadFileText(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string text;
    if (file.IsOpened())
    {
        text.resize(size_t(file.Length()));
        file.Read(text.data(), text.size());
    }
    return text;
}

inline bool FindTool(const wxString& name, wxString& path)
{
    wxPathList paths;
    paths.AddEnvList(wxS("PATH"));
    path = paths.FindAbsoluteValidPath(name);
    return !path.empty();
}

// One command run to its end; its exit code, with what it printed.
inline long RunTool(const std::vector<wxString>& args, std::string& printed)
{
    wxString command;
    for (const wxString& arg : args)
        command << (command.empty() ? wxS("") : wxS(" ")) << wxS("\"") << arg << wxS("\"");
    wxArrayString output, errors;
    const long code = wxExecute(command, output, errors, wxEXEC_SYNC);
    for (const wxString& line : errors)
        printed += line.utf8_string() + "\n";
    for (const wxString& line : output)
        printed += line.utf8_string() + "\n";
    return code;
}

// Checks a written page with the best HTML validator installed: vnu, else
// tidy (errors and warnings), else xmllint in HTML mode. `tool` names the one used.
// Returns the validator's complaints; empty when the page is valid.
inline std::string ValidateHtmlFile(const wxString& file, wxString& tool)
{
    wxString path;
    std::string printed;
    long code = 0;
    if (FindTool(wxS("vnu"), path))
    {
        tool = wxS("vnu");
        code = RunTool({path, wxS("--errors-only"), file}, printed);
    }
    else if (FindTool(wxS("tidy"), path))
    {
        tool = wxS("tidy");
        // Warnings count: tidy reports stray and misnested tags as warnings.
        code = RunTool({path, wxS("-errors"), wxS("-quiet"), file}, printed);
    }
    else if (FindTool(wxS("xmllint"), path))
    {
        tool = wxS("xmllint --html");
        code = RunTool({path, wxS("--html"), wxS("--noout"), file}, printed);
    }
    else
    {
        tool = wxS("none");
        return std::string();
    }
    if (code != 0 && printed.empty())
        printed = "validator exit code " + std::to_string(code);
    return code == 0 ? std::string() : printed;
}

// "php -l" of a file; empty when the syntax is fine or php is missing.
inline std::string PhpLint(const wxString& file)
{
    wxString php;
    if (!FindTool(wxS("php"), php))
        return std::string();
    std::string printed;
    return RunTool({php, wxS("-l"), file}, printed) == 0 ? std::string() : printed;
}
