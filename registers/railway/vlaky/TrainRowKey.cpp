/*
 * Adds two separate duplicate checks to a train's row, one on its order and one on its references,
 * both within node and train.
 */
#include "registers/railway/vlaky/TrainRowKey.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"

void AddTrainRowKey(CZyrRecordset& row, long* node, long* train, long* order, const QString& orderColumn,
                    std::initializer_list<std::pair<long*, QString>> references)
{
    CZyrUniqFilter ordered(&row);
    QelAddUniqueKey(ordered, node, QStringLiteral("nUzlu"));
    QelAddUniqueKey(ordered, train, QStringLiteral("nVlaku"));
    ordered.AddLong(order, orderColumn);
    row.AddUniqueFilter(ordered);
    CZyrUniqFilter referenced(&row);
    QelAddUniqueKey(referenced, node, QStringLiteral("nUzlu"));
    QelAddUniqueKey(referenced, train, QStringLiteral("nVlaku"));
    // The references form one combination, so a single equal reference is no clash; with an empty
    // list this key would be node and train alone.
    for (const auto& [member, column] : references)
        referenced.AddKey(member, column);
    row.AddUniqueFilter(referenced);
}
