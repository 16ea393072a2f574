/*
 * Checks the recordsets of reports, templates, parts, parameters, definitions and allowed values
 * against a database. Tests of saving go through the fixture's Save helpers, which leave the new
 * key in m_nKey and a refusal's text in m_strError; the result is then read back with plain SQL
 * through Rows. Tests of display, delete and key memos mostly insert their rows by SQL, so that
 * they can name fixed keys. RunSaveCases runs its list in order on one growing set of rows, so
 * moving a case changes what the later ones meet.
 */
#include "framework/data/recordset/ZyrRecordsetTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrMemoTables.h"
#include "framework/util/ZyrMessages.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "measures/RsUdalObr.h"
#include "measures/RsUdalZakr.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/persons/RsOsoby.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// These two keys repeat the literals in SetUp's insert, so they change together.
constexpr long kEvent = 10;
constexpr long kOtherEvent = 11;
// Marks rows of another node; the fixture's own rows carry node 1.
constexpr long kForeignNode = 9002;

// Situation reports of the events 10 and 11 of the own node, with a person, templates, parts,
// parameter definitions and their allowed values, saved as their forms save them.
class ReportRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        // A test that is already skipped or failed must not go on to the inserts.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (%1, 'G-U-FOREIGN', 'Cizí')"_s.arg(kForeignNode));
        Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal) VALUES "
             "(10, 'G-UD-10', 1, 'E1'), (11, 'G-UD-11', 1, 'E2')"_s);
    }

public:
    // A template without an event (event 0) or a report of the event.
    bool SaveHlas(long event, const QString& ide, const QString& name, long number = kPseudoNullLong)
    {
        return Save<CRsHlas>([&](CRsHlas& row) {
            // kPseudoNullLong stands for no value: without an event the row is a template, and
            // without a number the save chooses one.
            row.m_nUdal = event == 0 ? kPseudoNullLong : event;
            row.m_strIdeHlas = ide;
            row.m_strNazHlas = name;
            row.m_nPorHlas = number;
        });
    }
    bool SavePart(long report, const QString& name)
    {
        return Save<CRsHlasCast>([&](CRsHlasCast& row) {
            row.m_nHlas = report;
            row.m_strNazHlasCast = name;
        });
    }
    bool SaveParameter(long part, long definition, const QString& number = QString(), const QString& text = QString())
    {
        // The default null strings leave both values unfilled, which is enough for the tests of
        // numbering and duplicates.
        return Save<CRsHlasPar>([&](CRsHlasPar& row) {
            row.m_nHlasCast = part;
            row.m_nSitPar = definition;
            row.m_strHodnParNum = number;
            row.m_strHodnParText = text;
        });
    }
    bool SaveDefinition(const QString& name, long format)
    {
        // Format 1 shows as a number and 2 as a date in the test of computed columns.
        return Save<CRsSitPar>([&](CRsSitPar& row) {
            row.m_strNazSitPar = name;
            row.m_nKodSitPar = format;
        });
    }
    bool SaveValue(long definition, const QString& number, const QString& text = QString())
    {
        return Save<CRsSitParHodn>([&](CRsSitParHodn& row) {
            row.m_nSitPar = definition;
            row.m_strHodnParNum = number;
            row.m_strHodnParText = text;
        });
    }
    // For rows a test builds on. It uses EXPECT because ASSERT cannot stand in a function that
    // returns a value; after a failed save the returned key therefore belongs to no new row,
    // though the failure is on record.
    long Saved(const std::function<bool()>& save)
    {
        EXPECT_TRUE(save()) << m_strError.toStdString();
        return m_nKey;
    }
    // Looks for the duplicate message itself, so a save refused for another reason does not pass
    // as a duplicate.
    bool IsDuplicate() const { return m_strError.contains(u"nepovoleně duplicitní"_s); }

    // The helpers above are public because the lambdas kept here call them through a
    // ReportRecordsetTest reference. Protected access from the derived test class would not allow
    // that.
    struct SaveCase
    {
        const char* name;
        std::function<bool(ReportRecordsetTest&)> save;
        // When false, the error must also be the duplicate message.
        bool saved;
        // What the saved row reads back, its key standing for %1; none to read nothing.
        const char* query;
        QString expected;
    };
    // Each case runs on the rows the cases before it left; a refused one is a duplicate.
    void RunSaveCases(const std::vector<SaveCase>& cases)
    {
        for (const SaveCase& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(c.save(*this), c.saved) << m_strError.toStdString();
            if (!c.saved) {
                EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
            } else if (c.query) {
                // m_nKey is the key of the save just made, so the read has to come before the next
                // case. The list of one string also demands that exactly one row comes back.
                EXPECT_EQ(Rows(QString::fromLatin1(c.query).arg(m_nKey)), QStringList{c.expected});
            }
        }
    }
};

using SaveCase = ReportRecordsetTest::SaveCase;

TEST_P(ReportRecordsetTest, ReportsAndTemplatesAreNumberedIdentifiedAndUniqueWithinTheirNodeAndEvent)
{
    using T = ReportRecordsetTest;
    const char* kIdentifier = "SELECT IdeHlas FROM Hlas WHERE nHlas = %1";
    const char* kNumber = "SELECT PorHlas FROM Hlas WHERE nHlas = %1";
    // The names hold Czech letters, hence fromUtf8. The lambda keeps the bare pointers, which is
    // sound for string literals because they live as long as the program.
    const auto hlas = [](long event, const char* ide, const char* name, long number = kPseudoNullLong) {
        return [=](T& t) { return t.SaveHlas(event, QString::fromUtf8(ide), QString::fromUtf8(name), number); };
    };
    // Templates run on from the last identifier, so the typed S07 leads to S08, and the refused
    // rows use nothing up. Reports may repeat a template's identifier and name, and each other's.
    // Their numbers run within the event: 1 and 2, then the typed 7, then 8, so the gap from 3 to
    // 6 is not filled.
    RunSaveCases({
        {"the first template of the node", hlas(0, "", "Povodně"), true, kIdentifier, u"001"_s},
        {"the next template", hlas(0, "", "Požáry"), true, kIdentifier, u"002"_s},
        {"a typed identifier stays", hlas(0, "S07", "Sucho"), true, kIdentifier, u"S07"_s},
        {"after S07 comes S08", hlas(0, "", "Vichřice"), true, kIdentifier, u"S08"_s},
        {"the identifier of another template", hlas(0, "002", "Jiný název"), false, nullptr, {}},
        {"the name of another template, in other case", hlas(0, "X01", "POVODNĚ"), false, nullptr, {}},
        {"the first report of an event", hlas(kEvent, "001", "Povodně"), true, kNumber, u"1"_s},
        {"the next report of the event, same name", hlas(kEvent, "001", "Povodně"), true, kNumber, u"2"_s},
        {"the first report of another event", hlas(kOtherEvent, "", "Požáry"), true, kNumber, u"1"_s},
        {"a typed number stays", hlas(kEvent, "", "Zpráva", 7), true, kNumber, u"7"_s},
        {"a number the event has", hlas(kEvent, "", "Zpráva", 2), false, nullptr, {}},
        {"the next report after a typed one", hlas(kEvent, "", "Zpráva"), true, kNumber, u"8"_s},
    });
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Hlas WHERE DatSit IS NULL OR DatHlas IS NULL"_s), QStringList{u"0"_s})
        << "the dates of the situation and the report are set on save";

    // Identifiers run on among templates and reports alike: 009 gives 010, 999 gives 1000.
    Exec(u"DELETE FROM Hlas"_s);
    // Each round leaves one report as the sole source of the next identifier, which proves that a
    // template runs on from reports too. ABC has no digits to raise and gets 001 appended.
    const struct
    {
        const char* last;
        const char* next;
    } series[] = {{"009", "010"}, {"999", "1000"}, {"ABC", "ABC001"}};
    for (const auto& s : series) {
        SCOPED_TRACE(s.last);
        Exec(u"DELETE FROM Hlas"_s);
        ASSERT_TRUE(SaveHlas(kEvent, QString::fromLatin1(s.last), u"Hlášení"_s));
        Product().m_messages.m_messages.clear();
        ASSERT_TRUE(SaveHlas(0, QString(), u"Šablona"_s)) << m_strError.toStdString();
        EXPECT_EQ(Rows(u"SELECT IdeHlas FROM Hlas WHERE nHlas = %1"_s.arg(m_nKey)),
                  QStringList{QString::fromLatin1(s.next)});
    }
    // A foreign node's identifiers count for the foreign node only.
    Exec(u"DELETE FROM Hlas"_s);
    // If this row counted for the own node, the next template would be 078 and its equal name
    // would be refused.
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas) VALUES (90, 'G-H-90', %1, '077', 'Cizí')"_s.arg(
        kForeignNode));
    ASSERT_TRUE(SaveHlas(0, QString(), u"Cizí"_s)) << "the foreign node's name is no duplicate";
    EXPECT_EQ(Rows(u"SELECT IdeHlas FROM Hlas WHERE nHlas = %1"_s.arg(m_nKey)), QStringList{u"001"_s});
}

TEST_P(ReportRecordsetTest, PartsAndParametersAreNumberedAndUniqueWithinTheirReportAndPart)
{
    const long report = Saved([&] { return SaveHlas(kEvent, QString(), u"Hlášení"_s); });
    const long other = Saved([&] { return SaveHlas(kOtherEvent, QString(), u"Hlášení"_s); });
    const long level = Saved([&] { return SaveDefinition(u"Hladina"_s, 1); });
    const long state = Saved([&] { return SaveDefinition(u"Stav"_s, 0); });
    using T = ReportRecordsetTest;
    const char* kPartNumber = "SELECT PorHlasCast FROM HlasCast WHERE nHlasCast = %1";
    const char* kParameterNumber = "SELECT PorHlasPar FROM HlasPar WHERE nHlasPar = %1";
    // Takes the owner's key by pointer and reads it when the case runs, not when the list is
    // built.
    const auto partOf = [](long* owner, const char* name) {
        return [=](T& t) { return t.SavePart(*owner, QString::fromUtf8(name)); };
    };
    // The keys are copied because partOf wants a pointer to a non-const long. The copies must live
    // until RunSaveCases returns.
    long reportKey = report;
    long otherKey = other;
    // The refused "situace" differs from "Situace" in case alone, so part names compare without
    // case. The second report takes the same name and starts at number 1 again.
    RunSaveCases({
        {"the first part of a report", partOf(&reportKey, "Situace"), true, kPartNumber, u"1"_s},
        {"the next part", partOf(&reportKey, "Opatření"), true, kPartNumber, u"2"_s},
        {"a part name the report has", partOf(&reportKey, "situace"), false, nullptr, {}},
        {"the same name in another report", partOf(&otherKey, "Situace"), true, kPartNumber, u"1"_s},
    });
    // RunSaveCases hands no keys back, so the part is looked up. Both reports have a part called
    // Situace, hence the condition on the report.
    const long part = Rows(u"SELECT nHlasCast FROM HlasCast WHERE NazHlasCast = 'Situace' AND nHlas = %1"_s.arg(report))
                          .value(0)
                          .toLong();
    const long secondPart = Saved([&] { return SavePart(report, u"Zdroje"_s); });
    // A part may ask for a definition once: level is refused the second time in the first part,
    // but in the second part it is accepted and numbered 1.
    RunSaveCases({
        {"the first parameter of a part", [&](T& t) { return t.SaveParameter(part, level, u"5"_s, u"ano"_s); }, true,
         kParameterNumber, u"1"_s},
        {"the next parameter", [&](T& t) { return t.SaveParameter(part, state); }, true, kParameterNumber, u"2"_s},
        {"a definition the part asks for", [&](T& t) { return t.SaveParameter(part, level); }, false, nullptr, {}},
        {"the definition in another part", [&](T& t) { return t.SaveParameter(secondPart, level); }, true,
         kParameterNumber, u"1"_s},
    });
}

TEST_P(ReportRecordsetTest, ComputedColumnsAndKindFiltersShowWhatARowHolds)
{
    // The three persons stand for a surname alone, a title after the name alone, and a full name
    // with both titles.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno, TitulPred, TitulZa) VALUES "
         "(20, 'G-O-20', 1, 'Novák', NULL, NULL, NULL), (21, 'G-O-21', 1, NULL, NULL, NULL, 'Ph.D.'), "
         "(22, 'G-O-22', 1, 'Novák', 'Jan', 'Ing.', 'CSc.')"_s);
    Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES (30, 'G-S-30', 1, 'Hlášení')"_s);
    // Row 1 has no event and is the template; rows 2 and 3 are reports. Row 2 alone has a file.
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nUdal, nOsobyHlas, nSoub, PorHlas, IdeHlas, NazHlas) VALUES "
         "(1, 'G-H-1', 1, NULL, 20, NULL, NULL, '001', 'Šablona'), (2, 'G-H-2', 1, 10, 21, 30, 1, '001', 'První'), "
         "(3, 'G-H-3', 1, 10, 22, NULL, 2, '001', 'Druhé')"_s);
    {
        CRsHlas rows;
        rows.Initialize();
        // The fetch list names columns of Osoby, so that lookup has to take part in the query.
        rows.m_pOsobyHlas->SetUsed();
        rows.SetMultiFetch(10,
                           u"Hlas.NazHlas, Hlas.nSoub, Osoby.TitulPred, Osoby.Jmeno, Osoby.Prijmeni, Osoby.TitulZa"_s);
        rows.SetSort(u"Hlas.nHlas"_s);
        // The comma stands only between a name and the title after it: the second person shows as
        // "Ph.D." with no comma before it. The file column shows A for row 2, the one with a file,
        // and is blank for the others.
        EXPECT_EQ(ListRows(rows, {u"NazHlas"_s, u"varOsobyFullPrijmeni"_s, u"varJeSoub"_s}),
                  (QStringList{u"Šablona|Novák|"_s, u"První|Ph.D.|A"_s, u"Druhé|Ing. Novák Jan, CSc.|"_s}));
    }
    // No caller filter widens a kind: an OR in the filter stays inside its own parentheses.
    const QString widening = u"Hlas.nHlas = 1 OR Hlas.nHlas = 2 OR Hlas.nHlas = 3"_s;
    {
        CRsHlasSabl templates;
        templates.InitializeWithoutLookups();
        templates.SetMultiFetch(10, u"Hlas.NazHlas"_s);
        // AND binds tighter than OR. Without the parentheses the kind's condition would cover one
        // term of this filter, and a report would be listed among the templates.
        templates.SetFilter(widening);
        EXPECT_EQ(ListRows(templates, {u"NazHlas"_s}), QStringList{u"Šablona"_s});
        CRsHlasSit reports;
        reports.InitializeWithoutLookups();
        reports.SetMultiFetch(10, u"Hlas.NazHlas"_s);
        // The same filter names template 1 as well, which must not appear among the reports.
        reports.SetFilter(widening);
        reports.SetSort(u"Hlas.nHlas"_s);
        EXPECT_EQ(ListRows(reports, {u"NazHlas"_s}), (QStringList{u"První"_s, u"Druhé"_s}));
    }

    Exec(
        u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar, KodSitPar) VALUES "
        "(5, 'G-SP-5', 1, 'Bez formátu', NULL), (6, 'G-SP-6', 1, 'Datum události', 2), (7, 'G-SP-7', 1, 'Hladina', 1)"_s);
    {
        CRsSitPar definitions;
        definitions.Initialize();
        definitions.SetMultiFetch(10, u"SitPar.NazSitPar, SitPar.KodSitPar"_s);
        definitions.SetSort(u"SitPar.nSitPar"_s);
        // A definition without a format gives an empty text, not a default one.
        EXPECT_EQ(ListRows(definitions, {u"NazSitPar"_s, u"varNazKodSitPar"_s}),
                  (QStringList{u"Bez formátu|"_s, u"Datum události|Datum"_s, u"Hladina|Číslo"_s}));
    }
    Exec(
        u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, NazHlasCast) VALUES (40, 'G-C-40', 1, 2, 'Část')"_s);
    // One row has a number and a text, one a date alone and one a number with a trailing zero.
    Exec(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar, HodnParNum, HodnParText, HodnParDat) "
         "VALUES (50, 'G-P-50', 1, 40, 5, 5, 'ano', NULL), (51, 'G-P-51', 1, 40, 6, NULL, NULL, {ts '2024-05-06 "
         "00:00:00'}), "
         "(52, 'G-P-52', 1, 40, 7, 2.50, NULL, NULL)"_s);
    {
        CRsHlasPar list;
        list.InitializeWithoutLookups();
        list.SetMultiFetch(10, u"HlasPar.HodnParNum, HlasPar.HodnParText, HlasPar.HodnParDat"_s);
        list.SetSort(u"HlasPar.nHlasPar"_s);
        const QStringList values = ListRows(list, {u"varHodnPar"_s});
        // The checks below index the list, so a wrong size has to stop the test here.
        ASSERT_EQ(values.size(), 3);
        EXPECT_EQ(values[0], u"5; ano"_s);
        // Only the year is looked for, which leaves the way a date is written open.
        EXPECT_TRUE(values[1].contains(u"2024"_s)) << values[1].toStdString();
        EXPECT_FALSE(values[1].contains(u';')) << "a date alone has no separator";
        // The stored 2.50 loses its last zero and is shown with a decimal comma.
        EXPECT_EQ(values[2], u"2,5"_s) << "the number as the lists show it";
    }
    // The allowed values of a kind, whatever the caller's filter says.
    Exec(u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParNum, HodnParText) VALUES "
         "(60, 'G-V-60', 1, 7, 10, NULL), (61, 'G-V-61', 1, 7, 20, NULL), (62, 'G-V-62', 1, 5, NULL, 'ano')"_s);
    // Names one numeric value, 60, and one text value, 62. Each of the two recordsets below must
    // pick out its own one.
    const QString any = u"SitParHodn.nSitParHodn = 60 OR SitParHodn.nSitParHodn = 62"_s;
    CRsSitParHodnText texts;
    texts.InitializeWithoutLookups();
    texts.SetMultiFetch(10, u"SitParHodn.HodnParText, SitParHodn.HodnParNum"_s);
    // Definition 7 has two allowed values, both numbers, so the text recordset has to come back
    // empty.
    texts.SetFilter(u"SitParHodn.nSitPar = 7"_s);
    EXPECT_TRUE(ListRows(texts, {u"HodnParNum"_s}).isEmpty()) << "the numbers of a numeric definition are no texts";
    // The recordset is used again, so it is closed before it gets another filter.
    texts.Close();
    texts.SetFilter(any);
    EXPECT_EQ(ListRows(texts, {u"HodnParText"_s}), QStringList{u"ano"_s});
    CRsSitParHodnNum numbers;
    numbers.InitializeWithoutLookups();
    numbers.SetMultiFetch(10, u"SitParHodn.HodnParNum"_s);
    numbers.SetFilter(any);
    EXPECT_EQ(ListRows(numbers, {u"HodnParNum"_s}), QStringList{u"10"_s});
}

TEST_P(ReportRecordsetTest, AllowedValuesAreUniqueWithinTheirDefinitionAndNodeAndNumbersCompareAsNumbers)
{
    const long level = Saved([&] { return SaveDefinition(u"Hladina"_s, 1); });
    const long flow = Saved([&] { return SaveDefinition(u"Průtok"_s, 1); });
    EXPECT_FALSE(SaveDefinition(u"HLADINA"_s, 0)) << "a definition's name is unique within the node";
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    using T = ReportRecordsetTest;
    // Keeps the address of the key, as the case runs later than the list is built; levelKey and
    // flowKey below have to outlive the run.
    const auto value = [](long* definition, const char* number, const char* text = "") {
        return [=](T& t) { return t.SaveValue(*definition, QString::fromLatin1(number), QString::fromUtf8(text)); };
    };
    long levelKey = level;
    long flowKey = flow;
    // 10.50 and 10.5 differ as text but are one number, so the second is refused within its
    // definition and accepted in another. The repeated O'Brien is refused only if the duplicate
    // search handles the quote correctly: a broken condition would fail with another error or find
    // nothing.
    RunSaveCases({
        {"an allowed number with trailing zeros", value(&levelKey, "10.50"), true, nullptr, {}},
        {"the same number written shorter", value(&levelKey, "10.5"), false, nullptr, {}},
        {"the same number of another definition", value(&flowKey, "10.5"), true, nullptr, {}},
        {"another number", value(&levelKey, "20"), true, nullptr, {}},
        {"a text with a quote", value(&levelKey, "", "O'Brien"), true, nullptr, {}},
        {"the same text", value(&levelKey, "", "O'Brien"), false, nullptr, {}},
    });
    // The numbers read back as decimal text without trailing zeros, and no value is numbered.
    CRsSitParHodn saved;
    saved.InitializeWithoutLookups();
    // Sorting by key is meant to give the order of saving, which the expected list below relies
    // on.
    saved.SetSort(u"nSitParHodn"_s);
    ASSERT_TRUE(saved.Open());
    QStringList numbers;
    for (; !saved.IsEOF(); saved.MoveNext()) {
        numbers << saved.m_strHodnParNum;
        EXPECT_EQ(saved.m_nPorSitParHodn, kPseudoNullLong) << "allowed values are not numbered";
    }
    saved.Close();
    // Four of the six saves left a row. The first was typed as 10.50 and reads back as 10.5; the
    // last is the text value, which has no number.
    EXPECT_EQ(numbers, (QStringList{u"10.5"_s, u"10.5"_s, u"20"_s, QString()}));
    // A value that is not a number never enters the condition unquoted: it finds no duplicate
    // (the numeric column itself refuses it on PostgreSQL).
    SaveValue(level, u"1 OR 1=1"_s);
    EXPECT_FALSE(IsDuplicate()) << m_strError.toStdString();
}

// Template 2 is the control: it has a part and a parameter of its own and uses the same definition
// 7, so a delete that spreads through the definition would show.
TEST_P(ReportRecordsetTest, ADeletedTemplateTakesItsPartsParametersAndFileAndLogsEachButLeavesTheDefinitions)
{
    Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub) VALUES (30, 'G-S-30', 1, 'Šablona')"_s);
    Exec(u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar) VALUES (7, 'G-SP-7', 1, 'Hladina')"_s);
    Exec(
        u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParNum) VALUES (60, 'G-V-60', 1, 7, 10)"_s);
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, nSoub, IdeHlas, NazHlas) VALUES "
         "(1, 'G-H-1', 1, 30, '001', 'Šablona'), (2, 'G-H-2', 1, NULL, '002', 'Jiná')"_s);
    Exec(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, NazHlasCast) VALUES "
         "(40, 'G-C-40', 1, 1, 'A'), (41, 'G-C-41', 1, 1, 'B'), (42, 'G-C-42', 1, 2, 'A')"_s);
    Exec(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar) VALUES "
         "(50, 'G-P-50', 1, 40, 7), (51, 'G-P-51', 1, 41, 7), (52, 'G-P-52', 1, 42, 7)"_s);

    // The key memo of the template: the template, its parts, their parameters and the node.
    {
        CRsHlasSabl templates;
        CZyrMemoTables memo;
        templates.GetTransfer().FillPkInMemo(1, memo, -1);
        // The last three entries belong to template 2 and must stay out, although its parameter 52
        // names the same definition as 50 and 51.
        const struct
        {
            const char* table;
            long key;
            bool held;
        } held[] = {{"Hlas", 1, true},       {"HlasCast", 40, true}, {"HlasCast", 41, true},
                    {"HlasPar", 50, true},   {"HlasPar", 51, true},  {"Uzle", 1, true},
                    {"HlasCast", 42, false}, {"HlasPar", 52, false}, {"Hlas", 2, false}};
        for (const auto& h : held)
            EXPECT_EQ(memo.Contains(QString::fromLatin1(h.table), h.key), h.held) << h.table << " " << h.key;
    }
    {
        CRsSitPar definitions;
        CZyrMemoTables memo;
        definitions.GetTransfer().FillPkInMemo(7, memo, -1);
        EXPECT_TRUE(memo.Contains(u"SitPar"_s, 7));
        EXPECT_TRUE(memo.Contains(u"SitParHodn"_s, 60)) << "a definition brings its allowed values";
    }

    // With no answers prepared, the delete has to go through without asking.
    EXPECT_EQ(DeleteAsList<CRsHlasSabl>(1, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nHlas FROM Hlas"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT nHlasCast FROM HlasCast"_s), QStringList{u"42"_s});
    EXPECT_EQ(Rows(u"SELECT nHlasPar FROM HlasPar"_s), QStringList{u"52"_s});
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty()) << "the template's file goes with it";
    // Parameter 52 of the other template still names this definition.
    EXPECT_EQ(Rows(u"SELECT nSitPar FROM SitPar"_s), QStringList{u"7"_s});
    EXPECT_EQ(Rows(u"SELECT nSitParHodn FROM SitParHodn"_s), QStringList{u"60"_s});
    // One log row is expected for each deleted row: two parts, the template, two parameters and
    // the file. Sorting by gDel makes the order independent of the order of deletion.
    EXPECT_EQ(Rows(u"SELECT NazTabulky, gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"HlasCast|G-C-40"_s, u"HlasCast|G-C-41"_s, u"Hlas|G-H-1"_s, u"HlasPar|G-P-50"_s,
                           u"HlasPar|G-P-51"_s, u"Soub|G-S-30"_s}));
}

// Definition 7 is used by parameter 50 and definition 8 by nothing, so only the first should lead
// to a question.
TEST_P(ReportRecordsetTest, ADefinitionInUseIsDeletedWithItsParameterRowsOnlyAfterYes)
{
    Exec(u"INSERT INTO SitPar (nSitPar, gSitPar, nUzlu, NazSitPar) VALUES "
         "(7, 'G-SP-7', 1, 'Hladina'), (8, 'G-SP-8', 1, 'Volný')"_s);
    Exec(u"INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nUzlu, nSitPar, HodnParNum) VALUES "
         "(60, 'G-V-60', 1, 7, 10), (61, 'G-V-61', 1, 8, 20)"_s);
    Exec(u"INSERT INTO Hlas (nHlas, gHlas, nUzlu, IdeHlas, NazHlas) VALUES (1, 'G-H-1', 1, '001', 'Šablona')"_s);
    Exec(u"INSERT INTO HlasCast (nHlasCast, gHlasCast, nUzlu, nHlas, NazHlasCast) VALUES (40, 'G-C-40', 1, 1, 'A')"_s);
    Exec(u"INSERT INTO HlasPar (nHlasPar, gHlasPar, nUzlu, nHlasCast, nSitPar) VALUES (50, 'G-P-50', 1, 40, 7)"_s);

    EXPECT_EQ(DeleteAsList<CRsSitPar>(8, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << "a definition nobody uses goes at once";
    EXPECT_EQ(Rows(u"SELECT nSitParHodn FROM SitParHodn"_s), QStringList{u"60"_s}) << "with its allowed values";

    // The prepared answer is no. The result is then empty, unlike the "no exception" of a delete
    // that went through.
    EXPECT_EQ(DeleteAsList<CRsSitPar>(7, {false}), QString());
    const QString question = Question();
    const QString start = CRsSitPar().GetDeleteErrorText();
    EXPECT_EQ(start, u"Došlo k chybě při pokusu o smazání situačního parametru !\n\n"_s);
    EXPECT_TRUE(question.startsWith(start)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(u"\n"_s + CRsSitPar().GetDeleteQuestion())) << question.toStdString();
    // The question is the opening text, the database's error, a line break and the closing
    // question. The 1 counts the line break, so a strictly greater size means that the error text
    // is not empty.
    EXPECT_GT(question.size(), start.size() + CRsSitPar().GetDeleteQuestion().size() + 1)
        << "the database's error stands between";
    EXPECT_EQ(Rows(u"SELECT nSitPar FROM SitPar"_s), QStringList{u"7"_s});
    // The allowed value is still there after the no, so a refused delete leaves nothing half done.
    EXPECT_EQ(Rows(u"SELECT nSitParHodn FROM SitParHodn"_s), QStringList{u"60"_s});

    EXPECT_EQ(DeleteAsList<CRsSitPar>(7, {true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nSitPar FROM SitPar"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSitParHodn FROM SitParHodn"_s).isEmpty());
    // The yes takes parameter 50 along, since it cannot stay without its definition.
    EXPECT_TRUE(Rows(u"SELECT nHlasPar FROM HlasPar"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nHlasCast FROM HlasCast"_s), QStringList{u"40"_s}) << "the template's part stays";
}

TEST_P(ReportRecordsetTest, TheImportMatchesReportRowsAndUpdatesADefinitionsFormatAndCommentButNotItsName)
{
    // No column values are given at all, and the five recordsets are still expected to accept a
    // match.
    const CZyrColumnValues none;
    EXPECT_TRUE(CRsHlas().GetTransfer().CanMatchImported(none, 1));
    EXPECT_TRUE(CRsHlasCast().GetTransfer().CanMatchImported(none, 1));
    EXPECT_TRUE(CRsHlasPar().GetTransfer().CanMatchImported(none, 1));
    EXPECT_TRUE(CRsSitPar().GetTransfer().CanMatchImported(none, 1));
    EXPECT_TRUE(CRsSitParHodn().GetTransfer().CanMatchImported(none, 1));
    // The hlas column holds what CRsHlas answers, and shared what the part, parameter and allowed
    // value recordsets answer. They differ for Soub and SitPar, which a report does not treat as
    // shared.
    const struct
    {
        const char* table;
        bool hlas;
        bool shared;
    } tables[] = {{"Udal", true, true},
                  {"Osoby", true, true},
                  {"Uzle", true, true},
                  {"Soub", false, true},
                  {"SitPar", false, true}};
    for (const auto& t : tables) {
        const QString table = QString::fromLatin1(t.table);
        EXPECT_EQ(CRsHlas().GetTransfer().IsSharedTable(table), t.hlas) << t.table;
        EXPECT_EQ(CRsHlasCast().GetTransfer().IsSharedTable(table), t.shared) << t.table;
        EXPECT_EQ(CRsHlasPar().GetTransfer().IsSharedTable(table), t.shared) << t.table;
        EXPECT_EQ(CRsSitParHodn().GetTransfer().IsSharedTable(table), t.shared) << t.table;
    }
    // The allowed values belong to their definition, so the definition does not treat them as
    // shared.
    EXPECT_FALSE(CRsSitPar().GetTransfer().IsSharedTable(u"SitParHodn"_s));
    EXPECT_TRUE(CRsSitPar().GetTransfer().CanUpdateImported(1, 2));

    const long level = Saved([&] { return SaveDefinition(u"Hladina"_s, 0); });
    CRsSitPar local;
    local.InitializeWithoutLookups();
    local.SetKeyFilter(level);
    ASSERT_TRUE(local.Open());
    // UpdateImported changes the fields of the row being edited, and nothing reaches the table
    // before Update.
    local.Edit();
    CZyrMessages messages;
    // The call succeeds although the name is among the columns; the read below shows that the name
    // was passed over while format and comment were taken.
    EXPECT_TRUE(local.GetTransfer().UpdateImported({{.name = u"NazSitPar"_s, .value = u"Jiné jméno"_s},
                                                    {.name = u"KodSitPar"_s, .value = u"2"_s},
                                                    {.name = u"KomSitPar"_s, .value = u"v metrech"_s}},
                                                   messages));
    ASSERT_TRUE(local.Update());
    EXPECT_EQ(Rows(u"SELECT NazSitPar, KodSitPar, KomSitPar FROM SitPar"_s), QStringList{u"Hladina|2|v metrech"_s});
    // The first Update ended the edit, so the second import needs a new one.
    local.Edit();
    // An empty imported value clears the format: Rows shows the column as <NULL>, not as 0.
    EXPECT_TRUE(local.GetTransfer().UpdateImported({{.name = u"KodSitPar"_s, .value = QString()}}, messages));
    ASSERT_TRUE(local.Update());
    EXPECT_EQ(Rows(u"SELECT KodSitPar FROM SitPar"_s), QStringList{u"<NULL>"_s});
}

TEST_P(ReportRecordsetTest, TheRegistryOrdersTheReportTablesAfterWhatTheyReferTo)
{
    // The list is one text with semicolons between the names, and a table's place in it is its
    // rank.
    const QStringList tables = CZyrRecordset::GetAppDatabase()->GetTableList().split(u';');
    // Each pair puts a table before one whose rows refer to it. HlasPar appears twice because it
    // refers both to its part and to its definition.
    const struct
    {
        const char* before;
        const char* after;
    } orders[] = {{"SitPar", "SitParHodn"}, {"Udal", "Hlas"},        {"Osoby", "Hlas"},     {"Soub", "Hlas"},
                  {"Hlas", "HlasCast"},     {"HlasCast", "HlasPar"}, {"SitPar", "HlasPar"}, {"MapZakr", "UdalZakr"},
                  {"Udal", "UdalZakr"},     {"Obr", "UdalObr"},      {"Udal", "UdalObr"}};
    for (const auto& o : orders) {
        const qsizetype before = tables.indexOf(QString::fromLatin1(o.before));
        const qsizetype after = tables.indexOf(QString::fromLatin1(o.after));
        // indexOf gives -1 for a missing table, which would pass the comparison below as coming
        // first; both places are therefore checked beforehand.
        ASSERT_GE(before, 0) << o.before << " in " << tables.join(u';').toStdString();
        ASSERT_GE(after, 0) << o.after;
        EXPECT_LT(before, after) << o.before << " before " << o.after;
    }
}

// TEST_P alone only describes the tests; they run once this line supplies the databases as their
// parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(ReportRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
