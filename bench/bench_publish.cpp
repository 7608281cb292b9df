// Publishing throughput against local ProFTPD servers (plain FTP and SFTP):
// 1,000 small files in 10 folders, and one 100 MB file, sent by the publish
// workers and, for comparison, by one curl process uploading the same files
// over one connection.
#include "output/publish/FtpPublishThread.h"
#include "output/publish/SftpPublishThread.h"
#include "tests/output/PublishServers.h"

#include <benchmark/benchmark.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

#include <memory>
#include <unistd.h>

using publishservers::Kind;

namespace
{

constexpr int kSmallFiles = 1000;
constexpr size_t kSmallSize = 2048;
constexpr size_t kLargeSize = 100u * 1024 * 1024;

struct Site
{
    wxArrayString files; // relative paths
    wxArrayString folders;
    uint64_t total = 0;
};

struct Environment
{
    ScratchFolder scratch;
    wxString small;    // source of the small-file site
    wxString large;    // source of the large-file site
    wxString ftpRoot;  // served by the FTP server
    wxString sftpRoot; // served by the SFTP server
    Site smallSite;
    Site largeSite;
    publishservers::PublishServer ftp;
    publishservers::PublishServer sftp;
    bool ok = false;

    Environment()
    {
        small = scratch.MakeFolder("small");
        large = scratch.MakeFolder("large");
        ftpRoot = scratch.MakeFolder("ftp");
        sftpRoot = scratch.MakeFolder("sftp");
        const std::string bytes(kSmallSize, 'a');
        for (int folder = 0; folder < 10; ++folder)
            smallSite.folders.Add(wxString::Format("f%d", folder));
        for (int i = 0; i < kSmallFiles; ++i)
        {
            const wxString path = wxString::Format("f%d/file%04d.html", i % 10, i);
            scratch.Write("small/" + path, bytes);
            smallSite.files.Add(path);
            smallSite.total += kSmallSize;
        }
        {
            wxFFile file(large + "/big.bin", "wb");
            std::string block(1024 * 1024, '\0');
            for (size_t i = 0; i < block.size(); ++i)
                block[i] = static_cast<char>(i * 131 % 251);
            for (size_t written = 0; written < kLargeSize; written += block.size())
                file.Write(block.data(), block.size());
        }
        largeSite.files.Add("big.bin");
        largeSite.total = kLargeSize;
        wxFileName::Mkdir(ftpRoot + "/www", wxS_DIR_DEFAULT);
        ok = ftp.Start(Kind::Ftp, ftpRoot) && sftp.Start(Kind::Sftp, sftpRoot);
    }

    // A work folder of hard links to the source, as generation would leave it.
    wxString MakeWorkFolder(const wxString& source, const Site& site)
    {
        const wxString work = scratch.File("~publish");
        wxFileName::Rmdir(work, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(work, wxS_DIR_DEFAULT);
        for (const wxString& folder : site.folders)
            wxFileName::Mkdir(work + "/" + folder, wxS_DIR_DEFAULT);
        for (const wxString& file : site.files)
            link((source + "/" + file).utf8_string().c_str(), (work + "/" + file).utf8_string().c_str());
        return work;
    }
};

Environment& Env()
{
    static Environment environment;
    return environment;
}

PublishTransferSettings Settings(Kind kind)
{
    PublishTransferSettings settings;
    settings.host = "127.0.0.1";
    settings.user = publishservers::kUser;
    settings.password = publishservers::kPassword;
    settings.connectionTimeout = 30;
    if (kind == Kind::Ftp)
    {
        settings.port = static_cast<unsigned>(Env().ftp.Port());
        settings.remoteFolder = "www";
    }
    else
    {
        settings.port = static_cast<unsigned>(Env().sftp.Port());
        settings.remoteFolder = "/www";
        settings.knownHostsFile = Env().sftp.StateFile("known_hosts");
        settings.acceptedHostKeyFingerprint = Env().sftp.HostKeyFingerprint();
    }
    return settings;
}

void Publish(benchmark::State& state, Kind kind, bool largeFile)
{
    Environment& env = Env();
    if (!env.ok)
    {
        state.SkipWithError("proftpd with mod_sftp is needed");
        return;
    }
    const Site& site = largeFile ? env.largeSite : env.smallSite;
    const wxString source = largeFile ? env.large : env.small;
    for (auto _ : state)
    {
        state.PauseTiming();
        const wxString work = env.MakeWorkFolder(source, site);
        wxArrayString files;
        for (const wxString& file : site.files)
            files.Add(work + "/" + file);
        std::unique_ptr<wxPublishThread> worker;
        if (kind == Kind::Ftp)
            worker =
                std::make_unique<wxPublishThreadFTP>(Settings(kind), work, site.folders, files, wxString(), nullptr);
        else
            worker = std::make_unique<wxPublishThreadSecureFTP>(Settings(kind), work, site.folders, files, wxString(),
                                                                nullptr);
        worker->SetTotalByteCount(site.total);
        state.ResumeTiming();
        worker->Entry();
        if (!worker->GetErrorText().empty() || worker->GetSentFiles().size() != site.files.size())
        {
            state.SkipWithError(worker->GetErrorText().utf8_string().c_str());
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(site.total) * state.iterations());
    state.counters["files"] = static_cast<double>(site.files.size());
}

// One curl process, one connection, every file named in a config file.
void Curl(benchmark::State& state, Kind kind, bool largeFile)
{
    Environment& env = Env();
    if (!env.ok || !testservers::IsExecutable("/usr/bin/curl"))
    {
        state.SkipWithError("proftpd with mod_sftp and curl are needed");
        return;
    }
    const Site& site = largeFile ? env.largeSite : env.smallSite;
    const wxString source = largeFile ? env.large : env.small;
    const wxString base = kind == Kind::Ftp ? wxString::Format("ftp://127.0.0.1:%d/www/curl/", env.ftp.Port())
                                            : wxString::Format("sftp://127.0.0.1:%d/www/curl/", env.sftp.Port());
    const wxString config = env.scratch.File("curl.conf");
    {
        wxString text;
        text << "user = \"" << publishservers::kUser << ":" << publishservers::kPassword << "\"\n"
             << "ftp-create-dirs\nsilent\nshow-error\n"
             << (kind == Kind::Sftp ? "insecure\n" : "");
        for (const wxString& file : site.files)
            text << "upload-file = \"" << source << "/" << file << "\"\nurl = \"" << base << file << "\"\n";
        wxFFile(config, "w").Write(text);
    }
    for (auto _ : state)
    {
        if (testservers::Run({"/usr/bin/curl", "-K", config.utf8_string()}, {}, 600) != 0)
        {
            state.SkipWithError("curl failed");
            return;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(site.total) * state.iterations());
    state.counters["files"] = static_cast<double>(site.files.size());
}

void BM_PublishSmallFilesFtp(benchmark::State& state)
{
    Publish(state, Kind::Ftp, false);
}
void BM_PublishSmallFilesSftp(benchmark::State& state)
{
    Publish(state, Kind::Sftp, false);
}
void BM_PublishLargeFileFtp(benchmark::State& state)
{
    Publish(state, Kind::Ftp, true);
}
void BM_PublishLargeFileSftp(benchmark::State& state)
{
    Publish(state, Kind::Sftp, true);
}
void BM_CurlSmallFilesFtp(benchmark::State& state)
{
    Curl(state, Kind::Ftp, false);
}
void BM_CurlSmallFilesSftp(benchmark::State& state)
{
    Curl(state, Kind::Sftp, false);
}
void BM_CurlLargeFileFtp(benchmark::State& state)
{
    Curl(state, Kind::Ftp, true);
}
void BM_CurlLargeFileSftp(benchmark::State& state)
{
    Curl(state, Kind::Sftp, true);
}

#define PUBLISH_BENCH(name) BENCHMARK(name)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime()
PUBLISH_BENCH(BM_PublishSmallFilesFtp);
PUBLISH_BENCH(BM_CurlSmallFilesFtp);
PUBLISH_BENCH(BM_PublishSmallFilesSftp);
PUBLISH_BENCH(BM_CurlSmallFilesSftp);
PUBLISH_BENCH(BM_PublishLargeFileFtp);
PUBLISH_BENCH(BM_CurlLargeFileFtp);
PUBLISH_BENCH(BM_PublishLargeFileSftp);
PUBLISH_BENCH(BM_CurlLargeFileSftp);

} // namespace
