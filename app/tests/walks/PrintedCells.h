#pragma once

#include <QStringList>

class CZyrListView;
class CZyrReportset;

// What the report set's print-out draws otherwise than whole: each text that crosses the border of a box drawn or
// overlaps another text, and, when the template was built from the list, each value the list shows that its cell in
// the print-out does not hold whole (a text of words may end in "..." where its style cuts it). Each fault reads
// "caption row n: …" for a cell, "'text' …" for the rest.
QStringList WalkMisprintedTexts(CZyrListView& list, CZyrReportset& reportset);
