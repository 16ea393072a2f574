/*
 * Checks the texts a resource row composes from its linked person, workplace, unit and
 * organisation: names, addresses, contacts, grade, clearance and converted quantities. SetUp
 * stores one small set of linked rows, chosen so that each resource lacks something different. A
 * test first switches on the texts it wants, and Texts then initializes the recordset, joins the
 * lookups, fetches and lists the rows in key order. The switches must come before that call,
 * because they decide what is joined and fetched.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <QDate>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Resources of owners with and without titles, addresses, units and contacts, read as the lists
// and the plan chapters read them.
class ResourceTextsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so without
        // this check the inserts would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Address 2 has no postal code and address 3 no street, to show that missing parts leave
        // no blank line or stray space.
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto) VALUES "
             "(1, 'G-AD-1', 1, 'Hlavní 1', '11000', 'Praha'), (2, 'G-AD-2', 1, 'Nová 2', NULL, 'Brno'), "
             "(3, 'G-AD-3', 1, NULL, '60200', 'Brno'), (4, 'G-AD-4', 1, 'Úřední 4', '30100', 'Plzeň')"_s);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (30, 'G-OR-30', 1, 'Úřad', 4)"_s);
        Exec(
            u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy) VALUES (10, 'G-B-10', 1, 'Sídlo', 1)"_s);
        // A workplace gets its address through its building, so workplace 21 has none.
        Exec(u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov, nBudovy) VALUES "
             "(20, 'G-PR-20', 1, 'Kancelář', 10), (21, 'G-PR-21', 1, 'Sklad', NULL)"_s);
        // Unit 40 refers to workplace 21 and so has contacts but no address through it; unit 41
        // has no workplace at all.
        Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nPracov, NazOrgStrukt, IdeOrgStrukt, "
             "WbsOrgStrukt) VALUES (40, 'G-OS-40', 1, 30, 21, 'Odbor', 'OD', 'G.00001.00002'), "
             "(41, 'G-OS-41', 1, 30, NULL, 'Úsek', NULL, 'G')"_s);
        Exec(u"INSERT INTO OsobyVojak (nOsobyVojak, gOsobyVojak, nUzlu, KodHodnosti, CvoPred, CvoZar) VALUES "
             "(90, 'G-OV-90', 1, 2, '123A', '456B'), (91, 'G-OV-91', 1, NULL, NULL, '789C')"_s);
        // Person 50's clearance ends today and person 51's ended yesterday, which tests that the
        // last day still counts.
        const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
        const QString yesterday = QDate::currentDate().addDays(-1).toString(u"yyyy-MM-dd"_s);
        Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, TitulPred, Jmeno, Prijmeni, TitulZa, IdeOsoby, nAdresyTrv, "
             "nAdresyPrech, nOsobyVojak, KodBezpProv, DatBezpOsvOd, DatBezpOsvDo, KodZvlSku, DatZvlUrcOd, "
             "DatZvlUrcDo) VALUES "
             "(50, 'G-O-50', 1, 'Ing.', 'Jan', 'Novák', 'Ph.D.', 'N1', 1, 2, 90, 3, {d '2020-01-01'}, {d '%1'}, 1, "
             "{d '2020-01-01'}, {d '%1'}), "
             "(51, 'G-O-51', 1, 'Mgr.', NULL, 'Malá', 'DiS.', NULL, NULL, 3, 91, 3, {d '2020-01-01'}, {d '%2'}, 0, "
             "NULL, NULL), "
             "(52, 'G-O-52', 1, NULL, 'Eva', 'Řeháková', NULL, NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
             "NULL)"_s.arg(today, yesterday));
        // Resource 60 has every owner, 61 lacks the workplace, 62 has no owner, and 63 has a
        // person and a unit but no organisation of its own.
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nOsoby, nPracov, nOrgStrukt, "
             "nOrg) VALUES (60, 'G-A-60', 1, 0, 'S1', 50, 20, 40, 30), (61, 'G-A-61', 1, 0, 'S2', 51, NULL, 40, 30), "
             "(62, 'G-A-62', 1, 0, 'S3', NULL, NULL, NULL, NULL), (63, 'G-A-63', 1, 0, 'S4', 52, NULL, 41, NULL)"_s);
        const auto type = [this](const QString& guid) { return QString::number(TypeKey(guid)); };
        // Any type that is not a contact kind will do; the lowest key is taken, and its contact
        // X-1 is expected without a label.
        const QString unlabelled = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0);
        // PorCisSpoje gives the stored order, which is neither alphabetical nor grouped by kind,
        // so the two ways of ordering contacts give different texts.
        Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, nPracov, nOrg, nTypuSpoje, KodSpoje, PopisSpoje, "
             "PorCisSpoje) VALUES "
             "(1, 'G-S-1', 1, 50, NULL, NULL, %1, '111', NULL, 1), (2, 'G-S-2', 1, 50, NULL, NULL, %2, 'a@b.cz', "
             "NULL, 2), (3, 'G-S-3', 1, 50, NULL, NULL, %3, '999', NULL, 3), (4, 'G-S-4', 1, 50, NULL, NULL, %4, "
             "'X-1', NULL, 4), (5, 'G-S-5', 1, 50, NULL, NULL, %5, '777', 'služební', 5), "
             "(6, 'G-S-6', 1, NULL, 20, NULL, %6, '222', NULL, 1), (7, 'G-S-7', 1, NULL, 21, NULL, %7, '10.0.0.1', "
             "NULL, 1), (8, 'G-S-8', 1, NULL, NULL, 30, %8, 'www.x.cz', NULL, 1)"_s.arg(
                 type(CRsSpoje::kTelefonGuid), type(CRsSpoje::kEmailGuid),
                 type(u"9EAD411E-79AE-4D93-A2C7-38A902B876DC"_s), unlabelled, type(CRsSpoje::kMobilGuid),
                 type(CRsSpoje::kFaxGuid), type(u"494451F4-313C-404F-88C4-444C64409809"_s), type(CRsSpoje::kWebGuid)));
    }
    // The texts of the resources 60 to 63, a line each, joined by "|".
    QStringList Texts(CRsAnZdroje& rows, const QStringList& columns, const QString& extraColumns = {})
    {
        // Initialize must come first, since the contact lookups are joined to what it sets up.
        rows.Initialize();
        rows.JoinContactLookups();
        if (!extraColumns.isEmpty()) {
            // The person's military data, which the grade and the specialty read.
            rows.m_pOsoby->m_pOsobyVojak->SetUsed();
            rows.AddFetchColumn(extraColumns, true);
        }
        rows.SetSort(u"AnZdroje.nAnZdroje"_s);
        // The fetch list is read last, when the joins and the extra columns have already been
        // added to it.
        rows.SetMultiFetch(10, rows.GetFetchColumns());
        QStringList lines = ListRows(rows, columns);
        // The listing has run past the last row, where a text left over from resource 63 would be
        // wrong.
        for (const QString& column : columns)
            EXPECT_TRUE(rows.GetFieldTextByName(column).isEmpty()) << "at the end: " << column.toStdString();
        return lines;
    }
};

TEST_P(ResourceTextsTest, NamesAndAddressesOfTheOwner)
{
    CRsAnZdroje rows;
    rows.UseOsobyFull();
    rows.UseOsobyFullPrijmeni();
    rows.UseOsobyAdresy();
    rows.UsePracovAdresy();
    // Person 51 has no first name and person 52 no titles, and neither leaves a double space or a
    // loose comma. A lone permanent address has no label, while a lone temporary one keeps it.
    // Resource 60's unit address is empty, because its workplace has no building.
    EXPECT_EQ(Texts(rows, {u"varOsobyFull"_s, u"varOsobyFullPrijmeni"_s, u"varOsobyFullPrijmeniTitulyZa"_s,
                           u"varOsobyAdresyFull"_s, u"varPracovAdresyFull"_s, u"varOrgStruktAdresyFull"_s,
                           u"varOrgAdresyFull"_s}),
              (QStringList{
                  u"Ing. Jan Novák, Ph.D.|Ing. Novák Jan, Ph.D.|Novák Jan, Ing., Ph.D.|"
                  "trv.adr.: Hlavní 1\n11000 Praha\npřech.adr.: Nová 2\nBrno|Hlavní 1\n11000 Praha||"
                  "Úřední 4\n30100 Plzeň"_s,
                  u"Mgr. Malá, DiS.|Mgr. Malá, DiS.|Malá, Mgr., DiS.|přech.adr.: 60200 Brno|||Úřední 4\n30100 Plzeň"_s,
                  u"||||||"_s,
                  u"Eva Řeháková|Řeháková Eva|Řeháková Eva|60200 Brno|||"_s,
              }));
    CRsAnZdroje fallback;
    fallback.UsePracovAdresy();
    fallback.UseAddressFallback();
    // Resource 60 keeps the address of its own workplace and borrows the organisation's for the
    // unit; 61 borrows it for both. Resource 63 stays empty although its unit belongs to
    // organisation 30, so the fallback uses the organisation linked to the resource itself.
    EXPECT_EQ(Texts(fallback, {u"varPracovAdresyFull"_s, u"varOrgStruktAdresyFull"_s, u"varOrgAdresyFull"_s}),
              (QStringList{u"Hlavní 1\n11000 Praha|Úřední 4\n30100 Plzeň|Úřední 4\n30100 Plzeň"_s,
                           u"Úřední 4\n30100 Plzeň|Úřední 4\n30100 Plzeň|Úřední 4\n30100 Plzeň"_s, u"||"_s, u"||"_s}));
}

TEST_P(ResourceTextsTest, ContactsInStoredOrderOrByKind)
{
    CRsAnZdroje lines;
    lines.UseOsobySpoje();
    lines.UseSpojePopis();
    lines.UseAddressFallback();
    EXPECT_EQ(Texts(lines, {u"varOsobySpojeFull"_s, u"varOsobySpojeFullLine"_s, u"varPracovSpojeFull"_s,
                            u"varOrgStruktSpojeFull"_s, u"varOrgSpojeFullLine"_s}),
              (QStringList{u"tel: 111, e-mail: a@b.cz, skype: 999, X-1, mob: 777 - služební|"
                           "tel: 111 \ne-mail: a@b.cz \nskype: 999 \nX-1 \nmob: 777 - služební|fax: 222|"
                           "ip: 10.0.0.1|web: www.x.cz"_s,
                           u"||ip: 10.0.0.1|ip: 10.0.0.1|web: www.x.cz"_s, u"||||"_s, u"||||"_s}));
    CRsAnZdroje byKind;
    byKind.UsePracovSpoje();
    byKind.UseContactsByType();
    // By kind, the mobile comes before the telephone and the e-mail whatever the stored order, and
    // the skype and unlabelled contacts drop out. E-mail and web addresses lose their labels. Only
    // the line form is filled for persons; the other one stays empty.
    EXPECT_EQ(
        Texts(byKind, {u"varOsobySpojeFull"_s, u"varOsobySpojeFullLine"_s, u"varPracovSpojeFullLine"_s,
                       u"varOrgSpojeFullLine"_s}),
        (QStringList{u"|mob: 777 \ntel: 111 \na@b.cz|fax: 222|www.x.cz"_s, u"|||www.x.cz"_s, u"|||"_s, u"|||"_s}));
    CRsAnZdroje owner;
    owner.UseOwnerLookups();
    // The mobile has no description here, as UseSpojePopis was not called on this recordset.
    EXPECT_EQ(Texts(owner, {u"varOsobyFullIdeAdrSpoj"_s}).value(0),
              u"Ing. Jan Novák, Ph.D., N1, trv.adr.: Hlavní 1\n11000 Praha\npřech.adr.: Nová 2\nBrno, tel: 111, "
              "e-mail: a@b.cz, skype: 999, X-1, mob: 777"_s);
    // The label carries its colon and space, so a contact text can follow directly; an unknown
    // type gives no label at all.
    EXPECT_EQ(owner.GetContactLabel(TypeKey(u"89C4C03D-1617-4B16-B4D0-E129A6413E08"_s)), u"dat.s.: "_s);
    EXPECT_TRUE(owner.GetContactLabel(0).isEmpty());
}

TEST_P(ResourceTextsTest, OnlyARowWithAnOwnerQueriesContacts)
{
    // Resource 62 has no person, workplace, unit or organisation; 60 has all of them.
    for (const auto& [key, queried] : {std::pair{62, false}, std::pair{60, true}}) {
        SCOPED_TRACE(key);
        CRsAnZdroje rows;
        rows.UseOsobySpoje();
        rows.UsePracovSpoje();
        rows.UseContactsByType();
        rows.Initialize();
        rows.JoinContactLookups();
        rows.AddFilter(u"AnZdroje.nAnZdroje = %1"_s.arg(key));
        rows.SetMultiFetch(10, rows.GetFetchColumns());
        // The injected error serves as a detector: it fires only if a statement containing this
        // text is run. Open is still expected to succeed for resource 60, so a failed contact
        // query must not fail the row.
        CDbFaultInjection contacts(u"FROM Spoje"_s, u"42000"_s);
        ASSERT_TRUE(rows.Open());
        ASSERT_FALSE(rows.IsEOF());
        EXPECT_EQ(contacts.HasFired(), queried);
    }
}

TEST_P(ResourceTextsTest, JoiningTheContactLookupsTwiceKeepsOneContactsRecordset)
{
    // Texts is not used here because it joins the lookups itself, exactly once. The fetch columns
    // are returned with the texts, so a second join that repeated a column would show even if the
    // texts came out the same.
    const auto contactTexts = [this](int joins) {
        CRsAnZdroje rows;
        rows.UseOsobySpoje();
        rows.Initialize();
        for (int join = 0; join < joins; ++join)
            rows.JoinContactLookups();
        rows.AddFilter(u"AnZdroje.nAnZdroje = 60"_s);
        rows.SetMultiFetch(10, rows.GetFetchColumns());
        return std::pair{rows.GetFetchColumns(), ListRows(rows, {u"varOsobySpojeFull"_s})};
    };
    const auto once = contactTexts(1);
    ASSERT_EQ(once.second.size(), 1);
    EXPECT_TRUE(once.second[0].startsWith(u"tel: 111, e-mail: a@b.cz"_s));
    EXPECT_EQ(contactTexts(2), once) << "each contact once, each joined column fetched once";
}

TEST_P(ResourceTextsTest, UnitGradeSpecialtyAndClearance)
{
    CRsAnZdroje rows;
    rows.UseHodnost();
    rows.UseCvo();
    rows.UseOrgStruktNazIde();
    rows.FetchClearanceColumns();
    // Two levels below G indent the unit by eight spaces, four for each level. Unit 41 has no
    // identifier, so its name stands alone. Person 50's clearance ends today and is shown; person
    // 51's has expired and leaves the text empty.
    EXPECT_EQ(
        Texts(rows,
              {u"varHodnost"_s, u"varCvo"_s, u"varOrgStruktNazIde"_s, u"varNazOrgStruktTree"_s, u"varOpravneni"_s},
              u"OsobyVojak.KodHodnosti, OsobyVojak.CvoPred, OsobyVojak.CvoZar, WbsOrgStrukt"_s),
        (QStringList{u"svobodník|123A (ev)  456B (zař)|Odbor OD|        Odbor|Důvěrné\nZvláštní skutečnosti"_s,
                     u"|789C (zař)|Odbor OD|        Odbor|"_s, u"||||"_s, u"||Úsek|Úsek|"_s}));
}

TEST_P(ResourceTextsTest, QuantitiesInTheAuxiliaryAndHandlingUnits)
{
    // Item 20 rounds in the auxiliary unit but not in the handling unit. Item 21 has no auxiliary
    // coefficient, and its rounding flags are null.
    Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, KoefMJPom, JeZaokrMJPom, KoefMJMan, "
         "JeZaokrMJMan) VALUES (20, 'G-P-20', 1, 'Deka', 2.5, 'A', 0.125, 'N'), (21, 'G-P-21', 1, 'Voda', NULL, "
         "NULL, 3, NULL)"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav, MnoStavPoz) "
         "VALUES (70, 'G-A-70', 1, 1, 'P1', 20, 3, 10), (71, 'G-A-71', 1, 1, 'P2', 21, 1.5, NULL)"_s);
    CRsAnZdrojeProstr rows;
    rows.Initialize();
    rows.m_pProstr->SetUsed();
    rows.SetSort(u"AnZdroje.nAnZdroje"_s);
    // The converted quantities are computed from the fetched columns, so the coefficients and
    // rounding flags have to be in the list next to the quantities.
    rows.SetMultiFetch(10, u"MnoStav, MnoStavPoz, KoefMJPom, JeZaokrMJPom, KoefMJMan, JeZaokrMJMan"_s);
    // 3 x 2.5 = 7.5 is rounded to 8, while 3 x 0.125 stays 0,375. For the second row 1.5 x 3 gives
    // 4,5 because a null flag means no rounding, and a missing coefficient or quantity gives an
    // empty text instead of zero.
    EXPECT_EQ(ListRows(rows, {u"varMnoStavPom"_s, u"varMnoStavMan"_s, u"varMnoStavPozPom"_s, u"varMnoStavPozMan"_s}),
              (QStringList{u"8|0,375|25|1,25"_s, u"|4,5||"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceTextsTest);

} // namespace ZYR_UNITY_ID
} // namespace
