/*
 * Runs a step on the row of each key in turn and counts the steps that return true. A missing row
 * or a database error asks the user whether to go on, and a refusal ends the run.
 */
#include "maps/view/profiles/ForEachKeyedRow.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

int QelForEachKeyedRow(CZyrRecordset& rows, const std::vector<long>& keys, const QString& missing, const QString& goOn,
                       const std::function<bool(long key)>& step)
{
    int done = 0;
    for (const long key : keys) {
        try {
            rows.SetKeyFilter(key);
            // A failed open ends the run without a question; the count so far is still returned.
            if (!rows.Open())
                break;
            if (rows.IsEOF()) {
                rows.Close();
                if (!ZyrAskYes(missing + QString::number(key) + goOn))
                    break;
                continue;
            }
            // A step returning false is not counted, but the loop goes on.
            if (step(key))
                ++done;
            // The step may have closed the set itself, hence the test.
            if (rows.IsOpen())
                rows.Close();
        } catch (const CDBException& e) {
            if (rows.IsOpen())
                rows.Close();
            if (!ZyrAskYes(e.m_strError + goOn))
                break;
        }
    }
    // With keys 5, 6 and 7, where 6 is missing, the user goes on and both steps succeed, this is
    // 2.
    return done;
}
