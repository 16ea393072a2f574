/*
 * Checks the Zepo data of the own node against their counterparts and stores pairing rows plus one
 * numbered row per difference. Exec clears the former result and runs the checks in a fixed order:
 * LoadCheckKinds fills m_checkKinds, which AddDifference needs to link a difference to its kind,
 * and CompleteRegisterStores fills gaps in the register stores before CheckRecordStores pairs
 * them. The material and store checks save a pairing row first, because their differences carry
 * that row's key. The result recordsets are shared members that must be open before the checks
 * run.
 */
#include "stock/checks/TrZepoCheck.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/RsTypy.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/checks/ZepoCheckKinds.h"
#include "stock/checks/ZepoScan.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoKontSpar.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/RsZepoStavSpar.h"
#include "stock/reserves/RsZepoUctStavSpar.h"

namespace {

// Six checks plus the closing call of next in Exec make seven steps; a check added to the list
// there needs this number raised.
constexpr int kZepoCheckSteps = 7;

template <class T> std::unique_ptr<T> ZepoResultRecordset(CZyrDatabase* database)
{
    auto rows = std::make_unique<T>(database);
    rows->InitializeWithoutLookups();
    // The result recordsets serve only for adding rows, so they open with the empty filter instead
    // of reading what is stored.
    rows->SetEmptyFilter();
    return rows;
}

void ZepoCloseIfOpen(CZyrRecordset* rows)
{
    if (rows && rows->IsOpen())
        rows->Close();
}

// One pairing row per entry in map order, numbered from 1; a missing side stays NULL.
template <class T>
void ZepoWritePairRows(const ZepoPairMap& pairs, T& row, long T::*order, QString T::*name, long T::*registerKey,
                       QString T::*localGuid)
{
    // Store and catalogue pairs differ only in column names, so the columns come in as member
    // pointers and one loop serves both tables.
    long number = 0;
    for (const auto& [key, entry] : pairs) {
        row.AddNew();
        row.*order = ++number;
        if (!entry.nodeGuid.isEmpty())
            row.m_gUzluSpar = entry.nodeGuid;
        row.*name = entry.objectName;
        // Key 0 and an empty GUID mean that the register or the local side has no such object. The
        // column is then not set, and CompareRecordStore reads the empty column as a missing side.
        if (entry.registerKey != 0)
            row.*registerKey = entry.registerKey;
        if (!entry.localGuid.isEmpty())
            row.*localGuid = entry.localGuid;
        ZepoSaveRow(row);
    }
}

} // namespace

CTrZepoCheck::CTrZepoCheck() = default;

CTrZepoCheck::CTrZepoCheck(QObject* callingWindow) : CZyrTransaction(callingWindow) {}

CTrZepoCheck::~CTrZepoCheck() = default;

bool CTrZepoCheck::DoPrepare()
{
    // The own node's number is read before the question is asked. Without global parameters
    // m_nOwnNode keeps the value it had.
    if (CZyrParamGlobal* param = ZyrAppParamGlobal())
        m_nOwnNode = param->GetOwnNode();
    return AskYesNo(QStringLiteral("Bude provedena kontrola dat na Zepo.\n\nPřejete si pokračovat ?"),
                    EZyrDefaultButton::Yes);
}

// Makes and opens the result recordsets; what already exists or is open is kept, so the call can
// be repeated. The chain stops at the first one that fails to open and returns false, leaving the
// earlier ones open for CloseRecordsets.
bool CTrZepoCheck::OpenRecordsets(CZyrDatabase* database)
{
    const auto open = [database](auto& rows) {
        using T = typename std::remove_reference_t<decltype(rows)>::element_type;
        if (!rows)
            rows = ZepoResultRecordset<T>(database);
        return rows->IsOpen() || rows->Open();
    };
    if (!open(m_pZepoKont) || !open(m_pZepoKontSpar) || !open(m_pZepoMatSpar) || !open(m_pZepoProstrSpar) ||
        !open(m_pZepoStavSpar) || !open(m_pZepoUctStavSpar) || !open(m_pZepoEvidSkladySpar))
        return false;
    // This one is made but not opened: CompleteRegisterStores sets a new filter and opens it for
    // each local store.
    if (!m_pZepoEvidSklady) {
        m_pZepoEvidSklady = std::make_unique<CRsZepoEvidSklady>(database);
        m_pZepoEvidSklady->InitializeWithoutLookups();
    }
    return true;
}

// Works after a partly failed OpenRecordsets too, since recordsets not made or not open are passed
// over.
void CTrZepoCheck::CloseRecordsets()
{
    for (CZyrRecordset* rows : std::initializer_list<CZyrRecordset*>{
             m_pZepoKont.get(), m_pZepoKontSpar.get(), m_pZepoMatSpar.get(), m_pZepoProstrSpar.get(),
             m_pZepoStavSpar.get(), m_pZepoUctStavSpar.get(), m_pZepoEvidSkladySpar.get(), m_pZepoEvidSklady.get()})
        ZepoCloseIfOpen(rows);
}

bool CTrZepoCheck::Exec()
{
    std::unique_ptr<CZyrProgressCallback> progress =
        m_progressFactory ? m_progressFactory(GetCallingWindow()) : nullptr;
    if (!progress)
        return false;
    progress->SetText(QStringLiteral("Probíhá kontrola ... "));
    progress->SetPos(0);
    progress->SetRange(0, kZepoCheckSteps);
    progress->SetStep(1);
    // The count also numbers the difference rows, so it starts from 0 with each run.
    m_nDifferences = 0;
    ClearPreviousResult();
    // Called before each check and once after the last. A cancel is therefore seen only between
    // checks, and one asked for during the last check still aborts before the success text is set.
    const auto next = [&progress] {
        if (progress->TakeCancel())
            ZyrThrowUserAbort();
        progress->StepIt();
    };
    // The checks run in the order of this list. CompleteRegisterStores must stay before
    // CheckRecordStores, which passes the node GUIDs completed there on to the pairing.
    for (void (CTrZepoCheck::*step)() :
         {&CTrZepoCheck::LoadCheckKinds, &CTrZepoCheck::CompleteRegisterStores, &CTrZepoCheck::CheckCatalogueMaterials,
          &CTrZepoCheck::CheckRecordStores, &CTrZepoCheck::CheckCatalogues, &CTrZepoCheck::CheckAccountStates}) {
        next();
        (this->*step)();
    }
    next();
    m_strResultText = QStringLiteral("Kontrola dat na Zepo byla úspěšně provedena !");
    return true;
}

void CTrZepoCheck::ClearPreviousResult()
{
    CZyrDatabase* database = GetDatabase();
    // The condition is set once and serves all the deletes; only the table changes. ZepoKontSpar
    // goes first because its rows carry keys of rows in the other tables. The compared register
    // tables, such as ZepoEvidSklady and ZepoProstr, are input and so are not in the list.
    database->SetSqlWhere(QStringLiteral("nUzlu = ") + Own());
    // This node's own result is replaced wholesale and never exchanged: no deletion log.
    for (const char* table : {"ZepoKontSpar", "ZepoKont", "ZepoMatSpar", "ZepoProstrSpar", "ZepoStavSpar",
                              "ZepoUctStavSpar", "ZepoEvidSkladySpar"}) {
        database->SetSqlTable(QString::fromLatin1(table));
        if (!database->SqlDelete())
            ZyrThrowDbError(database->GetSqlError());
    }
}

// Turns a kind into the key of its ZepoKont row. An unknown kind throws, so a kind absent from the
// type list ends the check at its first difference, not at loading.
long CTrZepoCheck::FindKindKey(const SZepoCheckKind& kind) const
{
    const auto found = m_checkKinds.find(kind.Guid());
    if (found == m_checkKinds.end())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen typ kontroly '") + kind.Name() + QStringLiteral("'!"));
    return found->second;
}

void CTrZepoCheck::AddDifference(const SZepoCheckKind& kind, const QString& groupGuid, long pairingKey,
                                 const QString& keyText, const QString& reference, const QString& compared,
                                 const QString& nodeGuid)
{
    AddDifference(FindKindKey(kind), groupGuid, pairingKey, keyText, reference, compared, nodeGuid);
}

// Writes one difference row. The group decides which of four columns receives the pairing key: for
// kZepoGroupRecordStores it goes to m_nZepoEvidSkladuSpar and the other three are not set. A group
// outside these four sets none of them. An empty node GUID leaves m_gUzluSpar unset.
void CTrZepoCheck::AddDifference(long kindKey, const QString& groupGuid, long pairingKey, const QString& keyText,
                                 const QString& reference, const QString& compared, const QString& nodeGuid)
{
    // Raised before the row is filled, so the first difference is number 1 and m_nPorZepoKontSpar
    // keeps the order in which they were found.
    ++m_nDifferences;
    CRsZepoKontSpar& row = *m_pZepoKontSpar;
    row.AddNew();
    row.m_nZepoKont = kindKey;
    if (!nodeGuid.isEmpty())
        row.m_gUzluSpar = nodeGuid;
    if (groupGuid == QStringView(kZepoGroupCatalogueMaterials))
        row.m_nZepoMatSpar = pairingKey;
    else if (groupGuid == QStringView(kZepoGroupRecordStores))
        row.m_nZepoEvidSkladuSpar = pairingKey;
    else if (groupGuid == QStringView(kZepoGroupCatalogues))
        row.m_nZepoProstrSpar = pairingKey;
    else if (groupGuid == QStringView(kZepoGroupAccountStates))
        row.m_nZepoUctStavSpar = pairingKey;
    // The texts are cut only here, after CompareValues has compared them whole. Two stored values
    // can therefore look alike when they differ only beyond the column's length.
    row.m_strKlicSpar = FitToColumn(keyText, row, QStringLiteral("KlicSpar"));
    row.m_strHodnRef = FitToColumn(reference, row, QStringLiteral("HodnRef"));
    row.m_strHodnKont = FitToColumn(compared, row, QStringLiteral("HodnKont"));
    row.m_nPorZepoKontSpar = m_nDifferences;
    ZepoSaveRow(row);
}

// Trims first and cuts afterwards, so blanks at the ends do not use up the length. With a declared
// length of 10, two blanks followed by ABCDEFGHIJKL become ABCDEFGHIJ. A column that is not found
// or has no positive length leaves the trimmed text whole.
QString CTrZepoCheck::FitToColumn(const QString& text, const CZyrRecordset& recordset, const QString& column)
{
    QString fitted = text.trimmed();
    for (const CZyrColumn& declared : recordset.GetColumns()) {
        if (declared.name.compare(column, Qt::CaseInsensitive) == 0 && declared.length > 0 &&
            fitted.size() > declared.length)
            fitted.truncate(declared.length);
    }
    return fitted;
}

// Adds one difference for each pair of columns whose texts differ, in the order of the list, so a
// single row can yield several. Both columns are read from the same joined row, and the comparison
// is of exact text, case included.
void CTrZepoCheck::CompareValues(std::span<const SComparedColumns> pairs, long pairingKey, const QString& keyText,
                                 CZyrRecordset& row, const QString& groupGuid, const QString& nodeGuid)
{
    for (const SComparedColumns& pair : pairs) {
        QString reference = ZepoText(row, pair.reference);
        QString compared = ZepoText(row, pair.compared);
        // Both sides pass through the same coefficient form before the comparison, and the
        // difference row receives that form instead of the raw column text.
        if (pair.coefficient) {
            reference = ZepoCoefficientText(reference);
            compared = ZepoCoefficientText(compared);
        }
        if (reference != compared)
            AddDifference(pair.kind, groupGuid, pairingKey, keyText, reference, compared, nodeGuid);
    }
}

// Copies the kinds of check from the type tree into ZepoKont and remembers the key of each new row
// by type GUID, which is how FindKindKey finds it later.
void CTrZepoCheck::LoadCheckKinds()
{
    CRsTypy root(GetDatabase());
    root.InitializeWithoutLookups();
    root.SetFilter(QStringLiteral("gTypu = ") + SqlTextLiteral(QString::fromUtf16(kZepoCheckRootGuid)));
    ZepoOpenScan(root, "Typy");
    // The dot keeps the search below the root: with a WbsTypu of 12 the prefix becomes "12.",
    // which finds 12.3 but neither 12 itself nor 123.
    const QString prefix = root.IsEOF() ? QString() : root.m_strWbsTypu + QLatin1Char('.');
    root.Close();
    // Without a root no kinds are loaded and no error is raised here; a missing kind shows only
    // when FindKindKey looks for it.
    if (prefix.isEmpty())
        return;
    CRsTypy kinds(GetDatabase());
    kinds.InitializeWithoutLookups();
    kinds.SetFilter(QStringLiteral("JePosledni = 'A' AND ") +
                    SqlLike(QStringLiteral("WbsTypu"), prefix, EZyrLike::Prefix));
    kinds.SetSort(QStringLiteral("WbsTypu"));
    ZepoOpenScan(kinds, "Typy");
    long order = 0;
    for (; !kinds.IsEOF(); kinds.MoveNext()) {
        CRsZepoKont& kind = *m_pZepoKont;
        kind.AddNew();
        kind.m_nTypuKont = kinds.m_nTypu;
        kind.m_nPorZepoKont = ++order;
        ZepoSaveRow(kind);
        // The key is read after the save, once the new row is stored. A later run replaces the
        // keys of an earlier one.
        m_checkKinds[kinds.m_gTypu] = kind.GetKey();
    }
    kinds.Close();
}

// Goes through the local stores without a node filter and completes the own node's register row
// with the same identifier. If two nodes both have a store A1 and its register row names no node,
// the node sorted first gives its GUID, and the second finds the field filled.
void CTrZepoCheck::CompleteRegisterStores()
{
    CRsEvidSklady local(GetDatabase());
    local.Initialize();
    ZepoJoinNode(local);
    local.SetMultiFetch(kZepoLocalStoreRows,
                        QStringLiteral("EvidSklady.IdeEvidSkladu, EvidSklady.NazEvidSkladu, Uzle.gUzlu"));
    local.SetSort(QStringLiteral("Uzle.PorUzlu, Uzle.nUzlu, EvidSklady.IdeEvidSkladu"));
    ZepoOpenScan(local, "EvidSklady");
    CRsZepoEvidSklady& stores = *m_pZepoEvidSklady;
    for (; !local.IsEOF(); local.MoveNextRow()) {
        // The filter changes with each local store, so the register recordset is opened here and
        // closed again at the end of the pass.
        stores.SetFilter(QStringLiteral("nUzlu = ") + Own() + QStringLiteral(" AND IdeEvidSkladu = ") +
                         SqlTextLiteral(ZepoText(local, "EvidSklady.IdeEvidSkladu")));
        ZepoOpenScan(stores, "ZepoEvidSklady");
        // The first node in order fills what is empty; a filled value is never changed.
        if (!stores.IsEOF() && (stores.m_gUzlu.isEmpty() || stores.m_strNazEvidSkladu.isEmpty())) {
            stores.Edit();
            if (stores.m_gUzlu.isEmpty())
                stores.m_gUzlu = ZepoText(local, "Uzle.gUzlu");
            if (stores.m_strNazEvidSkladu.isEmpty())
                stores.m_strNazEvidSkladu = ZepoText(local, "EvidSklady.NazEvidSkladu");
            ZepoSaveRow(stores);
        }
        stores.Close();
    }
    local.Close();
}

// Each catalogue row is read together with its ZepoMat detail, gets a pairing row numbered in name
// order and is compared at once. No pair map is needed as for the record stores, since the join
// already brings both sides.
void CTrZepoCheck::CheckCatalogueMaterials()
{
    CRsZepoProstr catalogue(GetDatabase());
    catalogue.Initialize();
    catalogue
        .AddDetail(QStringLiteral("nZepoProstr"), QStringLiteral("ZepoMat_nZepoProstr_Mf"),
                   std::make_unique<CRsZepoMat>(GetDatabase()))
        ->Initialize();
    // The %1 is filled once per table, so both sides fetch the same columns. The first NazProstr
    // has no %1 because the table name is put in front of the whole text: "ZepoProstr." plus
    // "NazProstr, ZepoProstr.KodSkp" and so on.
    const QString values = QStringLiteral("NazProstr, %1.KodSkp, %1.IdeMJ, %1.IdeUcelUziti, %1.IdeNd, %1.Jkpov, "
                                          "%1.IdeMJMan, %1.IdeMJPom, %1.KoefMJMan, %1.KoefMJPom, %1.IdeCzCpa");
    catalogue.SetMultiFetch(kZepoScanRows, QStringLiteral("ZepoProstr.") + values.arg(u"ZepoProstr") +
                                               QStringLiteral(", ZepoMat.nZepoMat, ZepoMat.") + values.arg(u"ZepoMat"));
    catalogue.SetFilter(QStringLiteral("ZepoProstr.nUzlu = ") + Own());
    catalogue.SetSort(QStringLiteral("ZepoProstr.NazProstr"));
    ZepoOpenScan(catalogue, "ZepoProstr");
    long order = 0;
    for (; !catalogue.IsEOF(); catalogue.MoveNextRow()) {
        CRsZepoMatSpar& pair = *m_pZepoMatSpar;
        pair.AddNew();
        pair.m_nPorZepoMatSpar = ++order;
        // A catalogue row without a material leaves m_nZepoMat unset but still gets its pairing
        // row, to which the difference about the missing material refers.
        if (const QString material = ZepoText(catalogue, "ZepoMat.nZepoMat"); !material.isEmpty())
            pair.m_nZepoMat = CZyrRecordset::TextToLong(material);
        pair.m_nZepoProstr = ZepoRowKey(catalogue);
        // The save must precede the comparison, which passes the stored row's key into the
        // difference rows.
        ZepoSaveRow(pair);
        CompareCatalogueMaterial(pair.GetKey(),
                                 QStringLiteral("Název prostř.: '") + ZepoText(catalogue, "ZepoProstr.NazProstr") +
                                     QLatin1Char('\''),
                                 catalogue);
    }
    catalogue.Close();
}

// A missing material gives a single difference, with the catalogue name as reference and an empty
// compared value, and the ten column pairs are then skipped. Otherwise each pair counts for
// itself: a differing name and a differing IdeMJ make two rows. No node GUID is passed on here.
void CTrZepoCheck::CompareCatalogueMaterial(long pairingKey, const QString& keyText, CZyrRecordset& row)
{
    const QString group = QString::fromUtf16(kZepoGroupCatalogueMaterials);
    if (ZepoText(row, "ZepoMat.nZepoMat").isEmpty()) {
        AddDifference(GID_TYPY_ZK_ZREF_REFVICE, group, pairingKey, keyText, ZepoText(row, "ZepoProstr.NazProstr"),
                      QString(), QString());
        return;
    }
    const SComparedColumns pairs[] = {
        {GID_TYPY_ZK_ZREF_NAZPROSTR, "ZepoProstr.NazProstr", "ZepoMat.NazProstr"},
        {GID_TYPY_ZK_ZREF_CZCPA, "ZepoProstr.IdeCzCpa", "ZepoMat.IdeCzCpa"},
        {GID_TYPY_ZK_ZREF_SKP, "ZepoProstr.KodSkp", "ZepoMat.KodSkp"},
        {GID_TYPY_ZK_ZREF_JKPOV, "ZepoProstr.Jkpov", "ZepoMat.Jkpov"},
        {GID_TYPY_ZK_ZREF_ND, "ZepoProstr.IdeNd", "ZepoMat.IdeNd"},
        {GID_TYPY_ZK_ZREF_MJ, "ZepoProstr.IdeMJ", "ZepoMat.IdeMJ"},
        {GID_TYPY_ZK_ZREF_MJMAN, "ZepoProstr.IdeMJMan", "ZepoMat.IdeMJMan"},
        {GID_TYPY_ZK_ZREF_MJPOM, "ZepoProstr.IdeMJPom", "ZepoMat.IdeMJPom"},
        {GID_TYPY_ZK_ZREF_KMJMAN, "ZepoProstr.KoefMJMan", "ZepoMat.KoefMJMan", true},
        {GID_TYPY_ZK_ZREF_KMJPOM, "ZepoProstr.KoefMJPom", "ZepoMat.KoefMJPom", true},
    };
    CompareValues(pairs, pairingKey, keyText, row, group, QString());
}

// Collects register stores and then local stores in m_recordStores, writes the pairs out, and
// reads them back joined with both stores to compare them.
void CTrZepoCheck::CheckRecordStores()
{
    CRsZepoEvidSklady reference(GetDatabase());
    reference.InitializeWithoutLookups();
    reference.SetMultiFetch(kZepoScanRows, QStringLiteral("ZepoEvidSklady.gUzlu, ZepoEvidSklady.IdeEvidSkladu"));
    reference.SetFilter(QStringLiteral("ZepoEvidSklady.nUzlu = ") + Own());
    reference.SetSort(QStringLiteral("ZepoEvidSklady.IdeEvidSkladu"));
    ZepoOpenScan(reference, "ZepoEvidSklady");
    for (; !reference.IsEOF(); reference.MoveNextRow()) {
        ZepoAddRegisterPair(m_recordStores, ZepoText(reference, "ZepoEvidSklady.gUzlu"),
                            ZepoText(reference, "ZepoEvidSklady.IdeEvidSkladu"), ZepoRowKey(reference));
    }
    reference.Close();

    CRsEvidSklady local(GetDatabase());
    local.Initialize();
    ZepoJoinNode(local);
    local.SetMultiFetch(kZepoScanRows, QStringLiteral("Uzle.gUzlu, EvidSklady.IdeEvidSkladu, EvidSklady.gEvidSkladu"));
    // Only local stores with JeTpkv 'A' enter the pairing. A register store whose local
    // counterpart has another value finds no partner and is reported as present in the reference
    // only.
    local.SetFilter(QStringLiteral("EvidSklady.JeTpkv = 'A'"));
    local.SetSort(QStringLiteral("EvidSklady.IdeEvidSkladu"));
    ZepoOpenScan(local, "EvidSklady");
    for (; !local.IsEOF(); local.MoveNextRow()) {
        ZepoAddLocalPair(m_recordStores, ZepoText(local, "Uzle.gUzlu"), ZepoText(local, "EvidSklady.IdeEvidSkladu"),
                         ZepoText(local, "EvidSklady.gEvidSkladu"));
    }
    local.Close();

    // The pairs have to be stored before the scan below: it joins through their saved columns, and
    // the differences need the key of each pairing row.
    WritePairs(m_recordStores, true);

    CRsZepoEvidSkladySpar pairs(GetDatabase());
    pairs.Initialize();
    ZepoJoinLookup(pairs, "ZepoEvidSklady");
    // The local store is joined through the GUID saved in the pairing row. Rezorty and DruhZasob
    // hang on that store, not on the pairing row, so their values describe the local side.
    CZyrRecordset& stores = ZepoJoin(pairs.AddTextLookup(&pairs.m_gEvidSkladu, QStringLiteral("gEvidSkladu"),
                                                         std::make_unique<CRsEvidSklady>(GetDatabase())));
    ZepoJoinLookup(stores, "Rezorty");
    ZepoJoinLookup(stores, "DruhZasob");
    ZepoJoinNode(pairs);
    // Both stores have a NazEvidSkladu, so the local one is fetched under the alias
    // EvidSkladyNazEvidSkladu. CompareRecordStore reads it by that name, and the two must change
    // together.
    pairs.SetMultiFetch(kZepoScanRows,
                        QStringLiteral("ZepoEvidSkladySpar.IdeEvidSkladu, ZepoEvidSkladySpar.gUzluSpar, "
                                       "ZepoEvidSkladySpar.nZepoEvidSkladu, ZepoEvidSkladySpar.gEvidSkladu, "
                                       "ZepoEvidSklady.NazEvidSkladu, EvidSklady.NazEvidSkladu") +
                            pairs.GetAliasKeyword() +
                            QStringLiteral("EvidSkladyNazEvidSkladu, ZepoEvidSklady.IdeRezortu, Rezorty.IdeRezortu, "
                                           "ZepoEvidSklady.IdeDruhZasob, DruhZasob.IdeDruhZasob"));
    pairs.SetFilter(QStringLiteral("ZepoEvidSkladySpar.nUzlu = ") + Own());
    // Every pairing row is of the own node: its number keeps the order of one identifier's rows alike on every kind.
    pairs.SetSort(
        QStringLiteral("ZepoEvidSkladySpar.IdeEvidSkladu, Uzle.NazUzlu, ZepoEvidSkladySpar.PorZepoEvidSkladuSpar"));
    ZepoOpenScan(pairs, "ZepoEvidSkladySpar");
    // The scan order also becomes the order of the difference numbers, because AddDifference
    // counts on while this loop runs.
    for (; !pairs.IsEOF(); pairs.MoveNextRow())
        CompareRecordStore(ZepoRowKey(pairs),
                           QStringLiteral("Ident.evid.skladu: '") +
                               ZepoText(pairs, "ZepoEvidSkladySpar.IdeEvidSkladu") + QLatin1Char('\''),
                           pairs);
    pairs.Close();
}

// Decides between three cases. A store A1 found only locally gives one difference with an empty
// reference and A1 as the compared value; found only in the register, A1 is the reference and the
// compared value is empty. Name, IdeRezortu and IdeDruhZasob are compared only when both sides
// exist.
void CTrZepoCheck::CompareRecordStore(long pairingKey, const QString& keyText, CZyrRecordset& row)
{
    const QString group = QString::fromUtf16(kZepoGroupRecordStores);
    const QString node = ZepoText(row, "ZepoEvidSkladySpar.gUzluSpar");
    const QString store = ZepoText(row, "ZepoEvidSkladySpar.IdeEvidSkladu");
    if (ZepoText(row, "ZepoEvidSkladySpar.nZepoEvidSkladu").isEmpty()) {
        AddDifference(GID_TYPY_ZK_OSKL_OVICE, group, pairingKey, keyText, QString(), store, node);
        return;
    }
    if (ZepoText(row, "ZepoEvidSkladySpar.gEvidSkladu").isEmpty()) {
        AddDifference(GID_TYPY_ZK_OSKL_REFVICE, group, pairingKey, keyText, store, QString(), node);
        return;
    }
    const SComparedColumns pairs[] = {
        {GID_TYPY_ZK_OSKL_EVIDSKLAD, "ZepoEvidSklady.NazEvidSkladu", "EvidSkladyNazEvidSkladu"},
        {GID_TYPY_ZK_OSKL_REZORT, "ZepoEvidSklady.IdeRezortu", "Rezorty.IdeRezortu"},
        {GID_TYPY_ZK_OSKL_DZ, "ZepoEvidSklady.IdeDruhZasob", "DruhZasob.IdeDruhZasob"},
    };
    CompareValues(pairs, pairingKey, keyText, row, group, node);
}

// The flag picks the target: true writes record store pairs, false catalogue pairs. The chosen
// result recordset must be open already, and an empty map writes nothing.
void CTrZepoCheck::WritePairs(const ZepoPairMap& pairs, bool stores)
{
    if (stores)
        ZepoWritePairRows(pairs, *m_pZepoEvidSkladySpar, &CRsZepoEvidSkladySpar::m_nPorZepoEvidSkladuSpar,
                          &CRsZepoEvidSkladySpar::m_strIdeEvidSkladu, &CRsZepoEvidSkladySpar::m_nZepoEvidSkladu,
                          &CRsZepoEvidSkladySpar::m_gEvidSkladu);
    else
        ZepoWritePairRows(pairs, *m_pZepoProstrSpar, &CRsZepoProstrSpar::m_nPorZepoProstrSpar,
                          &CRsZepoProstrSpar::m_strNazProstr, &CRsZepoProstrSpar::m_nZepoProstr,
                          &CRsZepoProstrSpar::m_gProstr);
}
