#pragma once

class CZyrRecordset;
class QString;

// The next order number of the column among the rows of the condition (the greatest plus one, 1
// when there is none); the recordset's own base filter stands aside for the query and comes back.
long PlanNextNumber(CZyrRecordset& rows, const QString& condition, const QString& column);
