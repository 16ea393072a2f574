/*
 * Repeats the query of an edit's code-list check on a recordset of its own and returns the keys it
 * finds. An unbound edit or a query that does not open fails the test and gives an empty list.
 */
#include "product/entity/testkit/LookupKeys.h"

#include "framework/data/recordset/ZyrConditionFit.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrBoundEdit.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr long kRowsetSize = 5;

} // namespace

QList<long> LookupKeys(CZyrBoundEdit& edit)
{
    QList<long> keys;
    CZyrRecordset* bound = edit.GetRecordset();
    EXPECT_NE(bound, nullptr) << "only a bound edit checks its code list";
    if (!bound)
        return keys;
    // Filter and movement apply to the clone, so the edit's own recordset stays where it is.
    std::unique_ptr<CZyrRecordset> rows = bound->Clone();
    edit.PrepareLookupSet(rows.get());
    // A rowset query, as the check runs, joins the lookups the condition names.
    rows->SetMultiFetchRows(kRowsetSize);
    // Fitted to the rows after the edit has prepared them, as the condition depends on that query.
    const QString condition = ZyrFitCondition(*rows, edit.GetQueryCondition());
    rows->SetFilter(condition);
    const bool opened = rows->Open();
    EXPECT_TRUE(opened) << condition.toStdString();
    if (!opened)
        return keys;
    // Field 0 is taken as the key.
    for (; !rows->IsEOF(); rows->MoveNextRow())
        keys << rows->GetFieldText(0, true, true).toLong();
    rows->Close();
    std::sort(keys.begin(), keys.end());
    return keys;
}
