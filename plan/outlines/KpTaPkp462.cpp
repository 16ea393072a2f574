#include "plan/outlines/KpOutlineTable.h"

namespace {

// The crisis-preparedness plan after government regulation 462/2000: the basic part and the annexes.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaPkp462Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaPkp462Table = {.rows = kRows};
