/*
 * Shared helpers for chapters that write measures as Word tables: they mark lookups, open links
 * and steps in their stored order, and type text or add rows at the caret.
 */
#include "plan/generation/view/word/KwMeasureRows.h"

#include "framework/office/ZyrMsWord.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "plan/RsKpData.h"
#include "plan/generation/view/WrdKpChapterRows.h"

namespace {

void OpenSorted(CZyrRecordset& set, const QString& filter, const QString& sort)
{
    // Filter and sort must be set before opening. For parent 12 the steps' filter reads "nAnPrjVys
    // = 12".
    set.SetFilter(filter);
    set.SetSort(sort);
    set.OpenOrThrow();
}

} // namespace

void KwUseLookups(std::initializer_list<CZyrRecordset*> lookups)
{
    for (CZyrRecordset* lookup : lookups)
        WrdKpJoin(lookup);
}

void KwOpenLinkedMeasures(CRsKpData& links, long chapter)
{
    OpenSorted(links, QStringLiteral("nKpObj = ") + QString::number(chapter), QStringLiteral("PorCisKpData"));
}

void KwOpenSteps(CRsAnPrjStru& steps, long parent)
{
    OpenSorted(steps, QStringLiteral("nAnPrjVys = ") + QString::number(parent), QStringLiteral("PorPrjStru"));
}

void KwTypeBold(CZyrMsWord& word, int size, const QString& text)
{
    word.SetFont(kKwFont, size);
    word.TypeBoldText(text);
}

void KwTypeNormal(CZyrMsWord& word, int size, const QString& text)
{
    word.SetFont(kKwFont, size);
    word.TypeNormalText(text);
}

void KwNewRow(CZyrMsWord& word)
{
    word.MoveDownLines(EZyrExtend::Move, 1);
    word.InsertTableRow();
}

void KwSetCellWidth(CZyrMsWord& word, double width)
{
    // Setting the width moves the caret out of the cell; the step right brings it back, so callers
    // can type at once.
    word.SetCellWidth(width);
    word.MoveRightWords(EZyrExtend::Move, 1);
}
