#pragma once

#include "exchange/import/tests/ImportFixture.h"

// The receiving database with two related tables of its own (groups in a tree and their
// members), every import run as the transfer command runs it: inside one transaction that is
// committed when the import succeeds and rolled back when anything fails.
class ImportWriteTest : public ImportTest
{
protected:
    static inline const QString kTables = QStringLiteral("Uzle;ImpSkup;ImpClen;ExpHodn;ExpSoub");

    void SetUp() override;
    // A transfer file of the foreign node with the tables and the deletion entries given.
    QByteArray File(const QString& tables, const QString& deleted = QString()) const;
    // Imports the file in a transaction; the text of the failure (the import's or the commit's),
    // empty when it was committed.
    QString Run(CZyrXmlImport& importer, const QByteArray& file, bool deleteAll = false,
                const QString& tables = kTables);
    // Every row of every table the import may touch, by GUID, for comparing a database before and after.
    QStringList Snapshot();
};
