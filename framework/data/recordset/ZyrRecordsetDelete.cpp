#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrDbErrorText.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetPrivate.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"

void CZyrRecordset::Delete()
{
    const bool otherDatabase = UsesOtherDatabase() && m_d->m_pZyrDatabase;
    // A row that an earlier cascade of the same run deleted is not deleted twice.
    if (otherDatabase && m_d->m_pZyrDatabase->FindDeletedKey(GetTableName(), GetKey()))
        return;
    if (m_d->m_bOmKeyMode) {
        ClearOmKey();
        return;
    }
    const bool ok = BeforeDelete();
    if (ok) {
        if (!m_d->m_children.empty())
            DeleteChildRows();
        const long key = GetKey();
        try {
            CRecordset::Delete();
        } catch (const CDBException& e) {
            if (const EZyrDbFailure failure = ZyrDbFailureOf(e);
                failure != EZyrDbFailure::Reference && failure != EZyrDbFailure::ReferencedRow)
                throw;
            const CZyrRecordsetFkInfo referring = FindReferringKey(e, key);
            ZyrThrowDbError(ZyrDbErrorText(e, referring.table, referring.column));
        }
        if (otherDatabase)
            m_d->m_pZyrDatabase->AddDeletedKey(GetTableName(), key);
        if (CZyrTableMemo* memo = RunMemo())
            memo->RowWritten(key);
        DeleteOwnedLookups();
    }
    AfterDelete(ok);
}

CZyrRecordsetFkInfo CZyrRecordset::FindReferringKey(const CDBException& e, long key) const
{
    if (!m_d->m_pZyrDatabase)
        return {};
    const std::vector<CZyrRecordsetFkInfo> keys = m_d->m_pZyrDatabase->GetReferringKeys(GetDefaultSQL());
    // PostgreSQL names the table, folded to lower case; its transaction takes no query after a failure.
    for (const CZyrRecordsetFkInfo& fk : keys) {
        if (e.m_strError.contains(QStringLiteral("\" on table \"") + fk.table + QLatin1Char('"'), Qt::CaseInsensitive))
            return fk;
    }
    // SQLite names none: the first table with a row that still refers to the key.
    for (const CZyrRecordsetFkInfo& fk : keys) {
        CZyrRecordset referring(m_d->m_pZyrDatabase);
        referring.SetDefaultSQL(fk.table);
        try {
            if (SelectCount(referring, SqlKeyTerm(fk.column, QLatin1StringView("="), key)) > 0)
                return fk;
        } catch (const CDBException& e) {
            // The message goes without the table's name.
            ZyrLogFailure("CZyrRecordset::FindReferringKey", e);
            return {};
        }
    }
    return {};
}

void CZyrRecordset::DeleteChildRows()
{
    for (const auto& child : m_d->m_children) {
        if (!child->m_d->m_bIsChild)
            continue;
        // From the first row, so that a child read to its end leaves no dependant behind.
        child->MoveFirstRow();
        while (!child->IsEOF()) {
            child->Delete();
            child->MoveNextRow();
        }
    }
}

void CZyrRecordset::CheckDeleteRight() const
{
    if (ZyrAppIsAccessDenied(m_d->m_nRightCode, m_d->m_nRightRecord)) {
        const CZyrCore* core = ZyrAppCore();
        ZyrThrowDbError(QStringLiteral("Uživatel '") + (core ? core->GetUser() : QString()) +
                        QStringLiteral("' nemá k této funkci přístupové právo!"));
    }
}

void CZyrRecordset::DeleteRecord()
{
    CheckDeleteRight();
    const long key = GetKey();
    CZyrTransactionDelete plain(GetRuntimeClass(), key);
    plain.SetRight(m_d->m_nRightCode, m_d->m_nRightRecord);
    plain.SetDeleteDependants(m_d->m_bDeleteDependants);
    plain.SetMaster(m_d->m_pParentSet);
    if (!plain.Execute()) {
        // A row of another node is refused whatever its dependants.
        if (!m_d->m_bMayOfferDependants || m_d->m_bDeleteDependants || plain.IsForeignRow())
            ZyrThrowDbError(plain.GetErrorText());
        const QString explanation = GetDeleteErrorText();
        if (!explanation.isEmpty() &&
            !ZyrAskYesNo(EZyrMessage::Question,
                         explanation + ZyrAppendText(plain.GetErrorText(), QLatin1Char('\n') + GetDeleteQuestion())))
            ZyrThrowShownError();
        CZyrTransactionDelete cascade(GetRuntimeClass(), key);
        cascade.SetRight(m_d->m_nRightCode, m_d->m_nRightRecord);
        cascade.SetDeleteDependants(true);
        m_d->m_bDeleteDependants = true;
        if (!cascade.Execute())
            ZyrThrowDbError(cascade.GetErrorText());
    }
    Close();
    OpenOrThrow();
}

CZyrRecordset* CZyrRecordset::AttachDeleteDependant(std::unique_ptr<CZyrRecordset> dependant, const QString& column,
                                                    const QString& relationName, EZyrDependant how)
{
    dependant->SetOmKeyMode(how == EZyrDependant::Detach);
    dependant->SetCascadeChild(how == EZyrDependant::Cascade);
    // Attached first: the dependant's own preparation may ask whose delete takes it along.
    CZyrRecordset* child = AttachChild(column, relationName, false, std::move(dependant));
    if (how == EZyrDependant::Delete) {
        child->SetDeleteDependants(m_d->m_bDeleteDependants);
        child->InitForDelete();
    } else {
        child->Initialize();
    }
    child->RemoveUnusedLookups();
    return child;
}

CZyrRecordset* CZyrRecordset::AddDeleteDependantOfTable(const QString& table, const QString& column,
                                                        const QString& relationName, EZyrDependant how)
{
    const CZyrRecordsetClass* recordsetClass =
        m_d->m_pZyrDatabase ? m_d->m_pZyrDatabase->FindRecordsetClass(table) : nullptr;
    if (!recordsetClass)
        return nullptr;
    return AttachDeleteDependant(recordsetClass->CreateObject(m_d->m_pZyrDatabase), column, relationName, how);
}

CZyrRecordset* CZyrRecordset::AddDeleteDependantOfTable(const QString& table, const QString& column, EZyrDependant how)
{
    return AddDeleteDependantOfTable(table, column, table + QLatin1Char('_') + column, how);
}
