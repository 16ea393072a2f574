/*
 * Tests the splitting of a written personal name into titles and words, and the import of a staff
 * list from a workbook. The name cases are a table run through one helper, without a database. The
 * staff tests share a fixture: SetUp inserts organisations and persons, ImportStaff builds a
 * one-sheet workbook and imports it, and Persons reads the table back for comparison.
 */
#include "ExcelRegisterSheetTest.h"
#include "framework/data/ZyrDbError.h"
#include "stock/excel/view/ExcelTableContacts.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A written name as "titles before|first word|second word|titles after", or the row's error.
QString Split(const QString& text)
{
    // The error text takes the place of the parts, so that failing names fit into the same table
    // of cases as the good ones.
    try {
        const CExcelTableContacts::SPersonName name = CExcelTableContacts::SplitPersonName(text);
        return QStringList{name.titlesBefore, name.first, name.second, name.titlesAfter}.join(u'|');
    } catch (const CDBException& e) {
        return e.m_strError;
    }
}

TEST(ExcelContactListsNameTest, TitlesLeaveTheNameInTheirOrderAndALeftOverWordFailsTheRow)
{
    // Titles are cut out first and at most two words may remain. In "prof. Ing. Jan Novák, CSc."
    // the titles "Ing." and "CSc." go, "prof." becomes the first word and "Jan" the second, so
    // "Novák" is left over and fails the row. Matching is by letters and case, not by whole words,
    // which is why "KaMBAla" loses its "MBA".
    const struct
    {
        const char* what;
        QString cell;
        QString split;
    } cases[] = {
        {"titles on both sides", u"Ing. Novák Jan, Ph.D."_s, u"Ing.|Novák|Jan|Ph.D."_s},
        {"a compound title is taken whole", u"Ing. et Ing. Jana Nová"_s, u"Ing. et Ing.|Jana|Nová|"_s},
        {"\"Bc\" without its dot gets one", u"Bc Petr Malý"_s, u"Bc.|Petr|Malý|"_s},
        {"\"Mgr\" stays without a dot", u"Mgr Petr Malý"_s, u"Mgr|Petr|Malý|"_s},
        {"\"Doc.\" stands after the name", u"Doc. Jan Novák"_s, u"|Jan|Novák|Doc."_s},
        {"\"doc.\" stands before it", u"doc. Jan Novák"_s, u"doc.|Jan|Novák|"_s},
        {"only \"Prof.\" is known: \"prof.\" is a word", u"prof. Ing. Jan Novák, CSc."_s,
         u"Ve jménu zůstalo 'Novák' !"_s},
        {"a title's letters inside a word are cut too", u"Jan KaMBAla"_s, u"|Jan|Kala|MBA"_s},
        {"one word", u"Novák"_s, u"|Novák||"_s},
        {"both spellings of Ph.D., joined in table order", u"CSc. Jan Novák Ph. D."_s, u"|Jan|Novák|Ph.D. CSc."_s},
        {"\"Ph.D\" gets its dot", u"Jan Novák Ph.D"_s, u"|Jan|Novák|Ph.D."_s},
        {"\"MA\" is written \"MS\"", u"Jan Novák MA"_s, u"|Jan|Novák|MS"_s},
        {"\"Dr.\" last and before the name", u"Dr. Jan Novák DrSc."_s, u"Dr.|Jan|Novák|DrSc."_s},
        {"accented titles", u"plk. gšt. Jan Novák"_s, u"plk. gšt.|Jan|Novák|"_s},
        {"the non-breaking blank parts the words", u"Jan\u00A0Novák"_s, u"|Jan|Novák|"_s},
        {"\"+C27\" and commas go", u"Novák,+C27 Jan"_s, u"|Novák|Jan|"_s},
        {"three words fail with the third", u"Jan Karel Novák"_s, u"Ve jménu zůstalo 'Novák' !"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.cell), c.split) << c.what;
}

const QStringList kStaffHeader = {u"OSČPV"_s, u"Příjmení"_s, u"Jméno"_s, u"Status"_s};

// The ministry with its persons in the own node 1, another organisation's person and the
// ministry of node 2 with a person of the same personal number.
class ExcelStaffContactsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (50, 'G-O-50', 1, 'Resort Bravo'), "
             "(51, 'G-O-51', 1, 'Jiná'), (52, 'G-O-52', 2, 'Resort Bravo')"_s);
        // Personal numbers repeat on purpose: 101 stands in organisations 50 and 51, and 100 in
        // nodes 1 and 2. An import that matched or deleted by the number alone would touch persons
        // 63 or 64 and show up in Persons().
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
             "(60, 'G-P-60', 1, 50, '100', 'Novakova', 'Jana'), (61, 'G-P-61', 1, 50, '101', 'Odešlý', 'Petr'), "
             "(62, 'G-P-62', 1, 50, '102', 'Chybný', 'Karel'), (63, 'G-P-63', 1, 51, '101', 'Cizí', 'Eva'), "
             "(64, 'G-P-64', 2, 52, '100', 'Vzdálená', 'Olga')"_s);
    }
    // Key, node, organisation, personal number, surname and first name of every person.
    QStringList Persons()
    {
        return Rows(u"SELECT nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno FROM Osoby ORDER BY nUzlu, nOrg, IdeOsoby"_s);
    }
    // The imported workbook as handed back with its rows marked; a failed row asks nothing.
    QString ImportStaff(const QList<QStringList>& rows)
    {
        // Cleared on every call because a test may import several times; the first opened file is
        // then the one from this import.
        Product().m_messages.m_answers.clear();
        m_opened.clear();
        m_strShown = Import(Book(u"imis.xlsx"_s, u"QbvKontaktyImis"_s, kStaffHeader, rows)).join(u'\n');
        EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << m_strShown.toStdString();
        return m_opened.value(0);
    }
    QString m_strShown;
};

TEST_P(ExcelStaffContactsTest, TheStaffListKeepsTheMinistrysPersonsAndAFailedRowKeepsItsPerson)
{
    // 256 characters, over the permitted length. It already has a capital followed by small
    // letters, the form in which "NOVÁKOVÁ" is stored as "Nováková", so the error message can be
    // expected to quote it unchanged.
    const QString longName = u"X"_s + QString(255, u'x');
    const QString file = ImportStaff({
        {"100", "NOVÁKOVÁ", "JANA", "aktivní"},
        {"103", "dvořák", "petr", ""},
        {"102", longName, "Karel", ""},
    });
    EXPECT_EQ(Persons(), (QStringList{
                             u"1|50|100|Nováková|Jana"_s,
                             u"1|50|102|Chybný|Karel"_s,
                             u"1|50|103|Dvořák|Petr"_s,
                             u"1|51|101|Cizí|Eva"_s,
                             u"2|52|100|Vzdálená|Olga"_s,
                         }))
        << "renamed in place, added, the unlisted deleted; a failed row's person kept without its mark; "
           "another organisation and node untouched";
    EXPECT_EQ(Rows(u"SELECT nOsoby FROM Osoby WHERE IdeOsoby = '100' AND nUzlu = 1"_s), QStringList{u"60"_s})
        << "a listed person keeps its key";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-P-61'"_s), QStringList{u"1"_s})
        << "the deletion is logged for the peers";
    // Six columns are the four of the header plus the mark (index 4) and the error text (index 5).
    // The four rows are the header and three persons, so index 3 is the failed person 102 and
    // index 1 the stored person 100.
    const QList<QStringList> marked = SheetRows(file, u"QbvKontaktyImis"_s, 6);
    ASSERT_EQ(marked.size(), 4);
    EXPECT_EQ(marked[3].value(4), u"*"_s) << "the failed row is marked beside its cells";
    EXPECT_TRUE(marked[3].value(5).contains(u"Délka '%1' smí být maximálně"_s.arg(longName)))
        << marked[3].join(u'|').toStdString();
    EXPECT_EQ(marked[1].value(4), QString());

    // Person 102 survived the first import because the failed row still listed that number; here
    // it is missing from the list and is deleted together with 100.
    ImportStaff({{"103", "Dvořák", "Petr", ""}});
    EXPECT_EQ(Rows(u"SELECT IdeOsoby FROM Osoby WHERE nUzlu = 1 AND nOrg = 50"_s), QStringList{u"103"_s})
        << "a second list without the others deletes them";
}

TEST_P(ExcelStaffContactsTest, AnImportThatStopsEarlyLeavesNoMarkAndStoresNothing)
{
    const QStringList before = Persons();
    // The valid row for 103 comes before the one with the empty surname, so the comparison also
    // proves that rows handled before the stop are not kept.
    ImportStaff({{"103", "Dvořák", "Petr", ""}, {"104", "", "Eva", ""}});
    EXPECT_EQ(Persons(), before) << "an empty mandatory cell ends the import: no mark, no new person, no deletion";
    // Only the ministry of node 1 is renamed. Organisation 52 in node 2 is still called "Resort
    // Bravo", so the expected error also shows that the search does not reach into another node.
    Exec(u"UPDATE Org SET NazOrg = 'Resort Alfa' WHERE nOrg = 50"_s);
    ImportStaff({{"103", "Dvořák", "Petr", ""}});
    EXPECT_TRUE(m_strShown.contains(u"Nebyla nalezena organizace 'Resort Bravo' !"_s)) << m_strShown.toStdString();
    // Counts over all nodes and organisations, so a person stored under the wrong organisation
    // would be noticed too.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE IdeOsoby = '103'"_s), QStringList{u"0"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelStaffContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
