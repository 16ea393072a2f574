/*
 * Decides which account item a typed identifier or name stands for and whether a document of a
 * given store and group may take it. The public checks go through CheckBy, which reads the
 * candidates with Find, narrows them in memory to the document's store and group, and lets Fits
 * explain a mismatch. The warning is shown where the refusal is decided, so callers just pass the
 * empty optional on. An empty string inside the optional is no refusal: it means that no item was
 * named or found here.
 */
#include "stock/documents/view/StockItemCheck.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

#include <QStringList>
#include <algorithm>

CStockItemCheck::CStockItemCheck(CZyrDatabase* pDatabase, long nOwnNode) : m_pDatabase(pDatabase), m_nOwnNode(nOwnNode)
{
}

std::optional<QString> CStockItemCheck::Check(const QString& store, const QString& group, const QString& identifier,
                                              const QString& name) const
{
    // One chosen text is enough to count as a header; the other may still be empty.
    const bool header = !store.isEmpty() || !group.isEmpty();
    if (!identifier.isEmpty()) {
        // The save finds a typed identifier itself; without store and group it goes nowhere else.
        if (!header)
            return identifier;
        // The name is checked after the identifier has passed, so a refused identifier gives one
        // message, not two. The name's result counts just as passed or refused; the typed
        // identifier is what the caller gets back.
        if (!CheckBy(QStringLiteral("IdeAnZdroje"), identifier, store, group) ||
            (!name.isEmpty() && !CheckBy(QStringLiteral("NazAnZdroje"), name, store, group)))
            return std::nullopt;
        return identifier;
    }
    if (name.isEmpty())
        return QString();
    return CheckBy(QStringLiteral("NazAnZdroje"), name, store, group);
}

bool CStockItemCheck::CheckTarget(const QString& store, const QString& group, const QString& identifier) const
{
    // The flag changes the wording for an item that is not found; the identifier that CheckBy
    // returns is dropped.
    return CheckBy(QStringLiteral("IdeAnZdroje"), identifier, store, group, true).has_value();
}

std::optional<std::vector<CStockItemCheck::SItem>> CStockItemCheck::Find(const QString& column,
                                                                         const QString& text) const
{
    CRsAnZdroje items(m_pDatabase);
    items.Initialize();
    // The store and group lookups are marked before the unused ones are removed, because the loop
    // below reads their texts.
    items.m_pEvidSklady->SetUsed();
    if (items.m_pEvidInventSkup)
        items.m_pEvidInventSkup->SetUsed();
    items.RemoveUnusedLookups();
    // Columns carry the table name because the joined store and group tables have an nUzlu of
    // their own.
    const QString table = items.GetSourceName() + u'.';
    // The column name goes into the SQL as it stands, so callers must pass a fixed name. What the
    // user typed belongs in text, which becomes a literal.
    items.SetFilter(SqlAnd(SqlAnd(table + QStringLiteral("nUzlu = ") + QString::number(m_nOwnNode),
                                  table + QStringLiteral("KodTypu = ") + QString::number(CRsAnZdroje::kMeans)),
                           table + column + QStringLiteral(" = ") + SqlTextLiteral(text)));
    // The order makes the first item, which CheckBy falls back on, the same one on each run.
    items.SetSort(table + QStringLiteral("IdeAnZdroje"));
    // A failed read returns no vector, while an empty vector means that the query ran and found
    // nothing.
    if (!items.Open())
        return std::nullopt;
    std::vector<SItem> found;
    for (; !items.IsEOF(); items.MoveNext()) {
        // With no group lookup the cast gives null and the item counts as having no group.
        const auto* itemGroup = dynamic_cast<const CRsEvidInventSkup*>(items.m_pEvidInventSkup.get());
        found.push_back({items.m_strIdeAnZdroje, items.m_pEvidSklady->m_strIdeEvidSkladu,
                         itemGroup ? itemGroup->m_strNazEvidInventSkup : QString()});
    }
    items.Close();
    return found;
}

// Stops at the first mismatch, store before group, so the user reads one reason at a time. An
// unassigned store or group is tested before a different one; otherwise the message would name the
// store ''.
bool CStockItemCheck::Fits(const SItem& item, const QString& text, const QString& store, const QString& group)
{
    if (item.store.isEmpty()) {
        ZyrWarn(QStringLiteral("Zdroj '") + text +
                QStringLiteral("' není zařazen do evidenčního skladu !\nNejdříve je nutné mít u zdroje (účetní "
                               "položky) vyplněno,\ndo kterého evidenčního skladu patří !"));
        return false;
    }
    if (item.store != store) {
        ZyrWarn(QStringLiteral("Zdroj '") + text + QStringLiteral("' je zařazen do evidenčního skladu '") + item.store +
                QStringLiteral("'\nNelze ho proto vložit do dokladu evidenčního skladu '") + store +
                QStringLiteral("' !"));
        return false;
    }
    if (item.group.isEmpty()) {
        ZyrWarn(QStringLiteral("Zdroj '") + text +
                QStringLiteral("' není zařazen do inventurní skupiny !\nNejdříve je nutné mít u zdroje (účetní "
                               "položky) vyplněno,\ndo které inventurní skupiny patří !"));
        return false;
    }
    if (item.group != group) {
        ZyrWarn(QStringLiteral("Zdroj '") + text + QStringLiteral("' je zařazen do inventurní skupiny '") + item.group +
                QStringLiteral("'\nNelze ho proto vložit do dokladu s inventurní skupinou '") + group +
                QStringLiteral("' !"));
        return false;
    }
    return true;
}

std::optional<QString> CStockItemCheck::CheckBy(const QString& column, const QString& text, const QString& store,
                                                const QString& group, bool target) const
{
    const std::optional<std::vector<SItem>> items = Find(column, text);
    if (!items)
        return std::nullopt;
    const bool header = !store.isEmpty() || !group.isEmpty();
    if (items->empty()) {
        // Without store and group the save says that no account item has the name.
        if (!header)
            return QString();
        ZyrWarn(target ? QStringLiteral("Zdroj '") + text + QStringLiteral("'\nnebyl nalezen!")
                       : QStringLiteral("Pro nový zdroj '") + text +
                             QStringLiteral("'\nvyplňte účetní údaje pomocí volby 'O účetní pol. více'"));
        return std::nullopt;
    }
    // A name is looked for among the items of the document's store and group, as far as they are chosen.
    std::vector<SItem> inScope;
    for (const SItem& item : *items) {
        // A text that is not chosen matches every item. With Deky in S1 and in S2 and the document
        // on S1, one item remains and the name is unambiguous.
        if ((store.isEmpty() || item.store == store) && (group.isEmpty() || item.group == group))
            inScope.push_back(item);
    }
    // Several stores can turn up here just when the document has no store chosen; the message then
    // lists them once each. Two items of one store lead to the second message.
    if (inScope.size() > 1) {
        QStringList stores;
        for (const SItem& item : inScope) {
            if (!stores.contains(item.store))
                stores << item.store;
        }
        ZyrWarn(stores.size() > 1
                    ? QStringLiteral("Zdroj '") + text + QStringLiteral("' je zařazen do více evidenčních skladů ('") +
                          stores.join(QStringLiteral("', '")) +
                          QStringLiteral("') !\nVyplňte proto identifikátor zdroje, který do dokladu patří.")
                    : QStringLiteral("Zdroj '") + text +
                          QStringLiteral("' má v evidenčním skladu více účetních položek !\nVyplňte proto "
                                         "identifikátor zdroje, který do dokladu patří."));
        return std::nullopt;
    }
    // None of the document's store and group: an item of its store says why it does not fit, else the first.
    const auto ofStore =
        std::find_if(items->begin(), items->end(), [&store](const SItem& item) { return item.store == store; });
    // With nothing in scope the chosen item is bound to fail Fits and serves to word the refusal.
    // For a document of S1 and G1 and items in S1/G2 and S2/G1, the first is taken and the message
    // names group G2, which is closer to the user's choice than a foreign store.
    const SItem& item = !inScope.empty() ? inScope.front() : ofStore != items->end() ? *ofStore : items->front();
    // Without a header there is nothing to compare with, and Fits would refuse the item for
    // differing from an empty store.
    if (header && !Fits(item, text, store, group))
        return std::nullopt;
    return item.identifier;
}
