#include "tests/support/WebChecks.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace
{

// A long run is a fault of its own; the whole site takes seconds.
constexpr int kToolTimeoutSeconds = 240;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RunResult
{
    bool started = false;
    bool timedOut = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with the arguments as they are (no shell), in its own
// process group, its output caught in files of a scratch folder. Ends the
// group when it overruns the time limit.
RunResult Run(const std::vector<std::string>& args, const std::string& workFolder = std::string())
{
    RunResult result;
    std::error_code ec;
    const fs::path scratch = fs::temp_directory_path() /
                             ("corvela-webcheck-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    fs::create_directories(scratch, ec);
    const std::string outPath = (scratch / "out").string(), errPath = (scratch / "err").string();
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::setpgid(0, 0);
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0)
            ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (!workFolder.empty() && ::chdir(workFolder.c_str()) != 0)
            ::_exit(126);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0)
    {
        fs::remove_all(scratch, ec);
        return result;
    }
    ::setpgid(pid, pid);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kToolTimeoutSeconds);
    int status = 0;
    for (;;)
    {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
        {
            status = -1;
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
        {
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            result.timedOut = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    result.exitCode = status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.started = result.exitCode != 127;
    result.out = ReadAll(outPath);
    result.err = ReadAll(errPath);
    fs::remove_all(scratch, ec);
    return result;
}

// The program's path when it is on PATH, else empty.
std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');)
    {
        if (dir.empty())
            continue;
        const fs::path candidate = fs::path(dir) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return std::string();
}

WebCheckMessage Setup(const std::string& text)
{
    return WebCheckMessage{"setup", "", 0, 0, text};
}

std::string Describe(const RunResult& run, const std::string& what)
{
    std::string text = what;
    if (run.timedOut)
        text += " ran longer than " + std::to_string(kToolTimeoutSeconds) + " s";
    else
        text += " failed (exit code " + std::to_string(run.exitCode) + ")";
    const std::string said = (run.err + run.out).substr(0, 2000);
    if (!said.empty())
        text += ": " + said;
    return text;
}

// Messages in the {"messages":[{file,line,column,kind,text}]} form of the
// scripts in tests/webcheck; a run that printed something else is a setup
// message.
std::vector<WebCheckMessage> ReadScriptMessages(const RunResult& run, const std::string& what,
                                                const std::string& check = std::string())
{
    std::vector<WebCheckMessage> messages;
    const std::string firstLine = run.out.substr(0, run.out.find('\n'));
    nlohmann::json report = nlohmann::json::parse(firstLine, nullptr, false);
    if (report.is_discarded() || !report.is_object())
    {
        messages.push_back(Setup(Describe(run, what)));
        return messages;
    }
    if (report.contains("error"))
    {
        messages.push_back(Setup(what + ": " + report["error"].get<std::string>()));
        return messages;
    }
    for (const nlohmann::json& m : report.value("messages", nlohmann::json::array()))
        messages.push_back(WebCheckMessage{check.empty() ? m.value("kind", std::string("?")) : check,
                                           m.value("file", std::string()), m.value("line", 0), m.value("column", 0),
                                           m.value("text", std::string())});
    if (run.exitCode != 0 && messages.empty())
        messages.push_back(Setup(Describe(run, what)));
    return messages;
}

std::string Extension(const std::string& file)
{
    std::string extension = fs::path(file).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

} // namespace

std::string WebCheckMessage::ToString() const
{
    std::string where = file.empty() ? "(site)" : file;
    if (line > 0)
        where += ":" + std::to_string(line);
    if (column > 0)
        where += ":" + std::to_string(column);
    return where + ": [" + check + "] " + text;
}

bool WebCheckFilter::Load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in)
    {
        error = "the filter file " + path + " cannot be read";
        return false;
    }
    bool commented = false;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);)
    {
        ++lineNumber;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.pop_back();
        if (line.empty())
        {
            commented = false;
            continue;
        }
        if (line[0] == '#')
        {
            commented = true;
            continue;
        }
        if (!commented)
        {
            error = path + ":" + std::to_string(lineNumber) + ": an entry needs a comment above it saying why";
            return false;
        }
        try
        {
            m_patterns.emplace_back(line, std::regex::ECMAScript);
        }
        catch (const std::regex_error& e)
        {
            error = path + ":" + std::to_string(lineNumber) + ": not a regular expression: " + e.what();
            return false;
        }
    }
    return true;
}

bool WebCheckFilter::Hides(const WebCheckMessage& message) const
{
    const std::string subject = message.file + ": " + message.text;
    for (const std::regex& pattern : m_patterns)
        if (std::regex_search(subject, pattern))
            return true;
    return false;
}

std::string WebCheckFolder()
{
#ifdef CORVELA_WEBCHECK_DIR
    return CORVELA_WEBCHECK_DIR;
#else
    return (fs::path(CORVELA_TEST_DATA_DIR).parent_path() / "webcheck").string();
#endif
}

std::vector<WebCheckMessage> RunNuChecker(const std::vector<CheckedFile>& files)
{
    std::vector<WebCheckMessage> messages;
    if (files.empty())
        return messages;
    const std::string java = FindProgram("java");
    const fs::path jar = fs::path(WebCheckFolder()) / "node_modules/vnu-jar/build/dist/vnu.jar";
    if (java.empty())
        messages.push_back(Setup("java is not installed: the Nu HTML checker cannot run (scripts/install-deps "
                                 "installs default-jre-headless)"));
    if (!fs::exists(jar))
        messages.push_back(Setup(jar.string() + " is missing (scripts/install-deps installs it with npm)"));
    if (!messages.empty())
        return messages;

    // One Java start for the whole site; the checker needs a deep stack.
    std::vector<std::string> args = {
        java,       "-Xss4m", "-XX:TieredStopAtLevel=1", "-XX:+UseSerialGC", "-jar", jar.string(),
        "--format", "json",   "--also-check-css"};
    for (const CheckedFile& file : files)
        args.push_back(fs::absolute(file.path).string());
    const RunResult run = Run(args);
    // The report goes to the error stream.
    nlohmann::json report = nlohmann::json::parse(run.err, nullptr, false);
    if (!run.started || run.timedOut || report.is_discarded() || !report.contains("messages"))
    {
        messages.push_back(Setup(Describe(run, "the Nu HTML checker")));
        return messages;
    }
    for (const nlohmann::json& m : report["messages"])
    {
        const std::string type = m.value("type", std::string());
        const std::string subType = m.value("subType", std::string());
        // Plain notes ("info" without "warning") say nothing about the page.
        if (type == "info" && subType != "warning")
            continue;
        WebCheckMessage message;
        message.check = "html";
        message.file = m.value("url", std::string());
        for (const CheckedFile& file : files)
            if (message.file == "file:" + fs::absolute(file.path).string())
            {
                message.file = file.name;
                break;
            }
        // The checker counts a message on the first line as line 0 at times.
        message.line = std::max(1, m.contains("firstLine") ? m.value("firstLine", 0) : m.value("lastLine", 0));
        message.column = m.value("firstColumn", 0);
        message.text = (type == "info"    ? std::string("warning: ")
                        : type == "error" ? ""
                                          : type + ": ") +
                       m.value("message", std::string());
        messages.push_back(message);
    }
    return messages;
}

std::vector<WebCheckMessage> RunPhpLint(const std::string& root, const std::vector<std::string>& files)
{
    std::vector<WebCheckMessage> messages;
    if (files.empty())
        return messages;
    const std::string php = FindProgram("php");
    if (php.empty())
    {
        messages.push_back(Setup("php is not installed (scripts/install-deps installs php-cli)"));
        return messages;
    }
    for (const std::string& file : files)
    {
        const RunResult run = Run({php, "-n", "-d", "display_errors=stderr", "-l", (fs::path(root) / file).string()});
        if (run.exitCode == 0)
            continue;
        const std::string said = run.err + run.out;
        std::smatch where;
        static const std::regex onLine(R"(on line (\d+))");
        const int line = std::regex_search(said, where, onLine) ? std::stoi(where[1]) : 0;
        std::string text = said.substr(0, said.find('\n'));
        const std::string full = (fs::path(root) / file).string();
        for (size_t at; (at = text.find(full)) != std::string::npos;)
            text.replace(at, full.size(), file);
        messages.push_back(WebCheckMessage{"php-lint", file, line, 0, text.empty() ? Describe(run, "php -l") : text});
    }
    return messages;
}

std::vector<WebCheckMessage> RunScriptSyntaxCheck(const std::string& root, const std::vector<std::string>& files)
{
    std::vector<WebCheckMessage> messages;
    if (files.empty())
        return messages;
    const std::string node = FindProgram("node");
    if (node.empty())
    {
        messages.push_back(Setup("node is not installed: scripts cannot be checked"));
        return messages;
    }
    std::vector<std::string> args = {node, "--no-warnings", "--experimental-vm-modules",
                                     (fs::path(WebCheckFolder()) / "script-check.mjs").string()};
    for (const std::string& file : files)
        args.push_back(fs::path(file).is_absolute() ? file : (fs::path(root) / file).string() + "=" + file);
    return ReadScriptMessages(Run(args), "the script check", "script-syntax");
}

std::vector<WebCheckMessage> RunBrowserCheck(const std::string& root, const std::vector<std::string>& pages,
                                             const std::string& servedFolder)
{
    if (pages.empty())
        return {};
    const std::string node = FindProgram("node");
    if (node.empty())
        return {Setup("node is not installed: pages cannot be loaded in Chromium")};
    std::vector<std::string> args = {node, (fs::path(WebCheckFolder()) / "browser-check.mjs").string(), root,
                                     servedFolder};
    args.insert(args.end(), pages.begin(), pages.end());
    return ReadScriptMessages(Run(args), "the browser check");
}

namespace
{

// The style sheets of the site that are byte for byte a file of the
// library folder. The library's style sheets are indexed by size once.
std::set<std::string> FindLibraryCopies(const std::string& root, const std::vector<std::string>& styleSheets,
                                        const std::string& libraryFolder)
{
    std::set<std::string> copies;
    if (libraryFolder.empty() || styleSheets.empty())
        return copies;
    std::multimap<std::uintmax_t, fs::path> bySize;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(libraryFolder, ec), end; it != end; it.increment(ec))
        if (!ec && it->is_regular_file(ec) && Extension(it->path().string()) == ".css")
            bySize.emplace(it->file_size(ec), it->path());
    for (const std::string& file : styleSheets)
    {
        const fs::path path = fs::path(root) / file;
        const auto [first, last] = bySize.equal_range(fs::file_size(path, ec));
        if (first == last)
            continue;
        const std::string text = ReadAll(path);
        for (auto it = first; it != last; ++it)
            if (ReadAll(it->second) == text)
            {
                copies.insert(file);
                break;
            }
    }
    return copies;
}

} // namespace

std::vector<WebCheckMessage> CheckGeneratedSite(const std::string& siteRoot, const WebCheckFilter& filter,
                                                const std::string& libraryFolder,
                                                std::vector<std::string>* libraryCopies)
{
    fs::path base = fs::absolute(siteRoot).lexically_normal();
    if (base.filename().empty())
        base = base.parent_path();
    const std::string root = base.string();
    std::vector<std::string> htmlPages, phpPages, scripts, styleSheets;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; it != end; it.increment(ec))
    {
        if (ec || !it->is_regular_file())
            continue;
        const std::string file = fs::relative(it->path(), root).generic_string();
        const std::string extension = Extension(file);
        if (extension == ".html" || extension == ".htm")
            htmlPages.push_back(file);
        else if (extension == ".php")
            phpPages.push_back(file);
        else if (extension == ".js")
            scripts.push_back(file);
        else if (extension == ".css")
            styleSheets.push_back(file);
    }
    for (std::vector<std::string>* list : {&htmlPages, &phpPages, &scripts, &styleSheets})
        std::sort(list->begin(), list->end());

    std::vector<WebCheckMessage> messages;
    if (htmlPages.empty() && phpPages.empty())
        messages.push_back(Setup("no page was found below " + root));

    // The browser first: it saves what the server sends for PHP pages.
    const fs::path served = fs::path(root).parent_path() / (fs::path(root).filename().string() + "-served");
    fs::create_directories(served, ec);
    std::vector<std::string> pages = htmlPages;
    pages.insert(pages.end(), phpPages.begin(), phpPages.end());
    for (WebCheckMessage& m : RunBrowserCheck(root, pages, served.string()))
        messages.push_back(std::move(m));

    for (WebCheckMessage& m : RunPhpLint(root, phpPages))
        messages.push_back(std::move(m));

    // Pages and scripts are parsed; PHP pages as served.
    std::vector<std::string> scriptSources = htmlPages;
    scriptSources.insert(scriptSources.end(), scripts.begin(), scripts.end());
    std::vector<std::string> checked = htmlPages;
    const std::set<std::string> copies = FindLibraryCopies(root, styleSheets, libraryFolder);
    for (const std::string& styleSheet : styleSheets)
        if (!copies.count(styleSheet))
            checked.push_back(styleSheet);
    if (libraryCopies)
        libraryCopies->assign(copies.begin(), copies.end());
    std::vector<std::string> servedNames;
    for (const std::string& page : phpPages)
    {
        const fs::path copy = served / (page + ".html");
        // None when the server sent the visitor elsewhere (the browser
        // check followed) or answered with an error (it has said so).
        if (!fs::exists(copy))
            continue;
        servedNames.push_back(page);
        scriptSources.push_back(copy.string() + "=" + page + " (as served)");
    }
    for (WebCheckMessage& m : RunScriptSyntaxCheck(root, scriptSources))
        messages.push_back(std::move(m));

    std::vector<CheckedFile> nuFiles;
    for (const std::string& file : checked)
        nuFiles.push_back({(fs::path(root) / file).string(), file});
    for (const std::string& page : servedNames)
        nuFiles.push_back({(served / (page + ".html")).string(), page + " (as served)"});
    std::vector<WebCheckMessage> html = RunNuChecker(nuFiles);
    for (WebCheckMessage& m : html)
        if (m.check != "html" || !filter.Hides(m))
            messages.push_back(std::move(m));
    fs::remove_all(served, ec);
    return messages;
}
