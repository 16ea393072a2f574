/*
 * Registers the program's tables and brings the built-in rows of the code tree into a database
 * that is not yet marked as initialised. AfterOpen starts SeedDatabase, which goes through the
 * seed steps and sends each row to EnsureSeedType; that one restores a row found by its GUID or
 * inserts a new one, and both ways end in WriteSeedType. One CSeedRun carries the open code tree,
 * the last key given out, the progress window and the names of what failed. The database is marked
 * as initialised only after a run without failures, so an incomplete run is repeated at the next
 * open.
 */
#include "app/entity/CodeListViews.h"
#include "app/entity/RsDoc.h"
#include "app/entity/RsUziv.h"
#include "app/seed/QelDb.h"
#include "app/seed/RsTypy.h"
#include "app/seed/SeedTypeTables.h"
#include "framework/data/RsUzle.h"
#include "framework/data/RsZyrEvent.h"
#include "framework/data/RsZyrSys.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "framework/platform/PseudoNull.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/RsShpSkup.h"
#include "measures/RsAnHrany.h"
#include "measures/RsAnHranyPoz.h"
#include "measures/RsAnPrj.h"
#include "notify/RsHlasPar.h"
#include "notify/RsSitParHodn.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "registers/RsAdresy.h"
#include "registers/RsAnZdroje.h"
#include "registers/RsBudovy.h"
#include "registers/RsCinnosti.h"
#include "registers/RsFunkce.h"
#include "registers/RsInfraTrate.h"
#include "registers/RsOrg.h"
#include "registers/RsOrgStrukt.h"
#include "registers/RsOsoby.h"
#include "registers/RsOsobyFunkce.h"
#include "registers/RsPotreby.h"
#include "registers/RsProstr.h"
#include "registers/RsRes.h"
#include "registers/RsSluzby.h"
#include "registers/RsSluzbyStav.h"
#include "registers/RsSmlouvy.h"
#include "registers/RsZpr.h"
#include "risk/RsDuslSkup.h"
#include "risk/RsDusledky.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsMnoRok.h"
#include "risk/RsOhrozDusl.h"
#include "risk/RsOhrozSkup.h"
#include "risk/RsOhrozeni.h"
#include "stock/RsEvidDokl.h"
#include "stock/RsEvidInvent.h"
#include "stock/RsEvidInventSkup.h"
#include "stock/RsEvidSklady.h"
#include "stock/RsUdal.h"

namespace {

// These letters are stored in the flag columns and in the initialised mark, so changing them would
// change the meaning of existing data.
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

// The steps in the order of writing; the step without rows writes the default map profile.
constexpr std::span<const CSeedType> (*kSeedSteps[])() = {
    RegisterTypeRows, EventTypeRows,         ResourceTypeRows,  EventBranchRows,    PlanAreaRows,
    TypePlanRows,     TypePlan2003Rows,      InvalidTypeRows,   MeansParameterRows, CrisisGroupKindRows,
    nullptr,          ResourceParameterRows, ZepoCheckKindRows,
};

} // namespace

QString CQelDb::GetProductCode() const
{
    return QStringLiteral("Qel");
}

QString CQelDb::GetRequiredVersion() const
{
    return QStringLiteral("8.30");
}

void CQelDb::RegisterTables()
{
    RegisterTable(ZyrRecordsetClassOf<CRsZyrSys>());
    RegisterTable(ZyrRecordsetClassOf<CRsZyrEvent>());
    RegisterTable(ZyrRecordsetClassOf<CRsUzle>());
    RegisterTable(ZyrRecordsetClassOf<CRsTypy>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapAtrib>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapPodkl>());
    RegisterTable(ZyrRecordsetClassOf<CRsAnZdrojeSkup>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapPodklSoub>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapPodklDat>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapPodklZdroje>());
    RegisterTable(ZyrRecordsetClassOf<CRsCinnosti>());
    RegisterTable(ZyrRecordsetClassOf<CRsOrg>());
    RegisterTable(ZyrRecordsetClassOf<CRsOrgStrukt>());
    RegisterTable(ZyrRecordsetClassOf<CRsAdresy>());
    RegisterTable(ZyrRecordsetClassOf<CRsBudovy>());
    QelRegisterCodeListTables(*this);
    RegisterTable(ZyrRecordsetClassOf<CRsZpr>());
    RegisterTable(ZyrRecordsetClassOf<CRsRes>());
    RegisterTable(ZyrRecordsetClassOf<CRsSluzby>());
    RegisterTable(ZyrRecordsetClassOf<CRsOsoby>());
    RegisterTable(ZyrRecordsetClassOf<CRsFunkce>());
    RegisterTable(ZyrRecordsetClassOf<CRsOsobyFunkce>());
    RegisterTable(ZyrRecordsetClassOf<CRsSmlouvy>());
    RegisterTable(ZyrRecordsetClassOf<CRsPotreby>());
    RegisterTable(ZyrRecordsetClassOf<CRsSluzbyStav>());
    RegisterTable(ZyrRecordsetClassOf<CRsProstr>());
    RegisterTable(ZyrRecordsetClassOf<CRsInfraTrate>());
    RegisterTable(ZyrRecordsetClassOf<CRsDuslSkup>());
    RegisterTable(ZyrRecordsetClassOf<CRsDusledky>());
    RegisterTable(ZyrRecordsetClassOf<CRsOhrozSkup>());
    RegisterTable(ZyrRecordsetClassOf<CRsMnoRok>());
    RegisterTable(ZyrRecordsetClassOf<CRsKoefDopad>());
    RegisterTable(ZyrRecordsetClassOf<CRsOhrozeni>());
    RegisterTable(ZyrRecordsetClassOf<CRsOhrozDusl>());
    RegisterTable(ZyrRecordsetClassOf<CRsAnPrj>());
    RegisterTable(ZyrRecordsetClassOf<CRsEvidSklady>());
    RegisterTable(ZyrRecordsetClassOf<CRsAnZdroje>());
    RegisterTable(ZyrRecordsetClassOf<CRsEvidInvent>());
    RegisterTable(ZyrRecordsetClassOf<CRsEvidInventSkup>());
    RegisterTable(ZyrRecordsetClassOf<CRsUdal>());
    RegisterTable(ZyrRecordsetClassOf<CRsMapObr>());
    RegisterTable(ZyrRecordsetClassOf<CRsShpSkup>());
    RegisterTable(ZyrRecordsetClassOf<CRsSitParHodn>());
    RegisterTable(ZyrRecordsetClassOf<CRsHlasPar>());
    RegisterTable(ZyrRecordsetClassOf<CRsKp>());
    RegisterTable(ZyrRecordsetClassOf<CRsAnHrany>());
    RegisterTable(ZyrRecordsetClassOf<CRsAnHranyPoz>());
    RegisterTable(ZyrRecordsetClassOf<CRsEvidDokl>());

    RegisterTable(ZyrRecordsetClassOf<CRsUziv>());
    RegisterTable(ZyrRecordsetClassOf<CRsDoc>());
    RegisterTable(ZyrRecordsetClassOf<CRsKpObj>());
}

// False is returned only for a database error during seeding. A database without an owner core is
// left unseeded, and one whose seeding stayed incomplete still opens, just without the mark.
bool CQelDb::AfterOpen()
{
    CZyrCore* core = GetOwnerCore();
    if (!core)
        return true;
    CRsZyrSys* system = core->GetSysRecordset();
    if (system->GetValue(CRsZyrSys::kInitialised) == kYes)
        return true;
    try {
        if (SeedDatabase())
            system->SetValue(CRsZyrSys::kInitialised, kYes);
    } catch (const CDBException& e) {
        ShowMessage(EZyrMessage::Warning, e.m_strError);
        return false;
    }
    return true;
}

bool CQelDb::SeedDatabase()
{
    // The order numbers start again at 1 in each run; otherwise a second run on the same object
    // would number the rows on from the first.
    m_orderCounters.clear();
    // A new database gets the row of this installation's node, which the main tree shows first.
    if (CZyrCore* core = GetOwnerCore())
        CRsUzle(this).GetNodeIdByGid(core->GetParamGlobal()->GetOwnNodeGuid());
    CRsTypy types(this);
    types.Initialize();
    types.SetNodeOwned(false);
    CSeedRun run{types, 0, {}};
    // New keys continue from the highest one in the table: with 120 stored, the first inserted row
    // gets 121.
    run.keyCounter = types.SelectMaxNumber(QStringLiteral("nTypu"));
    // A code tree that cannot be opened has shown why.
    if (!ReopenAll(types))
        return false;
    std::unique_ptr<CZyrProgressCallback> progress;
    // Without a factory the seeding runs with no window. A factory that gives no window stops the
    // run before the first step, and the database stays unmarked.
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
    // A failed row does not stop the loop; its name is collected and the remaining steps still
    // run. The null entry, eleventh of the thirteen, is a step like the others and also moves the
    // progress bar.
    for (auto rows : kSeedSteps) {
        if (rows)
            SeedTypeTree(rows(), [&](const CSeedType& row, long parent) { return EnsureSeedType(row, parent, run); });
        else
            SeedDefaultMapProfile(run.failed);
        if (progress)
            progress->StepIt();
    }
    RunSeedMigrations(run);
    // The migrations still use the window through the plain pointer in run.progress, so it is
    // released after them and before the warning is shown. That pointer must not be used from here
    // on.
    progress.reset();
    types.Close();
    if (run.failed.isEmpty())
        return true;
    ShowMessage(EZyrMessage::Warning, kSeedIncomplete.arg(run.failed.join(QStringLiteral(", "))));
    return false;
}

// Returns the key of the row that now stands for the built-in one, or -1 after adding its name to
// run.failed. The row is looked up by GUID, so one that was renamed is still found and gets its
// built-in name back. On the way out of either branch the tree has been reopened without the
// filter.
long CQelDb::EnsureSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
{
    CRsTypy& types = run.types;
    types.Close();
    types.m_strFilter = QStringLiteral("gTypu = ") + SqlTextLiteral(row.guid.toString());
    long key = -1;
    if (types.Open()) {
        if (!types.IsEOF()) {
            // The row exists: it gets its built-in definition back.
            if (types.TryEdit() && WriteSeedType(row, parentKey, run) > -1)
                key = types.m_nTypu;
            // The key was taken from m_nTypu before this reopen, which leaves the edited row. A
            // failed reopen counts as a failure of the row even though its save went through.
            if (!ReopenAll(types))
                key = -1;
        } else if (ReopenAll(types)) {
            key = InsertSeedType(row, parentKey, run);
        }
    }
    if (key < 0)
        run.failed << row.name.toString();
    return key;
}

// The filter of the last GUID lookup must go before the open, or the tree would show that one row
// at most.
bool CQelDb::ReopenAll(CRsTypy& types)
{
    if (types.IsOpen())
        types.Close();
    types.m_strFilter.clear();
    return types.Open();
}

// The new key is provisional: with the counter at 120 the row tries 121, and a refused save sets
// the counter back to 120 so that the next row can use the number.
long CQelDb::InsertSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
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

// Fills the record and saves it; the caller must have put it into edit or add mode first. Children
// are numbered in the order they arrive, whether inserted or restored, so the first two under one
// parent get 1 and 2. A row with parent 0 gets order 1, and its parent field is left as it is.
long CQelDb::WriteSeedType(const CSeedType& row, long parentKey, CSeedRun& run)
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
    // For a restored row the counter only signals success and is not its key: with the counter at
    // 120, a row with key 37 returns 120 here, and EnsureSeedType reads 37 from the record.
    return types.TryUpdate() ? run.keyCounter : -1;
}
