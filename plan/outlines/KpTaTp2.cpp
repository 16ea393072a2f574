#include "plan/outlines/KpOutlineTable.h"

namespace {

// The type plan in its later layout: the type of crisis situation, its description, impacts, conditions and
// obstacles, the recommended procedures, the sources and the processor; most chapters say in a comment what they are
// to hold.
constexpr SKpOutlineRow kRows[] = {
#include "plan/outlines/KpTaTp2Rows.inc"
};

// The areas whose basic functions of the state and critical infrastructure three comments close with, each with the
// ministries responsible for it.
constexpr const char16_t* kAreas[] = {
#include "plan/outlines/KpTaTp2Areas.inc"
};

// The comments in the order of their items.
const SKpOutlineComment kComments[] = {
#include "plan/outlines/KpTaTp2Comments.inc"
};

} // namespace

const SKpOutlineTable kKpTaTp2Table = {.rows = kRows, .comments = kComments};
