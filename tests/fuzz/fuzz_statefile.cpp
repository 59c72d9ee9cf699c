// Feeds arbitrary bytes to the state-file reader and the rotation's number parsing,
// checking the properties the rest of the program relies on.
#include "sheets/rotation.h"
#include "shell/statefile.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace {
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// A second, independent reading of the first-field rule.
std::string referenceField(const std::string& s)
{
    std::size_t i = s.find_first_not_of(" \t");
    if (i == std::string::npos)
        return {};
    if (s[i] == '"') {
        const std::size_t close = s.find('"', i + 1);
        return s.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    }
    const std::size_t end = s.find_first_of(",\r\n", i);
    std::string field = s.substr(i, end == std::string::npos ? std::string::npos : end - i);
    while (!field.empty() && field.back() == ' ')
        field.pop_back();
    return field;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const QString field = tessavue::firstField(QByteArrayView(bytes.data(), qsizetype(size)));
    require(field.toLatin1().toStdString() == referenceField(bytes));

    const std::optional<qint32> number = tessavue::parseExerciseNumber(field);
    const qint64 read = number.value_or(1);
    const qint64 next = tessavue::nextExerciseNumber(read);
    require(next == (read == 12 ? 1 : read + 1));
    require(tessavue::rotationSheet(read).isEmpty() == (read < 1 || read > 12));
    if (number) {
        // Whatever was accepted is a plain decimal number that prints back the same.
        QString digits = field.trimmed();
        if (digits.startsWith(QLatin1Char('+')))
            digits.remove(0, 1);
        const bool negative = digits.startsWith(QLatin1Char('-'));
        QString magnitude = negative ? digits.mid(1) : digits;
        while (magnitude.size() > 1 && magnitude.startsWith(QLatin1Char('0')))
            magnitude.remove(0, 1);
        const QString canonical =
            (negative && magnitude != QLatin1String("0") ? QStringLiteral("-") : QString())
            + magnitude;
        require(QString::number(*number) == canonical);
        // The value the step stores reads back as itself.
        const QByteArray stored = QByteArray::number(next) + "\r\n";
        const std::optional<qint32> again =
            tessavue::parseExerciseNumber(tessavue::firstField(stored));
        require(next > std::numeric_limits<qint32>::max() ? !again : again == next);
    }
    return 0;
}
