#include "platform/files.h"

#include <windows.h>
// Needs windows.h before it.
#include <io.h>

#include <algorithm>
#include <string>

namespace tessavue {

std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap)
{
    const std::wstring name = path.toStdWString();
    HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    // Pipes and devices have no place among the folder's files; only a plain file on
    // a disk is read.
    std::optional<QByteArray> content;
    if (GetFileType(file) == FILE_TYPE_DISK) {
        QByteArray bytes;
        bool failed = false;
        while (bytes.size() < cap) {
            char chunk[4096];
            const DWORD want = DWORD(std::min<qint64>(sizeof chunk, cap - bytes.size()));
            DWORD got = 0;
            if (!ReadFile(file, chunk, want, &got, nullptr)) {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            bytes.append(chunk, qsizetype(got));
        }
        if (!failed)
            content = std::move(bytes);
    }
    CloseHandle(file);
    return content;
}

bool syncFileData(int handle)
{
    return _commit(handle) == 0;
}

bool syncFolder(const QString&)
{
    // NTFS journals the rename itself; a folder has no data of its own to flush.
    return true;
}

bool othersMayWriteInto(const QString&)
{
    // Access on Windows is a matter of ACLs, which the install sets up.
    return false;
}

void ignoreFileSizeSignal()
{
}

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait) : m_path(path)
{
    const std::wstring name = path.toStdWString();
    HANDLE file =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_OVERLAPPED, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        CloseHandle(file);
        return;
    }
    OVERLAPPED request{};
    request.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    bool locked = false;
    if (request.hEvent) {
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &request)) {
            locked = true;
        } else if (GetLastError() == ERROR_IO_PENDING) {
            // The system queues the waiters; the wait is only bounded here.
            const DWORD waited = WaitForSingleObject(request.hEvent, DWORD(wait.count()));
            if (waited != WAIT_OBJECT_0)
                CancelIoEx(file, &request);
            DWORD ignored = 0;
            locked = GetOverlappedResult(file, &request, &ignored, TRUE) != FALSE;
        }
        CloseHandle(request.hEvent);
    }
    if (!locked) {
        CloseHandle(file);
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(file);
}

FileLock::~FileLock()
{
    // Closing the handle releases the lock; the empty file stays for the next step.
    if (m_handle != kNoHandle)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}

}  // namespace tessavue
