#include "platform/files.h"

#include <QFile>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>

namespace tessavue {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

int retryOpen(const QByteArray& path, int flags, mode_t mode = 0)
{
    int fd;
    do {
        fd = ::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void wakeOnly(int)
{
}

// Takes the lock on fd, waiting in the kernel at most wait. The wait is cut short by
// a timer signal aimed at this thread alone, so the queue of waiters stays the
// kernel's and no polling loop races the holder for the lock.
bool lockWithin(int fd, std::chrono::milliseconds wait)
{
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0)
        return true;
    if (errno != EAGAIN && errno != EACCES)
        return false;
    if (wait.count() <= 0)
        return false;

    struct sigaction wake {};
    wake.sa_handler = wakeOnly;  // no SA_RESTART: the waiting call returns EINTR
    sigemptyset(&wake.sa_mask);
    struct sigaction previous {};
    if (::sigaction(SIGALRM, &wake, &previous) != 0)
        return false;
    sigset_t alarmOnly;
    sigemptyset(&alarmOnly);
    sigaddset(&alarmOnly, SIGALRM);
    sigset_t previousMask;
    pthread_sigmask(SIG_UNBLOCK, &alarmOnly, &previousMask);

    struct sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGALRM;
    event._sigev_un._tid = pid_t(::syscall(SYS_gettid));
    timer_t timer{};
    bool locked = false;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
        struct itimerspec when {};
        when.it_value.tv_sec = seconds.count();
        when.it_value.tv_nsec =
            std::chrono::duration_cast<std::chrono::nanoseconds>(wait - seconds).count();
        if (::timer_settime(timer, 0, &when, nullptr) == 0) {
            int result;
            do {
                result = ::fcntl(fd, F_OFD_SETLKW, &request);
                // Only the timer ends the wait early; any other interruption waits on.
                if (result != 0 && errno == EINTR) {
                    struct itimerspec left {};
                    ::timer_gettime(timer, &left);
                    if (left.it_value.tv_sec == 0 && left.it_value.tv_nsec == 0)
                        break;
                }
            } while (result != 0 && errno == EINTR);
            locked = result == 0;
        }
        ::timer_delete(timer);
    }
    pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
    ::sigaction(SIGALRM, &previous, nullptr);
    return locked;
}

bool isPrivateGroupOf(gid_t group, uid_t user)
{
    const passwd* account = ::getpwuid(user);
    if (!account || account->pw_gid != group)
        return false;
    const std::string userName = account->pw_name;
    const struct group* entry = ::getgrgid(group);
    return entry && userName == entry->gr_name && (!entry->gr_mem || !entry->gr_mem[0]);
}

}  // namespace

std::optional<QByteArray> readRegularFile(const QString& path, qint64 cap)
{
    const Descriptor fd(retryOpen(QFile::encodeName(path), O_RDONLY | O_NONBLOCK));
    if (fd.get() < 0)
        return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    QByteArray content;
    content.resize(qsizetype(std::min<qint64>(cap, qint64(info.st_size))));
    qsizetype filled = 0;
    while (filled < cap) {
        if (filled == content.size())
            content.resize(qsizetype(std::min<qint64>(cap, qint64(filled) + 4096)));
        const ssize_t got =
            ::read(fd.get(), content.data() + filled, size_t(content.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    content.truncate(filled);
    return content;
}

bool syncFileData(int handle)
{
    int result;
    do {
        result = ::fdatasync(handle);
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool syncFolder(const QString& folder)
{
    const Descriptor fd(retryOpen(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY));
    if (fd.get() < 0)
        return false;
    int result;
    do {
        result = ::fsync(fd.get());
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool othersMayWriteInto(const QString& folder)
{
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0)
        return true;
    const uid_t me = ::geteuid();
    if (info.st_uid != me)
        return true;
    if (info.st_mode & S_IWOTH)
        return true;
    return (info.st_mode & S_IWGRP) && !isPrivateGroupOf(info.st_gid, me);
}

void ignoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

FileLock::FileLock(const QString& path, std::chrono::milliseconds wait) : m_path(path)
{
    const QByteArray name = QFile::encodeName(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // No link is followed and nothing blocks on open: a FIFO or device put here
        // cannot stall the step, it only leaves it unguarded.
        Descriptor fd(retryOpen(name, O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW, 0600));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            return;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!lockWithin(fd.get(), std::max(left, std::chrono::milliseconds(0))))
            return;
        // The holder before us removes the file as it lets go; a lock on a file that
        // is no longer at path guards nothing, so the wait starts again.
        struct stat current {};
        if (::lstat(name.constData(), &current) == 0 && current.st_dev == opened.st_dev &&
            current.st_ino == opened.st_ino) {
            m_handle = fd.release();
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return;
    }
}

FileLock::~FileLock()
{
    if (m_handle == kNoHandle)
        return;
    // Removed while still held, so nobody can take a lock on it that a later
    // caller would not see.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(int(m_handle));
}

}  // namespace tessavue
