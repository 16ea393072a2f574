/*
 * Fills the node and audit columns that entity rows share, and hooks their upkeep into the save,
 * copy, detach and delete steps of CZyrRecordset. GetOwnNode puts a node into m_nUzlu when the row
 * has none, and IsOwnRow later compares that node with OwnNode to decide whether BeforeSave lets
 * the row through. A delete needs its two hooks in order: BeforeDelete keeps the row's GUID and
 * node in members, from which AfterDelete writes the log entry. The variables hold the row number
 * as text and follow the current row of a list.
 */
#include "framework/data/system/RsBase.h"

#include "framework/data/ZyrClock.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/util/TextHelpers.h"

namespace {

const QString kAllowed = QStringLiteral("A");

} // namespace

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

// nUzlu is not in the list, so the base class still decides whether a changed node is checked.
// Names are compared without regard to case.
bool CRsBase::IsCheckedOnUpdate(const QString& column) const
{
    static const QStringList kAudit = {QStringLiteral("w_del"),    QStringLiteral("w_upd"),
                                       QStringLiteral("w_osoupd"), QStringLiteral("w_osoins"),
                                       QStringLiteral("w_datupd"), QStringLiteral("w_datins")};
    return !kAudit.contains(column, Qt::CaseInsensitive) && CZyrRecordset::IsCheckedOnUpdate(column);
}

// Reads user and time from the stored row, because BeforeSave overwrites the members with the
// current user and time. If the row is gone, the message names "Neuvedeno" and its parentheses
// stay empty.
QString CRsBase::UpdateConflictText(const QStringList& columns, const QString& keyColumn, const SqlValue& key)
{
    COdbcStatement statement(*m_pDatabase);
    statement.Prepare(QStringLiteral("SELECT w_osoupd, w_datupd FROM %1 WHERE %2 = ?").arg(m_strTableName, keyColumn));
    statement.BindParameter(1, key);
    statement.Execute();
    QString user = QStringLiteral("Neuvedeno");
    QString time;
    if (statement.Fetch()) {
        user = statement.GetText(0).value_or(user);
        if (const std::optional<SqlTimestamp> saved = statement.GetTimestamp(1))
            time = QString::asprintf("%02d.%02d.%04d %02d:%02d:%02d", saved->day, saved->month, saved->year,
                                     saved->hour, saved->minute, saved->second);
    }
    statement.CloseCursor();
    QStringList captions;
    for (const QString& column : columns)
        captions << GetColumnCaption(column);
    // The captions are joined with the inner quotes, so A and B come out as 'A', 'B'. The
    // three-argument arg replaces all markers in one pass, so a "%2" inside a caption stays as it
    // is.
    return QStringLiteral("Pole '%1' tohoto záznamu mezitím změnil uživatel '%2' (%3). Vaše změny nebyly uloženy !")
        .arg(captions.join(QStringLiteral("', '")), ZyrQuotedValue(user), time);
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
    // Reached with an empty GUID only when EnsureInitialised left none. The new GUID is used only
    // once it is stored; otherwise the result is 0, which GetOwnNode does not take for a known
    // node, so its next call asks again.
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
    if (CZyrParamGlobal* parameters = ZyrAppParamGlobal())
        return parameters->GetOwnNode();
    return OwnNodeFromSystemTable();
}

// Keeps a node the row already has, even a foreign one: with own node 3 and m_nUzlu 7 the result
// is 7. Only 0 and the pseudo-null are replaced, so use OwnNode where the installation's node
// itself is needed.
long CRsBase::GetOwnNode()
{
    if (!m_bNodeOwned) {
        m_nUzlu = m_nNullKey;
        return m_nNullKey;
    }
    if (m_nUzlu != 0 && m_nUzlu != m_nNullKey)
        return m_nUzlu;
    m_nUzlu = OwnNode();
    return m_nUzlu;
}

bool CRsBase::IsOwnRow()
{
    if (!m_bNodeOwned)
        return true;
    if (m_nUzlu == m_nNullKey)
        return false;
    // GetOwnNode would hand back the row's own node here and make every row count as own.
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
    GetOwnNode();
}

bool CRsBase::BeforeSave()
{
    if (!CZyrRecordset::BeforeSave() || !IsOwnRow())
        return false;
    // The flags are filled before IsRowUnchanged, so that the comparison already sees the
    // defaults.
    if (m_w_del.isEmpty())
        m_w_del = kAllowed;
    if (m_w_upd.isEmpty())
        m_w_upd = kAllowed;
    // A row whose values are what it holds is not written: a new change time would send it in the next transfer.
    if (IsRowUnchanged())
        return true;
    m_w_datupd = GetClock().Now();
    const CZyrCore* core = ZyrAppCore();
    const QString login = core ? core->GetUserName() : QString();
    // The logged-in user comes first, then the Windows account, and "Neuvedeno" when neither is
    // known.
    m_w_osoupd = login.isEmpty() ? ProcessAccount() : login;
    if (IsAdding()) {
        // Copying the value gives a new row exactly equal times, which a second call of Now might
        // not. A w_osoins set beforehand is kept, while w_datins is always overwritten.
        m_w_datins = m_w_datupd;
        if (m_w_osoins.isEmpty())
            m_w_osoins = m_w_osoupd;
    }
    return true;
}

bool CRsBase::PrepareCopy()
{
    if (!CZyrRecordset::PrepareCopy())
        return false;
    m_w_del.clear();
    m_w_upd.clear();
    m_w_datupd = CZyrDateTime::NullDate();
    m_w_osoupd.clear();
    // These two copy the values just cleared above; placed earlier they would carry over the
    // source row's change time and user.
    m_w_datins = m_w_datupd;
    m_w_osoins = m_w_osoupd;
    // The node must be cleared first, since GetOwnNode would otherwise keep the source's: a copy
    // of a row of node 7 made on node 3 gets 3.
    m_nUzlu = m_nNullKey;
    GetOwnNode();
    return true;
}

void CRsBase::ResetIdentity()
{
    CZyrRecordset::ResetIdentity();
    // A foreign node gives way to the own one, while a NULL node stays NULL. Rows that belong to
    // no node pass IsOwnRow and are left alone.
    if (m_nUzlu != m_nNullKey && !IsOwnRow())
        m_nUzlu = OwnNode();
}

void CRsBase::ClearOmKey()
{
    m_w_datupd = GetClock().Now();
    // The account, not the logged-in user: a detached row was not changed by anyone's form.
    ClearOmKeyWith(QStringLiteral(",w_datupd = ") + m_w_datupd.GetSqlTimestamp() + QStringLiteral(",w_osoupd = ") +
                   SqlTextLiteral(ProcessAccount()));
}

// ---- Deleting.

void CRsBase::Delete()
{
    // A dependant goes within its master's delete, also where that runs on a connection of its own.
    if (CZyrTransaction::Running() || IsChild())
        CZyrRecordset::Delete();
    else
        DeleteRecord();
}

// Takes the values while the row is still current, for AfterDelete to log. A NULL node is kept as
// empty text, node 7 as "7".
bool CRsBase::BeforeDelete()
{
    m_strDeletedGuid = HasGuidColumn() ? *GetGuidMember() : QString();
    m_strDeletedNode = m_nUzlu == m_nNullKey ? QString() : QString::number(m_nUzlu);
    return true;
}

void CRsBase::AfterDelete(bool ok)
{
    CZyrDatabase* database = GetDatabase();
    if (!ok || !HasGuidColumn() || m_strDeletedGuid.isEmpty() || GetDefaultSQL().isEmpty() ||
        !database->HasDeletionLog())
        return;
    m_w_datupd = GetClock().Now();
    // A deletion missing from the log would never reach the other nodes: it fails the delete.
    if (!database->InsertDeletionLogRow(m_strDeletedGuid, GetDefaultSQL(), m_strDeletedNode, m_w_datupd))
        ZyrThrowDbError(database->GetSqlError());
}

bool CRsBase::DeleteSelectedRows()
{
    return HasGuidColumn() ? GetDatabase()->DeleteWithHistory(GetGuidColumn()) : CZyrRecordset::DeleteSelectedRows();
}

// ---- Lists.

void CRsBase::OnBeforeOpen()
{
    m_varNumberRow.clear();
    m_varNumberRowWithPoint.clear();
}

void CRsBase::OnRowChanged()
{
    // Row 12 gives "12" and "12.".
    m_varNumberRow = QString::number(GetRowNumber());
    m_varNumberRowWithPoint = m_varNumberRow + QLatin1Char('.');
}

std::unique_ptr<CZyrRecordsetTransfer> CRsBase::CreateTransfer()
{
    return std::make_unique<CRsBaseTransfer>(*this);
}
