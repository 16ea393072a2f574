#include "notify/reports/TrCopyHlas.h"

#include "app/core/testkit/RegisterRecordsetTest.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr long kEvent = 10;

// The own node 1 with event 10, the definition "Hladina" (one allowed number), template 1 S01
// "Povodeň - S01" with a part asking for it, template 5 P01 "Prázdná" without parts and report 2 of
// the event with a filled part. Node 9002 with its own "Hladina" (two allowed numbers) and
// "Srážky", its template 3 S01 "Cizí povodeň", template 6 S01 "Prázdná" and its report 4.
class TrCopyHlasTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (
            const QString& sql : {
                u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES (10, 'G-UD-10', 1, 'E1'), "
                "(12, 'G-UD-12', 9002, 'F1')"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (70, 'G-O-70', 9002, 'Novák')"_s,
                u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
                "(7, 'G-SP-7', 1, 'Hladina', 1), (8, 'G-SP-8', 9002, 'Hladina', 2), (9, 'G-SP-9', 9002, 'Srážky', 0)"_s,
                u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParNum, HodnParText) VALUES "
                "(60, 'G-V-60', 1, 7, '10', NULL), (61, 'G-V-61', 9002, 8, '20', NULL), "
                "(62, 'G-V-62', 9002, 8, '30', NULL), (63, 'G-V-63', 9002, 9, NULL, 'silné')"_s,
                u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, PorHlas, nOsobyHlas, IdeHlas, NazHlas, KomTermin, "
                "PoznHlas, DatSit, DatHlas) VALUES "
                "(1, 'G-H-1', 1, NULL, NULL, NULL, 'S01', 'Povodeň - S01 stará', NULL, 'šablona', NULL, NULL), "
                "(5, 'G-H-5', 1, NULL, NULL, NULL, 'P01', 'Prázdná', NULL, NULL, NULL, NULL), "
                "(2, 'G-H-2', 1, 10, 1, NULL, 'H01', 'Hlášení', 'zítra', 'poznámka', "
                "{ts '2026-01-05 08:30:00'}, {ts '2026-01-05 09:00:00'}), "
                "(3, 'G-H-3', 9002, NULL, NULL, NULL, 'S01', 'Cizí povodeň', NULL, NULL, NULL, NULL), "
                "(6, 'G-H-6', 9002, NULL, NULL, NULL, 'S01', 'Prázdná', NULL, NULL, NULL, NULL), "
                "(4, 'G-H-4', 9002, 12, 3, 70, 'C01', 'Cizí hlášení', 'hned', NULL, "
                "{ts '2026-01-06 10:00:00'}, {ts '2026-01-06 10:30:00'})"_s,
                u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, PorHlasCast, NazHlasCast, PoznHlasCast) "
                "VALUES (40, 'G-C-40', 1, 1, 1, 'Stav', 'ps'), (41, 'G-C-41', 1, 2, 1, 'Stav', 'pr'), "
                "(42, 'G-C-42', 9002, 3, 1, 'Voda', NULL), (43, 'G-C-43', 9002, 4, 1, 'Voda', 'pc'), "
                "(44, 'G-C-44', 9002, 6, 1, 'Prázdná', NULL)"_s,
                u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, PorHlasPar, PoznHlasPar, "
                "HodnParNum, HodnParText) VALUES "
                "(50, 'G-P-50', 1, 40, 7, 1, NULL, NULL, NULL), (51, 'G-P-51', 1, 41, 7, 1, 'x', '12.5', 'vysoká'), "
                "(52, 'G-P-52', 9002, 42, 8, 1, NULL, NULL, NULL), (53, 'G-P-53', 9002, 42, 9, 2, NULL, NULL, NULL), "
                "(54, 'G-P-54', 9002, 43, 8, 1, 'y', '99', 'max')"_s,
            })
            Exec(sql);
    }
};

struct CopyCase
{
    const char* name;
    long source;
    long event;
    bool ok;
    // Each query with the new key for %1 and the rows it reads then.
    std::vector<std::pair<const char*, QStringList>> checks;
};

// Each case runs on the rows the cases before it left.
TEST_P(TrCopyHlasTest, CopiesReportsAndTemplatesIntoTheOwnNode)
{
    const char* kRow = "SELECT nUzlu, nUdal, PorHlas, IdeHlas, NazHlas, KomTermin, PoznHlas, nOsobyHlas "
                       "FROM Hlas WHERE nHlas = %1";
    const char* kParts = "SELECT c.nUzlu, c.NazHlasCast, c.PoznHlasCast, p.nSitPar, p.PorHlasPar, p.PoznHlasPar, "
                         "p.HodnParText FROM HlasCast c LEFT JOIN HlasPar p ON p.nHlasCast = c.nHlasCast "
                         "WHERE c.nHlas = %1 ORDER BY c.PorHlasCast, p.PorHlasPar";
    const char* kOwnTemplates = "SELECT IdeHlas, NazHlas FROM Hlas WHERE nUzlu = 1 AND nUdal IS NULL ORDER BY IdeHlas";
    const char* kOwnDefinitions =
        "SELECT d.NazSitPar, d.KodSitPar, v.nUzlu, CAST(v.HodnParNum AS INTEGER), v.HodnParText FROM SitPar d "
        "LEFT JOIN SitParHodn v ON v.nSitPar = d.nSitPar WHERE d.nUzlu = 1 ORDER BY d.NazSitPar, v.nSitParHodn";
    const char* kDatesStamped = "SELECT COUNT(*) FROM Hlas WHERE nHlas = %1 AND DatHlas > {ts '2026-02-01 00:00:00'}";
    const std::vector<CopyCase> cases = {
        {"a report from the event's report keeps its texts, situation time, notes and values",
         2,
         kEvent,
         true,
         {{kRow, {u"1|10|2|H01|Hlášení|zítra|poznámka|"_s}},
          {"SELECT COUNT(*) FROM Hlas n JOIN Hlas s ON s.DatSit = n.DatSit WHERE n.nHlas = %1 AND s.nHlas = 2",
           {u"1"_s}},
          {kDatesStamped, {u"1"_s}},
          {kParts, {u"1|Stav|pr|7|1|x|vysoká"_s}},
          {"SELECT COUNT(*) FROM HlasPar p JOIN HlasCast c ON c.nHlasCast = p.nHlasCast WHERE c.nHlas = %1 "
           "AND p.HodnParNum = (SELECT HodnParNum FROM HlasPar WHERE nHlasPar = 51)",
           {u"1"_s}}}},
        {"a template copied within the node takes the next identifier and drops the text after the old one",
         1,
         0,
         true,
         {{kRow, {u"1|||S02|Povodeň - S02|||"_s}},
          {"SELECT COUNT(*) FROM Hlas WHERE nHlas = %1 AND DatSit IS NOT NULL", {u"1"_s}},
          {kParts, {u"1|Stav||7|1||"_s}}}},
        {"a template without parts and without the old identifier in its name gets the suffix",
         5,
         0,
         true,
         {{kRow, {u"1|||S03|Prázdná - S03|||"_s}}, {kParts, {}}}},
        {"a foreign template whose name another own template has is refused and the replaced one stays",
         6,
         0,
         false,
         {{kOwnTemplates,
           {u"P01|Prázdná"_s, u"S01|Povodeň - S01 stará"_s, u"S02|Povodeň - S02"_s, u"S03|Prázdná - S03"_s}},
          {"SELECT COUNT(*) FROM HlasCast WHERE nHlas = 1", {u"1"_s}}}},
        {"a foreign template replaces the own one of its identifier and brings its definitions by name",
         3,
         0,
         true,
         {{kRow, {u"1|||S01|Cizí povodeň|||"_s}},
          {kOwnTemplates, {u"P01|Prázdná"_s, u"S01|Cizí povodeň"_s, u"S02|Povodeň - S02"_s, u"S03|Prázdná - S03"_s}},
          {"SELECT COUNT(*) FROM HlasCast WHERE nHlas = 1", {u"0"_s}},
          {kParts, {u"1|Voda||7|1||"_s, u"1|Voda||%2|2||"_s}},
          {kOwnDefinitions, {u"Hladina|2|1|20|"_s, u"Hladina|2|1|30|"_s, u"Srážky|0|1||silné"_s}},
          {"SELECT COUNT(*) FROM SitPar WHERE nUzlu = 9002", {u"2"_s}}}},
        {"a foreign report uses the own definition as it is and forgets the foreign person",
         4,
         kEvent,
         true,
         {{kRow, {u"1|10|3|C01|Cizí hlášení|hned||"_s}},
          {kParts, {u"1|Voda|pc|7|1|y|max"_s}},
          {kOwnDefinitions, {u"Hladina|2|1|20|"_s, u"Hladina|2|1|30|"_s, u"Srážky|0|1||silné"_s}}}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTrCopyHlas copy(c.source);
        copy.SetEventKey(c.event);
        EXPECT_EQ(copy.Execute(), c.ok) << copy.GetErrorText().toStdString();
        const long key = copy.GetNewReportKey();
        EXPECT_EQ(key > 0, c.ok);
        const QStringList created = Rows(u"SELECT nSitPar FROM SitPar WHERE nUzlu = 1 AND NazSitPar = 'Srážky'"_s);
        for (const auto& [query, expected] : c.checks) {
            QStringList wanted = expected;
            for (QString& line : wanted)
                line.replace(u"%2"_s, created.value(0));
            QString sql = QString::fromUtf8(query);
            sql.replace(u"%1"_s, QString::number(key));
            // An empty text and NULL read the same here.
            QStringList rows = Rows(sql);
            for (QString& line : rows)
                line.replace(u"<NULL>"_s, QString());
            EXPECT_EQ(rows, wanted) << query;
        }
    }
}

TEST(TrCopyHlasNameTest, RenamesATemplateAfterItsNewIdentifierWithinTheWidth)
{
    const struct
    {
        const char* name;
        const char* oldIdentifier;
        int width;
        const char* expected;
    } cases[] = {
        {"Povodeň - S01", "S01", 40, "Povodeň - S02"},
        {"Povodeň", "S01", 40, "Povodeň - S02"},
        {"Povodeň - S01 jarní", "S01", 40, "Povodeň - S02"},
        {"Povodeň na řece - S01", "S01", 12, "Povode - S02"},
        {"Čeřeň", "S01", 6, " - S02"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrCopyHlas::RenamedTemplate(QString::fromUtf8(c.name), QString::fromUtf8(c.oldIdentifier), u"S02"_s,
                                               c.width),
                  QString::fromUtf8(c.expected))
            << c.name;
}

} // namespace

ZYR_INSTANTIATE_DATABASE_TESTS(TrCopyHlasTest);
