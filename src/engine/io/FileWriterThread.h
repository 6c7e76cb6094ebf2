#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

// Writes whole files on a thread of its own, so that the flushes of a save never hold up a
// frame. Writes run one at a time in the order they were queued, each through AtomicFile (a
// crash leaves the old file or the new one). A write queued for a file that still waits its
// turn replaces the waiting one: only the latest content of a file is written, at the place of
// the latest request. The thread exists only while there is something to write.
class FileWriterThread {
public:
    // Whether the content a write replaces is worth keeping as the file's backup.
    using KeepTest = std::function<bool(std::span<const uint8_t>)>;

    struct Write {
        std::filesystem::path path;
        std::vector<uint8_t> bytes;
        // When not empty: the file's current content, if it differs from bytes and passes
        // keep, is written here first, the same way.
        std::filesystem::path backupPath;
        KeepTest keep;
    };

    struct State {
        // A write of the file waits or is under way.
        bool pending = false;
        // Why the last finished write of the file failed; "" when it succeeded or none ran.
        std::string failure;
    };

    FileWriterThread() = default;
    FileWriterThread(const FileWriterThread&) = delete;
    FileWriterThread& operator=(const FileWriterThread&) = delete;
    // Writes everything still queued first.
    ~FileWriterThread();

    void Queue(Write write);
    State StateOf(const std::filesystem::path& path) const;
    // Returns once every queued write has finished (holds or not) and the thread has ended.
    void Drain();
    // While held, queued writes wait (one under way finishes), so that the writes asked for
    // until the matching Release reach the disk as one write per file.
    void Hold();
    void Release();

private:
    void Run();
    // Starts the thread when there is work it may do and none runs; the caller holds the lock.
    void StartIfDue(std::unique_lock<std::mutex>& lock);
    bool MayWrite() const { return holds == 0 || drains > 0; }
    // Does the write; "" or why it failed.
    static std::string Perform(const Write& write);

    mutable std::mutex mutex;
    std::condition_variable finished;
    std::deque<Write> queue;
    std::filesystem::path underWay;
    std::map<std::filesystem::path, std::string> failures;
    int holds = 0;
    int drains = 0;
    bool running = false;
    std::thread thread;
};
