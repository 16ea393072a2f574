#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The organisation's list texts, whose contact persons are of this register.
using OrganisationTextsTest = RegisterRecordsetTest;

TEST_P(OrganisationTextsTest, ListTextsShowTheMainContactsTheContactPersonsAndTheSeatAddress)
{
    const long phone = TypeKey(CRsSpoje::kTelefonGuid);
    const long mail = TypeKey(CRsSpoje::kEmailGuid);
    const long box = TypeKey(CRsSpoje::kDatSchrGuid);
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES "
         "(20, 'G-A-20', 1, 'Praha', '11000', 'Dlouhá 5'), (21, 'G-A-21', 1, NULL, '11000', 'Dlouhá 5')"_s);
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES "
         "(10, 'G-O-10', 1, 'Alfa', 20), (11, 'G-O-11', 1, 'Beta', 21), (12, 'G-O-12', 1, 'Gama', NULL)"_s);
    // Persons 30 and 31 are both first contact persons of Alfa: the lower key wins.
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, nOrg, TitulPred, Jmeno, Prijmeni, OrgKontakt) VALUES "
         "(30, 'G-P-30', 1, 10, 'Ing.', 'Jan', 'Novák', '1'), (31, 'G-P-31', 1, 10, NULL, 'Petr', 'Dvořák', '1'), "
         "(32, 'G-P-32', 1, 10, NULL, NULL, 'Malá', '2'), (33, 'G-P-33', 1, 10, NULL, 'Karel', 'Bílý', NULL), "
         "(34, 'G-P-34', 1, 11, 'Mgr.', 'Iva', 'Hrubá', '3')"_s);
    // Of the two main phones the lower key wins, whatever their order numbers.
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, JeHlavni, PorCisSpoje) VALUES "
         "(1, 'G-S-1', 1, 10, NULL, %1, '222000000', 'N', 1), (3, 'G-S-3', 1, 10, NULL, %1, '222333444', 'A', 2), "
         "(2, 'G-S-2', 1, 10, NULL, %1, '222111222', 'A', 3)"_s.arg(phone));
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, nOsoby, nTypuSpoje, KodSpoje, JeHlavni) VALUES "
         "(4, 'G-S-4', 1, 10, NULL, %2, 'alfa@example.cz', 'A'), "
         "(5, 'G-S-5', 1, 11, NULL, %3, 'x7k2pq', 'A'), (6, 'G-S-6', 1, NULL, 30, %1, '603111222', 'A'), "
         "(7, 'G-S-7', 1, NULL, 30, %1, '603999999', 'N'), (8, 'G-S-8', 1, NULL, 31, %1, '604000000', 'A'), "
         "(9, 'G-S-9', 1, NULL, 33, %1, '605000000', 'A'), (10, 'G-S-10', 1, NULL, 34, %2, 'iva@example.cz', 'A')"_s
             .arg(phone)
             .arg(mail)
             .arg(box));

    CRsOrg orgs;
    orgs.Initialize();
    orgs.PrepareContacts();
    orgs.PrepareContactPersons();
    orgs.PrepareAddressText();
    orgs.SetMultiFetch(10, u"NazOrg,Adresy.Misto,Adresy.PSC,Adresy.Ulice"_s);
    orgs.SetSort(u"Org.nOrg"_s);
    const QStringList texts{u"NazOrg"_s,      u"varTelHlv"_s,   u"varEmailHlv"_s, u"varDatSchrHlv"_s,
                            u"varKontakt1"_s, u"varKontakt2"_s, u"varKontakt3"_s, u"varOrgAdresa"_s};
    EXPECT_EQ(ListRows(orgs, texts),
              (QStringList{
                  u"Alfa|222111222|alfa@example.cz||Ing. Jan Novák,603111222|Malá||Praha, 11000, Dlouhá 5"_s,
                  u"Beta|||x7k2pq|||Mgr. Iva Hrubá,iva@example.cz|11000, Dlouhá 5"_s,
                  u"Gama|||||||"_s,
              }));
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationTextsTest);

} // namespace ZYR_UNITY_ID
} // namespace
