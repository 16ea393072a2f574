/*
 * Runs the import of a flood commission contact sheet, a form whose first column names what each
 * row holds, and checks the rows it leaves in the database. A plain test covers how one cell is
 * read as a label and how a home town is split from its postcode. The fixture puts one
 * organisation into node 1 and one into node 2, and ImportForm sends a fixed form through the
 * import with prepared answers. The database tests then query resources, workplaces, groups,
 * contacts and functions with SQL, and read the marked workbook for the remarks on failed rows.
 * Every expected row can be traced back to the form in ImportForm, so a change there moves the
 * expectations too.
 */
#include "product/core/QelContactKinds.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"
#include "sheets/view/contacts/ExcelTableQbvKontaktyPovKom.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;
using ELabel = CExcelTableQbvKontaktyPovKom::ELabel;

TEST(ExcelFloodContactsLabelTest, LabelsAreFoundAsSubstringsAndANoteAfterThePostcodeIsTheCommissions)
{
    // The fourth and fifth cases hold the same text and differ in the previous label: a note after
    // the postcode closes the commission's heading, one after the home telephone belongs to a
    // member. The last case has neither the capital nor the colon of the label and must stay None.
    const struct
    {
        QString cell;
        ELabel previous;
        ELabel kind;
    } cases[] = {
        {u"Povodňová komise obce : Lhota"_s, ELabel::None, ELabel::TownCommission},
        {u"Povodňová komise kraje : Kraj"_s, ELabel::MemberNote, ELabel::RegionCommission},
        {u"  Jméno:"_s, ELabel::None, ELabel::Member},
        {u"Poznámka:"_s, ELabel::PostCode, ELabel::CommissionNote},
        {u"Poznámka:"_s, ELabel::HomePhone, ELabel::MemberNote},
        {u"Telefon domů:"_s, ELabel::None, ELabel::HomePhone},
        {u"jméno"_s, ELabel::None, ELabel::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CExcelTableQbvKontaktyPovKom::ScanLabel(c.cell, c.previous), c.kind) << c.cell.toStdString();
    // The postcode is stored without its inner blank, "551 01" as "55101", and a blank before it
    // does no harm. The town is compared trimmed, so the test leaves open whether SplitHomeTown
    // keeps blanks around it.
    const CExcelTableQbvKontaktyPovKom::SHomeTown home =
        CExcelTableQbvKontaktyPovKom::SplitHomeTown(u" 551 01 Jaroměř"_s);
    EXPECT_EQ(home.postCode, u"55101"_s);
    EXPECT_EQ(home.town.trimmed(), u"Jaroměř"_s);
}

// An organisation of the own node, which the import replaces, and one of node 2.
class ExcelFloodContactsTest : public ExcelRegisterSheetTest
{
protected:
    void SetUp() override
    {
        ExcelRegisterSheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it is
        // asked for here before any SQL runs.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (50, 'G-O-50', 1, 'Stará'), "
             "(52, 'G-O-52', 2, 'Vzdálená')"_s);
    }
    QStringList ImportForm(std::deque<bool> answers)
    {
        // The answers are used up by the questions of one import, so they are set anew for every
        // call. Clearing m_opened makes its first entry the workbook of this import, which the
        // test reads for the remarks.
        Product().m_messages.m_answers = std::move(answers);
        m_opened.clear();
        QStringList header;
        for (int column = 1; column <= 9; ++column)
            header << u"S%1"_s.arg(column);
        // The position of a value decides its meaning. In the heading the fourth column gives
        // telephone, fax, e-mail and web by row; at a member the fifth column is the role in the
        // commission, the seventh the function at work and the ninth the telephones. Eva Malá has
        // no work organisation and "Jan Karel Dvořák" has a word too many, so both fail, while the
        // next commission must still be read.
        return Import(Book(u"povkom.xlsx"_s, u"QbvKontaktyPovKom"_s, header,
                           {
                               {"Povodňová komise obce : Lhota"},
                               {"Název:"},
                               {"Obec:", "Lhota"},
                               {"Ulice:", "Hlavní", "", "491 000 111"},
                               {"Číslo popisné:", "12", "", "491 000 112"},
                               {"PSČ:", "551 01", "", "komise@lhota.cz"},
                               {"Poznámka:", "stálá", "", "www.lhota.cz"},
                               {"Jméno:", "Novák Jan Ing.", "", "", "předseda", "", "starosta", "", "603 000 001"},
                               {"Adresa práce:", "Obec Lhota, Hlavní 12", "", "", "", "", "", "", "777 000 001"},
                               {"Adresa domů:", "Nádražní 5, 551 01 Jaroměř", "", "", "", "", "", "", "603 000 001"},
                               {"Telefon domů:", "491 999 999", "", "jan@lhota.cz"},
                               {"Poznámka:", "zástupce"},
                               {"Jméno:", "Malá Eva", "", "", "člen"},
                               {"Adresa práce:", ""},
                               {"Poznámka:", ""},
                               {"Jméno:", "Jan Karel Dvořák"},
                               {"Povodňová komise kraje : Krizová komise kraje"},
                               {"PSČ:", "500 03"},
                               {"Jméno:", "Černý Petr", "", "", "člen"},
                               {"Adresa práce:", "Kraj"},
                               {"Poznámka:", ""},
                           }));
    }
    QStringList Resources()
    {
        // The inner joins drop a resource that lacks its group, workplace, person or organisation,
        // so a missing link shows as a missing row. The address is joined from the left because a
        // member may have none, as Černý does. The amount is cast to an integer so that its text
        // does not depend on how the database prints the number.
        return Rows(u"SELECT r.IdeAnZdroje, r.NazAnZdroje, r.PorSkupiny, CAST(r.MnoStav AS INTEGER), s.IdeSkupiny, "
                    u"p.NazPracov, "
                    "o.Prijmeni, o.Jmeno, o.TitulPred, o.PoznOsoby, g.NazOrg, a.Ulice, a.PSC, a.Misto "
                    "FROM AnZdroje r JOIN Skupiny s ON s.nSkupiny = r.nSkupiny JOIN Pracov p ON p.nPracov = r.nPracov "
                    "JOIN Osoby o ON o.nOsoby = r.nOsoby JOIN Org g ON g.nOrg = o.nOrg "
                    "LEFT JOIN Adresy a ON a.nAdresy = o.nAdresyTrv ORDER BY r.IdeAnZdroje"_s);
    }
};

TEST_P(ExcelFloodContactsTest, TheFormAsksFirstAndThenRebuildsTheNodeFromItsCommissions)
{
    const QString question = u"Import nahradí všechny osoby, organizace, pracoviště, budovy, skupiny a zdroje "
                             "vlastního uzlu. Pokračovat ?"_s;
    // The refused import runs first, on untouched data, so the second call starts from the same
    // two organisations.
    const QString refused = ImportForm({false}).join(u'\n');
    EXPECT_TRUE(refused.contains(question)) << refused.toStdString();
    EXPECT_TRUE(refused.contains(u"Import předčasně ukončen uživatelem !"_s)) << refused.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org ORDER BY nOrg"_s), (QStringList{u"Stará"_s, u"Vzdálená"_s}))
        << "No changes nothing";

    const QString shown = ImportForm({true}).join(u'\n');
    // The work address is cut at its first comma: "Obec Lhota, Hlavní 12" gives the organisation
    // "Obec Lhota", and "Hlavní 12" goes before the member's own note as "Hlavní 12; zástupce".
    // The two failed members leave no resource, and the numbers start again at 01 in the second
    // commission.
    EXPECT_EQ(
        Resources(),
        (QStringList{
            u"PK01/01|PK01/01 předseda|1|1|PK01|Povodňová komise Lhota|Novák|Jan|Ing.|Hlavní 12; zástupce|"
            "Obec Lhota|Nádražní 5|55101|Jaroměř"_s,
            u"PK02/01|PK02/01 člen|1|1|PK02|Krizová komise kraje|Černý|Petr|<NULL>|<NULL>|Kraj|<NULL>|<NULL>|<NULL>"_s,
        }))
        << shown.toStdString();
    EXPECT_EQ(Rows(u"SELECT NazOrg FROM Org WHERE nUzlu = 1 ORDER BY NazOrg"_s),
              (QStringList{u"Kraj"_s, u"Obec Lhota"_s}))
        << "the own node's old organisation is gone";
    // The organisation of node 2 must outlive the replacement, which covers the own node.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org WHERE nUzlu = 2"_s), QStringList{u"1"_s});
    // Street and house number come from two rows of the form and are stored together, "Hlavní" and
    // "12" as "Hlavní 12". The second commission gives just a postcode, so its address exists with
    // an empty street and town. The town's commission is named "Povodňová komise" with the text
    // after the colon, the region's by that text alone.
    EXPECT_EQ(Rows(u"SELECT p.NazPracov, p.JeKrizRiz, b.NazBudovy, a.Ulice, a.PSC, a.Misto FROM Pracov p "
                   "JOIN Budovy b ON b.nBudovy = p.nBudovy LEFT JOIN Adresy a ON a.nAdresy = b.nAdresy "
                   "ORDER BY p.NazPracov"_s),
              (QStringList{u"Krizová komise kraje|A|Krizová komise kraje|<NULL>|50003|<NULL>"_s,
                           u"Povodňová komise Lhota|A|Povodňová komise Lhota|Hlavní 12|55101|Lhota"_s}))
        << "one workplace per commission, written once";
    // The groups are numbered PK01 and PK02 in the order of the form. The note "stálá" comes from
    // the note row after the postcode; the second commission has no such row and keeps NULL.
    EXPECT_EQ(Rows(u"SELECT s.NazSkupiny, s.IdeSkupiny, s.Pozn, t.gTypu FROM Skupiny s JOIN Typy t "
                   "ON t.nTypu = s.nTypuSkupiny ORDER BY s.IdeSkupiny"_s),
              (QStringList{u"Povodňová komise Lhota|PK01|stálá|170AFA03-2C3F-45A6-85D4-E531B558D715"_s,
                           u"Krizová komise kraje|PK02|<NULL>|170AFA03-2C3F-45A6-85D4-E531B558D715"_s}));
    const auto kind = [this](const char16_t* guid) { return KindName(guid); };
    // A contact belongs to a person or to a workplace, so both are joined from the left and
    // COALESCE names the one that is there. Order 4 is missing among Novák's contacts because 603
    // 000 001 stands in his rows twice and is stored once, under order 2.
    EXPECT_EQ(Rows(u"SELECT COALESCE(o.Prijmeni, p.NazPracov), s.KodSpoje, t.NazTypu, s.JeHlavni, s.JeKrizovy, "
                   "s.JeAdresyTrv, s.PorCisSpoje FROM Spoje s LEFT JOIN Osoby o ON o.nOsoby = s.nOsoby "
                   "LEFT JOIN Pracov p ON p.nPracov = s.nPracov JOIN Typy t ON t.nTypu = s.nTypuSpoje "
                   "ORDER BY 1, s.PorCisSpoje"_s),
              (QStringList{
                  u"Novák|jan@lhota.cz|%1|A|N|N|1"_s.arg(kind(QelContactKind::kEmail)),
                  u"Novák|603000001|%1|A|A|N|2"_s.arg(kind(QelContactKind::kTelefon)),
                  u"Novák|777000001|%1|A|N|N|3"_s.arg(kind(QelContactKind::kMobil)),
                  u"Novák|491999999|%1|N|N|A|5"_s.arg(kind(QelContactKind::kTelefon)),
                  u"Povodňová komise Lhota|491000111|%1|A|A|<NULL>|1"_s.arg(kind(QelContactKind::kTelefon)),
                  u"Povodňová komise Lhota|491000112|%1|A|A|<NULL>|2"_s.arg(kind(QelContactKind::kFax)),
                  u"Povodňová komise Lhota|komise@lhota.cz|%1|A|A|<NULL>|3"_s.arg(kind(QelContactKind::kEmail)),
                  u"Povodňová komise Lhota|www.lhota.cz|%1|A|<NULL>|<NULL>|4"_s.arg(kind(QelContactKind::kWeb)),
              }))
        << "the crisis and the home telephone of the same number are one contact, main and crisis (the "
           "spreadsheet reads the grouped numbers as numbers)";
    // Novák alone has a value in the seventh column, so a single function is expected; the roles
    // "předseda" and "člen" make none.
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, f.NazFunkce, u.NazOrgStrukt, g.NazOrg FROM OsobyFunkce of "
                   "JOIN Osoby o ON o.nOsoby = of.nOsoby JOIN Funkce f ON f.nFunkce = of.nFunkce "
                   "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt JOIN Org g ON g.nOrg = u.nOrg"_s),
              (QStringList{u"Novák|starosta|Neuvedeno|Obec Lhota"_s}));
    // The two failed rows (no work organisation, a name of three words) are counted; the three
    // empty rows after the form are read.
    EXPECT_TRUE(shown.contains(u"počet řádků: 22 z 24"_s)) << shown.toStdString();
    const QList<QStringList> marked = SheetRows(m_opened.value(0), u"QbvKontaktyPovKom"_s, 11);
    // The rows are indexed directly below, so the test must stop here if the sheet is shorter.
    ASSERT_GE(marked.size(), 17);
    // Index 0 is the header, so index 15 is the fifteenth row of the form: the missing
    // organisation is reported at the note that ends Eva Malá's rows, not at her empty work
    // address.
    EXPECT_EQ(marked[15].value(10), u"V Adresa práce nebyla nalezena organizace !"_s);
    // The name fails on its own row: "Jan" and "Karel" are taken as surname and first name, and
    // "Dvořák" is left over. "Novák Jan Ing." passes because its third word is a title.
    EXPECT_EQ(marked[16].value(10), u"Ve jménu zůstalo 'Dvořák' !"_s);
}

TEST_P(ExcelFloodContactsTest, MembersOfManyOrganisationsAreNumberedWithinEachAndFoundAgainByName)
{
    // More work organisations than a memo keeps conditions of; later members come back to earlier
    // ones, and to earlier persons, under other spellings.
    QList<QStringList> rows{{u"Povodňová komise : Komise A"_s}};
    // The shortest member the test needs: name, work address and an empty note that ends it. The
    // function goes to the seventh column, and left out it stays an empty cell that must create no
    // function.
    const auto member = [&rows](const QString& name, const QString& work, const QString& function = QString()) {
        rows.append({u"Jméno:"_s, name, QString(), QString(), u"člen"_s, QString(), function});
        rows.append({u"Adresa práce:"_s, work});
        rows.append({u"Poznámka:"_s, QString()});
    };
    // Both places of %1 take the same number. The same name in twenty organisations must give
    // twenty persons, since a person is looked for within his organisation.
    for (int org = 1; org <= 20; ++org)
        member(u"Horák Jan"_s, u"Úřad %1, Hlavní %1"_s.arg(org), u"referent"_s);
    // Organisation and function are both written in other capitals here, and the spelling stored
    // first stays: "Úřad 1" and "referent".
    member(u"Dub Petr"_s, u"úřad 1, Dlouhá 2"_s, u"Referent"_s);
    member(u"HORÁK JAN"_s, u"ÚŘAD 1"_s);
    member(u"Bílý Ivo"_s, u"Úřad 19"_s, u"vedoucí"_s);
    // This member fails on a third word in his name. His organisation must not remain, which shows
    // in the spelling "úřad nový" that the next member brings.
    member(u"Černý Karel Ota"_s, u"Úřad Nový"_s);
    member(u"Malá Eva"_s, u"úřad nový"_s);
    member(u"Tichý Ota"_s, u"Úřad 1"_s);
    Product().m_messages.m_answers = {true};
    m_opened.clear();
    QStringList header;
    for (int column = 1; column <= 9; ++column)
        header << u"S%1"_s.arg(column);
    const QString shown = Import(Book(u"povkom.xlsx"_s, u"QbvKontaktyPovKom"_s, header, rows)).join(u'\n');
    // Resources are numbered through the commission without the failed member, so Malá gets 24 and
    // Tichý 25. Jan Horák of Úřad 1 has two resources, 01 and 22, but is one person. Persons are
    // numbered from 001 within each organisation.
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, o.IdeOsoby, g.NazOrg, COUNT(r.nAnZdroje), MIN(r.IdeAnZdroje) FROM Osoby o "
                   "JOIN Org g ON g.nOrg = o.nOrg JOIN AnZdroje r ON r.nOsoby = o.nOsoby "
                   "WHERE o.nUzlu = 1 AND g.NazOrg IN ('Úřad 1', 'Úřad 19', 'Úřad 20', 'úřad nový') "
                   "GROUP BY o.Prijmeni, o.IdeOsoby, g.NazOrg ORDER BY g.NazOrg, o.IdeOsoby"_s),
              (QStringList{
                  u"Horák|001|Úřad 1|2|PK01/01"_s,
                  u"Dub|002|Úřad 1|1|PK01/21"_s,
                  u"Tichý|003|Úřad 1|1|PK01/25"_s,
                  u"Horák|001|Úřad 19|1|PK01/19"_s,
                  u"Bílý|002|Úřad 19|1|PK01/23"_s,
                  u"Horák|001|Úřad 20|1|PK01/20"_s,
                  u"Malá|001|úřad nový|1|PK01/24"_s,
              }))
        << shown.toStdString();
    // Twenty Horáks with Dub, Bílý, Malá and Tichý make 24 persons, and the twenty offices with
    // "úřad nový" make 21 organisations.
    EXPECT_EQ(Rows(u"SELECT COUNT(*), COUNT(DISTINCT nOrg) FROM Osoby WHERE nUzlu = 1"_s), QStringList{u"24|21"_s})
        << "the member of the name in his organisation is found again; a failed member adds nobody";
    EXPECT_EQ(Rows(u"SELECT o.Prijmeni, f.NazFunkce, u.NazOrgStrukt, g.NazOrg FROM OsobyFunkce of "
                   "JOIN Osoby o ON o.nOsoby = of.nOsoby JOIN Funkce f ON f.nFunkce = of.nFunkce "
                   "JOIN OrgStrukt u ON u.nOrgStrukt = f.nOrgStrukt JOIN Org g ON g.nOrg = u.nOrg "
                   "WHERE g.NazOrg IN ('Úřad 1', 'Úřad 19') ORDER BY g.NazOrg, o.IdeOsoby, f.NazFunkce"_s),
              (QStringList{u"Horák|referent|Neuvedeno|Úřad 1"_s, u"Dub|referent|Neuvedeno|Úřad 1"_s,
                           u"Horák|referent|Neuvedeno|Úřad 19"_s, u"Bílý|vedoucí|Neuvedeno|Úřad 19"_s}))
        << "the function of the name in the unit of its organisation is found again";
    // Twenty times "referent" and one "vedoucí" are 21 functions. The 40 units are two for each of
    // the twenty organisations with a function; "úřad nový" has none. Dub shares the function of
    // Úřad 1, so 22 assignments stand against 21 functions.
    EXPECT_EQ(Rows(u"SELECT (SELECT COUNT(*) FROM Funkce WHERE nUzlu = 1), (SELECT COUNT(*) FROM OrgStrukt "
                   "WHERE nUzlu = 1), (SELECT COUNT(*) FROM OsobyFunkce)"_s),
              QStringList{u"21|40|22"_s})
        << "one function of a name and one unknown unit below the root of each organisation";
}

// TEST_P cases need this instantiation to run. The label test is a plain TEST, uses no database
// and does not depend on it.
ZYR_INSTANTIATE_DATABASE_TESTS(ExcelFloodContactsTest);

} // namespace ZYR_UNITY_ID
} // namespace
