#include "sheets/rotation.h"

#include "shell/statefile.h"
#include "shell/stringview.h"

#include <limits>

namespace tessavue {

std::optional<qint32> parseExerciseNumber(const QString& field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    qsizetype pos = 0;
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
    if (!ok || value < std::numeric_limits<qint32>::min() ||
        value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(value);
}

qint64 nextExerciseNumber(qint64 read)
{
    return read == 12 ? 1 : read + 1;
}

QString rotationSheet(qint64 exercise)
{
    if (exercise < 1 || exercise > qint64(kRotationTable.size()))
        return {};
    const std::string_view name = kRotationTable[std::size_t(exercise - 1)];
    return toQString(name);
}

qint64 exerciseNumberFrom(const std::optional<QString>& field)
{
    const std::optional<qint32> number = field ? parseExerciseNumber(*field) : std::nullopt;
    return number.value_or(1);
}

RotationStep runRotationStep(const QString& statePath, std::chrono::milliseconds wait)
{
    const StateUpdate update = updateStateFile(
        statePath,
        [](const std::optional<QString>& field) {
            return QString::number(nextExerciseNumber(exerciseNumberFrom(field)));
        },
        wait);
    const qint64 read = exerciseNumberFrom(update.before);
    return {read, nextExerciseNumber(read), update.stored, rotationSheet(read)};
}

}  // namespace tessavue
