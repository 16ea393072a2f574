#include "product/core/QelDbBase.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsZyrEvent.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/QelRsUzle.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/RsDoc.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/RsUziv.h"
#include "product/core/seed/SeedTypeTables.h"
#include "product/core/seed/SeededKinds.h"

#include <QDate>
#include <algorithm>
namespace {

const QString kYes = QStringLiteral("A");
const QString kNo = QStringLiteral("N");
const QString kSeedIncomplete =
    QStringLiteral("Aktualizace systému QELZYR nebyla dokončena, databáze zůstává neinicializována.\n\n"
                   "Nepodařilo se zapsat: %1");
const QString kSeedCaption = QStringLiteral("QELZYR, aktualizace systému");
const QString kSeedStatus = QStringLiteral("Probíhá aktualizace systému QELZYR ...");
const QString kNoProgressWindow =
    QStringLiteral("Aktualizace systému QELZYR nebyla spuštěna, protože se nepodařilo otevřít okno jejího "
                   "průběhu. Databáze zůstává neinicializována.");

// A major version counts as a thousand days of the seed's time, a minor version as one.
constexpr qint64 kSeedDaysPerMajor = 1000;
// The seeded rows whose time one statement sets.
constexpr size_t kSeedStampChunk = 500;

// The steps in the order of writing; the step without rows writes the default map profile.
constexpr std::span<const CSeedType> (*kSeedSteps[])() = {
    RegisterTypeRows, EventTypeRows,         ResourceTypeRows,  EventBranchRows,    PlanAreaRows,
    TypePlanRows,     TypePlan2003Rows,      InvalidTypeRows,   MeansParameterRows, CrisisGroupKindRows,
    nullptr,          ResourceParameterRows, ZepoCheckKindRows,
};

} // namespace

QString CQelDbBase::GetProductCode() const
{
    return QStringLiteral("Qel");
}

QString CQelDbBase::GetRequiredVersion() const
{
    return QStringLiteral("8.30");
}

void CQelDbBase::RegisterTables()
{
    RegisterTable(ZyrRecordsetClassOf<CRsZyrSys>());
    RegisterTable(ZyrRecordsetClassOf<CRsZyrEvent>());
    RegisterTable(ZyrRecordsetClassOf<CQelRsUzle>());
    RegisterTable(ZyrRecordsetClassOf<CRsTypy>());
    RegisterTable(ZyrRecordsetClassOf<CRsUziv>());
    RegisterTable(ZyrRecordsetClassOf<CRsDoc>());
    RegisterTable(ZyrRecordsetClassOf<CRsSoub>());
    for (const CZyrRecordsetClass* table : QelRegisteredTables())
        RegisterTable(table);
}

bool CQelDbBase::AfterOpen()
{
    if (!Core())
        return true;
    CRsZyrSys* system = GetSysRecordset();
    if (system->GetValue(CRsZyrSys::kInitialised) == kYes)
        return true;
    bool seeded = false;
    try {
        seeded = SeedDatabase() && system->SetValue(CRsZyrSys::kInitialised, kYes);
    } catch (const CDBException& e) {
        ShowMessage(EZyrMessage::Warning, e.m_strError);
        return false;
    }
    // The program starts on a database whose seed is incomplete (it has said so); inside the
    // transaction of a full restore the seed is kept with the restored data or not at all.
    return seeded || !InTransaction();
}

bool CQelDbBase::SeedDatabase()
{
    m_orderCounters.clear();
    // A new database gets the row of this installation's node, which the main tree shows first.
    if (CZyrCore* core = Core())
        CRsUzle(this).GetNodeIdByGid(core->GetParamGlobal()->GetOwnNodeGuid());
    CRsTypy types(this);
    types.Initialize();
    types.SetNodeOwned(false);
    CSeedRun run{types, 0, {}, nullptr, {}};
    try {
        run.keyCounter = types.SelectMaxNumber(QStringLiteral("nTypu"));
    } catch (const CDBException& e) {
        // New rows are keyed from the largest key: without it nothing is written.
        ShowMessage(EZyrMessage::Warning,
                    kSeedIncomplete.arg(ZyrPrefixError("CQelDbBase::SeedDatabase", e.m_strError)));
        return false;
    }
    // A code tree that cannot be opened has shown why.
    if (!ReopenAll(types))
        return false;
    std::unique_ptr<CZyrProgressCallback> progress;
    if (m_progressFactory) {
        progress = m_progressFactory(kSeedCaption);
        if (!progress) {
            ShowMessage(EZyrMessage::Warning, kNoProgressWindow);
            return false;
        }
        progress->SetRange(0, static_cast<int>(std::size(kSeedSteps)));
        progress->SetStep(1);
        progress->SetText(kSeedStatus);
        progress->SetCancelShown(false);
        run.progress = progress.get();
    }
    for (auto rows : kSeedSteps) {
        if (rows)
            SeedTypeTree(rows(), [&](const CSeedType& row, long parent) { return EnsureSeedType(row, parent, run); });
        else
            SeedDefaultMapProfile(run.failed);
        if (progress)
            progress->StepIt();
    }
    RunSeedMigrations(run);
    progress.reset();
    types.Close();
    StampSeededRows(run);
    if (run.failed.isEmpty())
        return true;
    ShowMessage(EZyrMessage::Warning, kSeedIncomplete.arg(run.failed.join(QStringLiteral(", "))));
    return false;
}

long CQelDbBase::EnsureSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
{
    CRsTypy& types = run.types;
    types.Close();
    types.SetFilter(QStringLiteral("gTypu = ") + SqlTextLiteral(row.guid.toString()));
    long key = -1;
    // The recordset stays on the row's own condition: a recordset open on the whole tree would
    // read every row again at the next statement, for each of the thousands of rows.
    if (types.Open()) {
        if (!types.IsEOF()) {
            // The row exists: it gets its built-in definition back.
            if (types.TryEdit() && WriteSeedType(row, parentKey, run) > -1)
                key = types.m_nTypu;
        } else {
            key = InsertSeedType(row, parentKey, run);
        }
    }
    if (key >= 0)
        run.written.push_back(key);
    if (key < 0)
        run.failed << (types.GetTryFailure().isEmpty()
                           ? row.name.toString()
                           : row.name.toString() + QStringLiteral(" (") + types.GetTryFailure() + QLatin1Char(')'));
    return key;
}

CZyrDateTime CQelDbBase::SeedTime() const
{
    // The version's number as days after 1 January 2000: 8.30 is day 8030.
    const QStringList parts = GetRequiredVersion().split(QLatin1Char('.'));
    const qint64 days = parts.value(0).toLong() * kSeedDaysPerMajor + parts.value(1).toLong();
    const QDate date = QDate(2000, 1, 1).addDays(days);
    return CZyrDateTime(date.year(), date.month(), date.day(), 0, 0, 0);
}

void CQelDbBase::StampSeededRows(CSeedRun& run)
{
    const QString stamp = QStringLiteral("w_datupd = ") + SeedTime().GetSqlTimestamp();
    const QString table = run.types.GetTableName(QStringLiteral("Typy"));
    for (size_t first = 0; first < run.written.size(); first += kSeedStampChunk) {
        QStringList keys;
        for (size_t i = first; i < std::min(run.written.size(), first + kSeedStampChunk); ++i)
            keys << QString::number(run.written[i]);
        SetSqlTable(table);
        SetSqlWhere(QStringLiteral("nTypu IN (") + keys.join(QLatin1Char(',')) + QLatin1Char(')'));
        if (!SqlUpdate(stamp)) {
            run.failed << table + QStringLiteral(" (") + GetSqlError() + QLatin1Char(')');
            return;
        }
    }
}

bool CQelDbBase::ReopenAll(CRsTypy& types)
{
    if (types.IsOpen())
        types.Close();
    types.SetFilter(QString());
    return types.Open();
}

long CQelDbBase::InsertSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
{
    CRsTypy& types = run.types;
    if (!types.TryAddNew())
        return -1;
    types.m_nTypu = ++run.keyCounter;
    if (WriteSeedType(row, parentKey, run) > -1)
        return run.keyCounter;
    --run.keyCounter;
    // A user row of the built-in name under the same parent stands in for the built-in row; the
    // refused save left the condition of another key behind.
    types.SetUniqueCondition(QString());
    types.DefineUniqueKey();
    const long standIn = types.FindUniqueMatch();
    return standIn > 0 && standIn != kPseudoNullLong ? standIn : -1;
}

long CQelDbBase::WriteSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
{
    CRsTypy& types = run.types;
    types.m_gTypu = row.guid.toString();
    long order = 1;
    if (parentKey != 0) {
        types.m_nTypuVys = parentKey;
        order = ++m_orderCounters[parentKey];
    }
    types.m_nPorTypu = order;
    types.m_strNazTypu = row.name.toString();
    types.m_strPopTypu = row.description.toString();
    types.m_strJePosledni = row.IsLeaf() ? kYes : kNo;
    types.m_strJePlatny = row.IsValid() ? kYes : kNo;
    types.m_w_del = kNo;
    types.m_w_upd = kNo;
    return types.TryUpdate() ? run.keyCounter : -1;
}

namespace {

bool IsKindOf(const CQelDbBase& database, ESeededKindSet set, long key)
{
    return IsSeededKind(set, key, [&database](const QString& guid) { return database.GetTypeKey(guid); });
}

} // namespace

bool CQelDbBase::IsNeedKind(long key) const
{
    return key == 0 || key == kPseudoNullLong || IsKindOf(*this, ESeededKindSet::NeedKind, key);
}

bool CQelDbBase::IsTextParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::TextParam, key);
}

bool CQelDbBase::IsNumberParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::NumberParam, key);
}

bool CQelDbBase::IsDateParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::DateParam, key);
}

bool CQelDbBase::IsYesNoParamType(long key) const
{
    return IsKindOf(*this, ESeededKindSet::YesNoParam, key);
}
