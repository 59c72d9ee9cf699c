/*
 * Gathers the eighteen sheet records into one constant array of pointers, which allSheets hands
 * out as a span and findSheet searches by name.
 */
#include "drawings/sheettable.h"

#include "drawings/problem1.h"
#include "drawings/problem2.h"
#include "drawings/problem3.h"
#include "drawings/problem4.h"
#include "drawings/problem5.h"
#include "drawings/problem6.h"
#include "drawings/exercise7.h"
#include "drawings/exercise8.h"
#include "drawings/exercise9.h"
#include "drawings/exercise10.h"
#include "drawings/exercise11.h"
#include "drawings/exercise12.h"

#include <algorithm>

namespace tessavue {

namespace {
using namespace drawings;
// Listed by number, so entry i is the sheet numbered i + 1.
constexpr const ExerciseSheet* kSheets[] = {
    &kForm1,
    &kForm2,
    &kForm3,
    &kForm4,
    &kForm5,
    &kForm6,
    &kForm7,
    &kForm8,
    &kForm9,
    &kForm10,
    &kForm11,
    &kForm12,
    &kForm13,
    &kForm14,
    &kForm15,
    &kForm16,
    &kForm17,
    &kForm18,
};
}  // namespace

std::span<const ExerciseSheet* const> allSheets()
{
    return kSheets;
}

const ExerciseSheet* findSheet(std::string_view name)
{
    // A linear scan comparing each sheet's name exactly, so the first sheet with that name wins.
    const auto it = std::ranges::find(kSheets, name, &ExerciseSheet::name);
    return it == std::end(kSheets) ? nullptr : *it;
}

}  // namespace tessavue
