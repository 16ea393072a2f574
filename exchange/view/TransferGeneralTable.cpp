/*
 * Turns a table code into the recordsets a transfer reads. The code selects a source list, whose
 * recordset class creates both the rows and a second, unfiltered keys object. The list's columns
 * and the chapter's conditions are then applied to the rows alone.
 */
#include "exchange/view/TransferGeneralTable.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/lists/ZyrListView.h"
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
    // A source with a recordset class but no list returns here with rows and keys created, though
    // not prepared, and overview false.
    if (!list)
        return table;
    const CTabBuilder builder;
    CTabBuilder::ColumnMap columns;
    builder.CollectListColumns(columns, *list);
    builder.ResolveColumns(*table.rows, columns);
    builder.PrepareListRecordset(*table.rows, *list);
    if (table.rows->IsGrouped()) {
        // A row of a sum overview stands for the records it sums: the transfer takes each of them, by its key,
        // under the overview's conditions.
        table.rows = source->GetRecordsetClass()->CreateObject(database);
        // The preparation is repeated because the first one went with the replaced object.
        builder.PrepareListRecordset(*table.rows, *list);
        table.rows->SetGroupBy(QString());
        table.rows->SetSelectListOnly(false);
    }
    builder.BuildRecordset(*table.rows, chapter, node, nodeGuid, *source);
    // The table takes over the source, which the prepared rows may still need.
    table.owner = std::move(source);
    return table;
}
