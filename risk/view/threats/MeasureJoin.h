#pragma once

class CZyrDatabase;
class CZyrRecordset;

// The measures of the rescue, prevention and liquidation columns lie in the measures module, above
// this one: the threat views join them by the table's registered class, and leave their columns
// out of a program without that module.
bool IsMeasureJoinable(CZyrDatabase* pDatabase);
// Joins the measure (table AnPrj) on the rows' nAnPrj, once; null when it cannot be joined.
CZyrRecordset* JoinMeasure(CZyrRecordset& rows, long* pAnPrj);
