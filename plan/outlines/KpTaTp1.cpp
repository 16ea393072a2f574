#include "plan/outlines/KpOutlineTable.h"

namespace {

// The type plan in its 2002 layout: the assessment of one type of crisis situation, the intentions for its solution by
// area and its processors; each identification item of the processor shows one flag.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaTp1Rows.inc"
};

} // namespace

const SKpOutlineTable kKpTaTp1Table = {.rows = kRows};
