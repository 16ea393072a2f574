#include "plan/outlines/KpOutlineTable.h"

namespace {

// The preparedness plan of a designated transport entity: its basic data, the threats and the annexes of measures by
// crisis state.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaPkpSud1Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaPkpSud1Table = {.rows = kRows};
