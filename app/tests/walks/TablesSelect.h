#pragma once

#include "framework/platform/odbc/OdbcStatement.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CDatabase;

// What the select list gives for each row of each of the tables, as its table's name and the list's texts
// ("Org|2" for "COUNT(*)"), read in as few statements as the terms of a compound SELECT allow on SQLite. The
// statements are prepared once, so that a caller that reads the same tables again and again has the database parse
// and plan the compound SELECT of every table only the first time.
class CTablesSelect
{
public:
    CTablesSelect(CDatabase& database, const QStringList& tables,
                  const std::function<QString(const QString& table)>& selectList);
    QStringList Rows();

private:
    std::vector<std::unique_ptr<COdbcStatement>> m_statements;
};
