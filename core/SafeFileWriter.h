// Replaces a file only when its new content was written completely. The
// content goes to a temporary file in the target's folder; Commit flushes it,
// forces it to the disk and renames it over the target in one step, then
// forces the folder entry to the disk as well. Until that rename the previous
// file stays exactly as it was, also when the process is killed half-way
// (at worst a hidden temporary file is left behind).
//
// Every save of the program that replaces a file it cannot rebuild (the
// project, its backups, ZIP archives) goes through this class. Generated
// output, which is made again from the project at the next generation,
// needs the all-or-nothing replacement but not the trip to the disk: it is
// written with Durability::Replaceable, which leaves out both syncs.
#pragma once

#include <wx/stream.h>
#include <wx/string.h>

#include <functional>
#include <memory>

class CSafeFileWriter
{
public:
    enum class Durability
    {
        // Synced to the disk before and after the rename: survives a crash
        // of the system as either the old or the new file.
        Durable,
        // Renamed over the target without syncs: readers see the old or
        // the new file, never a part of one; after a crash of the system
        // the file may be empty or old. For files that are rebuilt anyway.
        Replaceable,
    };

    // Nothing is created until Open.
    explicit CSafeFileWriter(const wxString& targetPath, Durability durability = Durability::Durable);
    // A writer that was not committed removes its temporary file.
    ~CSafeFileWriter();

    CSafeFileWriter(const CSafeFileWriter&) = delete;
    CSafeFileWriter& operator=(const CSafeFileWriter&) = delete;

    // Creates the temporary file beside the target. False (with GetError)
    // when the folder does not exist or cannot be written.
    bool Open();
    // The stream that receives the content; valid after a successful Open.
    // Its state turns to a write error as soon as one write fails.
    wxOutputStream& GetStream();
    // Flushes, syncs and closes the temporary file and renames it over the
    // target. False (with GetError) when any of this failed or the stream
    // had failed before; the temporary file is then removed and the target
    // is untouched. The new file keeps the permission bits of the file it
    // replaces (0666 less the umask for a new file).
    bool Commit();
    // Drops the temporary file; the target is untouched.
    void Discard();

    // A sentence saying what failed, with the system's reason.
    const wxString& GetError() const { return m_error; }
    const wxString& GetTargetPath() const { return m_target; }

    // Opens, lets the callback write, commits. The callback returns false to
    // abandon the save. False with the reason in `error` (when given) on any
    // failure; the target is untouched then.
    static bool Write(const wxString& targetPath, const std::function<bool(wxOutputStream&)>& writeContent,
                      wxString* error = nullptr, Durability durability = Durability::Durable);

    // Copies a file's bytes in blocks through a writer; false with the
    // reason when the source cannot be read or the copy not be written.
    static bool CopyFile(const wxString& sourcePath, const wxString& targetPath, wxString* error = nullptr,
                         Durability durability = Durability::Durable);

    // For tests: every writer fails its writes once this many bytes in
    // total went to its temporary file (as a full disk would); -1 turns the
    // injection off.
    static void SetWriteFailureAfterForTesting(long long bytes);
    // For tests: how many times writers in this process forced a file or a
    // folder to the disk so far.
    static long long GetDiskSyncCountForTesting();

    class Stream;

private:
    bool Fail(const wxString& message, int error);

    wxString m_target;
    Durability m_durability;
    wxString m_tempPath;
    int m_fd = -1;
    bool m_committed = false;
    std::unique_ptr<Stream> m_stream;
    wxString m_error;
};
