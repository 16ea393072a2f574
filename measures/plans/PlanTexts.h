#pragma once

#include "framework/util/ZyrDateTime.h"

#include <QString>

class CCodeList;
class CZyrRecordset;

// Texts that the plan tables derive from a row as a list reads it.
namespace QelPlanTexts {

// The column's seconds as a duration text; NULL and 0 give "0".
QString Duration(CZyrRecordset& rows, const QString& column);
// The start date of the main project that the lookup joins; the NULL date when it is not joined
// or has no start.
CZyrDateTime MainStart(CZyrRecordset& rows, const CZyrRecordset* main);
// The date of the column's seconds from the start (signed: a negative time lies before it); empty
// without a start.
QString Date(CZyrRecordset& rows, const CZyrDateTime& start, const QString& column);
// The text of the column's code in the list; empty for NULL and a code without a text.
QString CodeText(CZyrRecordset& rows, const QString& column, const CCodeList& codes);
// "name (identifier)" of the joined task.
QString TaskName(CZyrRecordset& rows);
// The name indented by four blanks under the main project and four more for every "." of the
// outline number; the main project (no outline number) stands unindented.
QString Indented(const QString& name, const QString& outline);

} // namespace QelPlanTexts
