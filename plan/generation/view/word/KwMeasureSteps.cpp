/*
 * Walks the structure rows below one measure and passes each row's measure to a callback, and
 * reads a measure's description text.
 */
#include "plan/generation/view/word/KwMeasureSteps.h"

#include "framework/data/ZyrSqlText.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "product/core/RsDoc.h"

void QelForEachMeasureStep(CZyrDatabase* database, long measure, const std::function<void(CRsAnPrj&, int)>& visit)
{
    CRsAnPrjStru steps(database);
    steps.Initialize();
    CRsAnPrj& step = *steps.GetChildLookup();
    step.Initialize();
    // Both lookups are marked as used before the unused ones are removed; otherwise their values
    // would be missing in the callback.
    step.SetUsed();
    step.m_pDocAnPrjPop->SetUsed();
    steps.RemoveUnusedLookups();
    steps.SetFilter(SqlKeyTerm(QStringLiteral("nAnPrjVys"), QLatin1StringView(" = "), measure));
    steps.SetSort(QStringLiteral("PorPrjStru"));
    steps.OpenOrThrow();
    int n = 0;
    // The callback gets the same object for each row, so it must copy what it keeps.
    for (; !steps.IsEOF(); steps.MoveNextRow())
        visit(step, ++n);
    steps.Close();
}

QString QelDescriptionText(const CRsAnPrj& measure)
{
    return measure.m_pDocAnPrjPop ? measure.m_pDocAnPrjPop->GetDataText() : QString();
}
