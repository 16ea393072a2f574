/*
 * Keeps one program-wide list of column renames, filled by registration, and words the ALTER TABLE
 * statement for an entry.
 */
#include "framework/data/recordset/ZyrRenamedColumns.h"

#include <algorithm>

namespace {

std::vector<CZyrRenamedColumn>& Renamed()
{
    // Built on the first call, so even a registration during static initialisation finds it ready.
    static std::vector<CZyrRenamedColumn> renamed;
    return renamed;
}

} // namespace

void ZyrRegisterRenamedColumn(const QString& table, const QString& former, const QString& current)
{
    std::vector<CZyrRenamedColumn>& renamed = Renamed();
    // Table and former name form the key, compared case-sensitively: the first registration of a
    // pair stands.
    const bool known = std::ranges::any_of(
        renamed, [&](const CZyrRenamedColumn& column) { return column.table == table && column.former == former; });
    if (!known)
        renamed.push_back(CZyrRenamedColumn{table, former, current});
}

const std::vector<CZyrRenamedColumn>& ZyrRenamedColumns()
{
    return Renamed();
}

QString RenameColumnStatement(const CZyrRenamedColumn& column, const QString& schema)
{
    const QString table = schema.isEmpty() ? column.table : schema + QLatin1Char('.') + column.table;
    return QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table, column.former, column.current);
}
