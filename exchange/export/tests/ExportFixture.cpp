#include "exchange/export/tests/ExportFixture.h"

#include "framework/data/RsBase.h"
#include "framework/platform/LongBinary.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDir>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A value of every kind, read in blocks.
class CRsExpHodn : public CZyrDynCreate<CRsExpHodn, CRsBase>
{
public:
    explicit CRsExpHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ExpHodn"_s);
        AddKeyColumn(u"nExpHodn"_s, &m_nKey);
        AddGuidColumn(u"gExpHodn"_s, &m_gKey);
        AddColumn(u"TextHodn"_s, &m_strText, 400);
        AddNumericColumn(u"CisloHodn"_s, &m_strNumber, 12, 2);
        AddColumn(u"DatHodn"_s, &m_date);
        AddColumn(u"RealHodn"_s, &m_dReal);
    }
    long m_nKey = 0;
    QString m_gKey, m_strText, m_strNumber;
    CZyrDateTime m_date;
    double m_dReal = 0;
};

// A table with a binary column, read row by row, whose class sends binary data as Base64.
class CRsExpSoub : public CZyrDynCreate<CRsExpSoub, CRsBase>
{
public:
    explicit CRsExpSoub(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ExpSoub"_s);
        AddKeyColumn(u"nExpSoub"_s, &m_nKey);
        AddGuidColumn(u"gExpSoub"_s, &m_gKey);
        AddColumn(u"PopisSoub"_s, &m_strText);
        AddColumn(u"DatSoub"_s, &m_date);
        AddColumn(u"RealSoub"_s, &m_dReal);
        AddColumn(u"ObsahSoub"_s, &m_content);
        SetHasBinaryData();
    }
    long m_nKey = 0;
    QString m_gKey, m_strText;
    CZyrDateTime m_date;
    double m_dReal = 0;
    CLongBinary m_content;
};

// The tables that the profiles treat by name, with the columns they look at.
class CRsOsoby : public CZyrDynCreate<CRsOsoby, CRsBase>
{
public:
    explicit CRsOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Osoby"_s);
        AddKeyColumn(u"nOsoby"_s, &m_nKey);
        AddGuidColumn(u"gOsoby"_s, &m_gKey);
        AddColumn(u"Prijmeni"_s, &m_strName);
        AddColumn(u"DatNarozeni"_s, &m_born);
        AddColumn(u"RodneCislo"_s, &m_strNumber);
        AddColumn(u"nAdresyTrv"_s, &m_nHome);
        AddColumn(u"nAdresyPrech"_s, &m_nStay);
    }
    long m_nKey = 0, m_nHome = 0, m_nStay = 0;
    QString m_gKey, m_strName, m_strNumber;
    CZyrDateTime m_born;
};

class CRsAdresy : public CZyrDynCreate<CRsAdresy, CRsBase>
{
public:
    explicit CRsAdresy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Adresy"_s);
        AddKeyColumn(u"nAdresy"_s, &m_nKey);
        AddGuidColumn(u"gAdresy"_s, &m_gKey);
        AddColumn(u"Ulice"_s, &m_strStreet);
    }
    long m_nKey = 0;
    QString m_gKey, m_strStreet;
};

class CRsSpoje : public CZyrDynCreate<CRsSpoje, CRsBase>
{
public:
    explicit CRsSpoje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Spoje"_s);
        AddKeyColumn(u"nSpoje"_s, &m_nKey);
        AddGuidColumn(u"gSpoje"_s, &m_gKey);
        AddColumn(u"nOsoby"_s, &m_nPerson);
        AddColumn(u"JeAdresyTrv"_s, &m_strHome, 1);
        AddColumn(u"JeAdresyPrech"_s, &m_strStay, 1);
    }
    long m_nKey = 0, m_nPerson = 0;
    QString m_gKey, m_strHome, m_strStay;
};

class CRsAnZdroje : public CZyrDynCreate<CRsAnZdroje, CRsBase>
{
public:
    explicit CRsAnZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"AnZdroje"_s);
        AddKeyColumn(u"nAnZdroje"_s, &m_nKey);
        AddGuidColumn(u"gAnZdroje"_s, &m_gKey);
        AddColumn(u"nEvidSkladu"_s, &m_nStore);
        AddNumericColumn(u"MnoStav"_s, &m_strQuantity, 12, 3);
        AddNumericColumn(u"CenUctCelk"_s, &m_strTotal, 19, 4);
    }
    long m_nKey = 0, m_nStore = 0;
    QString m_gKey, m_strQuantity, m_strTotal;
};

class CRsEvidInvent : public CZyrDynCreate<CRsEvidInvent, CRsBase>
{
public:
    explicit CRsEvidInvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"EvidInvent"_s);
        AddKeyColumn(u"nEvidInvent"_s, &m_nKey);
        AddGuidColumn(u"gEvidInvent"_s, &m_gKey);
    }
    long m_nKey = 0;
    QString m_gKey;
};

const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsExpHodn>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsExpSoub>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOsoby>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAdresy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSpoje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAnZdroje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsEvidInvent>());
    return true;
}();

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

std::vector<std::pair<QString, QString>> Pairs(const QJsonArray& array)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const QJsonValue& pair : array)
        pairs.emplace_back(pair[0].toString(), pair[1].toString());
    return pairs;
}

} // namespace

const CTransferRead::CTable* CTransferRead::FindTable(const QString& name) const
{
    for (const CTable& table : tables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

std::optional<QString> CTransferRead::Value(const QString& table, const QString& keyColumn, const QString& key,
                                            const QString& column) const
{
    const CTable* found = FindTable(table);
    if (!found)
        return std::nullopt;
    for (const auto& row : found->rows) {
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

void ExportTest::SetUp()
{
    SeededProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_TRUE(kRegistered);
    Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
    Product().TestCore().TestParam().m_nOwnNode = 1;
    m_pCommand = std::make_unique<CZyrTransaction>(Product().GetDatabase(), false);
    Exec(u"DELETE FROM Uzle"_s);
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, EmailUzlu) VALUES (1, '%1', 'Krajský úřad', 'kraj@example.org'), "
         "(2, '%2', 'Obec Lhota', NULL)"_s.arg(kOwnGuid, kForeignGuid));
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, DatNarozeni, RodneCislo, nAdresyTrv, nAdresyPrech) "
         "VALUES (1, 'O1', 1, 'Novák', {ts '1970-01-02 00:00:00'}, '700102/1234', 1, 3), "
         "(2, 'O2', 1, 'Dvořák', NULL, NULL, NULL, NULL), (3, 'O3', 2, 'Svoboda', NULL, '800101/0001', 2, NULL)"_s);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice) VALUES (1, 'A1', 1, 'Hlavní 1'), "
         "(2, 'A2', 2, 'Polní 2'), (3, 'A3', NULL, 'Nádražní 3')"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, JeAdresyTrv, JeAdresyPrech) VALUES "
         "(1, 'S1', 1, 1, 'A', 'N'), (2, 'S2', 1, NULL, 'A', NULL), (3, 'S3', 2, 3, 'N', 'N')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, nEvidSkladu, MnoStav, CenUctCelk) VALUES "
         "(1, 'Z1', 1, 4, 12.5, 100.25), (2, 'Z2', 2, 5, 3, 7)"_s);
    Exec(u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu) VALUES (1, 'I1', 1)"_s);
}

QStringList ExportTest::Files() const
{
    return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name);
}

QString ExportTest::Run(CZyrXmlExport& exporter, const QString& tables, const QString& file)
{
    exporter.SetTransaction(m_pCommand.get());
    exporter.SetTables(tables);
    exporter.SetHeaderInfo(kOwnGuid, u"Krajský úřad"_s, u"kraj@example.org"_s, QString());
    exporter.SetFileName(Path(file));
    return ThrownText([&] { exporter.Execute(); });
}

CTransferRead ExportTest::Read(const QString& file)
{
    CTransferRead read;
    const CToolRun lint = RunTool(u"xmllint"_s, {u"--noout"_s, Path(file)});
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
    for (const QJsonValue& hex : json["base64"].toArray())
        read.base64Hex << hex.toString();
    return read;
}

void ExportTest::SetOwnPublicKey(const QString& keyText)
{
    Exec(u"UPDATE Uzle SET PubKeyUzlu = '%1' WHERE nUzlu = 1"_s.arg(keyText));
}
