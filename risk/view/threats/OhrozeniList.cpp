/*
 * Lists threats with the highest yearly risk first and runs the commands that work on them.
 * AcceptRecord builds the query from the context, and DefineColumns picks columns that rely on its
 * joins, so the two have to change together. Opening a document first puts the threat's processor
 * in the shared parameters. Copying goes through the same parameters: StoreRecord leaves a key
 * there and AddFromStored picks it up. Commands that change data end with a reload command.
 */
#include "risk/view/threats/OhrozeniList.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/codelists/RsRizHodn.h"
#include "risk/evaluation/TrDopadyCalc.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozSkup.h"
#include "risk/threats/TrCopyOhrozeni.h"
#include "risk/view/RiskCommandIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/analysis/RiskNodeCommands.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/MeasureJoin.h"
#include "risk/view/threats/OhrozeniColumns.h"
#include "risk/view/threats/OhrozeniCopyDialog.h"
#include "risk/view/threats/OhrozeniJoins.h"

namespace {

// The kind of map data that threats are.
constexpr long kMapDataOhrozeni = 6;

} // namespace

COhrozeniList::COhrozeniList()
{
    SetDetailTemplateId(kTplOhrozeniForm);
    SetNewTemplateId(kTplOhrozeniFormAdd);
    SetSearchTemplateId(kQryKpOhrozeni);
    SetReportTemplateId(kRptOhrozeniZprReport);
    SetMemoryBar(true);
}

bool COhrozeniList::AcceptRecord(CRsOhrozeni& threats)
{
    threats.Initialize();
    JoinThreatKind(threats);
    JoinLookups({threats.m_pRizMista, threats.m_pZpr, threats.m_pOhrozSkup, threats.m_pMnoRok, threats.m_pKoefDopadNas,
                 threats.m_pKoefDopadDel, threats.m_pShp, threats.m_pOsoby, threats.m_pRizHodnSum});
    // The organisation hangs on the processor, so it is joined after the processor itself; the
    // sort by Org.NazOrg below needs it.
    JoinLookups({threats.m_pZpr->m_pOrg});
    JoinMeasure(threats, &threats.m_nAnPrj);
    // The same flag adds the extended columns in DefineColumns, so these joins and those columns
    // go together.
    if (GetExtraColumnsFlag()) {
        threats.CreateTextDetails();
        JoinLookups({threats.m_pRizMista->m_pBudovy});
        threats.m_pRizMista->m_pBudovy->SetSourceName(QStringLiteral("BudovyOhrozujici"));
    }
    const CQelParam::CContext& context = GetContext();
    // This call replaces the filter when a processor is set, so it has to stay ahead of the two
    // AddKeyFilter calls; after them it would drop the group and place conditions.
    SetProcessorFilter(threats, threats.GetSourceName() + QStringLiteral(".nZpr"), context.CurZpr);
    AddKeyFilter(threats, QStringLiteral("OhrozSkup.nOhrozSkup"), context.CurOhrozSkup);
    AddKeyFilter(threats, QStringLiteral("RizMista.nRizMista"), context.CurRizMista);
    // The same test as in DefineColumns, so rows are sorted by processor exactly when the
    // processor columns lead. Within one yearly risk the order is then organisation, department,
    // threat name; otherwise just the threat name.
    const bool byProcessor = IsAllNodes() || ZyrIsSetKey(context.CurOhrozSkup);
    threats.SetSort(
        QStringLiteral("Ohrozeni.UrovRizRokSum DESC") +
        (byProcessor ? QStringLiteral(", Org.NazOrg, Zpr.NazZpr, NazOhrozeni") : QStringLiteral(", NazOhrozeni")));
    return true;
}

void COhrozeniList::DefineColumns()
{
    ThreatListBase::DefineColumns();
    // Beside a group's threats and in a list of all nodes the processors tell the rows apart.
    const bool processorsFirst = IsAllNodes() || ZyrIsSetKey(GetContext().CurOhrozSkup);
    if (processorsFirst)
        AddThreatColumns(*this, kProcessorColumns);
    AddThreatColumns(*this, kOverviewColumns);
    if (GetExtraColumnsFlag())
        AddThreatColumns(*this, kOverviewExtendedColumns);
    if (!processorsFirst) {
        // With the processor columns not shown in front, their fields are still registered, as key
        // columns.
        for (const SThreatColumn& column : kProcessorColumns)
            AddKeyColumn(QString::fromLatin1(column.column));
    }
}

void COhrozeniList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // The threat form works in the scope of the threat's processor.
    if (CQelParam* param = QelGetParam())
        param->SetCurZpr(ThreatProcessor());
    ThreatListBase::OpenDocument(nTemplateId, pParam);
}

// The list's own processor answers without a query. Otherwise the current threat is read by its
// key through a separate recordset, which leaves the list's cursor alone. With no current row in a
// filled list the first row gets selected, a side effect the user can see. An empty field, no row
// or a failed open gives 0.
long COhrozeniList::ThreatProcessor()
{
    if (const long processor = GetContext().CurZpr; ZyrIsSetKey(processor))
        return processor;
    if (GetCurrentRow() < 0 && GetRowCount() > 0)
        SelectRow(0);
    CRsOhrozeni threat(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, false);
    threat.InitializeWithoutLookups();
    threat.SetMultiFetch(10, QStringLiteral("nZpr"));
    threat.SetKeyFilter(GetCurrentKey());
    long processor = 0;
    if (threat.Open()) {
        if (!threat.IsEOF()) {
            const QString key = threat.GetFieldTextByName(QStringLiteral("nZpr"), true, true);
            processor = key.isEmpty() ? 0 : key.toLong();
        }
        threat.Close();
    }
    return processor;
}

void COhrozeniList::StoreRecord()
{
    // With no current threat the key stored earlier stays in memory.
    if (CQelParam* param = QelGetParam(); param && ZyrIsSetKey(GetCurrentKey()))
        param->SetMemoryOhrozeni(GetCurrentKey());
}

bool COhrozeniList::CanAddFromStored()
{
    const CQelParam* param = QelGetParam();
    return ThreatListBase::CanAddFromStored() && param && param->GetMemoryOhrozeni() > 0;
}

void COhrozeniList::AddFromStored()
{
    // Repeats the test of CanAddFromStored, since the stored key is read anew here.
    const CQelParam* param = QelGetParam();
    if (!param || param->GetMemoryOhrozeni() <= 0)
        return;
    // The copy goes to the context processor, and the command gets the copy dialog's Ask as a
    // callback. When Execute does not succeed, the list is left without a reload.
    CTrCopyOhrozeni copy(param->GetMemoryOhrozeni(), this, GetContext().CurZpr, &COhrozeniCopyDialog::Ask);
    if (!copy.Execute())
        return;
    // The copy is written on the command's connection: wait until this one sees it.
    if (const long key = copy.GetNewKey(); key > 0) {
        CRsOhrozeni copied(GetRecordset() ? GetRecordset()->GetDatabase() : nullptr, false);
        copied.InitializeWithoutLookups();
        // Has to come before the reload command, or the list could be read again without the new
        // threat.
        copied.OpenWaitForRows(key);
    }
    ZyrSendCommand(this, kCmdReload);
}

bool COhrozeniList::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdShowInMap:
        ShowInMap();
        return true;
    case kCmdRecountAll:
        RecountAll();
        return true;
    default:
        return ThreatListBase::OnCommand(nId, argument);
    }
}

bool COhrozeniList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    switch (cmdUI.m_nID) {
    case kCmdShowInMap:
        // The map needs a current threat, while the recount below needs a node and works without a
        // selected row.
        cmdUI.Enable(ZyrIsSetKey(GetCurrentKey()));
        return true;
    case kCmdRecountAll:
        cmdUI.Enable(ZyrIsSetKey(GetCurNode()));
        return true;
    default:
        return ThreatListBase::OnUpdateCommand(cmdUI);
    }
}

void COhrozeniList::ShowInMap()
{
    CZyrDatabase* database = GetRecordset() ? GetRecordset()->GetDatabase() : nullptr;
    // The lambda finds the map object for a threat's key. It captures the database pointer by
    // value, so it does not depend on this function's local variable.
    QelShowListInMap(
        *this, [database](long key) { return QelRowMapObject<CRsOhrozeni>(database, key); }, kMapDataOhrozeni,
        QStringLiteral("Ohrozeni"), QStringLiteral("U ohrožení nebyl zadán název mapového objektu!"),
        QStringLiteral("Mapový objekt u budovy nemá souřadnice!"));
}

void COhrozeniList::RecountAll()
{
    if (IsAccessDenied()) {
        const CZyrCore* core = ZyrAppCore();
        // The application core may be absent; the user name in the message is then empty.
        ZyrWarn(QStringLiteral("Uživatel '") + (core ? core->GetUserName() : QString()) +
                QStringLiteral("' nemá k této funkci přístupové právo!"));
        return;
    }
    // Each step is a command of its own: one failing leaves the others to run.
    const long node = GetCurNode();
    bool changed = RecountNodePersons(this, node, false);
    CTrDopadyCalcZpr impacts(GetContext().CurZpr, this);
    // The |= operator runs the impact step whatever the person recount returned; a || with changed
    // on its left would skip it after a success.
    changed |= impacts.Execute();
    // The evaluation stands left of || so that it runs even when changed is already true. It comes
    // last, after the persons and impacts have been recounted. One success among the three steps
    // is enough for a reload.
    if (EvaluateNodeRisks(this, node) || changed)
        ZyrSendCommand(this, kCmdReload);
}
