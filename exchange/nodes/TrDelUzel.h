#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

// Removes one node with every row it owns: one set-based delete per registered table, the
// node row last, all in the command's transaction (or in the parent's). The references between
// the node's rows are checked when the transaction commits, so a row of another node that still
// refers to one of them makes the whole deletion fail. This installation's own node is refused.
class CTrDelUzel : public CZyrTransaction
{
public:
    // A top-level command on a connection of its own, the node given by key or by GUID.
    explicit CTrDelUzel(long node, QObject* ownerWindow = nullptr);
    explicit CTrDelUzel(const QString& nodeGuid, QObject* ownerWindow = nullptr);
    // A step of the parent command (the importer's replacement of a node): its connection and
    // its transaction.
    CTrDelUzel(const QString& nodeGuid, CZyrTransaction* parent);

    // Runs the deletion of the node with the key quietly and passes its failure on as a
    // database exception with the command's error text (empty, and marked shown, when the user
    // declined).
    static void DeleteQuietly(long node);

    bool DoPrepare() override;
    bool Exec() override;
    void OnFinished() override;

    // The rows of the table that belong to the node.
    QString BuildNodeCondition(const QString& table) const;

    void SetMissingIsError(bool flag) { m_bMissingIsError = flag; }
    void SetAsk(bool flag) { m_bAsk = flag; }
    long GetNode() const { return m_nUzlu; }

private:
    long m_nUzlu = 0;
    QString m_strGidUzlu;
    QString m_strNazUzlu;
    bool m_bMissingIsError = true;
    bool m_bAsk = true;
    bool m_bDeleted = false;
};
