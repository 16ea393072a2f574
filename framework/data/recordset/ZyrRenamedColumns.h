#pragma once

#include <QString>
#include <vector>

// A column that an earlier version of the program created under another name.
struct CZyrRenamedColumn
{
    QString table;
    QString former;
    QString current;
};

// Completing the schema renames such a column of an existing table, keeping its values, before
// it adds the columns that are missing; a table that has both names is left alone.
void ZyrRegisterRenamedColumn(const QString& table, const QString& former, const QString& current);
const std::vector<CZyrRenamedColumn>& ZyrRenamedColumns();
// The statement that renames one, the table name with the schema in front when one is given.
QString RenameColumnStatement(const CZyrRenamedColumn& column, const QString& schema = QString());
