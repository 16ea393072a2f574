#include "app/seed/QelDb.h"
#include "app/seed/SeedMigrations.h"
#include "app/seed/ThreatTypeMap.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "risk/threats/RsOhrozeni.h"

namespace {

const QString kBuildingsText = QStringLiteral("Probíhá doplnění typu adresy pro budovy ... ");
const QString kThreatsText = QStringLiteral("Aktualizují se ohrožení ... ");
const QString kThreatTypesUnread =
    QStringLiteral("nové typy %1 ohrožení (číselník typů nešel přečíst, ohrožení si ponechala svůj typ)");
const QString kBuildingsUnread = QStringLiteral("typy adres budov (budovy nešly přečíst)");
const QString kThreatsUnread = QStringLiteral("nové typy ohrožení (ohrožení nešla přečíst)");

// The progress window counts the rows of one migration.
void StartRows(CZyrProgressCallback* progress, const QString& text, long count)
{
    if (!progress)
        return;
    progress->SetText(text);
    progress->SetPos(0);
    progress->SetRange(0, static_cast<int>(count));
    progress->SetStep(1);
}

void ShowRow(CZyrProgressCallback* progress, const QString& text, const QString& what, long row, long count)
{
    if (progress)
        progress->SetText(text + QStringLiteral("(%1 %2/%3)").arg(what).arg(row).arg(count));
}

// A value of the code-tree row that the filter selects, none when there is no such row; nullopt
// when the tree cannot be read. The recordset is left closed.
template <typename T, typename Read>
std::optional<T> ReadTypeRow(CRsTypy& types, const QString& filter, const T& none, Read read)
{
    if (types.IsOpen())
        types.Close();
    types.SetFilter(filter);
    if (!types.Open())
        return std::nullopt;
    const T value = types.IsEOF() ? none : read();
    types.Close();
    return value;
}

} // namespace

void CQelDb::RunSeedMigrations(CSeedRun& run)
{
    const CSeedMigrations migrations = SeedMigrationsFor(GetImportedDbVersion());
    if (migrations.buildingAddressTypes) {
        // The address save asks for the key of a built-in kind, which this run may just have
        // written; the keys are otherwise loaded only after the seeding.
        LoadTypeKeys();
        FillBuildingAddressTypes(run);
    }
    if (migrations.threatTypes)
        UpdateThreatTypes(run);
}

void CQelDb::FillBuildingAddressTypes(CSeedRun& run)
{
    CRsBudovy buildings(this);
    buildings.Initialize();
    buildings.m_pAdresy->SetUsed();
    buildings.m_pAdresy->Initialize();
    // The address table joined as the lookup has a column of the same name.
    const QString condition = buildings.GetSourceName() + QStringLiteral(".nAdresy IS NOT NULL");
    buildings.SetFilter(condition);
    const long count = buildings.CountWhere(condition);
    if (count <= 0)
        return;
    StartRows(run.progress, kBuildingsText, count);
    if (!buildings.Open()) {
        run.failed << kBuildingsUnread;
        return;
    }
    for (long row = 1; !buildings.IsEOF(); ++row) {
        ShowRow(run.progress, kBuildingsText, QStringLiteral("Budova"), row, count);
        // A building of another node is not saved: its node keeps the address as it has it. The kind is written
        // as a change of the address: a lookup row left as it was read is linked, never written again.
        buildings.Edit();
        buildings.m_pAdresy->m_nTypuAdresy = GetTypeKey(CRsAdresy::kBuildingAddressGuid);
        buildings.Update();
        buildings.MoveNextRow();
        if (run.progress)
            run.progress->StepIt();
    }
    buildings.Close();
}

void CQelDb::UpdateThreatTypes(CSeedRun& run)
{
    CRsOhrozeni threats(this);
    const QString condition =
        threats.GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(threats.GetOwnNode());
    const long count = threats.CountWhere(condition);
    if (count <= 0)
        return;
    StartRows(run.progress, kThreatsText, count);
    threats.SetFilter(condition);
    if (!threats.Open()) {
        run.failed << kThreatsUnread;
        return;
    }
    const CTypeTreeReader tree{
        [&run](long key) { return FindTypeGuid(key, run.types); },
        [&run](const QString& guid) { return FindTypeKey(guid, run.types); },
    };
    // Once the code tree could not be read, the remaining threats keep their types unasked.
    long unread = 0;
    for (long row = 1; !threats.IsEOF(); ++row) {
        ShowRow(run.progress, kThreatsText, QStringLiteral("Ohrožení"), row, count);
        const std::optional<long> type =
            unread == 0 ? NewThreatTypeKey(threats.m_nTypuOhrozeni, tree) : std::optional<long>();
        // A threat whose type stays is not written: a save would give a threat without one the
        // default kind, which the migration does not choose.
        if (!type) {
            ++unread;
        } else if (*type != threats.m_nTypuOhrozeni) {
            threats.Edit();
            threats.m_nTypuOhrozeni = *type;
            threats.Update();
        }
        threats.MoveNextRow();
        if (run.progress)
            run.progress->StepIt();
    }
    threats.Close();
    if (unread > 0)
        run.failed << kThreatTypesUnread.arg(unread);
}

std::optional<QString> CQelDb::FindTypeGuid(long key, CRsTypy& types)
{
    return ReadTypeRow(types, QStringLiteral("nTypu = ") + QString::number(key), QString(),
                       [&types] { return types.m_gTypu; });
}

std::optional<long> CQelDb::FindTypeKey(const QString& guid, CRsTypy& types)
{
    return ReadTypeRow(types, QStringLiteral("gTypu = ") + SqlTextLiteral(guid), kPseudoNullLong,
                       [&types] { return types.m_nTypu; });
}
