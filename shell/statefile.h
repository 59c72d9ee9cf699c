// The program's one-value state files (agree.dat, exercises.dat): how the first
// field is read, how the whole file is replaced, and where the files live.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace tessavue {

// The first field of a state file's content: leading spaces and tabs skipped; a
// double-quoted field runs to the closing quote; otherwise the field ends at a comma,
// CR, LF or the end, without its trailing spaces.
QString firstField(QByteArrayView content);

// A state file larger than this is read only up to here; the first field of any real
// state file is a few bytes, and a runaway file must not be loaded whole.
inline constexpr qint64 kStateFileReadCap = 4096;

// The first field of the file at path; nullopt when it is missing or cannot be read.
std::optional<QString> readStateFile(const QString& path);

// Replaces the whole file with one line holding value. Either the new content is in
// place or the old file is left untouched; false tells the caller the value was not
// stored.
bool writeStateFile(const QString& path, const QString& value);

// Where a user's state files live. The program folder is the first choice; when its
// files cannot be replaced (a system-wide install, a read-only mount) that user's own
// data folder takes over, seeded once from the program folder's copy.
class StateFolder {
public:
    // Where a build may keep state. A system package never writes its program folder,
    // even when root, who may write there, runs it: one user's progress would become
    // every user's first-run state, and the next upgrade would overwrite it.
    enum class Home { ProgramFolderFirst, UserFolderOnly };

    StateFolder(QString programFolder, QString userFolder, Home home = Home::ProgramFolderFirst);

    QString programFolder() const { return m_programFolder; }
    QString userFolder() const { return m_userFolder; }

    // The path to read and write fileName at. May copy the program folder's file
    // into the user folder the first time the program folder turns out unwritable (or
    // is never to be written). Empty when a user-folder-only build has no user folder.
    QString pathFor(const QString& fileName) const;

private:
    QString m_programFolder;
    QString m_userFolder;
    Home m_home;
};

}  // namespace tessavue
