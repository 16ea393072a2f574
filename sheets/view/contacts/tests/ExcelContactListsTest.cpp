#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/contacts/ExcelTableContacts.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A written name as "titles before|first word|second word|titles after", or the row's error.
QString Split(const QString& text)
{
    try {
        const CExcelTableContacts::SPersonName name = CExcelTableContacts::SplitPersonName(text);
        return QStringList{name.titlesBefore, name.first, name.second, name.titlesAfter}.join(u'|');
    } catch (const CDBException& e) {
        return e.m_strError;
    }
}

TEST(ExcelContactListsNameTest, TitlesLeaveTheNameInTheirOrderAndALeftOverWordFailsTheRow)
{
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
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (50, 'G-O-50', 1, 'Resort Bravo'), "
             "(51, 'G-O-51', 1, 'Jiná'), (52, 'G-O-52', 2, 'Resort Bravo')"_s);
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
    const QList<QStringList> marked = SheetRows(file, u"QbvKontaktyImis"_s, 6);
    ASSERT_EQ(marked.size(), 4);
    EXPECT_EQ(marked[3].value(4), u"*"_s) << "the failed row is marked beside its cells";
    EXPECT_TRUE(marked[3].value(5).contains(
        u"Délka '%1' ve sloupci 'Příjmení' smí být maximálně"_s.arg(ZyrQuotedValue(longName))))
        << marked[3].join(u'|').toStdString();
    EXPECT_EQ(marked[1].value(4), QString());

    ImportStaff({{"103", "Dvořák", "Petr", ""}});
    EXPECT_EQ(Rows(u"SELECT IdeOsoby FROM Osoby WHERE nUzlu = 1 AND nOrg = 50"_s), QStringList{u"103"_s})
        << "a second list without the others deletes them";
}

TEST_P(ExcelStaffContactsTest, LaterRowsFindThePersonsEarlierRowsAddedOrKeptInOtherCapitals)
{
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
         "(65, 'G-P-65', 1, 50, 'k9', 'Starý', 'Ivan'), (66, 'G-P-66', 1, 50, 'D2', 'První', 'Ota'), "
         "(67, 'G-P-67', 1, 50, 'd2', 'Druhý', 'Ota')"_s);
    const QString longName = u"Y"_s + QString(255, u'y');
    const QString file = ImportStaff({
        {"a7", "NOVÝ", "JAN", ""},
        {"A7", "NOVOTNÝ", "JAN", ""},
        {"b8", longName, "Eva", ""},
        {"B8", "MALÁ", "EVA", ""},
        {"K9", "STARÝ", "IVAN", ""},
        {"k9", "STARŠÍ", "IVAN", ""},
        {"D2", "DRUHÝ", "OTA", ""},
    });
    EXPECT_EQ(Rows(u"SELECT nOsoby, IdeOsoby, Prijmeni FROM Osoby WHERE nUzlu = 1 AND nOrg = 50 AND nOsoby NOT IN "
                   "(65, 66, 67) ORDER BY IdeOsoby"_s),
              (QStringList{u"68|A7|Novotný"_s, u"69|B8|Malá"_s}))
        << "the second spelling renames the person the first row added; the failed row added none";
    EXPECT_EQ(Rows(u"SELECT nOsoby, IdeOsoby, Prijmeni FROM Osoby WHERE nOsoby IN (65, 66, 67) ORDER BY nOsoby"_s),
              (QStringList{u"65|k9|Starší"_s, u"66|D2|První"_s, u"67|d2|Druhý"_s}))
        << "a kept person found in both spellings; two persons of one number both lose their marks and stay";
    const QList<QStringList> marked = SheetRows(file, u"QbvKontaktyImis"_s, 6);
    ASSERT_EQ(marked.size(), 8);
    EXPECT_EQ(marked[3].value(4), u"*"_s) << "the long name fails its row";
    EXPECT_EQ(marked[7].value(4), u"*"_s) << "the number of two persons names no one of them";
    EXPECT_TRUE(marked[7].value(5).contains(u"IdeOsoby = D2"_s)) << marked[7].join(u'|').toStdString();
    for (const int row : {1, 2, 4, 5, 6})
        EXPECT_EQ(marked[row].value(4), QString()) << marked[row].join(u'|').toStdString();
}

TEST_P(ExcelStaffContactsTest, AnImportThatStopsEarlyLeavesNoMarkAndStoresNothing)
{
    const QStringList before = Persons();
    ImportStaff({{"103", "Dvořák", "Petr", ""}, {"104", "", "Eva", ""}});
    EXPECT_EQ(Persons(), before) << "an empty mandatory cell ends the import: no mark, no new person, no deletion";
    Exec(u"UPDATE Org SET NazOrg = 'Resort Alfa' WHERE nOrg = 50"_s);
    ImportStaff({{"103", "Dvořák", "Petr", ""}});
    EXPECT_TRUE(m_strShown.contains(u"Nebyla nalezena organizace 'Resort Bravo' !"_s)) << m_strShown.toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Osoby WHERE IdeOsoby = '103'"_s), QStringList{u"0"_s});
}

const QStringList kIntranetHeader = {u"Příjmení"_s,
                                     u"Jméno"_s,
                                     u"Titul"_s,
                                     u"E-mail"_s,
                                     u"Zobrazované jméno"_s,
                                     u"Organizační jednotka ID"_s,
                                     u"Organizační jednotka název"_s,
                                     u"Kancelář"_s,
                                     u"Funkce"_s,
                                     u"Telefon"_s,
                                     u"Telefon 2"_s,
                                     u"Fax"_s,
                                     u"Mobilní telefon"_s};

// The staff list imported first; the ministry's root unit and a unit whose function one of the
// listed persons holds, with her old contact.
class ExcelIntranetContactsTest : public ExcelStaffContactsTest
{
protected:
    void SetUp() override
    {
        ExcelStaffContactsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(
            u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, PorOrgStrukt, WbsOrgStrukt, "
            "NazOrgStrukt, JePobocka) VALUES (70, 'G-R-70', 1, 50, NULL, NULL, 'G-R-70', 'Struktura organizace', 'N'), "
            "(71, 'G-U-71', 1, 50, 70, 1, 'G-R-70.00001', 'Stará', 'N')"_s);
        Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce, PorFunkce) VALUES "
             "(80, 'G-F-80', 1, 71, 'Referent', 1)"_s);
        Exec(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nUzlu, nOsoby, nFunkce, JeHlavni) VALUES "
             "(90, 'G-OF-90', 1, 60, 80, 'A')"_s);
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nTypuSpoje, KodSpoje, PorCisSpoje, JeHlavni) VALUES "
             "(95, 'G-SP-95', 1, 60, %1, '999', 1, 'A')"_s.arg(TypeKey(QString::fromUtf16(QelContactKind::kFax))));
        ImportStaff({{"100", "NOVÁKOVÁ", "JANA", ""}, {"102", "CHYBNÝ", "KAREL", ""}, {"103", "DVOŘÁK", "PETR", ""}});
    }
    // A row of the intranet list of the surname, the first name and the cells by their headers.
    static QStringList Row(const QString& surname, const QString& firstName, const QMap<QString, QString>& cells)
    {
        QStringList row{surname, firstName};
        for (qsizetype column = 2; column < kIntranetHeader.size(); ++column)
            row << cells.value(kIntranetHeader[column]);
        return row;
    }
    QString ImportIntranet(const QList<QStringList>& rows)
    {
        m_opened.clear();
        m_strShown = Import(Book(u"intranet.xlsx"_s, u"QbvKontaktyIntranet"_s, kIntranetHeader, rows)).join(u'\n');
        EXPECT_TRUE(Product().m_messages.m_questions.isEmpty()) << m_strShown.toStdString();
        return m_opened.value(0);
    }
    QString Kind(const char16_t* guid) { return KindName(guid); }
};

TEST_P(ExcelIntranetContactsTest, TheIntranetListCompletesTheStaffListsPersons)
{
    const QString longUnit = u"O"_s + QString(299, u'u');
    const QString file = ImportIntranet({
        Row(u"Nováková"_s, u"Jana"_s,
            {{u"Zobrazované jméno"_s, u"Ing. Nováková Jana, Ph.D."_s},
             {u"Kancelář"_s, u" A 101 "_s},
             {u"E-mail"_s, u"jana@mv.cz"_s},
             {u"Telefon 2"_s, u"linka 222 111"_s}}),
        Row(u"Dvořák"_s, u"Petr"_s,
            {{u"Zobrazované jméno"_s, u"Mgr Petr Dvořák"_s},
             {u"Organizační jednotka ID"_s, u"OIT"_s},
             {u"Organizační jednotka název"_s, longUnit},
             {u"Telefon"_s, u"111"_s},
             {u"Mobilní telefon"_s, u"777"_s}}),
        Row(u"Nováková"_s, u"Jana"_s, {{u"Zobrazované jméno"_s, u"Jana Nováková"_s}}),
        Row(u"Neznámý"_s, u"Jan"_s, {}),
        Row(u"Chybný"_s, u"Karel"_s, {{u"Zobrazované jméno"_s, u"Jan Karel Chybný"_s}, {u"Kancelář"_s, u"B 2"_s}}),
    });
    EXPECT_EQ(
        Rows(u"SELECT Prijmeni, TitulPred, TitulZa, Mistnost FROM Osoby WHERE nUzlu = 1 AND nOrg = 50 "
             "ORDER BY IdeOsoby"_s),
        (QStringList{u"Nováková|Ing.|Ph.D.|A 101"_s, u"Chybný|<NULL>|<NULL>|<NULL>"_s, u"Dvořák|Mgr|<NULL>|<NULL>"_s}))
        << "titles from the shown name, the room trimmed; a failed row changes nothing";
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, s.KodSpoje, t.NazTypu, s.JeHlavni, s.PorCisSpoje FROM Spoje s "
                   "JOIN Osoby o ON o.nOsoby = s.nOsoby JOIN Typy t ON t.nTypu = s.nTypuSpoje "
                   "ORDER BY o.IdeOsoby DESC, s.PorCisSpoje"_s),
              (QStringList{u"Dvořák|111|%1|A|1"_s.arg(Kind(QelContactKind::kTelefon)),
                           u"Dvořák|777|%1|A|2"_s.arg(Kind(QelContactKind::kMobil)),
                           u"Nováková|jana@mv.cz|%1|A|1"_s.arg(Kind(QelContactKind::kEmail)),
                           u"Nováková|linka 222 111|%1|<NULL>|2"_s.arg(Kind(QelContactKind::kTelefon))}))
        << "the old contact replaced; the second telephone is no main one";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel IN ('G-SP-95', 'G-OF-90')"_s), QStringList{u"2"_s})
        << "the replaced rows are logged for the peers";
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, f.NazFunkce, u.NazOrgStrukt, u.IdeOrgStrukt, u.nOrgStruktVys, of.JeHlavni "
                   "FROM OsobyFunkce of JOIN Osoby o ON o.nOsoby = of.nOsoby JOIN Funkce f ON f.nFunkce = of.nFunkce "
                   "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt"_s),
              (QStringList{u"Dvořák|-|%1|OIT|70|A"_s.arg(longUnit.left(255))}))
        << "an empty function is \"-\" in the unit of the name, cut to its size, under the root";
    EXPECT_EQ(Rows(u"SELECT NazOrgStrukt FROM OrgStrukt WHERE nOrg = 50 ORDER BY nOrgStrukt"_s),
              (QStringList{u"Struktura organizace"_s, longUnit.left(255)}))
        << "the unit and function left without anybody are deleted, the root kept";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Funkce WHERE nFunkce = 80"_s), QStringList{u"0"_s});

    const QList<QStringList> marked = SheetRows(file, u"QbvKontaktyIntranet"_s, 15);
    ASSERT_EQ(marked.size(), 6);
    const QStringList errors = {marked[3].value(14), marked[4].value(14), marked[5].value(14)};
    EXPECT_EQ(errors, (QStringList{u"Osoba 'Nováková Jana' je v seznamu uvedena vícekrát !"_s,
                                   u"Nebylo nalezeno v seznamu osob z IMIS !"_s, u"Ve jménu zůstalo 'Chybný' !"_s}));
}

TEST_P(ExcelIntranetContactsTest, LaterRowsFindTheirPersonsByBothNamesAndTheUnitsAndFunctionsEarlierRowsAdded)
{
    // A second person of a listed surname.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, IdeOsoby, Prijmeni, Jmeno) VALUES "
         "(165, 'G-P-165', 1, 50, '104', 'Dvořák', 'Jan')"_s);
    const struct
    {
        QString surname;
        QString firstName;
        QString unit;
        QString function;
        QString room;
    } rows[] = {
        {u"DVOŘÁK"_s, u"jan"_s, u"Odbor IT"_s, u"Referent"_s, u"J 1"_s},
        {u"dvořák"_s, u"PETR"_s, u"ODBOR IT"_s, u"REFERENT"_s, u"P 2"_s},
        {u"nováková"_s, u"JANA"_s, u"odbor it"_s, u"Analytik"_s, u"N 3"_s},
        {u"Dvořák"_s, u"Karel"_s, u"Odbor IT"_s, u"Referent"_s, u"K 4"_s},
    };
    QList<QStringList> list;
    for (const auto& row : rows)
        list << Row(
            row.surname, row.firstName,
            {{u"Organizační jednotka název"_s, row.unit}, {u"Funkce"_s, row.function}, {u"Kancelář"_s, row.room}});
    const QString file = ImportIntranet(list);
    EXPECT_EQ(Rows(u"SELECT IdeOsoby, Prijmeni, Jmeno, Mistnost FROM Osoby WHERE nUzlu = 1 AND nOrg = 50 "
                   "ORDER BY IdeOsoby"_s),
              (QStringList{u"100|Nováková|Jana|N 3"_s, u"102|Chybný|Karel|<NULL>"_s, u"103|Dvořák|Petr|P 2"_s,
                           u"104|Dvořák|Jan|J 1"_s}))
        << "each row finds the person of both its names in other capitals, and only that one";
    EXPECT_EQ(Rows(u"SELECT o.IdeOsoby, f.NazFunkce, u.NazOrgStrukt, "
                   "(SELECT COUNT(*) FROM OsobyFunkce of2 WHERE of2.nFunkce = of.nFunkce) "
                   "FROM OsobyFunkce of JOIN Osoby o ON o.nOsoby = of.nOsoby JOIN Funkce f ON f.nFunkce = of.nFunkce "
                   "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt ORDER BY o.IdeOsoby"_s),
              (QStringList{u"100|Analytik|Odbor IT|1"_s, u"103|Referent|Odbor IT|2"_s, u"104|Referent|Odbor IT|2"_s}))
        << "a later row holds the function and the unit an earlier one added, named in other capitals";
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM OrgStrukt WHERE nOrg = 50 AND nOrgStruktVys IS NOT NULL"_s),
              QStringList{u"1"_s});
    const QList<QStringList> marked = SheetRows(file, u"QbvKontaktyIntranet"_s, 15);
    ASSERT_EQ(marked.size(), 5);
    EXPECT_EQ(marked[4].value(14), u"Nebylo nalezeno v seznamu osob z IMIS !"_s)
        << "a surname alone finds no person of another first name";
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelStaffContactsTest);
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelIntranetContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
