#include "shell/statefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tessavue {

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray content = file.read(kStateFileReadCap);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return firstField(content);
}

bool writeStateFile(const QString& path, const QString& value)
{
    const QByteArray line = value.toLatin1() + "\r\n";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // QSaveFile::commit() can report success although the final flush failed (a full
    // disk), so every step is checked before the rename is allowed to happen.
    if (file.write(line) != line.size() || !file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

StateFolder::StateFolder(QString programFolder, QString userFolder, Home home)
    : m_programFolder(std::move(programFolder)), m_userFolder(std::move(userFolder)), m_home(home)
{
}

namespace {
// A state file is replaced by rename, so its folder must be writable too.
bool canReplace(const QString& folder, const QString& path)
{
    const QFileInfo dir(folder);
    if (!dir.isDir() || !dir.isWritable())
        return false;
    const QFileInfo file(path);
    return !file.exists() || (file.isFile() && file.isWritable());
}
}  // namespace

QString StateFolder::pathFor(const QString& fileName) const
{
    const QString programPath = m_programFolder + QLatin1Char('/') + fileName;
    if (m_home == Home::UserFolderOnly) {
        if (m_userFolder.isEmpty())
            return {};
    } else if (m_userFolder.isEmpty() || canReplace(m_programFolder, programPath)) {
        return programPath;
    }
    const QString userPath = m_userFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(userPath) && QFileInfo(programPath).isFile()) {
        QDir().mkpath(m_userFolder);
        QFile::copy(programPath, userPath);
        // The copy keeps the source's permissions; the user's own copy must be writable.
        QFile::setPermissions(userPath, QFile::permissions(userPath) | QFileDevice::WriteOwner);
    }
    return userPath;
}

}  // namespace tessavue
