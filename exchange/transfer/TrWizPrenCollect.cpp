#include "exchange/transfer/TrWizPren.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrRecordset.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/platform/PseudoNull.h"
#include "framework/util/ZyrProgressCallback.h"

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

} // namespace

void CTrWizPren::CollectPlans(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName)
{
    Collect(kPlans, keys, memo, nodeName);
}

void CTrWizPren::CollectDocuments(const CZyrMemoRecords& keys, CZyrMemoTables& memo, const QString& nodeName)
{
    Collect(kDocuments, keys, memo, nodeName);
}

void CTrWizPren::Collect(const CTrWizPrenCollect& routine, const CZyrMemoRecords& keys, CZyrMemoTables& memo,
                         const QString& nodeName)
{
    const QList<long>& list = keys.GetKeys();
    if (list.isEmpty())
        ZyrThrowDbError(QString::fromUtf16(routine.emptyText));
    const QString table = QString::fromUtf16(routine.table);
    const CZyrRecordsetClass* recordsetClass = GetDatabase()->FindRecordsetClass(table);
    if (!recordsetClass)
        ZyrThrowDbError(QStringLiteral("Tabulka '") + table + QStringLiteral("' není v programu k dispozici !"));
    std::unique_ptr<CZyrProgressCallback> progress;
    if (routine.progressWhenSilent || !IsSilent()) {
        if (!m_progressFactory)
            return;
        progress = m_progressFactory(QStringLiteral("Příprava exportu dat"));
        if (!progress)
            return;
        progress->SetRange(0, static_cast<int>(list.size()));
        progress->SetStep(1);
    }
    std::unique_ptr<CZyrRecordset> recordset = recordsetClass->CreateObject(GetDatabase());
    const QString text = QStringLiteral("Uzel: '") + nodeName + QStringLiteral("' ...");
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (progress)
            progress->SetText(text + QStringLiteral(" (%1/%2)").arg(i + 1).arg(list.size()));
        if (ZyrIsSetKey(list[i]))
            recordset->FillPkInMemo(list[i], memo, -1);
        if (progress) {
            progress->StepIt();
            if (progress->TakeCancel())
                ZyrThrowDbError(QString::fromUtf16(routine.cancelText));
        }
    }
}
