/*
 * Turns a declared column shape into the framework's column object, choosing the class, the
 * computed mark and the SQL type by the column's kind.
 */
#include "sheets/view/base/ExcelSheetColumn.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/db/SqlCodes.h"

std::unique_ptr<CZyrMsExcelColumn> SExcelColumnShape::Make() const
{
    // Field names are read as Latin-1 and headers as UTF-8, because headers carry Czech letters,
    // as in "Hierarchický kód".
    const QString name = QString::fromLatin1(field);
    const QString caption = QString::fromUtf8(header);
    // The unit code has a column class of its own and returns at once, so the wrap and computed
    // settings below do not apply to it.
    if (kind == EExcelColumnKind::UnitCode)
        return std::make_unique<CZyrMsExcelColumnHierar>(name, caption, width, alignment, mandatory);
    auto column = std::make_unique<CZyrMsExcelColumn>(name, caption, width, alignment, mandatory);
    if (noWrap)
        column->SetWrap(0);
    if (kind == EExcelColumnKind::Field)
        return column;
    // Computed, ComputedText, ImportOnly and UnitTreeName get here. Computed takes the mark alone
    // and keeps its SQL type; the other three also become VarChar below.
    column->m_bComputed = true;
    // No query has the column: it is a text, whatever the recordset's fields are.
    if (kind != EExcelColumnKind::Computed)
        column->m_nSqlType = SqlType::VarChar;
    return column;
}
