#pragma once

#include "framework/data/recordset/ZyrRecordset.h"

// The base of every entity recordset: the owning node nUzlu and the six audit columns beside the
// entity's own. It fills them when a row is created, saved, copied or detached, decides whether a
// row belongs to this installation's node (only such rows are saved), writes the deletion log when
// a row is deleted, and numbers the rows of lists. Its part in the transfer (CRsBaseTransfer)
// follows the node into the key memo.
class CRsBase : public CZyrRecordset
{
public:
    static inline const QString kNobody = QStringLiteral("Neuvedeno");

    explicit CRsBase(CZyrDatabase* pDatabase = nullptr);

    void ClearOmKey() override;
    void ResetIdentity() override;
    bool PrepareCopy() override;
    bool IsOwnRow() override;
    // A delete outside a command is the user's: it runs as a delete command (DeleteRecord), which
    // checks the right and the row's node; inside a command it is the command's plain delete.
    void Delete() override;

    // Entity recordsets recreate the helper recordsets of their computed columns here.
    virtual void PrepareHelperSets() {}

    // Off: the rows belong to no node (nUzlu stays NULL) and every row counts as own.
    void SetNodeOwned(bool owned) { m_bNodeOwned = owned; }
    bool IsNodeOwned() const { return m_bNodeOwned; }
    // This installation's node, also left in nUzlu (which keeps a node it has).
    long GetOwnNode();

    long m_nUzlu = 0;
    QString m_w_del;
    QString m_w_upd;
    QString m_w_osoupd;
    QString m_w_osoins;
    CZyrDateTime m_w_datupd;
    CZyrDateTime m_w_datins;
    QString m_varZyrEmpty;
    QString m_varNumberRow;
    QString m_varNumberRowWithPoint;

protected:
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    bool BeforeDelete() override;
    void AfterDelete(bool ok) override;
    // The row's deletion goes into the deletion log, as every deletion of a row with a GUID does.
    bool DeleteSelectedRows() override;
    void BeforeLookupSave() override;
    void SetDefaultValues() override;
    bool BeforeSave() override;
    // Every save writes the audit columns: they say who saved last, not what the user changed.
    bool IsCheckedOnUpdate(const QString& column) const override;
    // Names the columns and who saved the row last, and when.
    QString UpdateConflictText(const QStringList& columns, const QString& keyColumn, const SqlValue& key) override;

private:
    // The own node: the global parameters' answer, without them the node of the system table's
    // node GUID (both created when missing).
    long OwnNode();
    long OwnNodeFromSystemTable();
    // The account the program runs under, or "Neuvedeno".
    static QString ProcessAccount();

    bool m_bNodeOwned = true;
    QString m_strDeletedGuid;
    QString m_strDeletedNode;
};
