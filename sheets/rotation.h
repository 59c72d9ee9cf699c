// "12  Problems": a fixed cycle of twelve exercises whose next stop is kept in
// exercises.dat between runs.
#pragma once

#include "shell/statefile.h"

#include <QString>

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

namespace tessavue {

inline constexpr auto kExercisesFile = "exercises.dat";

inline constexpr std::array<std::string_view, 12> kRotationTable = {
    "Form13", "Form14", "Form15", "Form16", "Form17", "Form18",
    "Form7",  "Form8",  "Form9",  "Form10", "Form11", "Form12",
};

// A whole decimal number with an optional sign and blanks around it, within the
// range of a 32-bit integer; nullopt for anything else.
std::optional<qint32> parseExerciseNumber(const QString& field);

// The value stored after read: 12 wraps to 1, everything else counts up by one.
qint64 nextExerciseNumber(qint64 read);

// The sheet for an exercise number, or an empty name outside 1 to 12.
QString rotationSheet(qint64 exercise);

struct RotationStep {
    qint64 read;    // the number the step acted on
    qint64 next;    // the number it stored
    bool stored;    // false when the file could not be rewritten
    QString sheet;  // the sheet to open; empty when the number names none
};

// The exercise a stored first field names: its number, or 1 when the file could not
// be read or holds no number.
qint64 exerciseNumberFrom(const std::optional<QString>& field);

// Reads the stored number, rewrites the file with the next one and tells which
// sheet to open. Copies of the program stepping at once take turns through the lock
// beside the file; when the turn does not come within wait, the step is not stored.
RotationStep runRotationStep(const QString& statePath,
                             std::chrono::milliseconds wait = kStateLockWait);

}  // namespace tessavue
