/*
 * Feeds small XML data files to CQelXmlImport and checks its rules for rows, nodes, deletions and
 * templates by reading the database afterwards. A test seeds tables with Exec, builds the file
 * text, sets the importer's options and then imports with a semicolon-separated list of tables.
 * What comes back is the thrown text, empty when the import went through, and the stored rows are
 * compared as strings with the columns joined by '|' and NULL shown as <NULL>. The fixture holds
 * what the steps share: the database, the folder for files, the guid and key of the own node, and
 * the prepared answer and record of the question put to the user.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/export/QelXmlExportSelection.h"
#include "exchange/testkit/QelXmlImportTest.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "measures/RsAnPrj.h"
#include "product/core/QelParam.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using QelXmlImportRulesTest = QelXmlImportTest;

// The cases run one after another on the same database with a fresh importer each, so nothing but
// the database carries over between them.
TEST_P(QelXmlImportRulesTest, TransferTypesTablesAndRowValuesFollowTheProductsRules)
{
    // The name element is present but empty, which is what makes the import fill in 'Neuvedeno'.
    // The row that must come out is OS-3|Neuvedeno.
    const QString unit = u"<Table Name=\"OrgStrukt\"><Row><nOrgStrukt>3</nOrgStrukt><gOrgStrukt>OS-3</gOrgStrukt>"
                         "<nUzlu>7</nUzlu><NazOrgStrukt></NazOrgStrukt></Row></Table>"_s;
    // AnVystPrj is also in the list of tables given to Import, so a count of 0 shows that the
    // importer leaves it out itself, not that it was never asked for.
    const QString output = u"<Table Name=\"AnVystPrj\"><Row><nAnVystPrj>4</nAnVystPrj><gAnVystPrj>V-4</gAnVystPrj>"
                           "</Row></Table>"_s;
    // Members a case does not name stay empty, and empty has a meaning here: no allowed type sets
    // no restriction, no thrown text means the import must succeed, and no units means OrgStrukt
    // must hold no row.
    struct CCase
    {
        const char* name;
        QString allowed{};
        QString type{};
        QString thrown{};
        QStringList units{};
        QStringList outputs{};
    };
    const std::vector<CCase> cases = {
        {.name = "another type than the allowed one is refused before any table",
         .allowed = QString::fromUtf16(kQelExportNoGidHlasSabl.guid),
         .type = kWholeDatabase,
         .thrown = u"[CZyrXmlImport::Execute()]:\n[CQelXmlImport::BeforeImport()]:\nImport typu 'Celá databáze' není "
                   "povolen!"_s},
        {.name = "the allowed type is imported, an empty unit name is stored as Neuvedeno, outputs stay out",
         .allowed = kWholeDatabase,
         .type = kWholeDatabase,
         .units = {u"OS-3|Neuvedeno"_s},
         .outputs = {u"0"_s}},
        {.name = "no allowed type accepts any",
         .type = QString::fromUtf16(kQelExportNoGid.guid),
         .units = {u"OS-3|Neuvedeno"_s},
         .outputs = {u"0"_s}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the unit stored by the case before, so that the expected units can only come
        // from this import and an empty list proves that a refused import wrote none.
        Exec(u"DELETE FROM OrgStrukt"_s);
        CQelXmlImport importer;
        importer.SetAllowedTransferType(c.allowed);
        importer.SetImportServer(u"SERVER-1"_s);
        EXPECT_EQ(Import(importer, File(ForeignNode() + unit + output, c.type), u"Uzle;OrgStrukt;AnVystPrj"_s),
                  c.thrown);
        // Checked for the refused case as well: the type is tested before any table is read, so
        // OrgStrukt must still be empty.
        EXPECT_EQ(Rows(u"SELECT gOrgStrukt, NazOrgStrukt FROM OrgStrukt"_s), c.units);
        // COUNT(*) gives a row even for an empty table, so the empty outputs of the refused case
        // could never match. That case has no imported node row to look at either.
        if (c.thrown.isEmpty()) {
            EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnVystPrj"_s), c.outputs);
            // The node row records the file that brought it and the import server.
            const QStringList node =
                Rows(u"SELECT NazImpSoub, GidImpServer FROM Uzle WHERE gUzlu = '%1'"_s.arg(kForeignGuid));
            EXPECT_EQ(node, QStringList{m_folder.filePath(u"Data.xml"_s) + u"|SERVER-1"_s});
            // ... and the time it came, not the time of the file.
            const QString stamp = Rows(u"SELECT DatImpSoub FROM Uzle WHERE gUzlu = '%1'"_s.arg(kForeignGuid)).value(0);
            // A missing node row gives an empty stamp, which fails here instead of reading past
            // the end of the list. Only the year is compared, as the exact moment of the import is
            // not known to the test.
            EXPECT_TRUE(stamp.startsWith(QString::number(QDate::currentDate().year()))) << stamp.toStdString();
        }
    }
}

// One import covers several corrections at once. Each table holds a value that must change on the
// way in, and the map files also hold one that must stay as it is.
TEST_P(QelXmlImportRulesTest, RowsAreMendedBeforeTheyAreWritten)
{
    // Both markers are replaced in a single call, so a percent sign inside the rows is not taken
    // for a marker.
    const auto table = [](const char* name, const QString& rows) {
        return u"<Table Name=\"%1\">%2</Table>"_s.arg(QLatin1String(name), rows);
    };
    // Person O5 points at row 3 of OsobyVojak, which the same file brings. Map M4 names node 99.
    // The map files F5 and F6 have the same shape and differ in keys, file name and column name,
    // so the difference in the result comes from those values.
    const QString tables =
        ForeignNode() +
        table("Osoby", u"<Row><nOsoby>5</nOsoby><gOsoby>O5</gOsoby><nUzlu>7</nUzlu><Prijmeni>Novák"
                       "</Prijmeni><nOsobyVojak>3</nOsobyVojak></Row>"_s) +
        table("OsobyVojak", u"<Row><nOsobyVojak>3</nOsobyVojak><gOsobyVojak>V3</gOsobyVojak></Row>"_s) +
        table("MapPodkl", u"<Row><nMapPodkl>4</nMapPodkl><gMapPodkl>M4</gMapPodkl><nUzlu>99</nUzlu></Row>"_s) +
        table("MapPodklSoub", u"<Row><nMapPodklSoub>5</nMapPodklSoub><gMapPodklSoub>F5</gMapPodklSoub><nMapPodkl>4"
                              "</nMapPodkl><NazSoub>MAPY\\kraje.shp</NazSoub><NazDbfPole>NAME_1</NazDbfPole></Row>"
                              "<Row><nMapPodklSoub>6</nMapPodklSoub><gMapPodklSoub>F6</gMapPodklSoub><nMapPodkl>4"
                              "</nMapPodkl><NazSoub>MAPY\\okresy.shp</NazSoub><NazDbfPole>NAME_2</NazDbfPole></Row>"_s);
    CQelXmlImport importer;
    // Stops the test on failure, since the rows read below say nothing about the corrections if
    // the import did not finish.
    ASSERT_EQ(Import(importer, File(tables), u"Uzle;OsobyVojak;Osoby;MapPodkl;MapPodklSoub"_s), QString());
    // OsobyVojak is in the list of tables and in the file, yet its rows are not stored. The
    // person's reference 3 would then point at nothing, so it must become NULL while the person is
    // kept.
    EXPECT_EQ(Rows(u"SELECT Prijmeni, nOsobyVojak FROM Osoby WHERE gOsoby = 'O5'"_s), QStringList{u"Novák|<NULL>"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OsobyVojak"_s), QStringList{u"0"_s});
    // A map background of a node this database does not know keeps no node.
    EXPECT_EQ(Rows(u"SELECT gMapPodkl, nUzlu FROM MapPodkl WHERE gMapPodkl = 'M4'"_s), QStringList{u"M4|<NULL>"_s});
    // The regions layer of older files named a column the map does not read.
    EXPECT_EQ(
        Rows(u"SELECT gMapPodklSoub, NazDbfPole FROM MapPodklSoub WHERE gMapPodklSoub IN ('F5', 'F6') ORDER BY 1"_s),
        (QStringList{u"F5|<NULL>"_s, u"F6|NAME_2"_s}));
}

// With replacement switched on, the import asks the user once. The fixture answers with m_bAnswer
// and records the question in m_asked, so the test can check both what was asked and what the
// answer did to the data.
TEST_P(QelXmlImportRulesTest, NodesOfTheFileAreReplacedAndKeptOnlyWhenTheUserAgrees)
{
    // The node has key 500 here and key 7 in the file, and both rows carry kForeignGuid.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt) VALUES (501, 'OLD', 500, "
         "'Stará')"_s);
    // Read after seeding and before the first import, so it is the exact state that a refused
    // replacement has to bring back.
    const QString before = Rows(u"SELECT gOrgStrukt FROM OrgStrukt ORDER BY 1"_s).join(u' ');
    const QString own = u"<Row><nUzlu>5</nUzlu><gUzlu>%1</gUzlu><NazUzlu>Vlastní</NazUzlu></Row>"_s.arg(m_strOwnGuid);
    struct CCase
    {
        const char* name;
        bool answer = false;
        // Puts the row of the database's own node into the file, and is also the value expected in
        // the own flag of the question.
        bool ownInFile = false;
        QString thrown{};
        QString units{};
    };
    // The order matters: both Ne cases must find the unit OLD still there, and the Ano case
    // replaces it for good, so it has to come last.
    const std::vector<CCase> cases = {
        {.name = "Ne undoes the replacement and the rows",
         .answer = false,
         .thrown = u"<bez textu>"_s,
         .units = before},
        {.name = "Ne with the own node in the file",
         .answer = false,
         .ownInFile = true,
         .thrown = u"<bez textu>"_s,
         .units = before},
        {.name = "Ano keeps the node's new data only", .answer = true, .units = u"NEW"_s},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record would otherwise grow from case to case, and the check for exactly one
        // question would fail from the second case on.
        m_asked.clear();
        m_bAnswer = c.answer;
        const QString nodes =
            u"<Table Name=\"Uzle\">"_s + (c.ownInFile ? own : QString()) +
            u"<Row><nUzlu>7</nUzlu><gUzlu>%1</gUzlu><NazUzlu>Obec Lhota</NazUzlu></Row></Table>"_s.arg(kForeignGuid);
        const QString unit = u"<Table Name=\"OrgStrukt\"><Row><nOrgStrukt>3</nOrgStrukt><gOrgStrukt>NEW</gOrgStrukt>"
                             "<nUzlu>7</nUzlu><NazOrgStrukt>Nová</NazOrgStrukt></Row></Table>"_s;
        CQelXmlImport importer;
        importer.SetReplaceNodes(true);
        importer.SetInsertNodes(true);
        EXPECT_EQ(Import(importer, File(nodes + unit), u"Uzle;OrgStrukt"_s), c.thrown);
        // Must stop the case when it fails, because the next checks read the first element.
        ASSERT_EQ(m_asked.size(), 1u);
        EXPECT_EQ(m_asked[0].own, c.ownInFile);
        // The own node, when present, is written before the foreign one, so the foreign node is
        // the last entry in both kinds of file.
        EXPECT_EQ(m_asked[0].nodes.back(), std::make_pair(u"Obec Lhota"_s, kForeignGuid));
        // After Ne the list equals the state before the import, so neither the removal of OLD nor
        // the insertion of NEW remains. After Ano only NEW is left.
        EXPECT_EQ(Rows(u"SELECT gOrgStrukt FROM OrgStrukt ORDER BY 1"_s).join(u' '), c.units);
    }
}

// The data set is made by a real export, then the local copies are changed, and the same file is
// imported twice. The file's values must win in the first run, and the second run must end in the
// same state without duplicates.
TEST_P(QelXmlImportRulesTest, ATemplateDataSetImportedTwiceGivesOneTemplateWithTheFilesParameterValues)
{
    const QString own = QString::number(m_nOwnNode);
    // The seeded rows form a chain: parameter 900 has the values 901 and 902, template 910 has
    // part 911, and row 912 ties that part to parameter 900. The joins at the end of the test
    // follow the same chain.
    Exec(u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES (900, 'SP900', %1, 'Teplota', "
         "0)"_s.arg(own));
    Exec(u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, PorSitParHodn, HodnParText) VALUES "
         "(901, 'SH901', %1, 900, 1, 'nízká'), (902, 'SH902', %1, 900, 2, 'vysoká')"_s.arg(own));
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas) VALUES (910, 'H910', %1, 'S1', 'Povodeň')"_s.arg(
        own));
    Exec(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast) VALUES (911, 'HC911', "
         "%1, 910, 1, 'Stav')"_s.arg(own));
    Exec(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar) VALUES (912, 'HP912', %1, "
         "911, 900, 1)"_s.arg(own));
    const QString tables = u"Uzle;SitPar;SitParHodn;Hlas;HlasCast;HlasPar"_s;
    const QString path = m_folder.filePath(u"Sablony.xml"_s);
    CQelXmlExportNoGidHlasSabl exporter;
    exporter.m_bClearGid = true;
    exporter.GetMemoTables().Add(u"Uzle"_s, m_nOwnNode);
    // The first element fixes the type of the list as a pair of const char* and long, and the
    // plain braces after it convert to that type. It therefore has to be spelled out as std::pair.
    for (const auto& [table, key] : {std::pair{"SitPar", 900L},
                                     {"SitParHodn", 901L},
                                     {"SitParHodn", 902L},
                                     {"Hlas", 910L},
                                     {"HlasCast", 911L},
                                     {"HlasPar", 912L}})
        exporter.GetMemoTables().Add(QLatin1String(table), key);
    // The templates come back as another office, known here, sends them.
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    // The export comes before the local changes below, so the file keeps identifier S1 and the
    // values nízká and vysoká whatever happens to the tables later.
    ASSERT_EQ(Export(exporter, tables, path, kForeignGuid), QString());
    // Meanwhile the local template took another identifier, and the local parameter of the same
    // name has other allowed values.
    Exec(u"UPDATE Hlas SET IdeHlas = 'S9' WHERE nHlas = 910"_s);
    Exec(u"DELETE FROM SitParHodn"_s);
    Exec(u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, PorSitParHodn, HodnParText) VALUES "
         "(905, 'SH905', %1, 900, 1, 'jiná')"_s.arg(own));
    // The first run meets the changed local rows, the second the rows the first one wrote. The
    // expectations are the same for both.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CQelXmlImport importer;
        importer.SetAllowedTransferType(QString::fromUtf16(kQelExportNoGidHlasSabl.guid));
        EXPECT_EQ(ImportFile(importer, path, tables), QString());
        // The local template carried S9 before the first run, so S1 shows that the file's template
        // took its place although the identifiers differ. Rows with nUdal filled in are left out
        // of the comparison.
        EXPECT_EQ(Rows(u"SELECT IdeHlas, NazHlas FROM Hlas WHERE nUdal IS NULL"_s), QStringList{u"S1|Povodeň"_s});
        // The key is still 900, so the parameter of the same name was reused and not inserted a
        // second time under a new key.
        EXPECT_EQ(Rows(u"SELECT nSitPar, NazSitPar FROM SitPar"_s), QStringList{u"900|Teplota"_s});
        // The local value jiná must be gone, and the two values from the file must hang on the
        // local parameter 900.
        EXPECT_EQ(Rows(u"SELECT nSitPar, HodnParText FROM SitParHodn ORDER BY PorSitParHodn"_s),
                  (QStringList{u"900|nízká"_s, u"900|vysoká"_s}));
        // The inner joins drop a parameter row whose part or template is missing, and a second
        // copy would add a line. A single line therefore proves that the chain is whole and
        // present once.
        EXPECT_EQ(Rows(u"SELECT p.nSitPar, c.NazHlasCast FROM HlasPar p JOIN HlasCast c ON c.nHlasCast = p.nHlasCast "
                       "JOIN Hlas h ON h.nHlas = c.nHlas"_s),
                  QStringList{u"900|Stav"_s});
    }
}

TEST_P(QelXmlImportRulesTest, DeletionsOfTreesAndResourcesTakeWhatDependsOnThem)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    // Unit 601 heads the tree 601, 602, 603, and 604 stands beside it as the one that must
    // survive. The levels are inserted from the top down, since nOrgStruktVys refers to the row
    // above.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt, nOrgStruktVys, PorOrgStrukt) VALUES "
         "(601, 'OS601', 500, 'Úřad', NULL, 1), (604, 'OS604', 500, 'Jiný', NULL, 2)"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt, nOrgStruktVys, PorOrgStrukt) VALUES "
         "(602, 'OS602', 500, 'Odbor', 601, 1)"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt, nOrgStruktVys, PorOrgStrukt) VALUES "
         "(603, 'OS603', 500, 'Oddělení', 602, 1)"_s);
    // Two resources with like dependants: 700 is deleted by the file together with 710 and 720,
    // while 701 and its row 711 show that nothing else is taken.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES (700, 'Z700', "
         "500, 1, 'P001', 'Čerpadlo'), (701, 'Z701', 500, 1, 'P002', 'Kalové')"_s);
    Exec(u"INSERT INTO AnVystZdroje (nAnVystZdroje, gAnVystZdroje, nUzlu, nAnZdroje) VALUES (710, 'VZ710', 500, 700), "
         "(711, 'VZ711', 500, 701)"_s);
    Exec(u"INSERT INTO AnVystUdal (nAnVystUdal, gAnVystUdal, nUzlu, nAnZdroje) VALUES (720, 'VU720', 500, 700)"_s);
    // Follows each guid in the deletion list. A single arg call replaces every %1 of the text, so
    // all the entries get the same node and time.
    const QString entry = u"<nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s;
    const QString deleted =
        u"<Table Name=\"OrgStrukt\"><g>OS601</g>%1<g>NEZNAMY</g>%1</Table><Table Name=\"AnZdroje\"><g>Z700</g>%1"
        "</Table>"_s.arg(entry);
    CQelXmlImport importer;
    EXPECT_EQ(Import(importer, File(ForeignNode(), kWholeDatabase, u"Celá databáze"_s, deleted),
                     u"Uzle;OrgStrukt;AnZdroje;AnVystZdroje;AnVystUdal"_s),
              QString());
    EXPECT_EQ(Rows(u"SELECT gOrgStrukt FROM OrgStrukt ORDER BY 1"_s), QStringList{u"OS604"_s});
    EXPECT_EQ(Rows(u"SELECT gAnZdroje FROM AnZdroje ORDER BY 1"_s), QStringList{u"Z701"_s});
    EXPECT_EQ(Rows(u"SELECT gAnVystZdroje FROM AnVystZdroje"_s), QStringList{u"VZ711"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnVystUdal"_s), QStringList{u"0"_s});
    // The tree and the resource count once each; the unknown row is only logged.
    EXPECT_EQ(importer.m_nDeleted, 2);
    // The guid NEZNAMY matches no row, yet it is written to ZyrDel under its table just like the
    // two that were deleted.
    EXPECT_EQ(Rows(u"SELECT gDel, NazTabulky FROM ZyrDel WHERE gDel IN ('OS601', 'NEZNAMY', 'Z700') ORDER BY 1"_s),
              (QStringList{u"NEZNAMY|OrgStrukt"_s, u"OS601|OrgStrukt"_s, u"Z700|AnZdroje"_s}));
}

TEST_P(QelXmlImportRulesTest, DeletionsOfProjectsLinksAndChaptersTakeTheirSubtrees)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    // The keys of the project types are looked up by guid, so the test does not depend on the
    // numbers a database gave them.
    const long measure = Product().GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    const long procedure = Product().GetDatabase()->GetTypeKey(CRsAnPrj::kProcedureGuid);
    // Each of the four projects below gets its own start and end: 510 takes 5100 and 5101, 511
    // takes 5102 and 5103, and so on up to 5107.
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (5100, 'U5100', 500), (5101, 'U5101', 500), "
         "(5102, 'U5102', 500), (5103, 'U5103', 500), (5104, 'U5104', 500), (5105, 'U5105', 500), "
         "(5106, 'U5106', 500), (5107, 'U5107', 500)"_s);
    // Two measures sharing a linked procedure, and a measure of its own.
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, MnoIntPrj) "
         "VALUES (510, 'G-510', 500, %1, 'O510', 'Evakuace', 5100, 5101, 1), (511, 'G-511', 500, %2, 'P511', "
         "'Svoz', 5102, 5103, 1), (512, 'G-512', 500, %1, 'O512', 'Ubytování', 5104, 5105, 1), (513, 'G-513', "
         "500, %1, 'O513', 'Stravování', 5106, 5107, 1)"_s.arg(measure)
             .arg(procedure));
    // Procedure 511 is linked under both 510 and 513. The file deletes only the link S520.
    Exec(u"INSERT INTO AnPrjStru (nAnPrjStru, gAnPrjStru, nUzlu, nAnPrj, nAnPrjVys, PorPrjStru, MnoIntPrjStru) VALUES "
         "(520, 'S520', 500, 511, 510, 1, 1), (521, 'S521', 500, 511, 513, 1, 1)"_s);
    // A document with a chapter tree of three levels beside another chapter.
    Exec(u"INSERT INTO Kp (nKp, gKp, NazKp, nUzlu) VALUES (530, 'K530', 'Krizový plán', 500)"_s);
    // The tree is 531, 532, 533, with chapter 534 beside it. Only KO531 is named in the file, so
    // the two lower levels have to be found through nKpObjVys.
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu, nKpObjVys, WbsKpObj) VALUES "
         "(531, 'KO531', 'Úvod', 530, 500, NULL, '1'), (534, 'KO534', 'Přílohy', 530, 500, NULL, '2')"_s);
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu, nKpObjVys, WbsKpObj) VALUES "
         "(532, 'KO532', 'Účel', 530, 500, 531, '1.1')"_s);
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu, nKpObjVys, WbsKpObj) VALUES "
         "(533, 'KO533', 'Rozsah', 530, 500, 532, '1.1.1')"_s);
    const QString entry = u"<nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s;
    const QString deleted = u"<Table Name=\"AnPrjStru\"><g>S520</g>%1</Table><Table Name=\"AnPrj\"><g>G-512</g>%1"
                            "</Table><Table Name=\"KpObj\"><g>KO531</g>%1</Table>"_s.arg(entry);
    CQelXmlImport importer;
    EXPECT_EQ(Import(importer, File(ForeignNode(), kWholeDatabase, u"Celá databáze"_s, deleted),
                     u"Uzle;AnPrj;AnPrjStru;Kp;KpObj"_s),
              QString());
    // The linked procedure goes with its link, the measure alone, the chapter with its subchapters.
    EXPECT_EQ(Rows(u"SELECT gAnPrj FROM AnPrj WHERE nUzlu = 500 ORDER BY 1"_s), (QStringList{u"G-510"_s, u"G-513"_s}));
    // The file names only S520, but S521 pointed at the same procedure 511 and has to go along
    // with it.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnPrjStru"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT gKpObj FROM KpObj ORDER BY 1"_s), QStringList{u"KO534"_s});
    // One for each entry of the file: the link, the measure and the chapter. Procedure 511, link
    // S521 and chapters 532 and 533 were removed as well but add nothing to the count.
    EXPECT_EQ(importer.m_nDeleted, 3);
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE gDel IN ('S520', 'G-512', 'KO531') ORDER BY 1"_s),
              (QStringList{u"G-512"_s, u"KO531"_s, u"S520"_s}));
    // Rows that go as part of a subtree must not leave a line about a failed deletion in the
    // protocol.
    EXPECT_TRUE(Protocol(importer).filter(u"nepodařilo"_s).isEmpty()) << Protocol(importer).join(u'\n').toStdString();
}

// The edge comes first in the file and its deletion is made to fail. The resource after it shows
// whether the import carries on.
TEST_P(QelXmlImportRulesTest, AFailedEdgeDeletionKeepsTheRowOutOfTheDeletionLogAndTheImportGoesOn)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    const long kind = Product().GetDatabase()->GetTypeKey(CRsAnPrj::kPlanMeasureGuid);
    Exec(u"INSERT INTO AnUzly (nAnUzlu, gAnUzlu, nUzlu) VALUES (5100, 'U5100', 500), (5101, 'U5101', 500)"_s);
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, nTypuAnPrj, IdeAnPrj, NazAnPrj, nAnUzluOd, nAnUzluDo, MnoIntPrj) "
         "VALUES (510, 'G-510', 500, %1, 'P510', 'Opatření', 5100, 5101, 1)"_s.arg(kind));
    Exec(u"INSERT INTO AnHrany (nAnHrany, gAnHrany, nUzlu, nAnPrj, nAnUzluOd, nAnUzluDo, PorPrjHrany, KodHrany) VALUES "
         "(630, 'E630', 500, 510, 5100, 5101, 1, 1)"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje) VALUES (700, 'Z700', 500, 1, "
         "'P001')"_s);
    const QString entry = u"<nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s;
    const QString deleted =
        u"<Table Name=\"AnHrany\"><g>E630</g>%1</Table><Table Name=\"AnZdroje\"><g>Z700</g>%1</Table>"_s.arg(entry);
    CQelXmlImport importer;
    {
        // The block limits the fault to the import, so it is gone before the checks below query
        // the database.
        const CDbFaultInjection fault(u"delete from anhrany"_s, u"42000"_s);
        // The failed deletion is not thrown to the caller. It shows only in the protocol, which is
        // read at the end.
        EXPECT_EQ(Import(importer, File(ForeignNode(), kWholeDatabase, u"Celá databáze"_s, deleted),
                         u"Uzle;AnHrany;AnZdroje"_s),
                  QString());
        // Guards the test itself: if the statement were worded differently the fault would never
        // fire, and the checks would not be about a failed deletion.
        EXPECT_TRUE(fault.HasFired());
    }
    EXPECT_EQ(Rows(u"SELECT gAnHrany FROM AnHrany"_s), QStringList{u"E630"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM AnZdroje WHERE gAnZdroje = 'Z700'"_s), QStringList{u"0"_s});
    // Only what was deleted counts and is logged.
    EXPECT_EQ(importer.m_nDeleted, 1);
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel WHERE gDel IN ('E630', 'Z700')"_s), QStringList{u"Z700"_s});
    const QStringList protocol = Protocol(importer);
    // The line is compared only up to the colon, so the text after it is free to differ.
    EXPECT_TRUE(protocol.join(u'\n').contains(u"Záznam 'E630' tabulky 'AnHrany' se nepodařilo smazat: "_s))
        << protocol.join(u'\n').toStdString();
}

// Unlike a single failed deletion from the file's list, a failure while an existing node is being
// replaced ends the import with an error and leaves the old unit in place.
TEST_P(QelXmlImportRulesTest, AFailedNodeReplacementStopsTheImportWithTheDeletionsText)
{
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (500, '%1', 'Obec Lhota')"_s.arg(kForeignGuid));
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, NazOrgStrukt) VALUES (501, 'OLD', 500, 'Stará')"_s);
    const QString unit = u"<Table Name=\"OrgStrukt\"><Row><nOrgStrukt>3</nOrgStrukt><gOrgStrukt>NEW</gOrgStrukt>"
                         "<nUzlu>7</nUzlu><NazOrgStrukt>Nová</NazOrgStrukt></Row></Table>"_s;
    CQelXmlImport importer;
    importer.SetReplaceNodes(true);
    importer.SetInsertNodes(true);
    const CDbFaultInjection fault(u"delete from orgstrukt"_s, u"42000"_s);
    const QString thrown = Import(importer, File(ForeignNode() + unit), u"Uzle;OrgStrukt"_s);
    // The error text is a chain of method names, so the test looks for the link of the deletion
    // and not for the whole text.
    EXPECT_TRUE(thrown.contains(u"[CQelXmlImport::DeleteNode(...)]:\n"_s)) << thrown.toStdString();
    // The deletion runs before the question to the user, so after its failure nobody is asked.
    EXPECT_TRUE(m_asked.empty());
    EXPECT_EQ(Rows(u"SELECT gOrgStrukt FROM OrgStrukt"_s), QStringList{u"OLD"_s});
}

TEST_P(QelXmlImportRulesTest, AnAccountingItemsDataSetCountsItsMeansResources)
{
    // Marker %1 stands twice, so key 2 gives both the key and the name 'Zdroj 2'. The guid is left
    // empty, as in the other resource rows of this test.
    const auto resource = [](int key, int kind, const char* identifier) {
        return u"<Row><nAnZdroje>%1</nAnZdroje><gAnZdroje></gAnZdroje><nUzlu>7</nUzlu><KodTypu>%2</KodTypu>"
               "<IdeAnZdroje>%3</IdeAnZdroje><NazAnZdroje>Zdroj %1</NazAnZdroje></Row>"_s.arg(key)
                   .arg(kind)
                   .arg(QLatin1String(identifier));
    };
    // The third means names a catalogue item that neither the file nor this database holds.
    const QString unknownMeans =
        u"<Row><nAnZdroje>4</nAnZdroje><gAnZdroje></gAnZdroje><nUzlu>7</nUzlu><KodTypu>1</KodTypu><nProstr>99"
        "</nProstr><IdeAnZdroje>P003</IdeAnZdroje><NazAnZdroje>Zdroj 4</NazAnZdroje></Row>"_s;
    const QString tables = ForeignNode() + u"<Table Name=\"AnZdroje\">"_s + resource(1, 1, "P001") +
                           resource(2, 1, "P002") + resource(3, 0, "S001") + unknownMeans + u"</Table>"_s;
    CQelXmlImport importer;
    // The resource rows have no guid, and this option lets the import insert such rows.
    importer.SetInsertNoGid(true);
    EXPECT_EQ(Import(importer,
                     File(tables, QString::fromUtf16(kQelExportNoGidEvidUct.guid),
                          QString::fromUtf16(kQelExportNoGidEvidUct.caption)),
                     u"Uzle;Prostr;AnZdroje"_s),
              QString());
    // The means are P001, P002 and P003, which makes 3 in total. P003 is refused because item 99
    // cannot be found, which leaves 2 inserted and 1 refused. S001 has KodTypu 0 and appears in no
    // count.
    const QStringList protocol = Protocol(importer);
    // The force resource is not counted, and no line speaks of updates while there were none.
    EXPECT_EQ(protocol,
              (QStringList{QString(),
                           u"1. Nebyl vložen zdroj věcného prostředku 'P003', 'Zdroj 4'. Nebyl nalezen odkaz na "
                           "relační záznam !"_s,
                           QString(), u"Celkový počet záznamů zdrojů prostředků:\t\t3"_s,
                           u"Počet vložených záznamů zdrojů prostředků:\t\t2"_s,
                           u"Počet odmítnutých záznamů zdrojů prostředků:\t1"_s}));
}

// The incoming identifier must not become the local one: the import gives the resource the next
// local identifier and keeps the incoming one in IdeAnZdrojePoz.
TEST_P(QelXmlImportRulesTest, AZukaOrderOfALogisticsBranchNamesItsResourceByTheLocalIdentifier)
{
    const QString own = QString::number(m_nOwnNode);
    Exec(u"UPDATE Uzle SET KodUrceniTpkv = 4 WHERE nUzlu = %1"_s.arg(own));
    // The node was changed directly by SQL, so the cached parameters have to be loaded again
    // before the import can see the new value.
    QelGetParam()->LoadCaches();
    // The existing resource sets the pattern for new identifiers: after L-007 the next one is
    // L-008.
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES (750, 'Z750', "
         "%1, 1, 'L-007', 'Stan')"_s.arg(own));
    const QString order = ForeignNode() +
                          u"<Table Name=\"AnZdroje\"><Row><nAnZdroje>1</nAnZdroje><gAnZdroje></gAnZdroje><nUzlu>7"
                          "</nUzlu><KodTypu>1</KodTypu><IdeAnZdroje>X-1</IdeAnZdroje><IdeAnZdrojePoz></IdeAnZdrojePoz>"
                          "<NazAnZdroje>Deka</NazAnZdroje></Row></Table>"_s;
    // The first order makes the resource under a new identifier; the second finds it by the
    // incoming one.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CQelXmlImport importer;
        importer.SetInsertNoGid(true);
        EXPECT_EQ(Import(importer,
                         File(order, QString::fromUtf16(kQelExportNoGidEvidDoklNpri.guid),
                              QString::fromUtf16(kQelExportNoGidEvidDoklNpri.caption)),
                         u"Uzle;AnZdroje"_s),
                  QString());
        // X-1 from the file has moved to IdeAnZdrojePoz beside the new L-008. The list is the same
        // after the second order, so that order found X-1 there and did not go on to an L-009.
        EXPECT_EQ(Rows(u"SELECT DISTINCT IdeAnZdroje, IdeAnZdrojePoz FROM AnZdroje WHERE KodTypu = 1 ORDER BY 1"_s),
                  (QStringList{u"L-007|<NULL>"_s, u"L-008|X-1"_s}));
    }
}

// Tests written with TEST_P run only through an instantiation of their suite, so without this line
// none of the tests above would be executed.
ZYR_INSTANTIATE_DATABASE_TESTS(QelXmlImportRulesTest);

} // namespace ZYR_UNITY_ID
} // namespace
