/*
 * Keeps the problems rotation. runRotationStep reads the stored exercise number under a lock file
 * and writes the following number back. It returns what it read, what it stored, whether the write
 * worked and the sheet the read number names.
 */
#include "sheets/rotation.h"

#include "shell/statefile.h"
#include "shell/stringview.h"

#include <QLockFile>

#include <limits>

namespace tessavue {

std::optional<qint32> parseExerciseNumber(const QString& field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype pos = 0;
    // One leading sign is allowed, followed only by digits: " +7 " gives 7, while "+", "7a" and
    // "1e3" give nullopt.
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-'))
        ++pos;
    if (pos == text.size())
        return std::nullopt;
    for (qsizetype i = pos; i < text.size(); ++i) {
        if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // Digits that overflow 64 bits fail in toLongLong; values beyond the 32-bit range fail here.
    if (!ok || value < std::numeric_limits<qint32>::min()
        || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

qint64 nextExerciseNumber(qint64 read)
{
    // 12 wraps to 1, and any other value just goes up by one: 5 gives 6.
    return read == 12 ? 1 : read + 1;
}

QString rotationSheet(qint64 exercise)
{
    if (exercise < 1 || exercise > qint64(kRotationTable.size()))
        return {};
    const std::string_view name = kRotationTable[std::size_t(exercise - 1)];
    return toQString(name);
}

RotationStep runRotationStep(const QString& statePath)
{
    QLockFile lock(statePath + QLatin1String(".lock"));
    // A lock that cannot be had in time (an unwritable folder, a hung peer) must not
    // freeze the menu: the step then goes ahead unguarded.
    const bool locked = lock.tryLock(2000);

    const std::optional<QString> field = readStateFile(statePath);
    const std::optional<qint32> number = field ? parseExerciseNumber(*field) : std::nullopt;
    // A missing or unparsable file counts as exercise 1, so that step returns the table's first
    // sheet and stores 2.
    const qint64 read = number.value_or(1);
    const qint64 next = nextExerciseNumber(read);
    const bool stored = writeStateFile(statePath, QString::number(next));

    if (locked)
        lock.unlock();
    return {read, next, stored, rotationSheet(read)};
}

}  // namespace tessavue
