// Generated pages held to the web's own checks: the Nu HTML checker, php -l,
// a JavaScript parse of every script, and headless Chromium loading every
// page from a local web server. The checked site carries one object of every
// page-object kind, so each kind's output is checked as soon as it has any.
#include "tests/output/WebCheckSite.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WebChecks.h"

#include <wx/filename.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace
{

// TEMPORARY: faults of the page generator that these checks found and that
// its authors are mending now. Each entry is a regular expression on
// "file: [check] text" of a message; a matching message is printed but does
// not fail the test. The list is to be emptied, never added to for new
// output: a message that is intended belongs in tests/webcheck/vnu-filter.txt
// with its reason.
const std::vector<const char*> kKnownGeneratorFaultsToMend = {};

std::string FilterPath()
{
    return (fs::path(WebCheckFolder()) / "vnu-filter.txt").string();
}

WebCheckFilter LoadFilter()
{
    WebCheckFilter filter;
    std::string error;
    EXPECT_TRUE(filter.Load(FilterPath(), error)) << error;
    return filter;
}

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

bool Reports(const std::vector<WebCheckMessage>& messages, const std::string& file, const std::string& check,
             const std::string& part)
{
    for (const WebCheckMessage& m : messages)
        if (m.file == file && m.check == check && m.text.find(part) != std::string::npos)
            return true;
    return false;
}

std::string List(const std::vector<WebCheckMessage>& messages)
{
    std::string text;
    for (const WebCheckMessage& m : messages)
        text += "  " + m.ToString() + "\n";
    return text;
}

const char* const kCleanPage = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                               "<title>Clean</title>\n<link href=\"clean.css\" rel=\"stylesheet\">\n"
                               "<script src=\"clean.js\"></script>\n</head>\n<body>\n<p id=\"a\">Clean</p>\n"
                               "<script>\ndocument.getElementById('a').textContent += '!';\n</script>\n"
                               "</body>\n</html>\n";

} // namespace

TEST(WebCheckFilter, entry_without_a_reason_is_refused)
{
    ScratchFolder folder;
    const std::string path = folder.File(wxS("filter.txt")).utf8_string();
    WriteFile(path, "# intended: the generator writes it\nfirst\n\nsecond\n");
    WebCheckFilter filter;
    std::string error;
    EXPECT_FALSE(filter.Load(path, error));
    EXPECT_NE(error.find(":4:"), std::string::npos) << error;
}

TEST(WebCheckFilter, entries_match_file_and_text)
{
    ScratchFolder folder;
    const std::string path = folder.File(wxS("filter.txt")).utf8_string();
    WriteFile(path, "# a reason\n# over two lines\n^docs/.*: warning: Section lacks heading\n");
    WebCheckFilter filter;
    std::string error;
    ASSERT_TRUE(filter.Load(path, error)) << error;
    EXPECT_TRUE(filter.Hides({"html", "docs/guide.html", 3, 1, "warning: Section lacks heading."}));
    EXPECT_FALSE(filter.Hides({"html", "index.html", 3, 1, "warning: Section lacks heading."}));
    EXPECT_FALSE(filter.Hides({"html", "docs/guide.html", 3, 1, "Stray end tag “div”."}));
}

TEST(WebCheckFilter, shipped_filter_gives_a_reason_for_every_entry)
{
    WebCheckFilter filter;
    std::string error;
    EXPECT_TRUE(filter.Load(FilterPath(), error)) << error;
}

// The checks find the faults they are there for, name the file and line,
// and say nothing about a sound page: one run over a clean and a broken site.
TEST(WebChecks, faults_of_each_kind_are_found_and_a_sound_page_passes)
{
    ScratchFolder folder;
    const fs::path root = folder.Path().utf8_string();
    WriteFile(root / "clean.html", kCleanPage);
    WriteFile(root / "clean.css", "p { color: #333; margin: 0 auto; }\n");
    WriteFile(root / "clean.js", "window.clean = function () { return 1; };\n");
    WriteFile(root / "sub/clean.php",
              "<?php $who = 'guest'; ?>\n<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
              "<title>PHP</title>\n</head>\n<body>\n<p><?php echo htmlspecialchars($who); ?></p>\n</body>\n</html>\n");
    // Invalid HTML, a script that does not parse, one that throws, a missing
    // script file, a console error.
    WriteFile(root / "broken.html",
              "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Broken</title>\n"
              "<script src=\"missing.js\"></script>\n</head>\n<body>\n<p>Text</span></p>\n"
              "<script>\nvar ok = 1;\nvar broken = ;\n</script>\n"
              "<script>\nundefinedFunction();\n</script>\n"
              "<script>\nconsole.error('reported');\n</script>\n"
              "</body>\n</html>\n");
    WriteFile(root / "broken.css", "p { colr: red; }\n");
    WriteFile(root / "broken.js", "function (\n");
    WriteFile(root / "sub/syntax.php",
              "<?php if ( ?>\n<!DOCTYPE html><html lang=\"en\"><head><title>x</title></head></html>\n");
    WriteFile(root / "sub/warning.php",
              "<?php echo $undefinedVariable; ?>\n<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n"
              "<meta charset=\"utf-8\">\n<title>Warning</title>\n</head>\n<body>\n<p>x</p>\n</body>\n</html>\n");

    // A library's style sheet copied unchanged is third-party text; a changed
    // copy is the generator's own.
    const fs::path library = fs::path(folder.Path().utf8_string()).parent_path() /
                             (fs::path(folder.Path().utf8_string()).filename().string() + "-library");
    WriteFile(library / "vendor/vendor.css", "p { zoom: 1; colr: red; }\n");
    WriteFile(root / "vendor.css", "p { zoom: 1; colr: red; }\n");
    WriteFile(root / "vendor-changed.css", "p { zoom: 1; colr: blue; }\n");

    std::vector<std::string> copies;
    const std::vector<WebCheckMessage> messages =
        CheckGeneratedSite(root.string(), WebCheckFilter(), library.string(), &copies);
    fs::remove_all(library);
    EXPECT_EQ(copies, std::vector<std::string>{"vendor.css"});
    const std::string all = List(messages);
    for (const WebCheckMessage& m : messages)
    {
        EXPECT_NE(m.check, "setup") << m.ToString();
        EXPECT_EQ(m.file.find("clean"), std::string::npos) << m.ToString();
    }
    EXPECT_TRUE(Reports(messages, "broken.html", "html", "Stray end tag “span”")) << all;
    EXPECT_TRUE(Reports(messages, "broken.css", "html", "colr")) << all;
    EXPECT_TRUE(Reports(messages, "vendor-changed.css", "html", "colr")) << all;
    EXPECT_FALSE(Reports(messages, "vendor.css", "html", "colr")) << all;
    EXPECT_TRUE(Reports(messages, "broken.html", "script-syntax", "SyntaxError")) << all;
    EXPECT_TRUE(Reports(messages, "broken.js", "script-syntax", "SyntaxError")) << all;
    EXPECT_TRUE(Reports(messages, "broken.html", "script", "undefinedFunction is not defined")) << all;
    EXPECT_TRUE(Reports(messages, "broken.html", "console", "reported")) << all;
    EXPECT_TRUE(Reports(messages, "broken.html", "request", "/missing.js")) << all;
    EXPECT_TRUE(Reports(messages, "sub/syntax.php", "php-lint", "syntax error")) << all;
    EXPECT_TRUE(Reports(messages, "sub/warning.php", "php", "undefinedVariable")) << all;

    // Lines point at the fault: the bad statement is on line 12 of the page.
    for (const WebCheckMessage& m : messages)
    {
        if (m.file == "broken.html" && m.check == "script-syntax")
        {
            EXPECT_EQ(m.line, 12) << m.ToString();
        }
    }
}

TEST(WebChecks, missing_site_is_reported_not_passed)
{
    ScratchFolder folder;
    const std::vector<WebCheckMessage> messages =
        CheckGeneratedSite(folder.File(wxS("nothing-here")).utf8_string(), WebCheckFilter());
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].check, "setup");
}

// Every page-object kind of the program stands on the checked site: a new
// kind fails here until it is added to WebCheckSite::ObjectKinds.
TEST(GeneratedSiteChecks, every_object_kind_is_on_the_checked_site)
{
    const fs::path sources = fs::path(CORVELA_TEST_DATA_DIR).parent_path().parent_path();
    const std::regex declaration(R"(wxIMPLEMENT_DYNAMIC_CLASS\(\s*(\w+)\s*,\s*(\w+)\s*\))");
    std::map<std::string, std::string> baseOf;
    for (const char* layer : {"objects", "document"})
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources / layer))
        {
            if (entry.path().extension() != ".cpp")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string source = text.str();
            for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
                baseOf[(*it)[1]] = (*it)[2];
        }
    std::set<std::string> onSite;
    for (const WebCheckObjectKind& kind : WebCheckSite::ObjectKinds())
        onSite.insert(kind.className);
    size_t kindsFound = 0;
    for (const auto& [name, base] : baseOf)
    {
        std::string ancestor = base;
        for (int depth = 0; depth < 20 && ancestor != "CTessaraObject" && baseOf.count(ancestor); ++depth)
            ancestor = baseOf[ancestor];
        if (ancestor != "CTessaraObject")
            continue;
        ++kindsFound;
        EXPECT_TRUE(onSite.count(name)) << name << " is a page-object kind that the checked site does not carry";
    }
    EXPECT_GT(kindsFound, 0u) << "no object kind found below " << sources;
    // And each one made is of the class it is listed as.
    for (const WebCheckObjectKind& kind : WebCheckSite::ObjectKinds())
    {
        CTessaraObject* object = kind.make(wxRect(0, 0, 10, 10));
        EXPECT_EQ(wxString(object->GetClassInfo()->GetClassName()), wxString::FromUTF8(kind.className));
        delete object;
    }
}

// The whole site, with each set of output settings, written through the
// site walk and checked in one run of each tool.
TEST(GeneratedSiteChecks, generated_site_passes_the_web_checks)
{
    ScratchFolder folder;
    // CORVELA_WEBCHECK_KEEP names a folder that keeps the generated site for
    // a look at the pages.
    const char* keep = std::getenv("CORVELA_WEBCHECK_KEEP");
    const fs::path root = keep && *keep ? fs::path(keep) : fs::path(folder.Path().utf8_string());
    struct Variant
    {
        const char* folder;
        WebCheckSite::Settings settings;
        bool preview;
    };
    const Variant variants[] = {
        {"defaults", WebCheckSite::Settings::Defaults, false},
        {"external", WebCheckSite::Settings::ExternalFiles, false},
        {"minified", WebCheckSite::Settings::Minified, false},
        {"preview", WebCheckSite::Settings::Defaults, true},
    };
    for (const Variant& variant : variants)
    {
        WebCheckSite site(variant.settings);
        std::vector<CTessaraDoc::GeneratedFile> files;
        const wxString output = wxString::FromUTF8((root / variant.folder).string());
        wxFileName::Mkdir(output, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(site.Generate(output, &files, variant.preview)) << variant.folder;
        for (const CTessaraDoc::GeneratedFile& file : files)
            EXPECT_TRUE(file.ok) << file.path;
    }

    const WebCheckFilter filter = LoadFilter();
    std::vector<std::string> libraryCopies;
    const std::vector<WebCheckMessage> messages =
        CheckGeneratedSite(root.string(), filter, CORVELA_RESOURCES_DIR, &libraryCopies);
    for (const std::string& copy : libraryCopies)
        std::cout << "Style sheet copied unchanged from the program's web libraries, not checked: " << copy << "\n";
    std::vector<std::regex> known;
    for (const char* pattern : kKnownGeneratorFaultsToMend)
        known.emplace_back(pattern, std::regex::ECMAScript);
    // Known faults are summed up per entry, with one example each.
    std::vector<size_t> knownCount(known.size(), 0);
    std::vector<std::string> knownExample(known.size());
    std::string faults;
    for (const WebCheckMessage& m : messages)
    {
        const std::string subject = m.file + ": [" + m.check + "] " + m.text;
        size_t entry = known.size();
        for (size_t i = 0; i < known.size() && entry == known.size(); ++i)
            if (m.check != "setup" && std::regex_search(subject, known[i]))
                entry = i;
        if (entry == known.size())
            faults += "  " + m.ToString() + "\n";
        else if (knownCount[entry]++ == 0)
            knownExample[entry] = m.ToString();
    }
    for (size_t i = 0; i < known.size(); ++i)
        std::cout << "Known generator fault (to be mended) " << kKnownGeneratorFaultsToMend[i] << ": "
                  << (knownCount[i] ? std::to_string(knownCount[i]) + " messages, e.g. " + knownExample[i]
                                    : std::string("no longer seen: remove the entry"))
                  << "\n";
    EXPECT_TRUE(faults.empty()) << "The generated site fails the web checks:\n" << faults;
}
