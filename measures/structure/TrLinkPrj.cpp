/*
 * Adds one structure row that makes an existing project the last child of another. DoPrepare
 * checks that both projects exist and asks the user; Exec then compares the child's tree with the
 * tree of the outermost measure above the target and writes the row only if they share no project.
 * Refusals are thrown as database errors, so a refused link leaves no row behind.
 */
#include "measures/structure/TrLinkPrj.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnPrjStru.h"
#include "measures/analysis/TrAnCalc.h"
#include "measures/network/ZyrAnalysisPrj.h"
#include "measures/network/ZyrAnalysisPrjStru.h"
#include "measures/structure/ProjectRow.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"

#include <QSet>

namespace {

QString Key(long key)
{
    return QString::number(key);
}

} // namespace

CTrLinkPrj::CTrLinkPrj(long childKey, long targetKey, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nChild(childKey), m_nTarget(targetKey)
{
}

// False means that the connection or a row could not be opened, or that the user declined; a
// project that does not exist throws instead.
bool CTrLinkPrj::DoPrepare()
{
    CZyrDatabase* database = GetDatabase();
    // The titles and the measures' kind need the connection before the run.
    if (!OpenDatabase())
        return false;
    CRsAnPrj child(database, false);
    if (!QelOpenProjectRow(child, m_nChild))
        return false;
    if (child.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt uvedený v paměti !"));
    m_strChildTitle = child.FormatTitle();
    CRsAnPrj target(database, false);
    if (!QelOpenProjectRow(target, m_nTarget))
        return false;
    if (target.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt do kterého se má kopírovat !"));
    m_strTargetTitle = target.FormatTitle();
    const QString question = QStringLiteral("Přejete si vytvořit nový postup vytvořením odkazu na:\n\n'") +
                             m_strChildTitle + QStringLiteral("' ?");
    return !m_bAsk || AskYesNo(question, EZyrDefaultButton::Yes);
}

// Climbs the structure rows from the target and remembers the last parent that is a plan measure.
// The climb goes on past ordinary projects: with target 5 under measure 8, under project 9, under
// measure 12, the result becomes 8, stays 8 at project 9 and ends as 12.
long CTrLinkPrj::FindTopMeasure()
{
    const long measureType = GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    long current = m_nTarget;
    long result = m_nTarget;
    // A climb that comes back to a project, or meets a missing parent, ends there.
    QSet<long> passed{current};
    for (;;) {
        CRsAnPrjStru place(GetDatabase(), false);
        place.InitializeWithoutLookups();
        place.SetFilter(QStringLiteral("nAnPrj = ") + Key(current));
        // A project linked in several places has several rows; the sort makes the climb follow the
        // first by nAnPrjStru each time.
        place.SetSort(QStringLiteral("nAnPrjStru"));
        place.OpenOrThrow();
        if (place.IsEOF())
            break;
        const long parentKey = place.m_nAnPrjVys;
        CRsAnPrj parent(GetDatabase(), false);
        if (!QelOpenProjectRow(parent, parentKey))
            ZyrThrowDbError(QStringLiteral("Projekty se nepodařilo otevřít."));
        if (parent.IsEOF() || passed.contains(parentKey))
            break;
        // With a measure type of 0 no parent counts as a measure, and the target itself is the
        // result.
        if (measureType != 0 && parent.m_nTypuAnPrj == measureType)
            result = parentKey;
        passed.insert(parentKey);
        current = parentKey;
    }
    return result;
}

// Reads both trees in full and looks up each project of the child's tree in the enclosing one. If
// child 7 contains project 8 and the enclosing tree already has 8, the link is refused and the
// message names 8. The first match throws and ends the search.
void CTrLinkPrj::CheckDuplicates()
{
    const long top = FindTopMeasure();
    // An unchecked link could make a tree contain itself: a tree that cannot be read refuses it.
    CTrAnReadPrj child(m_nChild, this);
    child.SetQuiet();
    if (!child.Execute())
        ZyrThrowDbError(child.GetErrorText());
    CTrAnReadPrj enclosing(top, this);
    enclosing.SetQuiet();
    if (!enclosing.Execute())
        ZyrThrowDbError(enclosing.GetErrorText());
    const CZyrAnalysisCpm& childTree = child.GetModel();
    for (int index = childTree.GetStruCount() - 1; index >= 0; --index) {
        const int key = childTree.GetStru(index)->GetPrj()->GetKey();
        if (enclosing.GetModel().FindPrj(key))
            RefuseDuplicate(key, top);
    }
}

void CTrLinkPrj::RefuseDuplicate(long duplicate, long top)
{
    // Leaves the text untouched and returns false when the row is gone, so the message is put
    // together from whichever projects can still be read.
    const auto describe = [this](long key, QString& text) {
        CRsAnPrj row(GetDatabase());
        row.Initialize();
        // Both lookups must be marked before the unused ones are removed, because the text takes
        // the organisation's name through the processor.
        row.m_pZpr->SetUsed();
        row.m_pZpr->m_pOrg->SetUsed();
        row.RemoveUnusedLookups();
        row.SetKeyFilter(key);
        row.OpenOrThrow();
        if (row.IsEOF())
            return false;
        text = QStringLiteral("'") + row.m_strIdeAnPrj + QStringLiteral(", ") + row.m_strNazAnPrj +
               QStringLiteral("'\nzpracovatele '") + row.m_pZpr->m_pOrg->m_strNazOrg + QStringLiteral(", ") +
               row.m_pZpr->m_strNazZpr + QStringLiteral("'.\n\n");
        return true;
    };
    QString message;
    QString part;
    if (describe(duplicate, part))
        message = QStringLiteral("Opatření ") + part + QStringLiteral("by bylo duplicitní po vložení do opatření:\n\n");
    if (describe(top, part))
        message += part + QStringLiteral("Vytvoření odkazu není povoleno !");
    ZyrThrowDbError(message);
}

bool CTrLinkPrj::Exec()
{
    // Must come first: it throws on a duplicate, before anything is written.
    CheckDuplicates();
    CRsAnPrjStru place(GetDatabase(), false);
    place.InitializeWithoutLookups();
    // Counted before the new row exists: a target with 3 children gives the new one order number
    // 4, and an empty target gives 1.
    const long children = CZyrRecordset::SelectCount(place, QStringLiteral("nAnPrjVys = ") + Key(m_nTarget));
    if (!place.OpenEmpty())
        ZyrThrowShownError();
    place.AddNew();
    place.m_nAnPrj = m_nChild;
    place.m_nAnPrjVys = m_nTarget;
    place.m_nPorPrjStru = children + 1;
    const bool saved = place.Update();
    m_nStructureKey = place.m_nAnPrjStru;
    return saved;
}
