#pragma once

#include "exchange/export/ZyrXmlExport.h"
#include "framework/data/ZyrTransaction.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <map>
#include <optional>

// A transfer file as an independent reader (Python's XML parser) decodes it.
struct CTransferRead
{
    QString root;
    // The header elements in file order: name and text.
    std::vector<std::pair<QString, QString>> header;
    // Per "Table" of "nstdata", in file order: its name and its rows, each column as element name and text.
    struct CTable
    {
        QString name;
        std::vector<std::vector<std::pair<QString, QString>>> rows;
    };
    std::vector<CTable> tables;
    // Per "Table" of "nstdeletedinfo": its name and its entries' elements in order.
    std::vector<std::pair<QString, std::vector<std::pair<QString, QString>>>> deleted;
    // The bytes of every element that carries the Base64 attributes, decoded by the reader.
    QStringList base64Hex;

    const CTable* FindTable(const QString& name) const;
    // The text of the column in the row whose key column has the key; none when there is no such row.
    std::optional<QString> Value(const QString& table, const QString& keyColumn, const QString& key,
                                 const QString& column) const;
    // The key column's texts of the table's rows; none when the table has no element.
    std::optional<QStringList> Keys(const QString& table, const QString& keyColumn) const;
};

// A database of two nodes with the tables that the export profiles treat by name, and tables
// whose values show every form of the transfer file; every export runs on the product database
// as a command's work.
class ExportTest : public SeededProductTest
{
protected:
    static inline const QString kOwnGuid = QStringLiteral("11111111-2222-3333-4444-555555555555");
    static inline const QString kForeignGuid = QStringLiteral("66666666-7777-8888-9999-AAAAAAAAAAAA");

    void SetUp() override;
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QStringList Files() const;
    // Runs the exporter on the tables into the file of the folder; the text of what it threw, empty when nothing.
    QString Run(CZyrXmlExport& exporter, const QString& tables, const QString& file = QStringLiteral("Data.xml"));
    // Reads the file with the independent reader and checks it with xmllint.
    CTransferRead Read(const QString& file = QStringLiteral("Data.xml"));
    void SetOwnPublicKey(const QString& keyText);

    QTemporaryDir m_folder;
    // The command whose database the exports read.
    std::unique_ptr<CZyrTransaction> m_pCommand;
};
