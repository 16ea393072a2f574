#include "plan/outlines/KpOutlineTable.h"

namespace {

// The ministry's crisis plan: its basic data, the risks in transport and the annexes by transport branch.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaKpQbvs1Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaKpQbvs1Table = {.rows = kRows};
