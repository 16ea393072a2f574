/*
 * Runs an export in the test's folder and reads the file back with tools independent of the
 * exporter. RunExport sets the exporter up and returns the text of what Execute threw; Read has
 * the file parsed by xmllint and by Python, whose JSON becomes a CTransferRead. Tests then query
 * that result by table, key and column.
 */
#include "exchange/export/tests/ExportFixture.h"

#include "product/core/testkit/OpenSslTool.h"

#include <QDir>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Decodes a transfer file with Python's own XML parser into JSON.
const QString kReader = uR"(
import base64, json, sys
import xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
def text(e): return e.text or ''
out = {'root': root.tag, 'header': [], 'tables': [], 'deleted': [], 'base64': []}
for e in root.find('nstheader'): out['header'].append([e.tag, text(e)])
for t in root.find('nstdata'):
    rows = []
    for r in t:
        row = []
        for c in r:
            row.append([c.tag, text(c)])
            if c.get('{urn:schemas-microsoft-com:datatypes}dt') == 'bin.base64':
                out['base64'].append(base64.b64decode(text(c)).hex())
        rows.append(row)
    out['tables'].append({'name': t.get('Name'), 'rows': rows})
for t in root.find('nstdeletedinfo'):
    out['deleted'].append({'name': t.get('Name'), 'entries': [[e.tag, text(e)] for e in t]})
print(json.dumps(out))
)"_s;

// A list of pairs rather than a map, because order matters and names repeat: the entries of a
// deleted table carry the same tags again and again.
std::vector<std::pair<QString, QString>> Pairs(const QJsonArray& array)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const QJsonValue& pair : array)
        pairs.emplace_back(pair[0].toString(), pair[1].toString());
    return pairs;
}

} // namespace

// The pointer leads into the tables of this object and holds only while they are unchanged. If a
// name occurs twice, the first table is returned.
const CTransferRead::CTable* CTransferRead::FindTable(const QString& name) const
{
    for (const CTable& table : tables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

// No value means that the table, the key or the column is not in the file; an empty string means
// that the element is there without text. This lets a test tell a cleared value from one never
// written.
std::optional<QString> CTransferRead::Value(const QString& table, const QString& keyColumn, const QString& key,
                                            const QString& column) const
{
    const CTable* found = FindTable(table);
    if (!found)
        return std::nullopt;
    for (const auto& row : found->rows) {
        // Name and text must both match exactly, including case.
        const auto keyCell = std::find(row.begin(), row.end(), std::pair(keyColumn, key));
        if (keyCell == row.end())
            continue;
        for (const auto& [name, value] : row) {
            if (name == column)
                return value;
        }
    }
    return std::nullopt;
}

// No value stands for a missing table, an empty list for a table that has no such key in its rows.
std::optional<QStringList> CTransferRead::Keys(const QString& table, const QString& keyColumn) const
{
    const CTable* found = FindTable(table);
    if (!found)
        return std::nullopt;
    QStringList keys;
    for (const auto& row : found->rows) {
        for (const auto& [name, value] : row) {
            if (name == keyColumn)
                keys << value;
        }
    }
    return keys;
}

// Sorted by name, so a test can compare the whole list. Hidden files are not listed.
QStringList ExportTest::Files() const
{
    return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name);
}

// Sets only what every export needs; signing, encryption or a note must be set on the exporter
// before the call.
QString RunExport(CZyrXmlExport& exporter, CZyrTransaction& command, const QString& tables, const QString& path)
{
    exporter.SetTransaction(&command);
    exporter.SetTables(tables);
    exporter.SetHeaderInfo(TransferTest::kOwnGuid, u"Krajský úřad"_s, u"kraj@example.org"_s, QString());
    exporter.SetFileName(path);
    return ThrownText([&] { exporter.Execute(); });
}

QString ExportTest::Run(CZyrXmlExport& exporter, const QString& tables, const QString& file)
{
    return RunExport(exporter, *m_pCommand, tables, Path(file));
}

CTransferRead ExportTest::Read(const QString& file)
{
    CTransferRead read;
    const CToolRun lint = RunTool(u"xmllint"_s, {u"--noout"_s, Path(file)});
    // The expectations do not stop the test: after a failed tool Read goes on, and output that is
    // no JSON gives a result without tables.
    EXPECT_EQ(lint.exitCode, 0) << lint.err.toStdString();
    const CToolRun python = RunTool(u"/usr/bin/python3"_s, {u"-c"_s, kReader, Path(file)});
    EXPECT_EQ(python.exitCode, 0) << python.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(python.out).object();
    read.root = json["root"].toString();
    read.header = Pairs(json["header"].toArray());
    for (const QJsonValue& table : json["tables"].toArray()) {
        CTransferRead::CTable entry{.name = table["name"].toString(), .rows = {}};
        for (const QJsonValue& row : table["rows"].toArray())
            entry.rows.push_back(Pairs(row.toArray()));
        read.tables.push_back(entry);
    }
    for (const QJsonValue& table : json["deleted"].toArray())
        read.deleted.emplace_back(table["name"].toString(), Pairs(table["entries"].toArray()));
    // Collected over the whole file in document order, without the table or column a value came
    // from.
    for (const QJsonValue& hex : json["base64"].toArray())
        read.base64Hex << hex.toString();
    return read;
}

void ExportTest::SetOwnPublicKey(const QString& keyText)
{
    Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 1"_s.arg(keyText));
}
