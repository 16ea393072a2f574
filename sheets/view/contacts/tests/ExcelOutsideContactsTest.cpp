/*
 * Checks two imports of contact lists from workbooks into the tables Org, Osoby, Adresy and Spoje,
 * together with the functions that take phone numbers and postcodes out of cell text. The plain
 * test needs no database. The parameterised ones seed old data for node 1 and node 2, build a
 * small workbook in code, import it and compare the tables with expected rows joined by "|". Node
 * 2 data serves as the control that the import has to leave alone. Rejected rows are checked
 * through the workbook collected in m_opened, which Grid reads back as text, so the tests clear
 * that list right before importing.
 */
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyHzs.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyKhs.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The cells of the rows of the workbook's sheet, each row joined by "|"; the rows may start empty.
QStringList Grid(const QString& file, const QString& sheetName, int lastRow, int columns)
{
    CZyrWorkbook book;
    // A failed expectation does not leave the function, so a file that cannot be read still runs
    // on to the sheet search below, with whatever the book then holds.
    EXPECT_TRUE(CZyrWorkbookXlsx::Read(file, book));
    const CZyrWorksheet* sheet = nullptr;
    for (const auto& candidate : book.m_sheets) {
        if (candidate->m_strName == sheetName)
            sheet = candidate.get();
    }
    EXPECT_TRUE(sheet) << sheetName.toStdString();
    QStringList rows;
    // Row 1 holds the headers, so the result at index i is sheet row i + 2, and lastRow 6 gives
    // five entries. A missing sheet gives an empty list, which is why callers that index the
    // result assert its size first.
    for (int row = 2; sheet && row <= lastRow; ++row) {
        QStringList cells;
        for (int column = 1; column <= columns; ++column) {
            const CZyrCell* cell = sheet->Find(row, column);
            // A cell that does not exist counts as empty text, so a row has columns - 1 separators
            // unless a cell itself contains "|". Expected strings can therefore rely on the
            // position of a column.
            cells << (cell ? ZyrFormulaBarText(*cell) : QString());
        }
        rows << cells.join(u'|');
    }
    return rows;
}

TEST(ExcelOutsideContactsTextTest, NumbersPostcodesAndContactPartsAreTakenOutOfTheCells)
{
    // Joins both halves of a split into one string so that a single comparison covers them; an
    // empty cell then shows as a lone "|".
    const auto split = [](const CExcelTableQbvKontaktyKhs::SSplit& s) { return s.text + u'|' + s.rest; };
    // In the first case "tel.: 491 111 222 ústředna" loses the number, the colon and the blanks
    // next to the number, which leaves "tel.ústředna". A lone district digit is still returned as
    // text by ExtractPostCode, but the description then keeps the whole cell. PostCodeOf differs:
    // for "Praha 2" it returns nothing. In the ContactParts case single blanks inside a number
    // vanish, while the line break parts "222" from "1".
    const struct
    {
        const char* what;
        QString got;
        QString expected;
    } cases[] = {
        {"nine digits in groups, the blanks around them leave the description",
         split(CExcelTableQbvKontaktyKhs::SplitPhone(u"tel.: 491 111 222 ústředna"_s)), u"491 111 222|tel.ústředna"_s},
        {"ten digits stay as collected, the description keeps the cell without ':'",
         split(CExcelTableQbvKontaktyKhs::SplitPhone(u"tel: 4911112223"_s)), u"4911112223|tel 4911112223"_s},
        {"an empty cell", split(CExcelTableQbvKontaktyKhs::SplitPhone(QString())), u"|"_s},
        {"a postcode before the town", split(CExcelTableQbvKontaktyKhs::ExtractPostCode(u"500 03 Hradec Králové"_s)),
         u"50003|Hradec Králové"_s},
        {"a district number is no postcode", split(CExcelTableQbvKontaktyKhs::ExtractPostCode(u"Hradec Králové 3"_s)),
         u"3|Hradec Králové 3"_s},
        {"fire-rescue postcode", CExcelTableQbvKontaktyHzs::PostCodeOf(u"120 00 Praha 2"_s), u"12000"_s},
        {"a town alone has none", CExcelTableQbvKontaktyHzs::PostCodeOf(u"Praha 2"_s), QString()},
        {"parts split at commas, line breaks and double blanks, labels gone",
         CExcelTableQbvKontaktyHzs::ContactParts(u"Tel.: 603 111 222, fax 222\n1  email: a@b.cz"_s).join(u'|'),
         u"603111222|222|1|a@b.cz"_s},
    };
    // The expectations are not fatal, so one wrong case does not hide the later ones; the text in
    // c.what tells which case failed.
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // The six digits of "777123" are enough for a mobile, while the nine digits of "222333444" are
    // not one, so having a full-length number is not the criterion.
    EXPECT_TRUE(CExcelTableQbvKontaktyHzs::IsMobileNumber(u"777123"_s));
    EXPECT_FALSE(CExcelTableQbvKontaktyHzs::IsMobileNumber(u"222333444"_s));
}

// The order here is the column order of the sheet: Row lays out its cells by it and the expected
// strings count columns by it. Inserting or moving a header shifts the expected rows of the
// redistribution test and the column count of 15 used for reading the marks.
const QStringList kHzsHeader = {u"JePrJm"_s,
                                u"JePrac"_s,
                                u"Jméno a příjmení"_s,
                                u"Funkce"_s,
                                u"Mobil"_s,
                                u"Tel. linka"_s,
                                u"FAX"_s,
                                u"Prac. č. KMT"_s,
                                u"Email"_s,
                                u"Název ÚSÚ - orgánu"_s,
                                u"Ulice a číslo"_s,
                                u"PSČ a město"_s,
                                u"Web"_s};

// An organisation of the list already in the own node with a person, her function and contacts;
// the same name in node 2.
class ExcelFireRescueContactsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (50, 'G-O-50', 1, 'HZS Praha'), "
             "(52, 'G-O-52', 2, 'HZS Praha')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno) VALUES "
             "(60, 'G-P-60', 1, 50, 'Stará', 'Eva'), (64, 'G-P-64', 2, 52, 'Vzdálená', 'Olga')"_s);
        // One old contact hangs on the person and the other directly on the organisation, so the
        // import has to clear both kinds. QString::arg replaces both occurrences of %1 with the
        // same telephone type key.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nOrg, nTypuSpoje, KodSpoje, PorCisSpoje) VALUES "
             "(95, 'G-SP-95', 1, 60, NULL, %1, '111', 1), (96, 'G-SP-96', 1, NULL, 50, %1, '112', 1)"_s.arg(
                 TypeKey(QString::fromUtf16(QelContactKind::kTelefon))));
    }
    static QStringList Row(const QMap<QString, QString>& cells)
    {
        // Builds a full row in header order from the few cells a test names; the others become
        // empty. A key that is not spelled exactly as in kHzsHeader is dropped without any
        // message, so a typing error shows up only as a missing value.
        QStringList row;
        for (const QString& header : kHzsHeader)
            row << cells.value(header);
        return row;
    }
    QString Kind(const char16_t* guid) { return KindName(guid); }
};

TEST_P(ExcelFireRescueContactsTest, AnOrganisationsFirstRowReplacesItsPersonsAndContacts)
{
    // Leaves index 0 free for the workbook opened by this import, which is read back at the end of
    // the test.
    m_opened.clear();
    const QString shown =
        Import(Book(u"hzs.xlsx"_s, u"QbvKontaktyHzs"_s, kHzsHeader,
                    {
                        Row({{u"Název ÚSÚ - orgánu"_s, u"HZS Praha"_s},
                             {u"Jméno a příjmení"_s, u"Ing. Jan Novák"_s},
                             {u"Funkce"_s, u"velitel"_s},
                             {u"Tel. linka"_s, u"Tel.: 603 111 222, 222 333 444"_s},
                             {u"Prac. č. KMT"_s, u"950 111"_s},
                             {u"Ulice a číslo"_s, u"Nádražní 5,"_s},
                             {u"PSČ a město"_s, u"120 00 Praha 2"_s},
                             {u"Web"_s, u"www.hzs.cz"_s}}),
                        Row({{u"Název ÚSÚ - orgánu"_s, u"HZS Praha"_s},
                             {u"JePrac"_s, u"*"_s},
                             {u"Jméno a příjmení"_s, u"Spojovatelka"_s},
                             {u"Funkce"_s, u"nonstop"_s},
                             {u"FAX"_s, u"222 000  223 000"_s},
                             {u"Ulice a číslo"_s, u"Jiná 1"_s}}),
                        Row({{u"Název ÚSÚ - orgánu"_s, u"HZS Brno"_s},
                             {u"JePrJm"_s, u"*"_s},
                             {u"Jméno a příjmení"_s, u"Dvořák Petr"_s},
                             {u"Email"_s, u"petr@hzs.cz"_s}}),
                        Row({{u"Název ÚSÚ - orgánu"_s, u"HZS Brno"_s}, {u"Jméno a příjmení"_s, u"Jan Karel Novák"_s}}),
                        Row({{u"Název ÚSÚ - orgánu"_s, u"HZS Brno"_s}, {u"Jméno a příjmení"_s, u"Ing."_s}}),
                    }))
            .join(u'\n');
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << shown.toStdString();
    // "Nádražní 5," is stored without its trailing comma, and "120 00 Praha 2" becomes postcode
    // 12000 and town "Praha 2". The left join keeps organisations without an address in the
    // result, as for HZS Brno, whose rows give none.
    EXPECT_EQ(Rows(u"SELECT o.nUzlu, o.NazOrg, a.Ulice, a.PSC, a.Misto FROM Org o LEFT JOIN Adresy a "
                   "ON a.nAdresy = o.nAdresy ORDER BY o.nUzlu, o.NazOrg"_s),
              (QStringList{u"1|HZS Brno|<NULL>|<NULL>|<NULL>"_s, u"1|HZS Praha|Nádražní 5|12000|Praha 2"_s,
                           u"2|HZS Praha|<NULL>|<NULL>|<NULL>"_s}))
        << "the first row writes the address, the second of the organisation changes nothing";
    // "Ing. Jan Novák" is read as title, first name, surname, whereas "Dvořák Petr" is turned
    // round because of the "*" in its first column. The switchboard row, marked in "JePrac",
    // creates no person.
    EXPECT_EQ(Rows(u"SELECT o.nUzlu, g.NazOrg, o.Prijmeni, o.Jmeno, o.TitulPred, o.PoznOsoby FROM Osoby o "
                   "JOIN Org g ON g.nOrg = o.nOrg ORDER BY o.nUzlu, o.Prijmeni"_s),
              (QStringList{u"1|HZS Brno|Dvořák|Petr|<NULL>|<NULL>"_s, u"1|HZS Praha|Novák|Jan|Ing.|velitel"_s,
                           u"2|HZS Praha|Vzdálená|Olga|<NULL>|<NULL>"_s}))
        << "the old person replaced; surname first by \"JePrJm\"; failed rows write nobody";
    // The replaced person and both old contacts must each leave an entry in ZyrDel; plain deletion
    // without that record would give a count below 3.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel IN ('G-P-60', 'G-SP-95', 'G-SP-96')"_s),
              QStringList{u"3"_s});
    // A contact belongs either to a person or directly to an organisation, so the owner's name is
    // taken from whichever join found a row.
    const QString owner = u"COALESCE(o.Prijmeni, g.NazOrg)"_s;
    // The type follows the number and not the column: "603 111 222" and "222 333 444" share the
    // "Tel. linka" cell but become a mobile and a telephone. The fax cell "222 000  223 000"
    // splits at its double blank into two contacts. The first fax and the web address both carry
    // number 1, so KodSpoje is needed as the last sort key to keep the order fixed.
    EXPECT_EQ(
        Rows(u"SELECT %1, s.KodSpoje, t.NazTypu, s.JeHlavni, s.JeKrizovy, s.PopisSpoje, s.PorCisSpoje "
             "FROM Spoje s LEFT JOIN Osoby o ON o.nOsoby = s.nOsoby LEFT JOIN Org g ON g.nOrg = s.nOrg "
             "JOIN Typy t ON t.nTypu = s.nTypuSpoje WHERE s.nUzlu = 1 ORDER BY %1, s.PorCisSpoje, s.KodSpoje"_s.arg(
                 owner)),
        (QStringList{
            u"Dvořák|petr@hzs.cz|%1|A|<NULL>|<NULL>|1"_s.arg(Kind(QelContactKind::kEmail)),
            u"HZS Praha|222000|%1|A|<NULL>|Spojovatelka, nonstop|1"_s.arg(Kind(QelContactKind::kFax)),
            u"HZS Praha|www.hzs.cz|%1|A|<NULL>|<NULL>|1"_s.arg(Kind(QelContactKind::kWeb)),
            u"HZS Praha|223000|%1|A|<NULL>|Spojovatelka, nonstop|2"_s.arg(Kind(QelContactKind::kFax)),
            u"Novák|603111222|%1|A|<NULL>|<NULL>|1"_s.arg(Kind(QelContactKind::kMobil)),
            u"Novák|222333444|%1|<NULL>|<NULL>|<NULL>|2"_s.arg(Kind(QelContactKind::kTelefon)),
            u"Novák|950111|%1|<NULL>|A|<NULL>|3"_s.arg(Kind(QelContactKind::kMobil)),
        }))
        << "a \"60\" number is a mobile; the crisis network's number too, marked crisis; a switchboard's "
           "contacts all main with its description";
    // Fifteen columns are the thirteen of the layout plus two added by the import: the "*" mark
    // and the message. Rows 2 to 6 are the five imported rows, so marked[3] is "Jan Karel Novák",
    // where one word too many is left over, and marked[4] is the bare title "Ing.".
    const QStringList marked = Grid(m_opened.value(0), u"QbvKontaktyHzs"_s, 6, 15);
    ASSERT_EQ(marked.size(), 5);
    EXPECT_TRUE(marked[2].endsWith(u"||"_s)) << "a stored row is not marked";
    EXPECT_TRUE(marked[3].endsWith(u"|*|Ve jménu zůstalo 'Novák' !"_s)) << marked[3].toStdString();
    EXPECT_TRUE(marked[4].endsWith(u"|*|Nebylo zadáno příjmení osoby !"_s)) << marked[4].toStdString();
}

TEST_P(ExcelFireRescueContactsTest, TheRedistributedListBecomesRowsOfTheImportLayout)
{
    // The first three rows form the head of one organisation: its name, then two rows with numbers
    // in the "Mobil" and "FAX" columns. The rows after them are its people, one of them with a
    // function but no name.
    const QList<QStringList> rows = {
        Row({{u"Jméno a příjmení"_s, u"HZS Kolín"_s}}),
        Row({{u"Mobil"_s, u"T: 111"_s}, {u"FAX"_s, u"F: 211"_s}}),
        Row({{u"Mobil"_s, u"112"_s}, {u"FAX"_s, u"212"_s}}),
        Row({{u"Jméno a příjmení"_s, u" Jan Novák "_s}, {u"Funkce"_s, u"velitel"_s}, {u"Mobil"_s, u"T:601"_s}}),
        Row({{u"Funkce"_s, u"dispečink"_s}, {u"Tel. linka"_s, u"F:321"_s}}),
        Row({{u"Jméno a příjmení"_s, u"Eva Malá"_s}}),
    };
    CZyrWorkbook book;
    book.m_sheets.push_back(std::make_unique<CZyrWorksheet>(u"QbvKontaktyHzsCopy"_s));
    TypeRow(*book.m_sheets.back(), 1, kHzsHeader);
    // The header is in row 1, so the entry at index r goes to sheet row r + 2.
    for (qsizetype r = 0; r < rows.size(); ++r)
        TypeRow(*book.m_sheets.back(), int(r) + 2, rows[r]);
    // Compared with the count after the import, so the test does not depend on how many
    // organisations the fixtures inserted.
    const QStringList before = Rows(u"SELECT COUNT(*) FROM Org"_s);
    m_opened.clear();
    Import(Saved(book, u"hzs-ONLY-DO-COPY-NOT-IMPORT.xlsx"_s));
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), before) << "a copy stores nothing";
    ASSERT_EQ(m_opened.size(), 1);
    const QStringList target = Grid(Converted(m_opened[0], u"hzs-target.xlsx"_s), u"QbvKontaktyHzsCopy"_s, 6, 13);
    // The tail shared by the organisation's rows: name, street, postcode with town, and an empty
    // web cell. "T: 111" and "112" from the "Mobil" column of the head rows land in the street and
    // town columns.
    const QString block = u"HZS Kolín|T: 111|112|"_s;
    // For people the prefix is removed and decides the column: "T:601" moves from "Mobil" to "Tel.
    // linka" as 601, and "F:321" moves from "Tel. linka" to "FAX" as 321. The head numbers keep
    // their prefix, as in "F: 211". Named people get "*" in the first column and the nameless
    // "dispečink" in the second. The last, empty row proves that nothing follows the people.
    EXPECT_EQ(target, (QStringList{
                          u"|*|Spojovatelka|||F: 211|212|||"_s + block,
                          u"*||Jan Novák|velitel||601||||"_s + block,
                          u"|*||dispečink|||321|||"_s + block,
                          u"*||Eva Malá|||||||"_s + block,
                          u"||||||||||||"_s,
                      }))
        << "the switchboard row, then one row per person directly below it";
}

// Persons, organisations, addresses and contacts of the own node and of node 2.
class ExcelHygieneContactsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Each node gets one organisation with one person. Node 1 is the one whose data the import
        // replaces; the rows of node 2 have to survive it.
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (50, 'G-O-50', 1, 'Stará'), "
             "(52, 'G-O-52', 2, 'Vzdálená')"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, Prijmeni, Jmeno) VALUES "
             "(60, 'G-P-60', 1, 50, 'Stará', 'Eva'), (64, 'G-P-64', 2, 52, 'Vzdálená', 'Olga')"_s);
    }
    // Loads the replies to the questions the import will ask, then imports the same nine rows each
    // time, so two calls differ only in the answer. Clearing m_opened makes index 0 belong to the
    // latest call.
    QStringList ImportKhs(std::deque<bool> answers)
    {
        Product().m_messages.m_answers = std::move(answers);
        m_opened.clear();
        // A station starts with a row naming it in the first two columns, goes on with rows whose
        // first column is empty, and ends at the "*" row with the street. The telephone 499 999
        // 999 comes after such a "*" row and so must not be stored for anyone.
        return Import(Book(u"khs.xlsx"_s, u"QbvKontaktyKhs"_s,
                           {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s},
                           {
                               {"KHS Hradec", "KHS Hradec", "MUDr. Jana Nová", "tel.: 491 111 222 ústředna",
                                "495 000 111", "603 123 456", "khs@khshk.cz"},
                               {"", "500 03 Hradec Králové", "", "491 111 222", "", "", "www.khshk.cz"},
                               {"*", "Habrmanova 19"},
                               {"", "", "", "499 999 999"},
                               {"KHS Hradec", "Trutnov", "Ing. Petr Malý", "4991234567"},
                               {"", "541 01 Trutnov"},
                               {"*", "Horská 5"},
                               {"KHS Hradec", "- pobočka Náchod", "Jan Karel Nový"},
                               {"něco", "jiného", "Eva Cizí", "111 222 333"},
                           }));
    }
    QStringList Persons()
    {
        // The join to Org is an inner one, so a person without an organisation would be missing
        // from the result, while a missing address shows as <NULL>.
        return Rows(u"SELECT o.nUzlu, o.Jmeno, o.Prijmeni, o.TitulPred, o.OrgKontakt, g.NazOrg, a.Ulice, a.PSC, "
                    "a.Misto FROM Osoby o JOIN Org g ON g.nOrg = o.nOrg LEFT JOIN Adresy a ON a.nAdresy = g.nAdresy "
                    "ORDER BY o.nUzlu, o.Prijmeni"_s);
    }
};

TEST_P(ExcelHygieneContactsTest, TheListAsksFirstAndThenRebuildsTheNodesPersons)
{
    const QStringList before = Persons();
    const QString question =
        u"Import nahradí všechny osoby, organizace, adresy a spojení vlastního uzlu. Pokračovat ?"_s;
    // Refusing comes first because it must leave the seeded data as it was; the accepted import
    // below then starts from the same state.
    const QString refused = ImportKhs({false}).join(u'\n');
    EXPECT_TRUE(refused.contains(question)) << refused.toStdString();
    EXPECT_TRUE(refused.contains(u"Import předčasně ukončen uživatelem !"_s)) << refused.toStdString();
    EXPECT_EQ(Persons(), before) << "No deletes and stores nothing";

    const QString shown = ImportKhs({true}).join(u'\n');
    // Where both name columns agree, the organisation takes that name; "KHS Hradec" with "Trutnov"
    // gives a separate one with the place appended. Neither the person of the failed row nor "Eva
    // Cizí" may appear.
    EXPECT_EQ(Persons(), (QStringList{
                             u"1|Petr|Malý|Ing.|1|KHS Hradec- územní pracoviště Trutnov|Horská 5|54101|Trutnov"_s,
                             u"1|Jana|Nová|MUDr.|1|KHS Hradec|Habrmanova 19|50003|Hradec Králové"_s,
                             u"2|Olga|Vzdálená|<NULL>|<NULL>|Vzdálená|<NULL>|<NULL>|<NULL>"_s,
                         }))
        << shown.toStdString();
    // Unlike the fire-rescue import, which keeps the organisation and replaces what hangs on it,
    // this one also deletes the node's organisation, and both deletions must be recorded.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel IN ('G-P-60', 'G-O-50')"_s), QStringList{u"2"_s});
    // Numbers keep their blanks here, while the other import stores them without. The ten-digit
    // number is repeated as its own description because SplitPhone leaves the cell text in the
    // rest. The order numbers jump from 4 to 6: the repeated telephone of the second row lies
    // between the fax and the web address.
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, s.KodSpoje, t.NazTypu, s.JeHlavni, s.PopisSpoje, s.PorCisSpoje FROM Spoje s "
                   "JOIN Osoby o ON o.nOsoby = s.nOsoby JOIN Typy t ON t.nTypu = s.nTypuSpoje "
                   "ORDER BY o.Prijmeni, s.PorCisSpoje"_s),
              (QStringList{
                  u"Malý|4991234567|%1|A|4991234567|1"_s.arg(KindName(QelContactKind::kTelefon)),
                  u"Nová|603 123 456|%1|A|<NULL>|1"_s.arg(KindName(QelContactKind::kMobil)),
                  u"Nová|491 111 222|%1|A|tel.ústředna|2"_s.arg(KindName(QelContactKind::kTelefon)),
                  u"Nová|khs@khshk.cz|%1|N|<NULL>|3"_s.arg(KindName(QelContactKind::kEmail)),
                  u"Nová|495 000 111|%1|A|<NULL>|4"_s.arg(KindName(QelContactKind::kFax)),
                  u"Nová|www.khshk.cz|%1|N|<NULL>|6"_s.arg(KindName(QelContactKind::kWeb)),
              }))
        << "the telephone listed twice is one contact; \"www\" is a web address; rows after the street row "
           "belong to nobody";
    // Seven input columns plus mark and message make nine. The rows run from 2 to 10, so marked[7]
    // is sheet row 9, the one with "Jan Karel Nový".
    const QStringList marked = Grid(m_opened.value(0), u"QbvKontaktyKhs"_s, 10, 9);
    ASSERT_EQ(marked.size(), 9);
    EXPECT_TRUE(marked[7].endsWith(u"|*|Ve jménu zůstalo 'Nový' !"_s)) << marked[7].toStdString();
}

TEST_P(ExcelHygieneContactsTest, ALaterStationFindsTheOrganisationAnEarlierOneAddedInOtherCapitals)
{
    // A single "yes" is enough, as the import asks its question once, before it replaces the
    // node's data.
    Product().m_messages.m_answers = {true};
    m_opened.clear();
    const QString shown =
        Import(Book(u"khs.xlsx"_s, u"QbvKontaktyKhs"_s, {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s},
                    {
                        {"KHS Plzeň", "KHS Plzeň", "MUDr. Jan Horák", "377 111 222"},
                        {"*", "Skrétova 15"},
                        {"KHS Brno", "KHS Brno", "Petr Dub Karel"},
                        {"khs plzeň", "khs plzeň", "Eva Malá", "377 111 333"},
                        {"", "301 00 Plzeň"},
                        {"*", "Klatovská 7"},
                        {"KHS BRNO", "KHS BRNO", "Petr Dub", "", "", "", "brno@khs.cz"},
                        {"*", "Jeřábkova 4"},
                    }))
            .join(u'\n');
    // Malá's station "khs plzeň" matches "KHS Plzeň" regardless of capitals, so she gets person
    // number 002 there and her "Klatovská 7" overwrites "Skrétova 15" for Horák too. The Brno
    // station has no town row, so its own name serves as the town.
    EXPECT_EQ(
        Rows(u"SELECT o.Prijmeni, o.IdeOsoby, g.NazOrg, g.IdeOrg, a.Ulice, a.Misto FROM Osoby o "
             "JOIN Org g ON g.nOrg = o.nOrg LEFT JOIN Adresy a ON a.nAdresy = g.nAdresy "
             "WHERE o.nUzlu = 1 ORDER BY g.IdeOrg, o.IdeOsoby"_s),
        (QStringList{u"Horák|001|KHS Plzeň|001|Klatovská 7|Plzeň"_s, u"Malá|002|KHS Plzeň|001|Klatovská 7|Plzeň"_s,
                     u"Dub|001|KHS BRNO|002|Jeřábkova 4|KHS BRNO"_s}))
        << "the later station's head person joins the organisation of the name, numbered after the first; "
           "its street row completes that organisation "
        << shown.toStdString();
    // "Petr Dub Karel" is rejected, so its "KHS Brno" is neither stored nor given a number: the
    // later station creates the organisation in its own spelling, and as 002, not 003.
    EXPECT_EQ(Rows(u"SELECT NazOrg, IdeOrg FROM Org WHERE nUzlu = 1 ORDER BY IdeOrg"_s),
              (QStringList{u"KHS Plzeň|001"_s, u"KHS BRNO|002"_s}))
        << "a failed row's organisation stays unknown to the later rows";
}

TEST_P(ExcelHygieneContactsTest, HeadPersonsAreNumberedWithinEachOfManyOrganisations)
{
    // More stations than a memo keeps conditions of: each head person is numbered within its own
    // organisation, and later stations come back to earlier ones under other spellings.
    QList<QStringList> rows;
    // Twenty stations of one row each, without town or street rows, give organisations 001 to 020
    // with one head person apiece.
    for (int station = 1; station <= 20; ++station)
        rows.append({u"KHS Kraj %1"_s.arg(station), u"KHS Kraj %1"_s.arg(station), u"Jan Horák"_s});
    // Station 1 is visited again twice under different capitals, with station 19 in between, so
    // its numbering has to continue at 002 and then 003 after other organisations were handled.
    rows.append({u"khs kraj 1"_s, u"khs kraj 1"_s, u"Petr Dub"_s});
    rows.append({u"KHS KRAJ 19"_s, u"KHS KRAJ 19"_s, u"Ivo Bílý"_s});
    rows.append({u"Khs Kraj 1"_s, u"Khs Kraj 1"_s, u"Ota Tichý"_s});
    // This name has a word too many and fails; the next row repeats the station in lower case and
    // must create the organisation itself, hence the expected "khs nová" with number 021.
    rows.append({u"KHS Nová"_s, u"KHS Nová"_s, u"Jan Karel Nový"_s});
    rows.append({u"khs nová"_s, u"khs nová"_s, u"Eva Malá"_s});
    Product().m_messages.m_answers = {true};
    m_opened.clear();
    const QString shown = Import(Book(u"khs.xlsx"_s, u"QbvKontaktyKhs"_s,
                                      {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s}, rows))
                              .join(u'\n');
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, o.IdeOsoby, g.NazOrg, g.IdeOrg FROM Osoby o JOIN Org g ON g.nOrg = o.nOrg "
                   "WHERE o.nUzlu = 1 AND g.IdeOrg IN ('001', '019', '020', '021') ORDER BY g.IdeOrg, o.IdeOsoby"_s),
              (QStringList{
                  u"Horák|001|KHS Kraj 1|001"_s,
                  u"Dub|002|KHS Kraj 1|001"_s,
                  u"Tichý|003|KHS Kraj 1|001"_s,
                  u"Horák|001|KHS Kraj 19|019"_s,
                  u"Bílý|002|KHS Kraj 19|019"_s,
                  u"Horák|001|KHS Kraj 20|020"_s,
                  u"Malá|001|khs nová|021"_s,
              }))
        << shown.toStdString();
    // The twenty stations plus Dub, Bílý, Tichý and Malá make 24 persons, and the twenty
    // organisations plus "khs nová" make 21. This also covers the stations which the selection
    // above leaves out.
    EXPECT_EQ(Rows(u"SELECT COUNT(*), COUNT(DISTINCT nOrg) FROM Osoby WHERE nUzlu = 1"_s), QStringList{u"24|21"_s})
        << "a failed station's organisation is not left for the next one of its name";
}

// Bodies written with TEST_P run only for a suite that is instantiated, so a new fixture of this
// kind needs its own line here.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelFireRescueContactsTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelHygieneContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
