/*
 * Runs whole workbook imports of the two force-group sheets against a real pair of databases and
 * checks what ends up in the own one. SetUp fills a source and an own database, a test may add
 * rows to either, Transfer builds a workbook and imports it, and the results are read back by SQL
 * and from the marks written into the workbook. The expected names, orders and keys rest on the
 * rows of SetUp, so a change there reaches most of the tests. Every test needs its extra rows in
 * place before it calls Transfer.
 */
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "product/core/RsDoc.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/base/tests/SourceNodeDatabase.h"

#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Row lists its cells in this same order. The nine columns take the indexes 0 to 8, which is why
// Marks looks for the import's own cells at 9 and 10.
const QStringList kHeader = {u"ZdrDsn"_s,  u"ZdrGidUzlu"_s,       u"ZdrNazUzlu"_s,
                             u"ZdrSkup"_s, u"ZdrOrgVsechnyOso"_s, u"ZdrOrgHlavniOso"_s,
                             u"CilSkup"_s, u"DelSkup"_s,          u"DelOrg"_s};

// The source nodes 2 and 4 in a database of their own, reached through a data source of a private
// odbc.ini, as another node's database is: node 2 with the group SK1 of two resources, its
// organisation with a member person, a person outside the group, a contact, a root unit with a
// unit, a function and the links of both persons; node 4 with one resource. The own node 1 holds
// the group CIL with "Hasiči" and "Hasiči 3", and "Záchranáři", which node 2 also has.
class ExcelForceGroupTransferTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be asked for here before a database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A second database from the same seed: the built-in rows and their keys are alike, the
        // node data differ.
        m_source = std::make_unique<CSourceNodeDatabase>(GetParam(), ReadyDatabase());
        m_strDsn = m_source->Dsn();
        // Looked up by its gTypu in the own database but also used for the contact inserted into
        // the source one, which holds because the seeded keys are alike. No row found would leave
        // 0, and the assertion then stops SetUp before the contact is inserted.
        m_nPhone =
            Rows(u"SELECT nTypu FROM Typy WHERE gTypu = '%1'"_s.arg(QString::fromUtf16(QelContactKind::kTelefon)))
                .value(0)
                .toLong();
        ASSERT_NE(m_nPhone, 0);
        SourceExec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (2, 'U-2', 'Jiný uzel'), (4, 'U-4', 'Čtvrtý')"_s);
        SourceExec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, Ulice, PSC) VALUES "
                   "(7051, 'G-A-7051', 2, 'Brno', 'Hlavní 1', '60200'), "
                   "(7052, 'G-A-7052', 2, 'Blansko', 'Polní 2', NULL)"_s);
        // "Hasiči Jih" and "Policie" have no namesake among the rows added to the own node, so
        // they must be made there, while "Záchranáři" has one and must be matched.
        SourceExec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico, nAdresy) VALUES "
                   "(7001, 'G-O-7001', 2, 'Hasiči Jih', '123', 7051), "
                   "(7002, 'G-O-7002', 2, 'Záchranáři', '456', NULL), (7003, 'G-O-7003', 4, 'Policie', NULL, NULL)"_s);
        // Both persons belong to 7001, but only Novák is named by a resource and only he has an
        // OrgKontakt. That tells the three ways into a group apart: as a resource's person, as a
        // contact person, or as any person of the organisation.
        SourceExec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno, OrgKontakt, "
                   "nAdresyTrv) VALUES (7201, 'G-P-7201', 2, 7001, 'P1', 'Novák', 'Jan', 'velitel', 7052), "
                   "(7202, 'G-P-7202', 2, 7001, 'P2', 'Mráz', 'Eva', NULL, NULL)"_s);
        SourceExec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PopisSpoje) VALUES "
                   "(7301, 'G-SP-7301', 2, 7201, %1, '602111222', 'služební')"_s.arg(m_nPhone));
        SourceExec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt, "
                   "nOrgStruktVys) VALUES (7401, 'G-OS-7401', 2, 7001, 'Kořen', '1', NULL)"_s);
        // The unit hangs below the root 7401. The root's name "Kořen" must not turn up in the own
        // node, where another root takes its place.
        SourceExec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt, "
                   "nOrgStruktVys) VALUES (7402, 'G-OS-7402', 2, 7001, 'Směna A', '1.1', 7401)"_s);
        SourceExec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES "
                   "(7501, 'G-F-7501', 2, 7402, 'Velitel')"_s);
        // Both persons hold the same function, as the main one ('A') for Novák and as a further
        // one ('N') for Mráz.
        SourceExec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
                   "(7601, 'G-OF-7601', 2, 7201, 7501, 'A'), (7602, 'G-OF-7602', 2, 7202, 7501, 'N')"_s);
        SourceExec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
                   "(7701, 'G-S-7701', 2, 'SK1', 'Jih'), (7702, 'G-S-7702', 4, 'SK4', 'Čtyři')"_s);
        // No resource names a unit or a function, so those seen on a copy must have come from the
        // person's link. The quantities are texts, and 7803 has none.
        SourceExec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
                   "PorSkupiny, nOrg, nOsoby, MnoStavPoz) VALUES "
                   "(7801, 'G-Z-7801', 2, 0, 'Z1', 'Hasiči', 7701, 1, 7001, 7201, '5'), "
                   "(7802, 'G-Z-7802', 2, 0, 'Z2', 'Sanita', 7701, 2, 7002, NULL, '2'), "
                   "(7803, 'G-Z-7803', 4, 0, 'Z3', 'Hlídka', 7702, 1, 7003, NULL, NULL)"_s);
        // The same name as the source's 7002 but Ico 999 against 456, so a test can tell an
        // organisation that was kept from one that was overwritten.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, Ico, nAdresy) VALUES "
             "(7101, 'G-O-7101', 1, 'Záchranáři', '999', NULL)"_s);
        Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
             "(7711, 'G-S-7711', 1, 'CIL', 'Cíl')"_s);
        // The number 2 is left free between the two names on purpose: a copy of "Hasiči" has to
        // become "Hasiči 4", past the highest number stored, and not fill the gap.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
             "PorSkupiny, nOrg, nOsoby, MnoStavPoz) VALUES "
             "(7811, 'G-Z-7811', 1, 0, 'Z11', 'Hasiči', 7711, 1, NULL, NULL, NULL), "
             "(7812, 'G-Z-7812', 1, 0, 'Z12', 'Hasiči 3', 7711, 2, NULL, NULL, NULL)"_s);
    }
    void TearDown() override
    {
        // The reverse of SetUp: the source database was made with the help of the base fixture's
        // database, so it goes first.
        m_source.reset();
        ExcelRegisterSheetTest::TearDown();
    }

    void SourceExec(const QString& sql) { m_source->Exec(sql); }

    // The workbook of the rows imported; the workbook handed back with its rows marked.
    QString Transfer(const QString& sheet, const QList<QStringList>& rows)
    {
        // Emptied so that the first entry belongs to this import and not to an earlier one. If the
        // import opens no workbook, the result is an empty string.
        m_opened.clear();
        m_strShown = Import(Book(sheet + u".xlsx"_s, sheet, kHeader, rows)).join(u'\n');
        // The import has to run through without asking the user anything, also when some of its
        // rows fail.
        EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << m_strShown.toStdString();
        return m_opened.value(0);
    }
    // A row that reads from the source database. A test that needs another data source writes its
    // nine cells out itself. The last two cells are switches, set by "x" and left empty by
    // default.
    QStringList Row(const QString& node, const QString& nodeName, const QString& group, const QString& allPersons,
                    const QString& contactPersons, const QString& target, const QString& emptyGroup = {},
                    const QString& clearOrgs = {})
    {
        return {m_strDsn, node, nodeName, group, allPersons, contactPersons, target, emptyGroup, clearOrgs};
    }
    // Name, order, organisation, person, unit and function of the own group's resources.
    QStringList Resources(const QString& group)
    {
        // The left joins keep a resource that has no organisation, person, unit or function; such
        // a column reads "<NULL>". Restricting to node 1 keeps groups of other nodes in the own
        // database out of the result.
        return Rows(u"SELECT z.NazAnZdroje, z.PorSkupiny, o.NazOrg, os.Prijmeni, u.NazOrgStrukt, f.NazFunkce "
                    "FROM AnZdroje z JOIN Skupiny s ON s.nSkupiny = z.nSkupiny "
                    "LEFT JOIN Org o ON o.nOrg = z.nOrg LEFT JOIN Osoby os ON os.nOsoby = z.nOsoby "
                    "LEFT JOIN OrgStrukt u ON u.nOrgStrukt = z.nOrgStrukt LEFT JOIN Funkce f ON f.nFunkce = z.nFunkce "
                    "WHERE s.nUzlu = 1 AND s.IdeSkupiny = '%1' ORDER BY z.PorSkupiny"_s.arg(group));
    }
    // One entry for each data row, the mark and the message joined by a bar: "|" for a row that
    // went through, "*|" and the message for one that failed.
    QStringList Marks(const QString& file, const QString& sheet, int rows)
    {
        QStringList marks;
        const QList<QStringList> cells = SheetRows(file, sheet, 11);
        // Row 0 holds the header. value() gives empty text for a row or cell that is not there, so
        // such a row also reads "|".
        for (int row = 1; row <= rows; ++row)
            marks << (cells.value(row).value(9) + u'|' + cells.value(row).value(10));
        return marks;
    }

    std::unique_ptr<CSourceNodeDatabase> m_source;
    QString m_strDsn;
    // The messages the last import showed, kept to explain a failed expectation.
    QString m_strShown;
    long m_nPhone = 0;
};

TEST_P(ExcelForceGroupTransferTest, RowsOfTwoNodesFillTheOwnGroupsWithTheirOrganisationsAndPersonsTakenOverOnce)
{
    // The first row copies a group and adds the contact persons, the second has no source group
    // and takes all persons of the organisation, the third names an unknown node, and the fourth
    // shows that the import goes on after that failure.
    const QString file =
        Transfer(u"UzleZdrojeSilSkup"_s, {
                                             Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, u"Hasiči Jih"_s, u"CIL"_s),
                                             Row(u"U-2"_s, u"Jiný uzel"_s, {}, u"Hasiči Jih"_s, {}, u"NOVA"_s),
                                             Row(u"U-9"_s, u"Neznámý"_s, u"SK1"_s, {}, {}, u"CIL"_s),
                                             Row(u"U-4"_s, u"Čtvrtý"_s, u"SK4"_s, {}, {}, u"CIL"_s),
                                         });
    // The group holds the orders 1 and 2, so the first row adds 3 and 4 for the two resources and
    // 5 for the contact person, whose name carries that order as "005". The failed third row uses
    // up no number, and "Hlídka" gets 6.
    EXPECT_EQ(Resources(u"CIL"_s), (QStringList{
                                       u"Hasiči|1|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                       u"Hasiči 3|2|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                                       u"Hasiči 4|3|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                       u"Sanita|4|Záchranáři|<NULL>|<NULL>|<NULL>"_s,
                                       u"Člen skupiny CIL 005|5|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                       u"Hlídka|6|Policie|<NULL>|<NULL>|<NULL>"_s,
                                   }))
        << "numbered on from the group's resources, a taken name numbered past the stored ones, owners "
           "translated, the person's main function found, the contact persons added as members";
    // The new group counts from 1. Novák becomes a member here although the first row has already
    // taken him over.
    EXPECT_EQ(Resources(u"NOVA"_s), (QStringList{
                                        u"Člen skupiny NOVA 001|1|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                        u"Člen skupiny NOVA 002|2|Hasiči Jih|Mráz|Směna A|Velitel"_s,
                                    }))
        << "a new group, and every person of the organisation once the row names no source group";
    // The group is made from the identifier in the cell alone, so its name is derived from it.
    EXPECT_EQ(Rows(u"SELECT NazSkupiny FROM Skupiny WHERE nUzlu = 1 AND IdeSkupiny = 'NOVA'"_s),
              QStringList{u"Skupina NOVA"_s});
    // Without an "x" in the last cell the matched "Záchranáři" keeps its 999 and does not take the
    // source's 456.
    EXPECT_EQ(Rows(u"SELECT NazOrg, Ico FROM Org WHERE nUzlu = 1 AND NazOrg IN ('Hasiči Jih', 'Policie', "
                   "'Záchranáři') ORDER BY NazOrg"_s),
              (QStringList{u"Hasiči Jih|123"_s, u"Policie|<NULL>"_s, u"Záchranáři|999"_s}))
        << "a missing organisation made and filled, one of the same name matched and kept where filled";
    EXPECT_EQ(Rows(u"SELECT a.Misto, a.Ulice, a.PSC, a.nUzlu FROM Org o JOIN Adresy a ON a.nAdresy = o.nAdresy "
                   "WHERE o.nUzlu = 1 AND o.NazOrg = 'Hasiči Jih'"_s),
              QStringList{u"Brno|Hlavní 1|60200|1"_s})
        << "the organisation's address copied into a row of the own node";
    // Mráz is in no resource and is no contact person, so she can only have come with the second
    // row. Novák is needed by both rows and must still be one person.
    EXPECT_EQ(Rows(u"SELECT p.IdeOsoby, p.Prijmeni, p.OrgKontakt, a.Misto FROM Osoby p JOIN Org o ON o.nOrg = p.nOrg "
                   "LEFT JOIN Adresy a ON a.nAdresy = p.nAdresyTrv "
                   "WHERE p.nUzlu = 1 AND o.NazOrg = 'Hasiči Jih' ORDER BY p.IdeOsoby"_s),
              (QStringList{u"P1|Novák|velitel|Blansko"_s, u"P2|Mráz|<NULL>|<NULL>"_s}))
        << "each person taken over once, the one outside the group by the row without a group";
    EXPECT_EQ(Rows(u"SELECT s.KodSpoje, s.PopisSpoje, s.nTypuSpoje FROM Spoje s JOIN Osoby p ON p.nOsoby = s.nOsoby "
                   "WHERE s.nUzlu = 1 AND s.KodSpoje = '602111222'"_s),
              QStringList{u"602111222|služební|%1"_s.arg(m_nPhone)});
    // "Směna A" hung below "Kořen" in the source and hangs below the own root here; no unit named
    // "Kořen" is made beside it.
    EXPECT_EQ(Rows(u"SELECT u.NazOrgStrukt, v.NazOrgStrukt FROM OrgStrukt u JOIN Org o ON o.nOrg = u.nOrg "
                   "LEFT JOIN OrgStrukt v ON v.nOrgStrukt = u.nOrgStruktVys "
                   "WHERE o.nUzlu = 1 AND o.NazOrg = 'Hasiči Jih' ORDER BY u.NazOrgStrukt"_s),
              (QStringList{u"Směna A|Struktura organizace"_s, u"Struktura organizace|<NULL>"_s}))
        << "the source root stands for the own root, made as the organisation had none";
    // Both links belong to the same source function, but the first row knows only Novák. Her link
    // can be written only after the second row has made Mráz.
    EXPECT_EQ(Rows(u"SELECT p.Prijmeni, pf.JeHlavni FROM OsobyFunkce pf JOIN Osoby p ON p.nOsoby = pf.nOsoby "
                   "WHERE pf.nUzlu = 1 AND p.Prijmeni IN ('Novák', 'Mráz') ORDER BY p.IdeOsoby"_s),
              (QStringList{u"Novák|A"_s, u"Mráz|N"_s}))
        << "the link of the person outside the group waits until a row takes the person over";
    // Only the third row carries a mark, and its message names both the node's name and its
    // identifier from the cells.
    EXPECT_EQ(Marks(file, u"UzleZdrojeSilSkup"_s, 4),
              (QStringList{u"|"_s, u"|"_s,
                           u"*|Ve zdrojové databázi se nepodařilo najít uzel 'Neznámý' pro GID = 'U-9' !"_s, u"|"_s}))
        << "the failed row is marked and the next one runs";
}

TEST_P(ExcelForceGroupTransferTest, TheTakeoverCopiesActivityDocumentsAndTheUnitsWorkplaceWithItsBuilding)
{
    SourceExec(u"INSERT INTO Cinnosti (nCinnosti, gCinnosti, nUzlu, Kategorie, Oddil, NazCinnosti) VALUES "
               "(7091, 'G-C-7091', 2, 'A', '01', 'Hašení')"_s);
    // Each document has a text of its own, so a copy tied to the wrong field shows up in the
    // comparison.
    SourceExec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc, DataDoc) VALUES "
               "(7081, 'G-D-7081', 2, 'Popis', 'org text'), (7082, 'G-D-7082', 2, 'Kval', 'person text'), "
               "(7083, 'G-D-7083', 2, 'Ukoly', 'unit text'), (7084, 'G-D-7084', 2, 'Prac', 'workplace text'), "
               "(7085, 'G-D-7085', 2, 'Plany', 'building text')"_s);
    SourceExec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (7053, 'G-A-7053', 2, 'Zlín')"_s);
    // The building belongs to 7001, the organisation the transfer takes over anyway, so its owner
    // must point to the copy in the own node and not to the key 7001.
    SourceExec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, nOrg, NazBudovy, KapUbyt, nAdresy, nDocPlany) "
               "VALUES (7095, 'G-B-7095', 2, 7001, 'Zbrojnice', '20', 7053, 7085)"_s);
    SourceExec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy, nDocPopPracov, JeKrizRiz) "
               "VALUES (7096, 'G-PR-7096', 2, 'Operační středisko', 7095, 7084, 'A')"_s);
    // The rows from SetUp are linked to the new ones only now, when the keys they refer to exist.
    SourceExec(u"UPDATE Org SET nCinnosti = 7091, nDocPopOrg = 7081 WHERE nOrg = 7001"_s);
    SourceExec(u"UPDATE Osoby SET nDocPopOsobyKval = 7082 WHERE nOsoby = 7201"_s);
    SourceExec(u"UPDATE OrgStrukt SET nPracov = 7096, nDocUkoly = 7083 WHERE nOrgStrukt = 7402"_s);
    Transfer(u"UzleZdrojeSilSkup"_s, {Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"CIL"_s)});
    // The node and the stored text of the document the query selects the key of; "-" for none.
    const auto text = [this](const QString& keyQuery) {
        // No row and a "<NULL>" both turn into 0 here, so an empty link reads "-" below and is not
        // taken for a key.
        const long key = Rows(keyQuery).value(0).toLong();
        CRsDoc document(&ZyrDb());
        document.InitializeWithoutLookups();
        document.SetKeyFilter(key);
        // The order matters: the recordset is opened only for a real key and asked for its end
        // only once it is open.
        if (key <= 0 || !document.Open() || document.IsEOF())
            return u"-"_s;
        // The node goes in front of the text, so "1|org text" proves a copy in the own node and
        // not just the right content.
        return QString::number(document.m_nUzlu) + u'|' + QString::fromUtf8(document.m_DataDoc.GetData());
    };
    const QString org = u"SELECT %1 FROM Org WHERE nUzlu = 1 AND NazOrg = 'Hasiči Jih'"_s;
    // Reached from the copied unit, so a workplace that was made but not linked fails too. The
    // "p." covers only the first column put in for %1; further ones bring their own prefix, as in
    // "NazPracov, p.JeKrizRiz".
    const QString workplace = u"SELECT p.%1 FROM OrgStrukt u JOIN Pracov p ON p.nPracov = u.nPracov "
                              "WHERE u.nUzlu = 1 AND u.NazOrgStrukt = 'Směna A'"_s;
    // One join further than the workplace query, with the prefix "b." handled the same way.
    const QString building =
        u"SELECT b.%1 FROM OrgStrukt u JOIN Pracov p ON p.nPracov = u.nPracov "
        "JOIN Budovy b ON b.nBudovy = p.nBudovy WHERE u.nUzlu = 1 AND u.NazOrgStrukt = 'Směna A'"_s;
    // The queries run while the table is filled, which is after the transfer. The loop below then
    // reports each mismatch under its label and does not stop at the first.
    const struct
    {
        const char* what;
        QString got;
        QString expected;
    } cases[] = {
        {"the activity, found or made in the own node",
         Rows(u"SELECT c.NazCinnosti, c.Kategorie, c.Oddil, c.nUzlu FROM Org o JOIN Cinnosti c ON c.nCinnosti = "
              "o.nCinnosti WHERE o.nUzlu = 1 AND o.NazOrg = 'Hasiči Jih'"_s)
             .join(u','),
         u"Hašení|A|01|1"_s},
        {"the organisation's description", text(org.arg(u"nDocPopOrg"_s)), u"1|org text"_s},
        {"a document the source lacks stays empty", text(org.arg(u"nDocUkoly"_s)), u"-"_s},
        {"the person's qualification",
         text(u"SELECT nDocPopOsobyKval FROM Osoby WHERE nUzlu = 1 AND IdeOsoby = 'P1'"_s), u"1|person text"_s},
        {"the unit's tasks", text(u"SELECT nDocUkoly FROM OrgStrukt WHERE nUzlu = 1 AND NazOrgStrukt = 'Směna A'"_s),
         u"1|unit text"_s},
        {"the unit's workplace, made by its name", Rows(workplace.arg(u"NazPracov, p.JeKrizRiz, p.nUzlu"_s)).join(u','),
         u"Operační středisko|A|1"_s},
        {"the workplace's description", text(workplace.arg(u"nDocPopPracov"_s)), u"1|workplace text"_s},
        {"the building, its owner translated",
         Rows(building.arg(u"NazBudovy, b.KapUbyt, b.nUzlu, (SELECT NazOrg FROM Org WHERE nOrg = b.nOrg), "
                           "(SELECT Misto FROM Adresy WHERE nAdresy = b.nAdresy)"_s))
             .join(u','),
         u"Zbrojnice|20|1|Hasiči Jih|Zlín"_s},
        {"the building's plans", text(building.arg(u"nDocPlany"_s)), u"1|building text"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what << '\n' << m_strShown.toStdString();
}

// The settings name the own database by a data source that the private odbc.ini does not hold:
// only a row that reads the own connection instead of opening that name can succeed.
TEST_P(ExcelForceGroupTransferTest, ARowNamingTheOwnDataSourceCopiesAnotherNodeOfTheOwnDatabase)
{
    // The setting has to be in the file before the import, so it is appended first; close() makes
    // sure that the line has left the write buffer.
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::Append));
    settings.write("Dsn=QelZyrVlastni\r\n");
    settings.close();
    // These rows go into the own database but under node 2, so the source and the target of the
    // copy share one database and differ only by node.
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (7121, 'G-O-7121', 2, 'Hasiči Sever')"_s);
    Exec(u"INSERT INTO Skupiny (nSkupiny, gSkupiny, nUzlu, IdeSkupiny, NazSkupiny) VALUES "
         "(7721, 'G-S-7721', 2, 'SK2', 'Sever')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
         "PorSkupiny, nOrg) VALUES (7821, 'G-Z-7821', 2, 0, 'Z21', 'Cisterna', 7721, 1, 7121)"_s);
    // The cells are written out because Row would put in the source database's name. The second
    // row asks for SK1, which SetUp made for node 2 in the other database only.
    const QString file = Transfer(u"UzleZdrojeSilSkup"_s,
                                  {{u"QelZyrVlastni"_s, u"U-2"_s, u"Jiný uzel"_s, u"SK2"_s, {}, {}, u"CIL"_s, {}, {}},
                                   {u"QelZyrVlastni"_s, u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"CIL"_s, {}, {}}});
    // "Cisterna" continues after the two stored resources with order 3, and its name is free, so
    // it gets no number.
    EXPECT_EQ(Resources(u"CIL"_s),
              (QStringList{u"Hasiči|1|<NULL>|<NULL>|<NULL>|<NULL>"_s, u"Hasiči 3|2|<NULL>|<NULL>|<NULL>|<NULL>"_s,
                           u"Cisterna|3|Hasiči Sever|<NULL>|<NULL>|<NULL>"_s}))
        << "the own node 2's group copied, its organisation made in the own node";
    EXPECT_EQ(Marks(file, u"UzleZdrojeSilSkup"_s, 2),
              (QStringList{u"|"_s, u"*|Nepodařilo se najít zdrojovou skupinu 'SK1' !"_s}))
        << "the other database's group is not read by a row naming the own data source";
}

TEST_P(ExcelForceGroupTransferTest, EmptyingClearingAndBadCellsFailOnlyTheirRow)
{
    // A person of the own "Záchranáři", there to be removed when the first row clears the
    // organisation.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
         "(7901, 'G-P-7901', 1, 7101, 'X1', 'Starý', 'Petr')"_s);
    // Far longer than a group identifier may be; the exact limit is left open here.
    const QString longGroup = QString(300, u'G');
    // The first row empties the target group and clears the organisations. The other three fail
    // for different reasons: a target that is too long, a source group that does not exist, and a
    // data source cell that tries to bring a driver and a password along.
    const QString file =
        Transfer(u"UzleZdrojeSilSkup"_s,
                 {
                     Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"CIL"_s, u"x"_s, u"x"_s),
                     Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, longGroup),
                     Row(u"U-2"_s, u"Jiný uzel"_s, u"NENÍ"_s, {}, {}, u"CIL"_s),
                     {u"X;DRIVER=SQLite3;PWD=tajne"_s, u"U-2"_s, u"a"_s, u"SK1"_s, {}, {}, u"CIL"_s, {}, {}},
                 });
    // With "Hasiči" and "Hasiči 3" gone first, the copy keeps its plain name and the orders start
    // at 1 again. Had the copy come before the emptying, it would have become "Hasiči 4".
    EXPECT_EQ(Resources(u"CIL"_s), (QStringList{u"Hasiči|1|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                                u"Sanita|2|Záchranáři|<NULL>|<NULL>|<NULL>"_s}))
        << "the group emptied before the copy, so the names are free again";
    EXPECT_EQ(Rows(u"SELECT Prijmeni, nOrg FROM Osoby WHERE nUzlu = 1 AND nOrg = 7101"_s), QStringList())
        << "the matched organisation was cleared of its persons";
    // Clearing lets the source's 456 replace the 999, which stays when the cell is empty.
    EXPECT_EQ(Rows(u"SELECT Ico FROM Org WHERE nOrg = 7101"_s), QStringList{u"456"_s})
        << "and overwritten from the source";
    const QStringList marks = Marks(file, u"UzleZdrojeSilSkup"_s, 4);
    EXPECT_EQ(marks.value(0), u"|"_s);
    // Only the start of the message is compared, as the text after it depends on the limit.
    EXPECT_TRUE(marks.value(1).startsWith(u"*|Délka '%1' smí být maximálně"_s.arg(ZyrQuotedValue(longGroup))))
        << marks.value(1).toStdString();
    EXPECT_EQ(marks.value(2), u"*|Nepodařilo se najít zdrojovou skupinu 'NENÍ' !"_s);
    EXPECT_TRUE(marks.value(3).startsWith(u"*|Nepodařilo se otevřít databázi 'X;DRIVER=SQLite3;PWD="_s))
        << "the cell names one data source, never a driver of its own: " << marks.value(3).toStdString();
    // The message above may name the cell up to "PWD=", but not the value that follows.
    EXPECT_FALSE(marks.value(3).contains(u"tajne"_s));
    // The one group left is CIL; the too long identifier must not have made another.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Skupiny WHERE nUzlu = 1"_s), QStringList{u"1"_s})
        << "the row that failed on its group left no group behind";
    QFile log(Product().LogPath());
    const QString logged = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    EXPECT_FALSE(logged.contains(u"tajne"_s)) << "no password reaches the log";
}

TEST_P(ExcelForceGroupTransferTest, AnOrganisationTakenOverByARowIsNotClearedAgainByTheNextRowOfTheNode)
{
    // An address used only by the own "Záchranáři", to see whether clearing removes it as well.
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (7151, 'G-A-7151', 1, 'Staré místo')"_s);
    Exec(u"UPDATE Org SET nAdresy = 7151 WHERE nOrg = 7101"_s);
    // Both rows ask for clearing and take the same organisations from the same node, into two new
    // groups. If the second row cleared them again, the person that the first row's resources
    // refer to would be lost.
    Transfer(u"UzleZdrojeSilSkup"_s, {Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"A"_s, {}, u"x"_s),
                                      Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"B"_s, {}, u"x"_s)});
    // CIL is not emptied here, and its "Hasiči 3" still counts although the copy goes into another
    // group: names are unique across groups. "Sanita" is free and stays as it is.
    EXPECT_EQ(Resources(u"A"_s), (QStringList{u"Hasiči 4|1|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                              u"Sanita|2|Záchranáři|<NULL>|<NULL>|<NULL>"_s}))
        << "the second row's clearing left the person the first row took over";
    // The first row's copies count as stored names by now, so the second row goes on to "Hasiči 5"
    // and "Sanita 2".
    EXPECT_EQ(Resources(u"B"_s), (QStringList{u"Hasiči 5|1|Hasiči Jih|Novák|Směna A|Velitel"_s,
                                              u"Sanita 2|2|Záchranáři|<NULL>|<NULL>|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Adresy WHERE nAdresy = 7151"_s), QStringList{u"0"_s})
        << "the cleared organisation's own address went with it";
}

TEST_P(ExcelForceGroupTransferTest, AnOrganisationOfAPlanProcessorIsOverwrittenButNotCleared)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
         "(7901, 'G-P-7901', 1, 7101, 'X1', 'Starý', 'Petr')"_s);
    // This row refers to 7101, and that reference is what must keep the organisation from being
    // cleared. Apart from it, the organisation and its person are set up as in the test of
    // clearing.
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, NazZpr, nOrg) VALUES (7951, 'G-Z-7951', 1, 'Krajský úřad', 7101)"_s);
    Transfer(u"UzleZdrojeSilSkup"_s, {Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"CIL"_s, {}, u"x"_s)});
    // The person stays although the row asks for clearing, while the organisation's own fields are
    // still taken from the source.
    EXPECT_EQ(Rows(u"SELECT Prijmeni FROM Osoby WHERE nOrg = 7101"_s), QStringList{u"Starý"_s});
    EXPECT_EQ(Rows(u"SELECT Ico FROM Org WHERE nOrg = 7101"_s), QStringList{u"456"_s});
}

TEST_P(ExcelForceGroupTransferTest, TheRegionalSheetNamesCopiesByNodeAndAddsOneReserveARegion)
{
    // The quantities are chosen for the rounding: Brno has 250, whose hundredth is 2.5, and
    // Olomouc gets 30 and, from the row below, 19.5.
    SourceExec(u"UPDATE AnZdroje SET NazAnZdroje = 'RIZ Brno', MnoStavPoz = '250' WHERE nAnZdroje = 7801"_s);
    SourceExec(u"UPDATE AnZdroje SET NazAnZdroje = 'RIZ Olom', MnoStavPoz = '30' WHERE nAnZdroje = 7802"_s);
    // Only the 19 of "19.5" is counted, so "RIZ Olom" comes to 49. "RIZ brno" differs in case and
    // its 900 must count nowhere; added to Brno it would give 1150 and a reserve of 12, not 3.
    SourceExec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, nSkupiny, "
               "PorSkupiny, MnoStavPoz) VALUES (7804, 'G-Z-7804', 2, 0, 'Z4', 'RIZ Olom', 7701, 3, '19.5'), "
               "(7805, 'G-Z-7805', 2, 0, 'Z5', 'RIZ brno', 7701, 4, '900')"_s);
    // The second row fails on its node before it reaches a group. The reserves are made after it
    // and must still land in REG, which the first row found.
    Transfer(u"UzleZdrojeSilSkupRiz"_s, {
                                            Row(u"U-2"_s, u"Jiný uzel"_s, u"SK1"_s, {}, {}, u"REG"_s),
                                            Row(u"U-9"_s, u"Neznámý"_s, u"SK1"_s, {}, {}, u"REG"_s),
                                        });
    // The quantities in tenths, which both databases show alike.
    EXPECT_EQ(Rows(u"SELECT z.NazAnZdroje, z.PorSkupiny, CAST(z.MnoStavPoz * 10 AS INTEGER), p.NazPracov, o.NazOrg "
                   u"FROM AnZdroje z "
                   "JOIN Skupiny s ON s.nSkupiny = z.nSkupiny LEFT JOIN Pracov p ON p.nPracov = z.nPracov "
                   "LEFT JOIN Org o ON o.nOrg = z.nOrg WHERE s.nUzlu = 1 AND s.IdeSkupiny = 'REG' "
                   "ORDER BY z.PorSkupiny"_s),
              (QStringList{
                  u"Jiný uzel - RIZ Brno|1|2500|Jihomoravský kraj|Hasiči Jih"_s,
                  u"Jiný uzel - RIZ Olom|2|300|Olomoucký kraj|Záchranáři"_s,
                  u"Jiný uzel - RIZ Olom 2|3|195|Olomoucký kraj|<NULL>"_s,
                  u"Jiný uzel - RIZ brno 2|4|9000|<NULL>|<NULL>"_s,
                  u"Záloha rezort QBV 1% - RIZ Brno|5|30|Jihomoravský kraj|Záloha rezort QBV 1%"_s,
                  u"Záloha rezort QBV 1% - RIZ Olom|6|0|Olomoucký kraj|Záloha rezort QBV 1%"_s,
              }))
        << "2.5 rounds up and 0.49 down; another case names no region (and, as names compare without case, "
           "takes the next number); the reserves follow the region "
           "table into the last group found, though the last row failed";
}

// The TEST_P bodies run only for the parameters given here. SetUp passes the current one on
// through GetParam, so the source database is made for the same parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelForceGroupTransferTest);

} // namespace ZYR_UNITY_ID
} // namespace
