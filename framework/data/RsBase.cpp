/*
 * Gives domain recordsets their node ownership, change stamps, deletion log and key memo. A row
 * gets its node from the defaults, a copy or the lookup save, and BeforeSave refuses it when that
 * node is not the own one. Deleting runs in two steps that share members: BeforeDelete notes the
 * GUID and node, and AfterDelete writes them to the log. The memo methods gather the keys of
 * related rows by handing each one to FillPkInMemo of a suitable recordset.
 */
#include "framework/data/RsBase.h"

#include "framework/data/RsUzle.h"
#include "framework/data/RsZyrSys.h"
#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDbError.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrTransaction.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrMemoTables.h"

namespace {

constexpr long kShapeRowset = 20;
constexpr long kMemoRowset = 10;
const QString kAllowed = QStringLiteral("A");
const QString kNodeTable = QStringLiteral("Uzle");

} // namespace

// The columns are bound to members, so the methods below change a row's stamps and node by plain
// assignment.
CRsBase::CRsBase(CZyrDatabase* pDatabase) : CZyrRecordset(pDatabase)
{
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("w_del"), &m_w_del);
    AddColumn(QStringLiteral("w_upd"), &m_w_upd);
    AddColumn(QStringLiteral("w_osoupd"), &m_w_osoupd);
    AddColumn(QStringLiteral("w_osoins"), &m_w_osoins);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    AddColumn(QStringLiteral("w_datins"), &m_w_datins);
    KeepColumnsLast();
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    SetCheckUnique(true);
    SetGenerateKey();
    AddVariable(QStringLiteral("varZyrEmpty"), &m_varZyrEmpty);
    AddVariable(QStringLiteral("varNumberRow"), &m_varNumberRow);
    AddVariable(QStringLiteral("varNumberRowWithPoint"), &m_varNumberRowWithPoint);
}

bool CRsBase::IsSharedTable(const QString& table) const
{
    // The names are compared exactly, including upper and lower case.
    return table == kNodeTable || table == QLatin1String("Typy") || table == QLatin1String("Doc");
}

QString CRsBase::ProcessAccount()
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    const QString account = app ? app->GetWindowsAccount() : QString();
    return account.isEmpty() ? kNobody : account;
}

// ---- The own node.

long CRsBase::OwnNodeFromSystemTable()
{
    CRsZyrSys system(GetDatabase());
    QString guid = system.GetValue(CRsZyrSys::kNodeGuid);
    if (guid.isEmpty()) {
        // The node's row is created once; a GUID made here and not stored would change each time.
        system.EnsureInitialised();
        guid = system.GetValue(CRsZyrSys::kNodeGuid);
    }
    // Still no GUID after the initialisation: a new one is made, and it is used only once it is
    // stored. A failed store gives 0, which GetOwnNode treats as not yet known.
    if (guid.isEmpty()) {
        guid = NewGuidString();
        if (!system.SetValue(CRsZyrSys::kNodeGuid, guid))
            return 0;
    }
    CRsUzle nodes(GetDatabase());
    return nodes.GetNodeIdByGid(guid);
}

long CRsBase::OwnNode()
{
    // The application's global parameters come first; without them the system table is read on
    // each call.
    if (CZyrParamGlobal* parameters = ZyrAppParamGlobal())
        return parameters->GetOwnNode();
    return OwnNodeFromSystemTable();
}

// Fills the row's node when it has none and returns it. A node already set is kept, so a row of
// node 5 gives 5 even when the own node is 3; callers that need the own node itself use OwnNode.
long CRsBase::GetOwnNode()
{
    if (!m_bNodeOwned) {
        m_nUzlu = m_nNullKey;
        return m_nNullKey;
    }
    // Both 0 and the null key count as unset, so a lookup that gave 0 is tried again at the next
    // call.
    if (m_nUzlu != 0 && m_nUzlu != m_nNullKey)
        return m_nUzlu;
    m_nUzlu = OwnNode();
    return m_nUzlu;
}

bool CRsBase::IsOwnRow()
{
    // Tables without node ownership have no foreign rows. In the others, a row with no node is not
    // an own row, and so cannot be saved.
    if (!m_bNodeOwned)
        return true;
    if (m_nUzlu == m_nNullKey)
        return false;
    return OwnNode() == m_nUzlu;
}

// ---- Saving, copying and detaching.

void CRsBase::BeforeLookupSave()
{
    GetOwnNode();
}

void CRsBase::SetDefaultValues()
{
    CZyrRecordset::SetDefaultValues();
    // Called for its effect on m_nUzlu; the result is not needed.
    GetOwnNode();
}

bool CRsBase::BeforeSave()
{
    // The node has to be filled before this point, since the check does not fill it.
    if (!CZyrRecordset::BeforeSave() || !IsOwnRow())
        return false;
    // Only empty flags get the default; a value already set stays.
    if (m_w_del.isEmpty())
        m_w_del = kAllowed;
    if (m_w_upd.isEmpty())
        m_w_upd = kAllowed;
    // The clock is read once, so a new row carries the same time as its insertion and its last
    // change.
    m_w_datupd = GetClock().Now();
    const CZyrCore* core = ZyrAppCore();
    const QString login = core ? core->GetUserName() : QString();
    m_w_osoupd = login.isEmpty() ? ProcessAccount() : login;
    if (IsAdding()) {
        m_w_datins = m_w_datupd;
        // A preset author of the insertion is kept, whereas the insertion date is always
        // overwritten.
        if (m_w_osoins.isEmpty())
            m_w_osoins = m_w_osoupd;
    }
    return true;
}

bool CRsBase::PrepareCopy()
{
    if (!CZyrRecordset::PrepareCopy())
        return false;
    // The copy starts without the source's flags and stamps, so that BeforeSave sets them anew.
    m_w_del.clear();
    m_w_upd.clear();
    m_w_datupd = CZyrDateTime::NullDate();
    m_w_osoupd.clear();
    m_w_datins = m_w_datupd;
    m_w_osoins = m_w_osoupd;
    // The node must be cleared first: GetOwnNode keeps a node that is set, and a copy of another
    // node's row would stay with that node and be refused on saving.
    m_nUzlu = m_nNullKey;
    GetOwnNode();
    return true;
}

void CRsBase::ResetIdentity()
{
    CZyrRecordset::ResetIdentity();
    // A row of another node moves to the own one; a row with no node keeps none.
    if (m_nUzlu != m_nNullKey && !IsOwnRow())
        m_nUzlu = OwnNode();
}

void CRsBase::ClearOmKey()
{
    // The member and the statement take the same time. The added text begins with a comma because
    // it continues a list of assignments.
    m_w_datupd = GetClock().Now();
    // The account, not the logged-in user: a detached row was not changed by anyone's form.
    ClearOmKeyWith(QStringLiteral(",w_datupd = ") + m_w_datupd.GetSqlTimestamp() + QStringLiteral(",w_osoupd = ") +
                   SqlTextLiteral(ProcessAccount()));
}

// ---- Deleting.

void CRsBase::Delete()
{
    // Inside a running transaction the base delete is called directly; otherwise DeleteRecord
    // carries the deletion out.
    if (CZyrTransaction::Running())
        CZyrRecordset::Delete();
    else
        DeleteRecord();
}

bool CRsBase::BeforeDelete()
{
    // Noted before the deletion, for AfterDelete to log. A null node becomes an empty text, not
    // the number that stands for null.
    m_strDeletedGuid = HasGuidColumn() ? *GetGuidMember() : QString();
    m_strDeletedNode = m_nUzlu == m_nNullKey ? QString() : QString::number(m_nUzlu);
    return true;
}

void CRsBase::AfterDelete(bool ok)
{
    CZyrDatabase* database = GetDatabase();
    // Nothing is logged for a failed delete, for a row that has no GUID or table name to identify
    // it, or in a database without the log.
    if (!ok || !HasGuidColumn() || m_strDeletedGuid.isEmpty() || GetDefaultSQL().isEmpty() ||
        !database->HasDeletionLog())
        return;
    m_w_datupd = GetClock().Now();
    // A deletion missing from the log would never reach the other nodes: it fails the delete.
    if (!database->InsertDeletionLogRow(m_strDeletedGuid, GetDefaultSQL(), m_strDeletedNode, m_w_datupd))
        ZyrThrowDbError(database->GetSqlError());
}

// ---- Lists and the key memo.

void CRsBase::OnBeforeOpen()
{
    m_varNumberRow.clear();
    m_varNumberRowWithPoint.clear();
}

void CRsBase::OnRowChanged()
{
    // Row 3 gives "3" and "3.".
    m_varNumberRow = QString::number(GetRowNumber());
    m_varNumberRowWithPoint = m_varNumberRow + QLatin1Char('.');
}

void CRsBase::FillReferringPkInMemo(CZyrRecordset& rows, const QString& column, long key, CZyrMemoTables& memo)
{
    rows.InitializeWithoutLookups();
    rows.SetMultiFetch(kMemoRowset, rows.GetKeyColumn());
    rows.SetFilter(SqlKeyTerm(column, QLatin1StringView(" = "), key));
    rows.OpenOrThrow();
    // A second recordset of the same class follows the keys, so that the one being read keeps its
    // position.
    const std::unique_ptr<CZyrRecordset> row = rows.CreateSameClass(rows.GetDatabase());
    // Field 0 is the key, the only column named for the fetch.
    for (; !rows.IsEOF(); rows.MoveNextRow())
        row->FillPkInMemo(TextToLong(rows.GetFieldText(0, true, true)), memo, -1);
    rows.Close();
}

void CRsBase::FillRelatedPkInMemo(long, CZyrMemoTables& memo)
{
    // Follows the node through its own recordset, while AddExtraPkInMemo adds just the node's key.
    CRsUzle nodes(GetDatabase());
    nodes.FillPkInMemo(m_nUzlu, memo, -1);
}

void CRsBase::AddExtraPkInMemo(CZyrMemoTables& memo)
{
    if (m_nUzlu != m_nNullKey)
        memo.Add(kNodeTable, m_nUzlu);
}

void CRsBase::FillShapesInMemo(long shapeId, CZyrMemoTables& memo)
{
    if (shapeId == m_nNullKey)
        return;
    // The map module owns the shape tables; a database without them has no shapes to follow.
    CZyrDatabase* database = GetDatabase();
    const CZyrRecordsetClass* shapeClass = database->FindRecordsetClass(QStringLiteral("Shp"));
    const CZyrRecordsetClass* objectClass = database->FindRecordsetClass(QStringLiteral("ShpObj"));
    const CZyrRecordsetClass* dataClass = database->FindRecordsetClass(QStringLiteral("ShpObjData"));
    if (!shapeClass || !objectClass || !dataClass)
        return;
    const std::unique_ptr<CZyrRecordset> shapes = shapeClass->CreateObject(database);
    // Objects hang on the shape and data rows on the objects, so one query reads the whole tree. A
    // shape with one object of three data rows and another of none passes three keys on.
    CZyrRecordset* objects = shapes->AddDetail(QStringLiteral("nShp"), QStringLiteral("ShpObj_nShp_Mf"),
                                               objectClass->CreateObject(database));
    objects->AddDetail(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                       dataClass->CreateObject(database));
    shapes->InitializeWithoutLookups();
    const QString dataColumn = QStringLiteral("ShpObjData.nShpObjData");
    shapes->SetMultiFetch(kShapeRowset, dataColumn);
    shapes->SetKeyFilter(shapeId);
    shapes->OpenOrThrow();
    // The position is looked up by column name, as the data key belongs to the innermost detail
    // and not to the shape.
    const int column = shapes->GetFetchColumnIndex(dataColumn);
    const std::unique_ptr<CZyrRecordset> data = dataClass->CreateObject(database);
    for (; !shapes->IsEOF(); shapes->MoveNextRow()) {
        // A shape object without data rows has nothing to follow.
        const QString key = shapes->GetFieldText(column, true, true);
        if (!key.isEmpty())
            data->FillPkInMemo(TextToLong(key), memo, -1);
    }
}
