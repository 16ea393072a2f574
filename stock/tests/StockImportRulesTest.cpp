#include "exchange/export/QelXmlExport.h"
#include "exchange/testkit/QelXmlImportTest.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrMessageService.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The import's rules for the stock documents' rows, on the database of every table.
using StockImportRulesTest = QelXmlImportTest;

// Answers every question Yes.
class CAgreeingMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString&) override {}
    EZyrAnswer Ask(EZyrMessage, const QString&, EZyrButtons, std::optional<EZyrAnswer>) override
    {
        return EZyrAnswer::Yes;
    }
};

// The direction of a document's items is mended as they come in.
TEST_P(StockImportRulesTest, TheDirectionOfADocumentsItemsFollowsItsKind)
{
    const auto document = [](int key, int kind) {
        return u"<Row><nEvidDokl>%1</nEvidDokl><gEvidDokl>D%1</gEvidDokl><nUzlu>7</nUzlu><KodEvidDokl>%2</KodEvidDokl>"
               "</Row>"_s.arg(key)
                   .arg(kind);
    };
    const auto item = [](int key, int document, const QString& direction) {
        return u"<Row><nEvidDoklPol>%1</nEvidDoklPol><gEvidDoklPol>P%1</gEvidDoklPol><nUzlu>7</nUzlu><nEvidDokl>%2"
               "</nEvidDokl>%3</Row>"_s.arg(key)
                   .arg(document)
                   .arg(direction);
    };
    const QString tables = ForeignNode() + u"<Table Name=\"EvidDokl\">"_s + document(11, 0) + document(12, 1) +
                           document(13, 3) + document(14, 7) + u"</Table><Table Name=\"EvidDoklPol\">"_s +
                           item(21, 11, QString()) + item(22, 12, u"<Znam></Znam>"_s) + item(23, 13, QString()) +
                           item(24, 14, QString()) + item(25, 11, u"<Znam>0</Znam>"_s) + u"</Table>"_s;
    CQelXmlImport importer;
    ASSERT_EQ(Import(importer, File(tables), u"Uzle;EvidDokl;EvidDoklPol"_s), QString());
    // Receipts and stocking orders come in, issues and unstocking orders go out, a transfer
    // has both; a direction given stays.
    EXPECT_EQ(Rows(u"SELECT gEvidDoklPol, Znam FROM EvidDoklPol ORDER BY 1"_s),
              (QStringList{u"P21|1"_s, u"P22|0"_s, u"P23|<NULL>"_s, u"P24|0"_s, u"P25|0"_s}));
}

TEST_P(StockImportRulesTest, AFullRestoreBringsTheFilesRowsAndKeysAndMendsSymbolsAndTheSeedingMark)
{
    const QString own = QString::number(m_nOwnNode);
    Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, nUzlu, IdeEvidSkladu, SymZdroje) VALUES (801, 'ES801', "
         "%1, 'S1', '2'), (802, 'ES802', %1, 'S2', NULL), (803, 'ES803', %1, 'S3', NULL)"_s.arg(own));
    Exec(u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, KodUctSkup, "
         "SymZdroje) VALUES (811, 'EI811', %1, 'A', 1, NULL), (812, 'EI812', %1, 'B', 0, NULL), (813, 'EI813', %1, "
         "'C', 11, 'x')"_s.arg(own));
    Exec(
        u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt) VALUES (820, 'OS820', %1, 'Odbor')"_s.arg(
            own));
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, CenJedn, MnoUct, CenUctCelk, "
         "CenJednZepo) VALUES (740, 'Z740', %1, 1, 'P740', 0.5, 3, 1.5, NULL), (741, 'Z741', %1, 1, 'P741', 12, "
         "NULL, NULL, 11)"_s.arg(own));
    // A transfer whose target item lost the quantity that its source item moves.
    Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES (860, 'ED860', %1, 3)"_s.arg(own));
    Exec(u"INSERT INTO EvidDoklPol (nEvidDoklPol, gEvidDoklPol, nUzlu, nEvidDokl, nAnZdroje, Znam, Mno) VALUES (861, "
         "'EP861', %1, 860, 740, 0, 2.5), (862, 'EP862', %1, 860, 741, 1, 1), (863, 'EP863', %1, 860, NULL, 0, 4), "
         "(864, 'EP864', %1, 860, NULL, 1, 4)"_s.arg(own));
    Exec(u"INSERT INTO EvidDoklPolVaz (nEvidDoklPolVaz, gEvidDoklPolVaz, nUzlu, nEvidDoklPolOd, nEvidDoklPolDo) VALUES "
         "(865, 'EV865', %1, 861, 862), (866, 'EV866', %1, 863, 864)"_s.arg(own));
    const QString tables = Product().GetDatabase()->GetTableList();
    const QString path = m_folder.filePath(u"Vse.xml"_s);
    CQelXmlExportAll exporter;
    ASSERT_EQ(Export(exporter, tables, path), QString());
    const QStringList units = Rows(u"SELECT nOrgStrukt, gOrgStrukt, NazOrgStrukt FROM OrgStrukt ORDER BY 1"_s);
    const QStringList nodes = Rows(u"SELECT nUzlu, gUzlu FROM Uzle ORDER BY 1"_s);
    // The target is of another version and has lost and gained rows since.
    Exec(u"UPDATE ZyrSys SET HodnZyrSys = '0.9' WHERE nZyrSys = 2"_s);
    Exec(u"DELETE FROM OrgStrukt"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt) VALUES (830, 'OS830', %1, 'Jiný')"_s.arg(
        own));
    CAgreeingMessages agreeing;
    Product().SetMessageService(&agreeing);
    CQelXmlImport importer;
    importer.SetDeleteAll(true);
    const QString fileVersion = m_strDbVersion;
    EXPECT_EQ(ImportFile(importer, path, tables), QString());
    Product().SetMessageService(&Product().m_messages);
    EXPECT_TRUE(importer.IsVersionDiffers());
    EXPECT_EQ(Rows(u"SELECT nOrgStrukt, gOrgStrukt, NazOrgStrukt FROM OrgStrukt ORDER BY 1"_s), units);
    EXPECT_EQ(Rows(u"SELECT nUzlu, gUzlu FROM Uzle ORDER BY 1"_s), nodes);
    // The prices of the register copy are filled where empty from the unit price and the totals.
    QStringList prices;
    for (const QString& row : Rows(u"SELECT nAnZdroje, CenJednPresn, CenJednZepo, CenZepoCelk, MnoZepo FROM AnZdroje "
                                   "WHERE nAnZdroje IN (740, 741) ORDER BY 1"_s)) {
        // Each kind writes its decimals: the values are compared as numbers.
        QStringList values = row.split(u'|');
        for (QString& value : values)
            if (bool number = false; value.toDouble(&number), number)
                value = QString::number(value.toDouble());
        prices << values.join(u'|');
    }
    EXPECT_EQ(prices, (QStringList{u"740|0.5|0.5|1.5|3"_s, u"741|12|11|<NULL>|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT nEvidSkladu, SymZdroje FROM EvidSklady ORDER BY 1"_s),
              (QStringList{u"801|2"_s, u"802|3"_s, u"803|4"_s}));
    // The target item takes the quantity of its source again.
    QStringList quantities;
    for (const QString& row : Rows(u"SELECT nEvidDoklPol, Mno FROM EvidDoklPol WHERE nEvidDokl = 860 ORDER BY 1"_s))
        quantities << row.section(u'|', 0, 0) + u'|' + QString::number(row.section(u'|', 1).toDouble());
    EXPECT_EQ(quantities, (QStringList{u"861|2.5"_s, u"862|2.5"_s, u"863|4"_s, u"864|4"_s}));
    EXPECT_EQ(Rows(u"SELECT nEvidInventSkup, SymZdroje FROM EvidInventSkup ORDER BY 1"_s),
              (QStringList{u"811|U"_s, u"812|<NULL>"_s, u"813|x"_s}));
    // The target's version stays, and the next start seeds again from the file's version.
    EXPECT_EQ(Rows(u"SELECT nZyrSys, HodnZyrSys FROM ZyrSys WHERE nZyrSys IN (2, 3) ORDER BY 1"_s),
              (QStringList{u"2|0.9"_s, u"3|N"_s}));
    EXPECT_EQ(Product().GetDatabase()->GetImportedDbVersion(), fileVersion);
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockImportRulesTest);

} // namespace ZYR_UNITY_ID
} // namespace
