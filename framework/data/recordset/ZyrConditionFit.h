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

// A condition or sort that a form's field hands to the list it picks from, made to run in that list's query: the
// field names the picked table's column under the form's alias of that table ("OrgVys.NazOrg") or bare, which the
// list may join twice. A column of the list's own table so named takes the list's alias; the rest is fitted as
// ZyrFitCondition fits.
QString ZyrFitPickCondition(CZyrRecordset& list, const QString& condition);
QString ZyrFitPickSort(CZyrRecordset& list, const QString& sort);
