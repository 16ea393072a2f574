/*
 * Checks the rows that link a plan chapter to the registers: numbering and defaults on saving,
 * copying, the texts derived while reading, and what a deletion takes along. SetUp inserts
 * document 50 with chapters 60 and 61; a test adds the register rows it needs by SQL, acts through
 * the recordset classes and reads the tables back with Rows. Rows joins the columns of a row with
 * "|" and writes NULL as "<NULL>", which the expected texts rely on. ChapterTexts and AddContacts
 * serve the test of the derived texts.
 */
#include "codelists/RsTpOpa.h"
#include "framework/platform/values/PseudoNull.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "measures/RsAnPrj.h"
#include "plan/RsKpData.h"
#include "plan/RsKpObj.h"
#include "product/core/testkit/DeleteAsList.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/sites/RsPracov.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two chapters of one document; chapter 61 links a workplace with its contacts, an organisation,
// typical measures and nameplate lines.
class ChapterDataTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The document comes first because both chapters name it by its key.
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (50, 'G-K-50', 1, 'Krizový plán')"_s);
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj) VALUES (60, 'G-KO-60', 1, 50, 'Úvod'), "
             "(61, 'G-KO-61', 1, 50, 'Spojení')"_s);
    }

    // The texts of the columns of chapter 61's rows in their order, read in bulk as the lists and
    // the Word chapters read them.
    QStringList ChapterTexts(const std::function<void(CRsKpData&)>& prepare, const QStringList& columns)
    {
        // A new recordset is made for each call, so the joins and switches set by one case's
        // prepare don't reach the next case.
        CRsKpData rows;
        rows.Initialize();
        rows.SetMultiFetch(10, u"KpData.PorCisKpData"_s);
        // prepare runs after the basic setup and before ListRows reads, so the columns and joins
        // it adds still become part of the query.
        prepare(rows);
        rows.SetFilter(u"KpData.nKpObj = 61"_s);
        rows.SetSort(u"KpData.PorCisKpData"_s);
        return ListRows(rows, columns);
    }
    void AddContacts()
    {
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (20, 'G-PR-20', 1, 'Dispečink')"_s);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (30, 'G-OR-30', 1, 'Úřad')"_s);
        // The contact types are looked up by GUID, since their keys belong to the database under
        // test.
        const auto type = [this](const QString& guid) { return QString::number(TypeKey(guid)); };
        const QString telefon = type(CRsSpoje::kTelefonGuid);
        const QString email = type(CRsSpoje::kEmailGuid);
        // The places are shared: %1 serves two telephones and %3 three e-mails, so the order of
        // the arguments matters. Contact 3 has no emergency flag and counts as not urgent, like
        // "N". Contact 8 is flagged "A", yet its type has no place among the derived columns, so
        // 555 is expected in none of them. Contact 9 is the organisation's only one.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nPracov, nOrg, nTypuSpoje, KodSpoje, PopisSpoje, JeKrizovy, "
             "PorCisSpoje) VALUES "
             "(1, 'G-S-1', 1, 20, NULL, %1, '111', 'ústředna', 'A', 1), "
             "(2, 'G-S-2', 1, 20, NULL, %1, '222', NULL, 'N', 2), "
             "(3, 'G-S-3', 1, 20, NULL, %2, '333', 'služební', NULL, 3), "
             "(4, 'G-S-4', 1, 20, NULL, %3, 'a@x.cz', NULL, 'N', 4), "
             "(5, 'G-S-5', 1, 20, NULL, %3, 'b@x.cz', 'sekretariát', 'A', 5), "
             "(6, 'G-S-6', 1, 20, NULL, %3, 'c@x.cz', NULL, 'N', 6), "
             "(7, 'G-S-7', 1, 20, NULL, %4, '444', NULL, 'N', 7), "
             "(8, 'G-S-8', 1, 20, NULL, %5, '555', 'modem', 'A', 8), "
             "(9, 'G-S-9', 1, NULL, 30, %6, 'www.x.cz', NULL, 'N', 1)"_s.arg(
                 telefon, type(CRsSpoje::kMobilGuid), email, type(CRsSpoje::kFaxGuid),
                 type(u"AECE4E6B-5C9E-11D4-95E5-0020AF90AECE"_s), type(CRsSpoje::kWebGuid)));
        // Row 1 has a workplace, row 2 has neither link, and row 3 has a workplace and an
        // organisation, so a missing link can be told from one that another replaces.
        Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nPracov, nOrg) VALUES "
             "(1, 'G-KD-1', 1, 61, 1, 20, NULL), (2, 'G-KD-2', 1, 61, 2, NULL, NULL), "
             "(3, 'G-KD-3', 1, 61, 3, 20, 30)"_s);
    }
};

// The number is the highest order in the same chapter and node plus one: the orders 1 and 5 give
// 6, where a count would give 3. A given number is kept, and a row without a chapter stays without
// an order.
TEST_P(ChapterDataTest, ARowIsNumberedWithinItsChapterAndNodeUnlessItHasANumberOrNoChapter)
{
    const struct
    {
        const char* name;
        QString existing;
        long chapter;
        // kPseudoNullLong is the null of a long field, so here it means that no order was given.
        long given;
        QString expected;
    } cases[] = {
        {"the first row", {}, 60, kPseudoNullLong, u"1"_s},
        {"after 1 and 5, other nodes' and other chapters' rows ignored",
         u"(1, 'G-1', 1, 60, 1), (2, 'G-2', 1, 60, 5), (3, 'G-3', 2, 60, 9), (4, 'G-4', 1, 61, 20)"_s, 60,
         kPseudoNullLong, u"6"_s},
        {"a given number stays", u"(1, 'G-1', 1, 60, 1)"_s, 60, 7, u"7"_s},
        {"a row without chapter", u"(1, 'G-1', 1, 60, 1)"_s, kPseudoNullLong, kPseudoNullLong, u"<NULL>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same keys and count on their own rows only, so the table is emptied
        // first.
        Exec(u"DELETE FROM KpData"_s);
        if (!c.existing.isEmpty())
            Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData) VALUES "_s + c.existing);
        ASSERT_TRUE(Save<CRsKpData>([&c](CRsKpData& row) {
            row.m_nKpObj = c.chapter;
            row.m_nPorCisKpData = c.given;
        })) << m_strError.toStdString();
        // Save leaves the key of the new row in m_nKey, which picks it out from the rows inserted
        // before.
        EXPECT_EQ(Rows(u"SELECT PorCisKpData FROM KpData WHERE nKpData = %1"_s.arg(m_nKey)), QStringList{c.expected});
    }
}

TEST_P(ChapterDataTest, ANewRowGetsTheDefaultFontAndACopyTakesOnlyTheTargetsGiven)
{
    // Only the chapter is set, so the font values read back below are defaults filled in by the
    // recordset.
    ASSERT_TRUE(Save<CRsKpData>([](CRsKpData& row) { row.m_nKpObj = 60; }));
    EXPECT_EQ(Rows(u"SELECT FontFaceName, FontSize, FontWeight, FontCharSet, FontItalic, FontStrikeOut, "
                   "FontUnderline, FontKodBarvy FROM KpData"_s),
              QStringList{u"MS Sans Serif|8|400|238|0|0|0|0"_s});

    Exec(
        u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (70, 'G-AP-70', 1, 'O1', 'Evakuace')"_s);
    // The table holds just the row saved above, so the update needs no condition.
    Exec(u"UPDATE KpData SET nAnPrj = 70, PorCisKpData = 4"_s);
    const struct
    {
        // A target of 0 keeps the value that was read; another value replaces it. The two targets
        // work independently of each other.
        long targetChapter;
        long targetMeasure;
        long chapter;
        long measure;
    } cases[] = {
        {0, 0, 60, 70},
        {61, 0, 61, 70},
        {0, 71, 60, 71},
        {61, 71, 61, 71},
    };
    for (const auto& c : cases) {
        // The stored row is read anew for each case. PrepareCopy changes the fields in memory and
        // nothing is saved, which is why measure 71 needs no record.
        CRsKpData row(nullptr, false);
        row.Initialize();
        ASSERT_TRUE(row.Open());
        ASSERT_FALSE(row.IsEOF());
        row.m_nTargetKpObj = c.targetChapter;
        row.m_nTargetAnPrj = c.targetMeasure;
        ASSERT_TRUE(row.PrepareCopy());
        EXPECT_EQ(row.m_nKpObj, c.chapter);
        EXPECT_EQ(row.m_nAnPrj, c.measure);
        EXPECT_EQ(row.m_nPorCisKpData, 4) << "the order is copied as it is";
        // The GUID is cleared, so a copy saved later doesn't carry the identity of the row it came
        // from.
        EXPECT_TRUE(row.m_gKpData.isEmpty());
    }
}

// The expected lists have seven entries, one per row in the order of PorCisKpData: rows 1 to 3
// come from AddContacts, rows 4 to 7 from the insert in this test.
TEST_P(ChapterDataTest, TheDerivedTextsNameTheTypicalMeasureTheContactsAndTheNameplateLine)
{
    AddContacts();
    // The first name of measure 80 ends in a blank and the two parts are joined as they stand. For
    // measure 81 the NULL second part adds nothing.
    Exec(u"INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa, Naz2TpOpa) VALUES "
         "(80, 'G-TP-80', 1, 'T1', 'Evakuace obyvatel z ', 'ohroženého území'), "
         "(81, 'G-TP-81', 1, 'T2', 'Varování', NULL)"_s);
    // Codes 0 and 3 have a text, while -1 and 16 give an empty one, and so do rows 1 to 3, whose
    // code is NULL.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nTpOpa, KodJmenovky) VALUES "
         "(4, 'G-KD-4', 1, 61, 4, 80, 0), (5, 'G-KD-5', 1, 61, 5, 81, -1), (6, 'G-KD-6', 1, 61, 6, NULL, 16), "
         "(7, 'G-KD-7', 1, 61, 7, NULL, 3)"_s);
    // The order of these names fixes the places between the "|" signs: "111|222|333" is the urgent
    // contact, then the telephone and the mobile that aren't urgent.
    const QString contacts = u"varMobilTelefonKriz,varTelefonNekriz,varMobilNekriz,varEmail,varFax,varWww,varDatSchr"_s;
    const struct
    {
        const char* name;
        std::function<void(CRsKpData&)> prepare;
        QString columns;
        QStringList expected;
    } cases[] = {
        {"full typical-measure names",
         [](CRsKpData& rows) {
             // The text is put together from both name columns, so their table is joined and both
             // are fetched before it is switched on.
             rows.m_pTpOpa->SetUsed();
             rows.AddFetchColumn(u"TpOpa.NazTpOpa"_s, true);
             rows.AddFetchColumn(u"TpOpa.Naz2TpOpa"_s, true);
             rows.EnableFullTpOpaName();
         },
         u"varNazCelkTpOpa"_s,
         {u""_s, u""_s, u""_s, u"Evakuace obyvatel z ohroženého území"_s, u"Varování"_s, u""_s, u""_s}},
        {"the workplace's contacts without descriptions",
         [](CRsKpData& rows) { rows.PrepareWorkplaceContacts(); },
         contacts,
         {u"111|222|333|a@x.cz \nb@x.cz \nc@x.cz|444||"_s, u"||||||"_s, u"111|222|333|a@x.cz \nb@x.cz \nc@x.cz|444||"_s,
          u"||||||"_s, u"||||||"_s, u"||||||"_s, u"||||||"_s}},
        {"the workplace's contacts with descriptions",
         [](CRsKpData& rows) {
             // A description follows its contact after " - ", and a contact with none stays bare:
             // "111 - ústředna" beside "222".
             rows.EnableContactDescriptions();
             rows.PrepareWorkplaceContacts();
         },
         contacts,
         {u"111 - ústředna|222|333 - služební|a@x.cz \nb@x.cz - sekretariát \nc@x.cz|444||"_s, u"||||||"_s,
          u"111 - ústředna|222|333 - služební|a@x.cz \nb@x.cz - sekretariát \nc@x.cz|444||"_s, u"||||||"_s, u"||||||"_s,
          u"||||||"_s, u"||||||"_s}},
        {"the organisation's contacts win over the workplace's",
         [](CRsKpData& rows) {
             // With both prepared, the organisation's contacts replace the workplace's for the
             // whole recordset, not row by row. Row 1 has only a workplace and now shows nothing;
             // row 3 has both and shows just the organisation's web.
             rows.PrepareWorkplaceContacts();
             rows.PrepareOrgContacts();
         },
         contacts,
         {u"||||||"_s, u"||||||"_s, u"|||||www.x.cz|"_s, u"||||||"_s, u"||||||"_s, u"||||||"_s, u"||||||"_s}},
        {"nameplate line kinds 0, -1, one past the end and 3",
         [](CRsKpData& rows) {
             // The text is derived from the code, so the code has to be among the fetched columns.
             rows.AddFetchColumn(u"KpData.KodJmenovky"_s, true);
             rows.EnableNameplateText();
         },
         u"varNazKodJmenovky"_s,
         {u""_s, u""_s, u""_s, u"Prázdný řádek"_s, u""_s, u""_s, u"Název organizace"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChapterTexts(c.prepare, c.columns.split(u',')), c.expected);
    }
}

TEST_P(ChapterDataTest, DeletingALinkedRecordRemovesItsLinksButALinkedWorkplaceIsNotDeleted)
{
    // Organisation 30 owns both units and stays, so deleting 31 removes link row 1 alone.
    Exec(
        u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (30, 'G-OR-30', 1, 'Úřad'), (31, 'G-OR-31', 1, 'Firma')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(40, 'G-OS-40', 1, 30, 'Odbor', 'G-OS-40'), (41, 'G-OS-41', 1, 30, 'Oddělení', 'G-OS-41')"_s);
    // The function hangs on unit 40, so unit 41 can be deleted without taking the function's link
    // along.
    Exec(
        u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (45, 'G-F-45', 1, 40, 'Vedoucí')"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni) VALUES (50, 'G-P-50', 1, 'Novák')"_s);
    Exec(
        u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (70, 'G-AP-70', 1, 'O1', 'Evakuace')"_s);
    Exec(u"INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, NazZakr) VALUES (80, 'G-MZ-80', 1, 'Záplavy')"_s);
    Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (20, 'G-PR-20', 1, 'Dispečink')"_s);
    // Each link row points to exactly one record, in the order in which the cases delete them; row
    // 7 is left for the workplace.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, nOrg, nOrgStrukt, nFunkce, nOsoby, nAnPrj, nMapZakr, "
         "nPracov) VALUES (1, 'G-1', 1, 60, 31, NULL, NULL, NULL, NULL, NULL, NULL), "
         "(2, 'G-2', 1, 60, NULL, 41, NULL, NULL, NULL, NULL, NULL), "
         "(3, 'G-3', 1, 60, NULL, NULL, 45, NULL, NULL, NULL, NULL), "
         "(4, 'G-4', 1, 60, NULL, NULL, NULL, 50, NULL, NULL, NULL), "
         "(5, 'G-5', 1, 60, NULL, NULL, NULL, NULL, 70, NULL, NULL), "
         "(6, 'G-6', 1, 60, NULL, NULL, NULL, NULL, NULL, 80, NULL), "
         "(7, 'G-7', 1, 60, NULL, NULL, NULL, NULL, NULL, NULL, 20)"_s);
    const struct
    {
        const char* name;
        // The deletion is held as a callable, so it runs in its turn in the loop and not while the
        // case table is built.
        std::function<QString()> remove;
        // The link keys that remain. Nothing is inserted again between the cases, so the list
        // shrinks by one each time and the order of the cases counts.
        QString left;
    } cases[] = {
        {"an organisation", [this] { return DeleteAsList<CRsOrg>(31, {true}); }, u"2,3,4,5,6,7"_s},
        {"a unit", [this] { return DeleteAsList<CRsOrgStrukt>(41, {true}); }, u"3,4,5,6,7"_s},
        {"a function", [this] { return DeleteAsList<CRsFunkce>(45, {true}); }, u"4,5,6,7"_s},
        {"a person", [this] { return DeleteAsList<CRsOsoby>(50, {true}); }, u"5,6,7"_s},
        {"a measure", [this] { return DeleteAsList<CRsAnPrj>(70, {true}); }, u"6,7"_s},
        {"a map drawing", [this] { return DeleteAsList<CRsMapZakr>(80, {true}); }, u"7"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.remove(), u"no exception"_s);
        EXPECT_EQ(Rows(u"SELECT nKpData FROM KpData ORDER BY nKpData"_s).join(u','), c.left);
    }
    // Row 7 still links the workplace, so this deletion has to be refused, leaving the link and
    // the workplace in place.
    EXPECT_NE(DeleteAsList<CRsPracov>(20, {true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nPracov FROM KpData"_s), QStringList{u"20"_s});
    EXPECT_EQ(Rows(u"SELECT nPracov FROM Pracov"_s), QStringList{u"20"_s});
}

TEST_P(ChapterDataTest, DeletingAChapterDeletesItsLinksAndOverviewRows)
{
    // Chapter 61 gets a row in both tables as a control: a deletion that ignored the chapter would
    // take it as well.
    Exec(u"INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj) VALUES (1, 'G-1', 1, 60), (2, 'G-2', 1, 61)"_s);
    Exec(u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, Sloupec) VALUES (1, 'G-T-1', 1, 60, 0, "
         "'Prijmeni'), (2, 'G-T-2', 1, 60, 1, 'Jmeno'), (3, 'G-T-3', 1, 61, 2, 'Jmeno')"_s);
    EXPECT_EQ(DeleteAsList<CRsKpObj>(60, {}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nKpObj FROM KpData"_s), QStringList{u"61"_s});
    EXPECT_EQ(Rows(u"SELECT nKpObj FROM KpTab"_s), QStringList{u"61"_s});
    // Deleted rows are recorded in ZyrDel under their table's name; chapter 60 had two overview
    // rows, so two records are expected.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE NazTabulky = 'KpTab'"_s), QStringList{u"2"_s});
}

TEST_P(ChapterDataTest, AnEventChapterWithoutDataGetsOneRowNamingTheEventsProjectOnce)
{
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (70, 'G-AP-70', 1, 'O1', 'Povodeň')"_s);
    Exec(u"INSERT INTO Udal (nUdal, gUdal, nUzlu, IdeEvidUdal, nAnPrj) VALUES (75, 'G-U-75', 1, 'U1', 70)"_s);
    // This closes the chain from chapter 60 over its document 50 and event 75 to measure 70, which
    // the added row must name.
    Exec(u"UPDATE Kp SET nUdal = 75"_s);
    // The result tells whether nothing had to be added, so false on the first call is a success
    // that changed the table, not an error.
    EXPECT_FALSE(CRsKpObj::CheckPrj(60)) << "a row was added";
    EXPECT_EQ(Rows(u"SELECT nKpObj, nAnPrj FROM KpData"_s), QStringList{u"60|70"_s});
    EXPECT_TRUE(CRsKpObj::CheckPrj(60)) << "nothing to add";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM KpData"_s), QStringList{u"1"_s});
    // Adding the row is silent: the product's message list has to stay empty after both calls.
    EXPECT_TRUE(Product().m_messages.m_messages.empty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChapterDataTest);

} // namespace ZYR_UNITY_ID
} // namespace
