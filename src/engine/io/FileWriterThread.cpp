/*
 * One mutex guards the queue, the path under way, the failures and the counters. Queue, Release
 * and Drain each call StartIfDue, which starts a thread if one is due; Run then takes writes from
 * the front and drops the lock while Perform is at the disk. When the queue is empty or a hold
 * stops it, Run clears running and wakes Drain, which joins the thread.
 */
#include "engine/io/FileWriterThread.h"

#include "engine/io/AtomicFile.h"

#include <algorithm>
#include <utility>

FileWriterThread::~FileWriterThread()
{
    Drain();
}

void FileWriterThread::Queue(Write write)
{
    std::unique_lock lock(mutex);
    // With A and B waiting, a new A leaves B, A. An A that Run has already taken is no longer in
    // the queue, so the new one is written after it.
    const auto waiting = std::find_if(queue.begin(), queue.end(),
        [&write](const Write& queued) { return queued.path == write.path; });
    if (waiting != queue.end())
        queue.erase(waiting);
    queue.push_back(std::move(write));
    StartIfDue(lock);
}

FileWriterThread::State FileWriterThread::StateOf(const std::filesystem::path& path) const
{
    std::lock_guard lock(mutex);
    State state;
    state.pending = underWay == path
        || std::any_of(queue.begin(), queue.end(), [&path](const Write& queued) { return queued.path == path; });
    if (const auto failed = failures.find(path); failed != failures.end())
        state.failure = failed->second;
    return state;
}

void FileWriterThread::Drain()
{
    std::unique_lock lock(mutex);
    // Counted before StartIfDue so that MayWrite lets the queue empty even while held; otherwise
    // the wait below could return with writes still queued.
    ++drains;
    StartIfDue(lock);
    finished.wait(lock, [this] { return !running; });
    --drains;
    std::thread ended = std::move(thread);
    lock.unlock();
    if (ended.joinable())
        ended.join();
}

void FileWriterThread::Hold()
{
    std::lock_guard lock(mutex);
    ++holds;
}

void FileWriterThread::Release()
{
    std::unique_lock lock(mutex);
    --holds;
    StartIfDue(lock);
}

void FileWriterThread::StartIfDue(std::unique_lock<std::mutex>&)
{
    if (running || queue.empty() || !MayWrite())
        return;
    // A thread that ran out of work has already let go of the lock for good; joining it is
    // only waiting for it to return.
    if (thread.joinable())
        thread.join();
    running = true;
    thread = std::thread(&FileWriterThread::Run, this);
}

void FileWriterThread::Run()
{
    std::unique_lock lock(mutex);
    while (!queue.empty() && MayWrite()) {
        Write write = std::move(queue.front());
        queue.pop_front();
        underWay = write.path;
        lock.unlock();
        const std::string failure = Perform(write);
        lock.lock();
        underWay.clear();
        if (failure.empty())
            failures.erase(write.path);
        else
            failures[write.path] = failure;
    }
    // Cleared under the same lock as the last look at the queue, so a write queued later finds no
    // thread running and starts one.
    running = false;
    finished.notify_all();
}

std::string FileWriterThread::Perform(const Write& write)
{
    if (!write.backupPath.empty()) {
        AtomicFile::Content current = AtomicFile::Read(write.path);
        if (current.status == AtomicFile::ReadStatus::read && current.bytes != write.bytes && write.keep
            && write.keep(current.bytes))
            AtomicFile::Write(write.backupPath, current.bytes);
    }
    std::string why;
    return AtomicFile::Write(write.path, write.bytes, &why) ? std::string() : why;
}
