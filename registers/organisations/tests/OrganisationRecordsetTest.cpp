#include "app/core/testkit/RegisterRecordsetTest.h"
#include "framework/data/ZyrStrings.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/persons/RsSpoje.h"
#include "app/core/testkit/DeleteAsList.h"

using namespace Qt::StringLiterals;

namespace {

class OrganisationRecordsetTest : public RegisterRecordsetTest
{
protected:
    bool SaveOrg(const QString& name, const QString& ide = QString(), bool identifierKeyOff = false)
    {
        return Save<CRsOrg>([&](CRsOrg& o) {
            o.SetIdentifierKeyOff(identifierKeyOff);
            o.m_strNazOrg = name;
            o.m_strIdeOrg = ide;
        });
    }
    QStringList Identifiers(long node)
    {
        return Rows(u"SELECT IdeOrg FROM Org WHERE nUzlu = %1 ORDER BY IdeOrg"_s.arg(node));
    }
    void SetOwnNode(long node) { Product().TestCore().TestParam().m_nOwnNode = node; }
};

TEST_P(OrganisationRecordsetTest, AnOrganisationIsNumberedAndUniqueByNameAndIdentifierWithinItsNode)
{
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    ASSERT_TRUE(SaveOrg(u"Alfa"_s)) << m_strError.toStdString();
    ASSERT_TRUE(SaveOrg(u"Beta"_s)) << m_strError.toStdString();
    EXPECT_EQ(Identifiers(kOwnNode), (QStringList{u"001"_s, u"002"_s}));
    EXPECT_EQ(Rows(u"SELECT nTypuOrg FROM Org WHERE NazOrg = 'Alfa'"_s),
              QStringList{QString::number(TypeKey(CRsOrg::kBasicKindGuid))});

    EXPECT_FALSE(SaveOrg(u"Alfa"_s)) << "the same name twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_FALSE(SaveOrg(u"Gama"_s, u"002"_s)) << "the same identifier twice in a node";
    EXPECT_TRUE(m_strError.contains(duplicate)) << m_strError.toStdString();
    EXPECT_TRUE(SaveOrg(u"Gama"_s, u"002"_s, true)) << "the identifier is no key with the option on";

    SetOwnNode(kOtherNode);
    ASSERT_TRUE(SaveOrg(u"Alfa"_s)) << "the same name in another node: " << m_strError.toStdString();
    EXPECT_EQ(Identifiers(kOtherNode), QStringList{u"001"_s});
    EXPECT_EQ(Identifiers(kOwnNode), (QStringList{u"001"_s, u"002"_s, u"002"_s}));
}

TEST_P(OrganisationRecordsetTest, ListTextsShowTheMainContactsTheContactPersonsAndTheSeatAddress)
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

class OrganisationDeleteTest : public WithDeleteAsList<OrganisationRecordsetTest>
{
protected:
    // Organisation 10 with its seat address 20; what refers to it is up to the case.
    void SetUp() override
    {
        WithDeleteAsList::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (20, 'G-ADR-20', 1, 'Praha')"_s);
        Exec(
            u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg, nAdresy) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001', 20)"_s);
    }
    QString DeleteOrg(std::deque<bool> answers) { return DeleteAsList<CRsOrg>(10, std::move(answers)); }
};

TEST_P(OrganisationDeleteTest, AnOrganisationWithOnlyContactsGoesWithItsAddressAndContactsWithoutAQuestion)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta')"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOrg, KodSpoje) VALUES "
         "(1, 'G-SPO-1', 1, 10, '222111222'), (2, 'G-SPO-2', 1, 10, 'alfa@example.cz'), (3, 'G-SPO-3', 1, 11, '1')"_s);
    EXPECT_EQ(DeleteOrg({}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"11"_s});
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSpoje FROM Spoje"_s), QStringList{u"3"_s}) << "another organisation's contact stays";
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-ADR-20"_s, u"G-ORG-10"_s, u"G-SPO-1"_s, u"G-SPO-2"_s}));
}

TEST_P(OrganisationDeleteTest, ReferredToItAsksAndOnYesDeletesItsPersonsAndUnitsAndDetachesItsBuildings)
{
    Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto) VALUES (21, 'G-ADR-21', 1, 'Brno')"_s);
    Exec(u"INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, nOrg, nAdresyTrv) VALUES "
         "(30, 'G-OSO-30', 1, 'Novák', 10, 21)"_s);
    Exec(u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nOsoby, KodSpoje) VALUES (1, 'G-SPO-1', 1, 30, '603111222')"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrg) VALUES (40, 'G-BUD-40', 1, 'Sklad', 10)"_s);
    Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nOrgMaj) VALUES (41, 'G-BUD-41', 1, 'Dílna', 10)"_s);
    // A root with a unit below it that has a function: the units go with their functions.
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(50, 'R', 1, 10, 'Struktura organizace', 'R')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nOrgStruktVys, NazOrgStrukt, WbsOrgStrukt) "
         "VALUES (51, 'G-OS-51', 1, 10, 50, 'Odbor A', 'R.00001')"_s);
    Exec(
        u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (60, 'G-F-60', 1, 51, 'Vedoucí')"_s);
    Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, NazAnZdroje, nOrgZpr) VALUES "
         "(70, 'G-ZDR-70', 1, 0, 'Hasiči', 10)"_s);
    // A supply it delivers.
    Exec(u"INSERT INTO Zasoby (nZasoby, gZasoby, nUzlu, nOrgDodav, MnoZasoby) VALUES (80, 'G-ZAS-80', 1, 10, '5')"_s);
    const QString expectedQuestionStart = u"Došlo k chybě při pokusu o smazání organizace !\n\n"_s;
    const QString expectedQuestionEnd = u"záznamů nevratným způsobem ?"_s;

    EXPECT_TRUE(DeleteOrg({false}).isEmpty()) << "No: nothing to show";
    const QString question = Question();
    EXPECT_TRUE(question.startsWith(expectedQuestionStart)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"\nPřejete si opravdu organizaci odstranit,\n"_s)) << question.toStdString();
    EXPECT_TRUE(question.endsWith(expectedQuestionEnd)) << question.toStdString();
    EXPECT_GT(question.indexOf(u"Přejete"_s), expectedQuestionStart.size() + 1) << "the database's refusal between";
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Osoby"_s), QStringList{u"10"_s});
    EXPECT_EQ(Rows(u"SELECT nOrg, nOrgMaj FROM Budovy ORDER BY nBudovy"_s),
              (QStringList{u"10|<NULL>"_s, u"<NULL>|10"_s}));
    EXPECT_EQ(Rows(u"SELECT nFunkce FROM Funkce"_s), QStringList{u"60"_s});
    EXPECT_EQ(Rows(u"SELECT nZasoby FROM Zasoby"_s), QStringList{u"80"_s});
    EXPECT_TRUE(Rows(u"SELECT gDel FROM ZyrDel"_s).isEmpty());

    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_TRUE(Rows(u"SELECT nOrg FROM Org"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nOsoby FROM Osoby"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nSpoje FROM Spoje"_s).isEmpty()) << "the person's contacts go with him";
    EXPECT_TRUE(Rows(u"SELECT nAdresy FROM Adresy"_s).isEmpty()) << "and so does his address";
    EXPECT_EQ(Rows(u"SELECT nBudovy, nOrg, nOrgMaj FROM Budovy ORDER BY nBudovy"_s),
              (QStringList{u"40|<NULL>|<NULL>"_s, u"41|<NULL>|<NULL>"_s}));
    EXPECT_TRUE(Rows(u"SELECT nOrgStrukt FROM OrgStrukt"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nFunkce FROM Funkce"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nOrgZpr FROM AnZdroje"_s), QStringList{u"70|<NULL>"_s});
    EXPECT_TRUE(Rows(u"SELECT nZasoby FROM Zasoby"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-ADR-20"_s, u"G-ADR-21"_s, u"G-F-60"_s, u"G-ORG-10"_s, u"G-OS-51"_s, u"G-OSO-30"_s,
                           u"G-SPO-1"_s, u"G-ZAS-80"_s, u"R"_s}));
}

TEST_P(OrganisationDeleteTest, OnYesItsCooperationsGoInBothRolesAndTheOthersStay)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta'), "
         "(12, 'G-ORG-12', 1, 'Gama')"_s);
    Exec(u"INSERT INTO OrgSouc (nOrgSouc, gOrgSouc, nUzlu, nOrg, nOrgVys) VALUES (1, 'G-OSC-1', 1, 11, 10), "
         "(2, 'G-OSC-2', 1, 10, 12), (3, 'G-OSC-3', 1, 11, 12)"_s);
    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org ORDER BY nOrg"_s), (QStringList{u"11"_s, u"12"_s}));
    EXPECT_EQ(Rows(u"SELECT nOrgSouc FROM OrgSouc"_s), QStringList{u"3"_s});
}

TEST_P(OrganisationDeleteTest, ATerritorialAuthorityIsDeletedOnYesAndItsProcessorStaysWithoutIt)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (11, 'G-ORG-11', 1, 'Beta')"_s);
    Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, nUsuOrg, NazZpr) VALUES (30, 'G-ZPR-30', 1, 11, 10, 'Odbor')"_s);

    EXPECT_TRUE(DeleteOrg({false}).isEmpty());
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu o smazání organizace !\n\n"_s));
    EXPECT_EQ(Rows(u"SELECT nZpr, nOrg, nUsuOrg FROM Zpr"_s), QStringList{u"30|11|10"_s});

    EXPECT_EQ(DeleteOrg({true}), u"no exception"_s);
    EXPECT_EQ(Rows(u"SELECT nOrg FROM Org"_s), QStringList{u"11"_s});
    EXPECT_EQ(Rows(u"SELECT nZpr, nOrg, nUsuOrg FROM Zpr"_s), QStringList{u"30|11|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationRecordsetTest);
ZYR_INSTANTIATE_DATABASE_TESTS(OrganisationDeleteTest);

} // namespace
