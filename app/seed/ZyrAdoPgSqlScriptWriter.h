#pragma once

#include "app/seed/ZyrAdoScriptWriter.h"

// The scripts in PostgreSQL's dialect: drops that pass over missing objects and take their
// dependants along, PostgreSQL's types, no storage words on keys.
class CZyrAdoPgSqlScriptWriter : public CZyrAdoScriptWriter
{
public:
    using CZyrAdoScriptWriter::CZyrAdoScriptWriter;

    QString FolderName() const override;
    QString TypeText(qint32 type, qint32 size, qint32 precision, qint32 scale) const override;

protected:
    QString GuardedDropTable(const QString& table) const override;
    QString DropTable(const QString& table) const override;
    QString DropForeignKey(const QString& referencingTable, const QString& key) const override;
    QString DropIndex(const QString& table, const QString& index) const override;
    QString GuardedDropView(const QString& view) const override;
    QString DropView(const QString& view) const override;
    QString PrimaryKeyStorage() const override;
    QString UniqueKeyStorage() const override;
};
