#include "plan/outlines/KpOutlineTable.h"

namespace {

// The document without an outline: its one chapter bears the outline's name.
constexpr SKpOutlineRow kRows[] = {
    {.depth = 0, .kind = 0, .caption = u"Dokument bez osnovy", .guid = "0F097EAE-EB32-4D0B-8224-A2EC6F2E96D2"},
};

} // namespace

const SKpOutlineTable kKpTaEmptyTable = {.rows = kRows};
