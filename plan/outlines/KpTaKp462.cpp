#include "plan/outlines/KpOutlineTable.h"

namespace {

// The crisis plan after government regulation 462/2000: the processor's basic part and the annexes.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaKp462Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaKp462Table = {.rows = kRows};
