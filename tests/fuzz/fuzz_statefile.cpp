// Feeds arbitrary bytes to the state-file reader, the rotation's number parsing, the
// agreement text, and a real rotation step on a real file, checking the properties
// the rest of the program relies on. Set TMPDIR to a memory file system (/dev/shm):
// every step syncs its file to the disk.
#include "sheets/rotation.h"
#include "shell/agreescreen.h"
#include "shell/statefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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

// The agreement text is every line followed by CR LF: no other line end survives.
void checkAgreementText(const std::string& bytes)
{
    const QString text =
        tessavue::agreementText(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    require(text.isEmpty() == bytes.empty());
    require(text.isEmpty() || text.endsWith(QLatin1String("\r\n")));
    const QString withoutBreaks = QString(text).remove(QLatin1String("\r\n"));
    require(!withoutBreaks.contains(QLatin1Char('\r')) &&
            !withoutBreaks.contains(QLatin1Char('\n')));
}

// One folder for the whole run, as the program keeps one for its life.
const QTemporaryDir& stateFolder()
{
    static const QTemporaryDir folder;
    return folder;
}

// The bytes as exercises.dat on disk: the file reads back as the bytes do, a step
// stores the number after the one it read, and nothing is left beside the file.
void checkRotationStep(const std::string& bytes)
{
    const QString path = stateFolder().filePath(QStringLiteral("exercises.dat"));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        require(file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()));
    }
    const std::string capped = bytes.substr(0, std::size_t(tessavue::kStateFileReadCap));
    require(tessavue::readStateFile(path) ==
            tessavue::firstField(QByteArrayView(capped.data(), qsizetype(capped.size()))));
    const tessavue::RotationStep step = tessavue::runRotationStep(path);
    require(step.stored);
    require(tessavue::readStateFile(path) == QString::number(step.next));
    require(tessavue::rotationSheet(step.read) == step.sheet);
    require(QDir(stateFolder().path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) ==
            QStringList{QStringLiteral("exercises.dat")});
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
            (negative && magnitude != QLatin1String("0") ? QStringLiteral("-") : QString()) +
            magnitude;
        require(QString::number(*number) == canonical);
        // The value the step stores reads back as itself.
        const QByteArray stored = QByteArray::number(next) + "\r\n";
        const std::optional<qint32> again =
            tessavue::parseExerciseNumber(tessavue::firstField(stored));
        require(next > std::numeric_limits<qint32>::max() ? !again : again == next);
    }
    checkAgreementText(bytes);
    checkRotationStep(bytes);
    return 0;
}
