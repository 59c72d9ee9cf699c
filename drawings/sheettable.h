// The fixed table of every exercise sheet, keyed by name.
#pragma once

#include <span>
#include <string_view>

namespace tessavue {

struct ExerciseSheet;

std::span<const ExerciseSheet* const> allSheets();

// nullptr for a name that is not one of the eighteen sheets.
const ExerciseSheet* findSheet(std::string_view name);

}  // namespace tessavue
