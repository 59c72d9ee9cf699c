// The program's one-value state files (agree.dat, exercises.dat): how the first
// field is read, how the whole file is replaced, and where the files live.
#pragma once

#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

namespace tessavue {

// Failed state writes and missing files. Silent unless QT_LOGGING_RULES turns it on
// ("tessavue.state=true"): users of the program never see a log.
Q_DECLARE_LOGGING_CATEGORY(lcState)

// The first field of a state file's content: leading spaces and tabs skipped; a
// double-quoted field runs to the closing quote; otherwise the field ends at a comma,
// CR, LF or the end, without its trailing spaces.
QString firstField(QByteArrayView content);

// A state file larger than this is read only up to here; the first field of any real
// state file is a few bytes, and a runaway file must not be loaded whole.
inline constexpr qint64 kStateFileReadCap = 4096;

// The first field of the file at path; nullopt when it is missing, cannot be read or
// is not a regular file (a FIFO or device is never waited on).
std::optional<QString> readStateFile(const QString& path);

// Replaces the whole file with one line holding value, durably: the new content is on
// the disk, under the file's own name in its own folder, before true is returned.
// Otherwise the old file is left untouched (or, when only the folder could not be
// synced, the caller is told the value may not survive a power cut). A path that is
// a symbolic link is never written through.
bool writeStateFile(const QString& path, const QString& value);

// How long a state update waits for another copy of the program to finish its own.
inline constexpr std::chrono::milliseconds kStateLockWait{5000};

struct StateUpdate {
    std::optional<QString> before;  // the first field found, as readStateFile gives it
    bool stored = false;            // false: the new value was not written
};

// Reads the file and replaces its value with next(before) while holding the lock
// beside it (path + ".lock"), so copies of the program running at once take turns and
// lose no update. When the lock cannot be had within wait, nothing is written and
// before is read unguarded. After a successful write, temporaries that an
// interrupted earlier write left beside the file are removed.
StateUpdate updateStateFile(const QString& path,
                            const std::function<QString(const std::optional<QString>&)>& next,
                            std::chrono::milliseconds wait = kStateLockWait);

// Where a user's state files live. The program folder is the first choice, but only
// while it is trusted for writing: a folder this user may write and no other user
// may write into, where the state file is a regular writable file (or missing) and
// not a symbolic link. Otherwise (a system-wide install, a read-only mount, a shared
// folder, a planted link) the user's own data folder takes over; it is created when
// first needed and seeded with the program folder's value (the first field only).
// Reading through a link in the program folder is harmless and stays allowed.
class StateFolder {
public:
    // Where a build may keep state. A system package never writes its program folder,
    // even when root, who may write there, runs it: one user's progress would become
    // every user's first-run state, and the next upgrade would overwrite it.
    enum class Home { ProgramFolderFirst, UserFolderOnly };

    // An empty userFolder keeps every path in the program folder (unless home is
    // UserFolderOnly).
    StateFolder(QString programFolder, QString userFolder, Home home = Home::ProgramFolderFirst);

    QString programFolder() const { return m_programFolder; }

    // The path to read and write fileName at. May seed the program folder's value
    // into the user folder the first time the program folder turns out unwritable (or
    // is never to be written). Empty when a user-folder-only build has no user folder.
    QString pathFor(const QString& fileName) const;

private:
    QString m_programFolder;
    QString m_userFolder;
    Home m_home;
};

}  // namespace tessavue
