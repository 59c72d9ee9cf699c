#include "shell/statefile.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace tessavue {

Q_LOGGING_CATEGORY(lcState, "tessavue.state", QtCriticalMsg)

QString firstField(QByteArrayView content)
{
    qsizetype pos = 0;
    const qsizetype size = content.size();
    while (pos < size && (content[pos] == ' ' || content[pos] == '\t'))
        ++pos;
    if (pos < size && content[pos] == '"') {
        const qsizetype start = pos + 1;
        qsizetype end = start;
        while (end < size && content[end] != '"')
            ++end;
        return QString::fromLatin1(content.sliced(start, end - start));
    }
    qsizetype end = pos;
    while (end < size && content[end] != ',' && content[end] != '\r' && content[end] != '\n')
        ++end;
    while (end > pos && content[end - 1] == ' ')
        --end;
    return QString::fromLatin1(content.sliced(pos, end - pos));
}

std::optional<QString> readStateFile(const QString& path)
{
    const std::optional<QByteArray> content = readRegularFile(path, kStateFileReadCap);
    if (!content)
        return std::nullopt;
    return firstField(*content);
}

namespace {

// The line that reads back as value: plain where the reading rule allows it, quoted
// where blanks, commas or line ends would change it.
QByteArray lineFor(const QString& value)
{
    const QByteArray plain = value.toLatin1();
    if (firstField(plain) == value || plain.contains('"'))
        return plain + "\r\n";
    return '"' + plain + "\"\r\n";
}

bool writeFailed(const QString& path, const char* why)
{
    qCWarning(lcState) << "not stored:" << path << why;
    return false;
}

// Temporaries a write leaves under the file's name plus six letters or digits when it
// is cut off between creating and renaming them.
void removeLeftovers(const QString& path)
{
    const QFileInfo file(path);
    const QRegularExpression leftover(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(file.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = file.dir();
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!entry.isSymLink() && entry.isFile() && leftover.match(entry.fileName()).hasMatch())
            folder.remove(entry.fileName());
    }
}

}  // namespace

bool writeStateFile(const QString& path, const QString& value)
{
    // A write past the file-size limit must come back as an error, not end the
    // program; the signal is of no use to a program that checks its writes.
    static const bool signalIgnored = (ignoreFileSizeSignal(), true);
    Q_UNUSED(signalIgnored);

    // QSaveFile would replace the link's target, wherever that lies.
    if (QFileInfo(path).isSymLink())
        return writeFailed(path, "is a symbolic link");
    const QByteArray line = lineFor(value);
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return writeFailed(path, "cannot be created");
    // commit() reports success although the final flush or the sync to disk failed
    // (a full disk, an I/O error), so each step is checked before the rename.
    if (file.write(line) != line.size() || !file.flush() || !syncFileData(file.handle())) {
        file.cancelWriting();
        file.commit();
        return writeFailed(path, "could not be written to the disk");
    }
    if (!file.commit())
        return writeFailed(path, "could not be renamed into place");
    // Until the folder is on the disk, a power cut can bring the old name back.
    if (!syncFolder(QFileInfo(path).absolutePath()))
        return writeFailed(path, "folder could not be synced");
    return true;
}

StateUpdate updateStateFile(const QString& path,
                            const std::function<QString(const std::optional<QString>&)>& next,
                            std::chrono::milliseconds wait)
{
    const FileLock lock(path + QLatin1String(".lock"), wait);
    StateUpdate update{readStateFile(path), false};
    if (!lock.isLocked()) {
        qCWarning(lcState) << "not stored:" << path << "lock could not be had";
        return update;
    }
    update.stored = writeStateFile(path, next(update.before));
    if (update.stored)
        removeLeftovers(path);
    return update;
}

StateFolder::StateFolder(QString programFolder, QString userFolder, Home home)
    : m_programFolder(std::move(programFolder)), m_userFolder(std::move(userFolder)), m_home(home)
{
}

namespace {
// A state file is replaced by rename, so its folder must be writable too; and a
// folder that others may write into could hold their link or lose our file.
bool trustedForWriting(const QString& folder, const QString& path)
{
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable() || othersMayWriteInto(folder))
        return false;
    const QFileInfo file(path);
    if (file.isSymLink())
        return false;
    return !file.exists() || (file.isFile() && file.isWritable());
}
}  // namespace

QString StateFolder::pathFor(const QString& fileName) const
{
    const QString programPath = m_programFolder + QLatin1Char('/') + fileName;
    if (m_home == Home::UserFolderOnly) {
        if (m_userFolder.isEmpty())
            return {};
    } else if (m_userFolder.isEmpty() || trustedForWriting(m_programFolder, programPath)) {
        return programPath;
    }
    const QString userPath = m_userFolder + QLatin1Char('/') + fileName;
    // Created before anything is written to it, whether or not there is a value to
    // seed: a user whose program folder lost its files still keeps state.
    if (!QFileInfo(m_userFolder).isDir() && !QDir().mkpath(m_userFolder))
        qCWarning(lcState) << "cannot create" << m_userFolder;
    const QFileInfo user(userPath);
    if (!user.exists() && !user.isSymLink()) {
        if (const std::optional<QString> value = readStateFile(programPath))
            writeStateFile(userPath, *value);
    }
    return userPath;
}

}  // namespace tessavue
