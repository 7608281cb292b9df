// The web's own checks of a generated site, run on real files with the real
// tools: the Nu HTML checker (on the machine's Java) for pages and style
// sheets, "php -l" for PHP pages, a JavaScript parse of every script file and
// inline script block, and headless Chromium loading every page from PHP's
// built-in web server on 127.0.0.1 (script errors, console errors, failed
// requests, PHP's runtime errors). Each tool starts once per site, not once
// per page. A tool that is missing is reported as a message of the check
// "setup", never skipped.
#pragma once

#include <regex>
#include <string>
#include <vector>

struct WebCheckMessage
{
    // "setup", "html" (Nu checker), "php-lint", "script-syntax", or from the
    // browser: "script", "console", "request", "browser", "php".
    std::string check;
    // Path below the site's root ("docs/guide.html"); a PHP page checked as
    // served reads "blog/post.php (as served)".
    std::string file;
    int line = 0;
    int column = 0;
    std::string text;

    // "file:line:column: [check] text".
    std::string ToString() const;
};

// Messages of the Nu checker that the generator produces on purpose, read
// from a filter file: each entry is a regular expression (ECMAScript) on a
// line of its own, preceded by comment lines ("# ...") that say why; it
// hides every checker message whose "file: text" it matches. An entry without
// a comment is refused.
class WebCheckFilter
{
public:
    // False with `error` set when the file cannot be read or an entry is
    // uncommented or not a valid expression.
    bool Load(const std::string& path, std::string& error);
    bool Hides(const WebCheckMessage& message) const;
    size_t Size() const { return m_patterns.size(); }

private:
    std::vector<std::regex> m_patterns;
};

// The folder of the checkers' scripts and npm packages (tests/webcheck).
std::string WebCheckFolder();

// A file to check and the name its messages carry.
struct CheckedFile
{
    std::string path;
    std::string name;
};

// The Nu checker on pages (.html) and style sheets (.css), all in one run;
// warnings are reported as messages starting with "warning: ".
std::vector<WebCheckMessage> RunNuChecker(const std::vector<CheckedFile>& files);
// The other checks take the site's root and paths below it.
std::vector<WebCheckMessage> RunPhpLint(const std::string& root, const std::vector<std::string>& files);
std::vector<WebCheckMessage> RunScriptSyntaxCheck(const std::string& root, const std::vector<std::string>& files);
// Loads the pages in Chromium; the text that the server sends for each PHP
// page is saved below `servedFolder` under the page's path + ".html".
std::vector<WebCheckMessage> RunBrowserCheck(const std::string& root, const std::vector<std::string>& pages,
                                             const std::string& servedFolder);

// Every check on every file of the site below `root`: .html/.htm and .php
// pages, .js scripts, .css style sheets. PHP pages are checked by the Nu
// checker and the script parser as the server sends them. Checker messages
// that `filter` hides are dropped; everything else is returned.
// Style sheets that are unchanged copies of a file below `libraryFolder`
// (the web libraries the program ships) are third-party text: the Nu checker
// leaves them alone and they are listed in `libraryCopies`. Scripts are
// parsed all the same.
std::vector<WebCheckMessage> CheckGeneratedSite(const std::string& root, const WebCheckFilter& filter,
                                                const std::string& libraryFolder = std::string(),
                                                std::vector<std::string>* libraryCopies = nullptr);
