#include "exchange/view/TransferGeneralTable.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/ui/ZyrListView.h"
#include "plan/overview/view/TabBuilder.h"
#include "plan/overview/view/TabSourceList.h"

CTrWizPren::SGeneralTable QelTransferGeneralTable(CZyrDatabase* database, long chapter, long tableCode, long node,
                                                  const QString& nodeGuid)
{
    CTrWizPren::SGeneralTable table;
    auto source = std::make_shared<CTabSourceList>();
    if (!source->Select(int(tableCode)) || !source->GetRecordsetClass())
        return table;
    table.rows = source->GetRecordsetClass()->CreateObject(database);
    table.keys = source->GetRecordsetClass()->CreateObject(database);
    CZyrListView* list = source->GetList();
    table.overview = list != nullptr;
    if (!list)
        return table;
    const CTabBuilder builder;
    CTabBuilder::ColumnMap columns;
    builder.CollectListColumns(columns, *list);
    builder.ResolveColumns(*table.rows, columns);
    builder.PrepareListRecordset(*table.rows, *list);
    builder.BuildRecordset(*table.rows, chapter, node, nodeGuid, *source);
    table.owner = std::move(source);
    return table;
}
