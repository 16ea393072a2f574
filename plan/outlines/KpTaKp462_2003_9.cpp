#include "plan/outlines/KpOutlineTable.h"

namespace {

// The crisis plan after the guideline of September 2003: its basic part and the annexes of forces, measures and plans.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaKp462_2003_9Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaKp462_2003_9Table = {.rows = kRows};
