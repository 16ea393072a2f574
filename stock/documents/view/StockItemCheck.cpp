#include "stock/documents/view/StockItemCheck.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

CStockItemCheck::CStockItemCheck(CZyrDatabase* pDatabase, long nOwnNode) : m_pDatabase(pDatabase), m_nOwnNode(nOwnNode)
{
}

bool CStockItemCheck::Check(const QString& store, const QString& group, const QString& identifier,
                            const QString& name) const
{
    // A document without store and group takes any account item.
    if (store.isEmpty() && group.isEmpty())
        return true;
    if (!identifier.isEmpty() && !CheckBy(QStringLiteral("IdeAnZdroje"), identifier, store, group))
        return false;
    return name.isEmpty() || CheckBy(QStringLiteral("NazAnZdroje"), name, store, group);
}

bool CStockItemCheck::CheckTarget(const QString& store, const QString& group, const QString& identifier) const
{
    return CheckBy(QStringLiteral("IdeAnZdroje"), identifier, store, group, true);
}

bool CStockItemCheck::CheckBy(const QString& column, const QString& text, const QString& store, const QString& group,
                              bool target) const
{
    CRsAnZdroje items(m_pDatabase);
    items.Initialize();
    items.m_pEvidSklady->SetUsed();
    if (items.m_pEvidInventSkup)
        items.m_pEvidInventSkup->SetUsed();
    items.RemoveUnusedLookups();
    const QString table = items.GetSourceName() + u'.';
    items.SetFilter(SqlAnd(SqlAnd(table + QStringLiteral("nUzlu = ") + QString::number(m_nOwnNode),
                                  table + QStringLiteral("KodTypu = ") + QString::number(CRsAnZdroje::kMeans)),
                           table + column + QStringLiteral(" = ") + SqlTextLiteral(text)));
    if (!items.Open())
        return false;
    if (items.IsEOF()) {
        ZyrWarn(target ? QStringLiteral("Zdroj '") + text + QStringLiteral("'\nnebyl nalezen!")
                       : QStringLiteral("Pro nový zdroj '") + text +
                             QStringLiteral("'\nvyplňte účetní údaje pomocí volby 'O účetní pol. více'"));
        return false;
    }
    const QString itemStore = items.m_pEvidSklady->m_strIdeEvidSkladu;
    const auto* itemGroupSet = dynamic_cast<const CRsEvidInventSkup*>(items.m_pEvidInventSkup);
    const QString itemGroup = itemGroupSet ? itemGroupSet->m_strNazEvidInventSkup : QString();
    items.Close();
    if (itemStore.isEmpty()) {
        ZyrWarn(QStringLiteral("Zdroj '") + text +
                QStringLiteral("' není zařazen do evidenčního skladu !\nNejdříve je nutné mít u zdroje (účetní "
                               "položky) vyplněno,\ndo kterého evidenčního skladu patří !"));
        return false;
    }
    if (itemStore != store) {
        ZyrWarn(QStringLiteral("Zdroj '") + text + QStringLiteral("' je zařazen do evidenčního skladu '") + itemStore +
                QStringLiteral("'\nNelze ho proto vložit do dokladu evidenčního skladu '") + store +
                QStringLiteral("' !"));
        return false;
    }
    if (itemGroup.isEmpty()) {
        ZyrWarn(QStringLiteral("Zdroj '") + text +
                QStringLiteral("' není zařazen do inventurní skupiny !\nNejdříve je nutné mít u zdroje (účetní "
                               "položky) vyplněno,\ndo které inventurní skupiny patří !"));
        return false;
    }
    if (itemGroup != group) {
        ZyrWarn(QStringLiteral("Zdroj '") + text + QStringLiteral("' je zařazen do inventurní skupiny '") + itemGroup +
                QStringLiteral("'\nNelze ho proto vložit do dokladu s inventurní skupinou '") + group +
                QStringLiteral("' !"));
        return false;
    }
    return true;
}
