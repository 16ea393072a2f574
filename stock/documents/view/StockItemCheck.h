#pragma once

#include <QString>
#include <optional>
#include <vector>

class CZyrDatabase;

// Whether the account item of the item being entered may enter a receipt or an issue: it must be
// an account item of the own node that belongs to the document's record store and inventory group,
// named by its identifier, or by its name among the items of the document's store and group. A
// refusal is told to the user.
class CStockItemCheck
{
public:
    CStockItemCheck(CZyrDatabase* pDatabase, long nOwnNode);

    // store and group: the texts the document's combos show; identifier and name: those of the item.
    // The identifier of the account item the item takes (empty when nothing names one, or when the
    // identifier typed is left to the save), none when refused: a typed identifier decides, a name
    // that several account items carry is refused rather than taken for one of them.
    std::optional<QString> Check(const QString& store, const QString& group, const QString& identifier,
                                 const QString& name) const;

    // The target account item of a transfer's item, by its identifier; one not stored is not found
    // rather than new.
    bool CheckTarget(const QString& store, const QString& group, const QString& identifier) const;

private:
    struct SItem
    {
        QString identifier, store, group;
    };

    // The account items of the own node whose column holds the text, none when they cannot be read.
    std::optional<std::vector<SItem>> Find(const QString& column, const QString& text) const;
    // The item, shown as text, against the document's store and group.
    static bool Fits(const SItem& item, const QString& text, const QString& store, const QString& group);
    // One pass over the items the text names in the column: the one the document takes, or a refusal.
    std::optional<QString> CheckBy(const QString& column, const QString& text, const QString& store,
                                   const QString& group, bool target = false) const;

    CZyrDatabase* m_pDatabase;
    long m_nOwnNode;
};
