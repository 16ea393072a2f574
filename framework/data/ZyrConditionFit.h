#pragma once

#include <QString>

class CZyrRecordset;

// The condition made to name the tables of the query it filters: a condition composed from
// several fields names each table as the field's own recordset does, while the query may join
// that table under another alias or not at all. Each qualifier that is no alias the query joins
// becomes the alias of the nearest recordset of the query that has that alias or else that table,
// and that recordset is joined. A qualifier the query has no recordset for stays as it is; a
// condition with a subquery is left alone, its qualifiers being the subquery's own.
QString ZyrFitCondition(CZyrRecordset& query, const QString& condition);
