/*
 * Finds processors, causes, consequences and threats by name, all through KeyTextByName, which
 * other lookups of the class use as well. It tries the memo kept for the table first and the
 * database after it, and returns the key as decimal text.
 */
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrTableMemo.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/processors/RsZpr.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/RsOhrozeni.h"
#include "sheets/view/base/ExcelExchange.h"
#include "sheets/view/base/ExcelTable.h"

// Initialises the set itself and does not leave it open on a row, so a caller that needs more than
// the key must search again by that key, as CatalogueUnit does.
QString CExcelTable::KeyTextByName(CZyrRecordset& set, const QString& within, const QString& nameColumn,
                                   const QString& name)
{
    set.InitializeWithoutLookups();
    const QString scope = SqlAnd(MakeNodeCondition(set), within);
    const QString column = set.GetSourceName() + QLatin1Char('.') + nameColumn;
    if (CZyrTableMemo* memo = LookupMemo(set)) {
        // When the memo gives no key, the name is not taken as missing; the query below decides.
        if (const std::optional<long> key = memo->OnlyKeyOf(scope, column, name))
            return QString::number(*key);
    }
    const QString condition = SqlAnd(scope, SqlTextEquals(column, name));
    const long key = FirstKey(set, condition);
    set.Close();
    return QString::number(key);
}

QString CExcelTable::KeyOfZprByName(const CZyrMsExcelColumn* column)
{
    CRsZpr processors(GetExchange()->GetDatabase());
    return KeyTextByName(processors, QString(), QStringLiteral("NazZpr"), ValueOf(column));
}

QString CExcelTable::KeyOfPricinyByName(const CZyrMsExcelColumn* column)
{
    CRsPriciny causes(GetExchange()->GetDatabase());
    return KeyTextByName(causes, QString(), QStringLiteral("NazPriciny"), ValueOf(column));
}

QString CExcelTable::KeyOfDusledkuByName(const CZyrMsExcelColumn* column)
{
    CRsDusledky consequences(GetExchange()->GetDatabase());
    return KeyTextByName(consequences, QString(), QStringLiteral("NazDusledku"), ValueOf(column));
}

// The processor is resolved first and its key narrows the search, so a threat of the same name
// under another processor is not taken.
QString CExcelTable::KeyOfOhrozeniByName(const CZyrMsExcelColumn* processorColumn,
                                         const CZyrMsExcelColumn* threatColumn)
{
    CRsOhrozeni threats(GetExchange()->GetDatabase(), false);
    return KeyTextByName(threats,
                         threats.GetSourceName() + QStringLiteral(".nZpr = ") + KeyOfZprByName(processorColumn),
                         QStringLiteral("NazOhrozeni"), ValueOf(threatColumn));
}
