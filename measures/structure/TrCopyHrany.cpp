#include "measures/structure/TrCopyHrany.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"
#include "measures/structure/ProjectRow.h"
#include "measures/structure/TrCopyHranyOne.h"
#include "measures/structure/TrCopyHranyPozOne.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnHranyPoz.h"

namespace {

const QString kOrderColumn = QStringLiteral("PorPrjHrany");

QString Key(long key)
{
    return QString::number(key);
}

} // namespace

CTrCopyHrany::CTrCopyHrany(long sourceTask, long targetTask, long targetProject, QObject* callingWindow)
    : CZyrTransaction(callingWindow), m_nSourceTask(sourceTask), m_nTargetTask(targetTask),
      m_nTargetProject(targetProject)
{
}

bool CTrCopyHrany::DoPrepare()
{
    CZyrDatabase* database = GetDatabase();
    if (!OpenDatabase())
        return false;
    CRsAnHrany source(database, false);
    source.InitializeWithoutLookups();
    source.SetKeyFilter(m_nSourceTask);
    if (!source.Open())
        return false;
    if (source.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt úkol uvedený v paměti !"));
    const QString sourceTitle = source.FormatTitle();
    const long sourceNode = source.m_nUzlu;
    if (m_nTargetTask <= 0) {
        CRsAnPrj project(database, false);
        if (!QelOpenProjectRow(project, m_nTargetProject))
            return false;
        if (project.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt projekt, za který se má kopírovat !"));
        m_nProcessor = project.m_nZpr;
        m_nSolver = project.m_nRes;
        m_nStartNode = project.m_nAnUzluOd;
        m_nEndNode = project.m_nAnUzluDo;
        m_nOrder = 0;
    } else {
        CRsAnHrany target(database);
        target.Initialize();
        target.m_pAnPrj->SetUsed();
        target.RemoveUnusedLookups();
        target.SetKeyFilter(m_nTargetTask);
        if (!target.Open())
            return false;
        if (target.IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se nalézt úkol, za který se má kopírovat !"));
        const CRsAnPrj& project = *target.m_pAnPrj;
        m_nTargetProject = project.m_nAnPrj;
        m_nProcessor = project.m_nZpr;
        m_nSolver = project.m_nRes;
        m_nStartNode = project.m_nAnUzluOd;
        m_nEndNode = project.m_nAnUzluDo;
        m_nOrder = target.m_nPorPrjHrany;
    }
    const QString question =
        QStringLiteral("Přejete si vytvořit nový úkol zkopírováním z:\n\n'") + sourceTitle + QStringLiteral("' ?");
    if (!AskYesNo(question, EZyrDefaultButton::Yes))
        return false;
    if (QelGetParam()->GetOwnNode() != sourceNode)
        m_nCopyNeeds = 0;
    return true;
}

bool CTrCopyHrany::Exec()
{
    if (!ShiftTaskOrder())
        return false;
    CopyTask();
    return true;
}

bool CTrCopyHrany::ShiftTaskOrder()
{
    CRsAnHrany later(GetDatabase(), false);
    later.InitializeWithoutLookups();
    later.SetFilter(QStringLiteral("nAnPrj = ") + Key(m_nTargetProject) + QStringLiteral(" AND ") + kOrderColumn +
                    QStringLiteral(" > ") + Key(m_nOrder));
    // From the last one, so that no two tasks share an order on the way.
    later.SetSort(kOrderColumn + QStringLiteral(" ") + QStringLiteral("DESC"));
    if (!later.Open())
        return false;
    for (; !later.IsEOF(); later.MoveNext()) {
        later.Edit();
        ++later.m_nPorPrjHrany;
        later.Update();
    }
    return true;
}

void CTrCopyHrany::CopyTask()
{
    CTrCopyHranyOne copy(this, ZyrRecordsetClassOf<CRsAnHrany>(), m_nSourceTask, m_nTargetProject, m_nProcessor,
                         m_nSolver, m_nStartNode, m_nEndNode, nullptr, m_nOrder + 1);
    if (!copy.Execute())
        ZyrThrowDbError(copy.GetErrorText());
    if (!copy.IsCopied())
        return;
    m_nNewTask = copy.GetNewKey();
    CopyTaskNeeds();
}

void CTrCopyHrany::CopyTaskNeeds()
{
    if (m_nCopyNeeds != 1)
        return;
    CRsAnHranyPoz needs(GetDatabase());
    needs.InitializeWithoutLookups();
    needs.SetFilter(QStringLiteral("nAnHrany = ") + Key(m_nSourceTask));
    needs.SetSort(QStringLiteral("nAnHranyPoz"));
    needs.OpenOrThrow();
    QList<long> keys;
    for (; !needs.IsEOF(); needs.MoveNext())
        keys << needs.m_nAnHranyPoz;
    needs.Close();
    for (const long key : keys) {
        CTrCopyHranyPozOne copy(this, ZyrRecordsetClassOf<CRsAnHranyPoz>(), key, m_nNewTask);
        if (!copy.Execute())
            ZyrThrowDbError(copy.GetErrorText());
    }
}
