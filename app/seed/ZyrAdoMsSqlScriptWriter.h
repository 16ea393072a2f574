#pragma once

#include "app/seed/ZyrAdoScriptWriter.h"

// The scripts in Microsoft SQL Server's dialect: drops guarded by a look into sysobjects, a
// clustered primary key, nonclustered unique keys.
class CZyrAdoMsSqlScriptWriter : public CZyrAdoScriptWriter
{
public:
    using CZyrAdoScriptWriter::CZyrAdoScriptWriter;

    static QString SqlServerTypeText(qint32 type, qint32 size, qint32 precision, qint32 scale);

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
