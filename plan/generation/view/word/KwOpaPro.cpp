/*
 * Runs the feasibility command once for each measure linked to the chapter, on the generator's own
 * Word object, with two chapter options deciding its highlighting and shading.
 */
#include "plan/generation/view/word/KwOpaPro.h"

#include "measures/analysis/view/TrAnOpaPro.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "plan/generation/view/WrdKpGuard.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/word/KwMeasureRows.h"

namespace {

constexpr int kLogHighlightKind = 1;
constexpr int kLogShadeSums = 2;

} // namespace

void CKwOpaPro::Write()
{
    const CRsKpObj& chapter = Chapter();
    CRsKpData links(GetDatabase());
    links.Initialize();
    links.RemoveUnusedLookups();
    // The links are opened outside the guard, so a failed open leaves without the guard's message.
    KwOpenLinkedMeasures(links, chapter.m_nKpObj);
    WrdKpGuard(QStringLiteral("Nepodařilo se vložit opatření proveditelnosti !"), [&] {
        for (; !links.IsEOF(); links.MoveNextRow()) {
            // A failing variant reports through its own command and the next one follows.
            CTrAnOpaPro check(links.m_nAnPrj, nullptr, &GetWord());
            // Each link gets a new command, so every setting is made again before it executes.
            check.SetReportMode(CTrAnOpaPro::kCompactReport);
            check.SetHighlightKind(WrdKpFlag(chapter, kLogHighlightKind));
            check.SetShadeSummed(WrdKpFlag(chapter, kLogShadeSums));
            check.Execute();
        }
    });
}
