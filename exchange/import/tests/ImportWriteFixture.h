#pragma once

#include "exchange/import/tests/ImportFixture.h"

// The receiving database with two related tables of its own (groups in a tree and their
// members), every import run as the transfer command runs it: inside one transaction that is
// committed when the import succeeds and rolled back when anything fails.
class ImportWriteTest : public ImportTest
{
protected:
    static inline const QString kTables = QStringLiteral("Uzle;ImpSkup;ImpClen;ExpHodn;ExpSoub");
    // A full restore brings every node the rows name, under the sender's keys.
    static inline const QString kRestoreNodes = QStringLiteral(
        "<Table Name=\"Uzle\"><Row><nUzlu>1</nUzlu><gUzlu>11111111-2222-3333-4444-555555555555</gUzlu></Row>"
        "<Row><nUzlu>2</nUzlu><gUzlu>66666666-7777-8888-9999-AAAAAAAAAAAA</gUzlu></Row>"
        "<Row><nUzlu>7</nUzlu><gUzlu>77777777-7777-8888-9999-AAAAAAAAAAAA</gUzlu></Row></Table>");
    // The same nodes as the foreign node holds them: its own node under key 1.
    static inline const QString kForeignRestoreNodes = QStringLiteral(
        "<Table Name=\"Uzle\"><Row><nUzlu>1</nUzlu><gUzlu>66666666-7777-8888-9999-AAAAAAAAAAAA</gUzlu></Row>"
        "<Row><nUzlu>2</nUzlu><gUzlu>11111111-2222-3333-4444-555555555555</gUzlu></Row>"
        "<Row><nUzlu>7</nUzlu><gUzlu>77777777-7777-8888-9999-AAAAAAAAAAAA</gUzlu></Row></Table>");

    // One table of a file's data or deletion part.
    static QString Table(const QString& name, const QString& content)
    {
        return QStringLiteral("<Table Name=\"%1\">%2</Table>").arg(name, content);
    }

    void SetUp() override;
    // A transfer file of the foreign node with the tables and the deletion entries given.
    QByteArray File(const QString& tables, const QString& deleted = QString()) const;
    // Imports the file in a transaction; the text of the failure (the import's or the commit's),
    // empty when it was committed.
    QString Run(CZyrXmlImport& importer, const QByteArray& file, bool deleteAll = false,
                const QString& tables = kTables);
    // The import's messages, one for each expected text, each containing its text.
    static void ExpectMessages(const CZyrXmlImport& importer, const QStringList& expected);
    // A new machine: the own node's row and nothing of its own.
    void RemoveOwnData();
    // Every row of every table the import may touch, by GUID, for comparing a database before and after.
    QStringList Snapshot();
};
