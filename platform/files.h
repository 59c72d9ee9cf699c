// What the state files need from the operating system beyond Qt: reading without
// being stalled by odd files, writes that are durable once reported, a lock that
// dies with its holder, and knowing who else may write into a folder.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

namespace tessavue {

// The first cap bytes of the regular file at path. The file is opened without
// blocking, so a FIFO or device in its place answers at once: nullopt, as for a
// missing or unreadable file.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap);

// Forces the data of the open file handle (a QFileDevice::handle()) to the disk;
// false when the device reports that it could not.
bool syncFileData(int handle);

// Makes renames inside folder durable; false when the device reports a failure.
bool syncFolder(const QString& folder);

// True when a user other than the current one may create, replace or remove
// entries in folder (write permission for others, or for a group other than the
// user's own private group, or a folder someone else owns).
bool othersMayWriteInto(const QString& folder);

// An oversized write then fails as an ordinary write instead of ending the process.
void ignoreFileSizeSignal();

// An exclusive lock on the file at path, held by the kernel for this process: it is
// released when the holder ends, however it ends, so an abandoned lock never
// blocks anybody. Waiting happens in the kernel, in turn with the other waiters.
class FileLock {
public:
    // Waits at most wait for the lock. A path that is not a regular file (a FIFO, a
    // device, a link) is never locked and never waited on.
    FileLock(const QString& path, std::chrono::milliseconds wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_handle != kNoHandle; }

private:
    static constexpr std::intptr_t kNoHandle = -1;
    QString m_path;
    std::intptr_t m_handle = kNoHandle;
};

}  // namespace tessavue
