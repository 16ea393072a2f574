/*
 * Walks recordsets in bulk for the selections: one function drives the loop, one feeds the keys it
 * finds to a memo, and one reads a key field.
 */
#include "exchange/transfer/TrWizPrenRows.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetTransfer.h"

void TrWizPrenForEachRow(CZyrRecordset& rows, const QString& condition, long rowset, const QString& columns,
                         const std::function<void(CZyrRecordset&)>& visit)
{
    rows.InitializeWithoutLookups();
    // Fetch size, columns and filter have to be in place before the recordset is opened.
    rows.SetMultiFetch(rowset, columns.isEmpty() ? rows.GetKeyColumn() : columns);
    rows.SetFilter(condition);
    rows.OpenOrThrow();
    // The loop alone advances the rows, so visit must neither move nor close them.
    for (; !rows.IsEOF(); rows.MoveNextRow())
        visit(rows);
    rows.Close();
}

void TrWizPrenFillRows(CZyrRecordset& rows, const QString& condition, long rowset, CZyrMemoTables& memo)
{
    const std::unique_ptr<CZyrRecordset> row = rows.CreateSameClass(rows.GetDatabase());
    TrWizPrenForEachRow(rows, condition, rowset, QString(), [&](CZyrRecordset& found) {
        row->GetTransfer().FillPkInMemo(TrWizPrenFieldKey(found, 0), memo, -1);
    });
}

long TrWizPrenFieldKey(CZyrRecordset& rows, int field)
{
    const QString text = rows.GetFieldText(field, true, true);
    return text.isEmpty() ? kPseudoNullLong : CZyrRecordset::TextToLong(text);
}
