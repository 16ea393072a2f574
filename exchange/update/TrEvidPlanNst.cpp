#include "exchange/update/TrEvidPlanNst.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"

namespace {

constexpr CTrEvidNstKind kPlanKinds[] = {
    {.kind = CTrEvidPlanNst::kReceiptPlans,
     .caption = u"Odeslání aktualizačních nst z vybraných plánů příjmů",
     .prepareText = u"Příprava plánu příjmu k odeslání ... ",
     .sendText = u"Odesílání plánu příjmů ...",
     .exportMode = CTrWizPren::kModeReceiptPlans,
     .prefix = u"UP_"},
    {.kind = CTrEvidPlanNst::kIssuePlans,
     .caption = u"Odeslání aktualizačních nst z vybraných plánů výdejů",
     .prepareText = u"Příprava plánu výdejů k odeslání ... ",
     .sendText = u"Odesílání plánu výdejů ...",
     .exportMode = CTrWizPren::kModeIssuePlans,
     .prefix = u"UV_"},
};

const CTrEvidNstFamily kPlans{
    .table = u"EvidPlan",
    .keyColumn = u"nEvidPlan",
    .nothingSelected = u"Pro odeslání nebyla vybrána žádná položka plánu!",
    .wrongKind = u"Chybný typ plánu!",
    .wrongExportKind = u"Chybný typ plánu pro tvorbu NST!",
    .kinds = kPlanKinds,
};

} // namespace

CTrEvidPlanNst::CTrEvidPlanNst() : CTrEvidNstSend(kPlans, nullptr, kIssuePlans, {}), m_bMenu(true) {}

CTrEvidPlanNst::CTrEvidPlanNst(QObject* listWindow, long kind, std::vector<long> keys)
    : CTrEvidNstSend(kPlans, listWindow, kind, std::move(keys))
{
}

bool CTrEvidPlanNst::DoPrepare()
{
    if (!m_bMenu)
        return true;
    if (!OpenDatabase())
        return false;
    const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(QString::fromUtf16(kPlans.table));
    if (!recordsetClass)
        return false;
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const long own = context ? context->GetOwnNode() : 0;
    const std::unique_ptr<CZyrRecordset> plans = recordsetClass->CreateObject(GetDatabase());
    plans->InitializeWithoutLookups();
    plans->SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), own) +
                     QStringLiteral(" AND KodEvidPlan = ") + QString::number(m_nKind) +
                     QStringLiteral(" AND JeZasl <> 'A' AND JeAutZasl = 'A'"));
    plans->SetSort(QStringLiteral("nEvidPlan"));
    if (!plans->Open())
        return false;
    m_keys.clear();
    for (; !plans->IsEOF(); plans->MoveNext())
        m_keys.push_back(plans->GetKey());
    plans->Close();
    return !m_keys.empty();
}

QString CTrEvidPlanNst::TargetOf(CZyrRecordset& record)
{
    const QString target = TextColumn(record, QStringLiteral("GidUzlu"));
    if (target.isEmpty())
        ZyrThrowDbError(QStringLiteral("U plánu '") + TextColumn(record, QStringLiteral("IdeEvidPlan")) +
                        QStringLiteral("' není uveden uzel!"));
    return target;
}

bool CTrEvidPlanNst::ShowsProgress() const
{
    return !IsSilent();
}

std::vector<long> CTrEvidPlanNst::GroupingOrder() const
{
    return {m_keys.rbegin(), m_keys.rend()};
}

void CTrEvidPlanNst::PrepareTransfer(CTrWizPren& transfer)
{
    if (!IsSilent())
        return;
    transfer.SetSilent();
    transfer.SetNoResultReport();
}
