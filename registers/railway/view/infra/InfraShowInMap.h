#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCommandIds.h"

// "Zobrazit v mapě" of a railway list whose rows carry their own map object (recordset Rs over the
// table): the current row's object must exist and have coordinates.
template <typename Rs>
void QelShowInfraInMap(CZyrListView& list, long nMapKind, const QString& table, const QString& noObjectText)
{
    CZyrDatabase* db = list.GetRecordset() ? list.GetRecordset()->GetDatabase() : nullptr;
    QelShowListInMap(
        list, [db](long key) { return QelRowMapObject<Rs>(db, key); }, nMapKind, table, noObjectText,
        QStringLiteral("Mapový objekt nemá souřadnice!"));
}

// The railway lists offer "Zobrazit v mapě" while they have a current row.
inline void QelEnableInfraShowInMap(const CZyrListView& list, CZyrCmdUI& cmdUI)
{
    cmdUI.Enable(list.GetCurrentKey() > 0);
}
