#pragma once

#include "exchange/export/ZyrXmlExport.h"
#include "exchange/tests/TransferFixture.h"

#include <QJsonArray>
#include <QJsonObject>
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

// Runs the exporter as the own node of the transfer database on the tables into the file; the text
// of what it threw, empty when nothing.
QString RunExport(CZyrXmlExport& exporter, CZyrTransaction& command, const QString& tables, const QString& path);

// The transfer database as the sending node: its exports written into a folder of the test and
// read back by the independent reader.
class ExportTest : public TransferTest
{
protected:
    QStringList Files() const;
    // Runs the exporter on the tables into the file of the folder; the text of what it threw, empty when nothing.
    QString Run(CZyrXmlExport& exporter, const QString& tables, const QString& file = QStringLiteral("Data.xml"));
    // Reads the file with the independent reader and checks it with xmllint.
    CTransferRead Read(const QString& file = QStringLiteral("Data.xml"));
    void SetOwnPublicKey(const QString& keyText);
};
