#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/TrWizPrenRows.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrProgressCallback.h"
#include "mapengine/objects/RsShp.h"
#include "registers/organisations/RsOrgSouc.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozPric.h"

// One gathering of the caller's keys: the table read by name, so that this layer needs no
// recordset class above it, and its texts.
struct CTrWizPrenCollect
{
    const char16_t* table;
    const char16_t* emptyText;
    const char16_t* cancelText;
    // The progress window only when the command may show one.
    bool progressWhenSilent;
};

namespace {

const CTrWizPrenCollect kPlans{
    .table = u"EvidPlan",
    .emptyText = u"Nebyla vybrána žádná položka plánu pro odeslání!",
    .cancelText = u"Předčasné přerušení přípravy odeslání dat !",
    .progressWhenSilent = false,
};
const CTrWizPrenCollect kDocuments{
    .table = u"EvidDokl",
    .emptyText = u"Nebyl vybrán žádný doklad pro odeslání!",
    .cancelText = u"Předčasné přerušení přípravy odeslání dokladů!",
    .progressWhenSilent = true,
};
const CTrWizPrenCollect kStoreResources{
    .table = u"AnZdroje",
    .emptyText = u"Nebyl vybrán žádný zdroje prostředků pro export !",
    .cancelText = u"Předčasné přerušení přípravy exportu dat !",
    .progressWhenSilent = true,
};

constexpr long kReferringRowset = 10;

QString NodeLine(const QString& nodeName)
{
    return QStringLiteral("Uzel: '") + nodeName + QStringLiteral("' ...");
}

} // namespace

void CTrWizPren::CollectPlans(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName)
{
    Collect(kPlans, keys, memo, NodeLine(nodeName), 0);
}

void CTrWizPren::CollectDocuments(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName)
{
    Collect(kDocuments, keys, memo, NodeLine(nodeName), 0);
}

void CTrWizPren::CollectStoreResources(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& storeIdent,
                                       long storeKey)
{
    Collect(kStoreResources, keys, memo,
            QStringLiteral("Probíhá výběr zdrojů, evid.sklad ") + storeIdent + QStringLiteral(" ..."), storeKey);
}

void CTrWizPren::Collect(const CTrWizPrenCollect& routine, const CZyrMemoRecords& keys, CZyrMemoTables& memo,
                         const QString& line, long storeKey)
{
    const QList<long>& list = keys.GetKeys();
    if (list.isEmpty())
        ZyrThrowDbError(QString::fromUtf16(routine.emptyText));
    std::unique_ptr<CZyrRecordset> recordset = CreateOfTable(QString::fromUtf16(routine.table));
    std::unique_ptr<CZyrProgressCallback> progress;
    // Without a window to show the progress in, the rows are gathered all the same: an export
    // without them would succeed with nothing in it.
    if ((routine.progressWhenSilent || !IsSilent()) && m_progressFactory)
        progress = m_progressFactory(QStringLiteral("Příprava exportu dat"));
    if (progress) {
        progress->SetRange(0, static_cast<int>(list.size()));
        progress->SetStep(1);
    }
    // The receiving node keeps the resources in the store they are sent with.
    if (ZyrIsSetKey(storeKey))
        CreateOfTable(QStringLiteral("EvidSklady"))->GetTransfer().FillPkInMemo(storeKey, memo, -1);
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (progress)
            progress->SetText(line + QStringLiteral(" (%1/%2)").arg(i + 1).arg(list.size()));
        if (ZyrIsSetKey(list[i]))
            recordset->GetTransfer().FillPkInMemo(list[i], memo, -1);
        if (progress) {
            progress->StepIt();
            if (progress->TakeCancel())
                ZyrThrowDbError(QString::fromUtf16(routine.cancelText));
        }
    }
}

std::unique_ptr<CZyrRecordset> CTrWizPren::CreateOfTable(const QString& table)
{
    const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(table);
    if (!recordsetClass)
        ZyrThrowDbError(QStringLiteral("Tabulka '") + table + QStringLiteral("' není v programu k dispozici !"));
    return recordsetClass->CreateObject(GetDatabase());
}

void CTrWizPren::AddShapeToMemo(long key, CZyrMemoTables& memo)
{
    if (ZyrIsSetKey(key))
        CRsBaseTransfer::FillShapesInMemo(GetDatabase(), key, memo);
}

void CTrWizPren::AddPersonFunctionsToMemo(long key, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(key))
        return;
    CRsOsobyFunkce rows(GetDatabase());
    TrWizPrenFillRows(rows, SqlKeyTerm(QStringLiteral("nOsoby"), QLatin1StringView(" = "), key), kReferringRowset,
                      memo);
}

void CTrWizPren::AddOrgMembersToMemo(long key, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(key))
        return;
    CRsOrgSouc rows(GetDatabase());
    TrWizPrenFillRows(rows, SqlKeyTerm(QStringLiteral("nOrgVys"), QLatin1StringView(" = "), key), kReferringRowset,
                      memo);
}

void CTrWizPren::AddThreatCausesToMemo(long key, CZyrMemoTables& memo)
{
    if (!ZyrIsSetKey(key))
        return;
    const QString condition = SqlKeyTerm(QStringLiteral("nOhrozeni"), QLatin1StringView(" = "), key);
    CRsOhrozPric causes(GetDatabase());
    TrWizPrenFillRows(causes, condition, kReferringRowset, memo);
    CRsOhrozDusl consequences(GetDatabase());
    TrWizPrenFillRows(consequences, condition, kReferringRowset, memo);
}
