#include "app/seed/ZyrOdbcCatalog.h"
#include "app/seed/tests/SeedTestSupport.h"
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcConnectString.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

QString Optional(const std::optional<QString>& text)
{
    return text ? QLatin1Char('[') + *text + QLatin1Char(']') : QStringLiteral("none");
}

QString Columns(const std::vector<CZyrOdbcCatalog::KeyColumn>& columns)
{
    QStringList names;
    for (const CZyrOdbcCatalog::KeyColumn& column : columns)
        names << column.name + QLatin1Char('=') + column.relatedColumn;
    return names.join(QLatin1Char(','));
}

// Everything the catalog reader reports of a database, in the order it reports it.
QStringList Described(CDatabase& database)
{
    const CZyrOdbcCatalog catalog(database);
    QStringList lines;
    for (const CZyrOdbcCatalog::Table& table : catalog.Tables()) {
        lines << QStringLiteral("table %1 %2").arg(table.name, table.type);
        for (const CZyrOdbcCatalog::Column& c : catalog.Columns(table.name)) {
            lines << QStringLiteral("  column %1 type %2 size %3 precision %4 scale %5 nullable %6 default %7")
                         .arg(c.name)
                         .arg(c.type)
                         .arg(c.definedSize)
                         .arg(c.precision)
                         .arg(c.numericScale)
                         .arg(c.nullable ? QString::number(*c.nullable) : QStringLiteral("?"))
                         .arg(Optional(c.defaultValue));
        }
        for (const CZyrOdbcCatalog::Key& key : catalog.Keys(table.name))
            lines << QStringLiteral("  key %1 type %2 on %3 (%4)")
                         .arg(key.name)
                         .arg(key.type)
                         .arg(key.relatedTable, Columns(key.columns));
        for (const CZyrOdbcCatalog::Index& index : catalog.Indexes(table.name))
            lines << QStringLiteral("  index %1 (%2)").arg(index.name, Columns(index.columns));
    }
    for (const CZyrOdbcCatalog::View& view : catalog.Views())
        lines << QStringLiteral("view %1 %2").arg(view.name, Optional(view.commandText));
    return lines;
}

struct Structure
{
    const char* name;
    void (*create)(CDatabase&);
};

// The embedded file read through the SQLite library and through the SQLite ODBC driver: the
// catalog reader finds the same tables, columns, keys and indexes either way.
TEST(ZyrOdbcCatalogRoutesTest, TheLibraryAndTheDriverDescribeAFileAlike)
{
    const Structure structures[] = {
        {"script example", CreateScriptExample},
        {"structure sample", CreateStructureSample},
    };
    for (const Structure& structure : structures) {
        SCOPED_TRACE(structure.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("routes.sqlite"));
        CDatabase native;
        native.OpenEx(SqliteConnectString(path));
        structure.create(native);
        CDatabase odbc;
        odbc.OpenEx(SqliteOdbcConnectString(path));

        const QStringList expected = Described(odbc);
        EXPECT_GT(expected.size(), 10);
        EXPECT_EQ(Described(native), expected);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
