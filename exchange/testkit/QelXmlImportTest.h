#pragma once

#include "exchange/import/QelXmlImport.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QTemporaryDir>
#include <vector>

class CZyrXmlExport;

// The product's database, in the product's context, receiving transfer files of a foreign node;
// every import runs in one transaction, committed when it succeeds and rolled back when anything
// fails. The question about the file's nodes is answered with m_bAnswer and kept in m_asked.
class QelXmlImportTest : public SeededProductTest
{
public:
    static inline const QString kForeignGuid = QStringLiteral("66666666-7777-8888-9999-AAAAAAAAAAAA");
    static inline const QString kWholeDatabase = QStringLiteral("CB75631A-01D0-4E06-9C0E-7DD1514F0ADD");

protected:
    QelXmlImportTest() { m_bProductContext = true; }
    void SetUp() override;
    void TearDown() override;

    // A transfer file of the foreign node of the type with the tables' XML and the deletions' XML.
    QString File(const QString& tables, const QString& type = kWholeDatabase,
                 const QString& caption = QStringLiteral("Celá databáze"), const QString& deleted = QString()) const;
    // Imports the file in a transaction of a command on the product's database; the failure's
    // text ("<bez textu>" for a silent end), empty when committed.
    QString Import(CQelXmlImport& importer, const QString& xml, const QString& tables);
    QString ImportFile(CQelXmlImport& importer, const QString& path, const QString& tables);
    // The paragraphs of the import's report, each with the pieces that continue it.
    static QStringList Protocol(const CQelXmlImport& importer);
    // Writes the exporter's rows of the tables into the file as the sender (none: the own node)
    // names itself; the failure's text.
    QString Export(CZyrXmlExport& exporter, const QString& tables, const QString& path,
                   const QString& sender = QString());
    // The table of the foreign node's row, with the further columns given.
    QString ForeignNode(const QString& more = QString()) const;

    struct CAsked
    {
        CQelXmlImport::NodesInFile nodes;
        bool own;
    };
    std::vector<CAsked> m_asked;
    bool m_bAnswer = true;
    QString m_strOwnGuid, m_strDbName, m_strDbVersion;
    long m_nOwnNode = 0;
    QTemporaryDir m_folder;
};
