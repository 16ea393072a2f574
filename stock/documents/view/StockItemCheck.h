#pragma once

#include <QString>

class CZyrDatabase;

// Whether the account item of the item being entered may enter a receipt or an issue: it must be
// an account item of the own node that belongs to the document's record store and inventory group,
// found first by its identifier, then by its name. A refusal is told to the user.
class CStockItemCheck
{
public:
    CStockItemCheck(CZyrDatabase* pDatabase, long nOwnNode);

    // store and group: the texts the document's combos show; identifier and name: those of the item.
    bool Check(const QString& store, const QString& group, const QString& identifier, const QString& name) const;

    // The target account item of a transfer's item, by its identifier; one not stored is not found
    // rather than new.
    bool CheckTarget(const QString& store, const QString& group, const QString& identifier) const;

private:
    // One pass: the account item whose column holds the text, shown as it in the messages; none
    // stored is a new one unless the text names a target.
    bool CheckBy(const QString& column, const QString& text, const QString& store, const QString& group,
                 bool target = false) const;

    CZyrDatabase* m_pDatabase;
    long m_nOwnNode;
};
