/*
 * Runs the contract and contract item recordsets against a test database, seeding and checking
 * tables with raw SQL while the recordset classes do the saving, listing and deleting. A save
 * leaves the new key in m_nKey or the reason for a refusal in m_strError, so the cases read these
 * right after the save they belong to. The seeded rows have fixed keys, and the expected lists
 * rely on them. The cases are parametrised and run through the instantiation at the end.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsSoub.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"

#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ContractRecordsetTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    // An empty number leaves the numbering to the recordset. A type of 0 leaves the type member
    // untouched, so that the recordset's own default is what gets tested.
    bool SaveContract(const QString& number, long type = 0)
    {
        return Save<CRsSmlouvy>([&](CRsSmlouvy& c) {
            c.m_strNazSmlouvy = u"Smlouva"_s;
            c.m_strIdeSmlouvy = number;
            if (type)
                c.m_nTypuSmlouvy = type;
        });
    }
    // Compares only the part of the message before its first placeholder, because the rest depends
    // on the record. With a template "abc %1 def" the error has to contain "abc ". The template
    // therefore needs some text before its first percent sign.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // The inner join gives no row for a contract without a type; value(0) then yields an empty
    // string, and the comparison fails instead of reading past the list.
    QString TypeGuid(long contract)
    {
        return Rows(u"SELECT gTypu FROM Smlouvy JOIN Typy ON nTypu = nTypuSmlouvy WHERE nSmlouvy = %1"_s.arg(contract))
            .value(0);
    }
};

TEST_P(ContractRecordsetTest, ContractsAreNumberedWithinTheirNodeAndGetTheTypeOtherWhenTheyHaveNone)
{
    ASSERT_TRUE(SaveContract(QString())) << m_strError.toStdString();
    const long first = m_nKey;
    ASSERT_TRUE(SaveContract(QString())) << m_strError.toStdString();
    // Ordering by key gives the order of saving, so the list also proves that the second contract
    // got the next number and not the first one again.
    EXPECT_EQ(Rows(u"SELECT IdeSmlouvy FROM Smlouvy WHERE nUzlu = 1 ORDER BY nSmlouvy"_s),
              (QStringList{u"001"_s, u"002"_s}));
    EXPECT_EQ(TypeGuid(first), CRsSmlouvy::kOtherTypeGuid);

    ASSERT_TRUE(SaveContract(u"A-7"_s)) << m_strError.toStdString();
    // Differs from the saved number only in case, so this also fixes that uniqueness within a node
    // ignores case.
    EXPECT_FALSE(SaveContract(u"a-7"_s)) << "a typed number twice in the node";
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();

    // The parent type is found by its guid because its key is not fixed by this test; the new type
    // 9001 is hung under it.
    const long frame =
        Rows(u"SELECT nTypu FROM Typy WHERE gTypu = 'D3948414-D6B9-40E1-8335-B47030CAD7C6'"_s).value(0).toLong();
    Exec(u"INSERT INTO Typy (nTypu, gTypu, nTypuVys, NazTypu) VALUES (9001, 'G-T-9001', %1, 'Rámcová')"_s.arg(frame));
    ASSERT_TRUE(SaveContract(QString(), 9001)) << m_strError.toStdString();
    EXPECT_EQ(TypeGuid(m_nKey), u"G-T-9001"_s) << "a chosen type is kept";

    // Contracts saved from here on belong to node 2. Its numbering starts again at 001, and A-7 is
    // still free there although node 1 has it.
    Product().TestCore().TestParam().m_nOwnNode = kOtherNode;
    ASSERT_TRUE(SaveContract(QString())) << m_strError.toStdString();
    ASSERT_TRUE(SaveContract(u"A-7"_s)) << "the same number in another node: " << m_strError.toStdString();
    EXPECT_EQ(Rows(u"SELECT IdeSmlouvy FROM Smlouvy WHERE nUzlu = 2 ORDER BY nSmlouvy"_s),
              (QStringList{u"001"_s, u"A-7"_s}));
}

TEST_P(ContractRecordsetTest, ListRowsShowTheLevelTextAndTheFileMark)
{
    Exec(
        u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub, ExtSoub, DelkaSoub) VALUES (5, 'G-S-5', 1, 'x', 'pdf', 3)"_s);
    // The four rows cover the level codes 2, 0, 1 and NULL, and only the first one has a file.
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, KodSmluvniUrovne, nSoub) VALUES "
         "(1, 'G-C-1', 1, '001', 2, 5), (2, 'G-C-2', 1, '002', 0, NULL), (3, 'G-C-3', 1, '003', 1, NULL), "
         "(4, 'G-C-4', 1, '004', NULL, NULL)"_s);
    CRsSmlouvy contracts;
    contracts.Initialize();
    contracts.m_pSoub->SetUsed();
    // The two shown var columns are derived from the level code and the file key, so these have to
    // be fetched. nSoub is qualified because the joined Soub table has a column of that name too.
    contracts.SetMultiFetch(10, u"IdeSmlouvy,KodSmluvniUrovne,Smlouvy.nSoub"_s);
    contracts.SetSort(u"Smlouvy.nSmlouvy"_s);
    // Code 0 has a text of its own, while NULL gives an empty one: contract 002 shows "Neuvedena"
    // and contract 004 nothing.
    EXPECT_EQ(ListRows(contracts, {u"IdeSmlouvy"_s, u"varNazSmluvniUrovne"_s, u"varJeSoub"_s}),
              (QStringList{u"001|Subdodavatel|A"_s, u"002|Neuvedena|"_s, u"003|Hlavni dodavatel|"_s, u"004||"_s}));
}

TEST_P(ContractRecordsetTest, FilteringByAnOrganisationOrUnitKeepsTheFilterInForceForBothSides)
{
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Alfa'), (11, 'G-O-11', 1, 'Beta')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES "
         "(20, 'G-U-20', 1, 10, 'Sklad', 'G-U-20')"_s);
    // Organisation 10 and its unit 20 provide in contract 1 and receive in contract 2. Contract 3
    // repeats contract 2 in node 2, and contract 4 involves neither of them.
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nOrgPosk, nOrgPrij, nOrgStruktPosk, "
         "nOrgStruktPrij) VALUES (1, 'G-C-1', 1, '001', 10, 11, 20, NULL), (2, 'G-C-2', 1, '002', 11, 10, NULL, 20), "
         "(3, 'G-C-3', 2, '001', 11, 10, NULL, 20), (4, 'G-C-4', 1, '003', 11, 11, NULL, NULL)"_s);
    const auto listed = [&](bool byUnit) {
        CRsSmlouvy contracts;
        contracts.Initialize();
        // The node filter is set first, and the side filter has to be added to it as one bracketed
        // condition. Without brackets, "node 1 AND provider 10 OR receiver 10" would let in
        // contract 3 of node 2 through its receiver.
        contracts.SetFilter(u"Smlouvy.nUzlu = 1"_s);
        if (byUnit)
            contracts.FilterByUnit(20);
        else
            contracts.FilterByOrganisation(10);
        contracts.SetMultiFetch(10, u"IdeSmlouvy"_s);
        contracts.SetSort(u"Smlouvy.nSmlouvy"_s);
        return ListRows(contracts, {u"IdeSmlouvy"_s});
    };
    EXPECT_EQ(listed(false), (QStringList{u"001"_s, u"002"_s})) << "the other node's contract stays out";
    EXPECT_EQ(listed(true), (QStringList{u"001"_s, u"002"_s}));
}

TEST_P(ContractRecordsetTest, ADeletedContractTakesItsItemsFileAndTextAndIsLogged)
{
    Exec(u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub, ExtSoub) VALUES (5, 'G-S-5', 1, 'x', 'pdf')"_s);
    Exec(u"INSERT INTO Doc (nDoc, gDoc, nUzlu, NazDoc) VALUES (6, 'G-D-6', 1, 'Text')"_s);
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nSoub, nDocPopSmlouvy) VALUES "
         "(1, 'G-C-1', 1, '001', 5, 6), (2, 'G-C-2', 1, '002', NULL, NULL)"_s);
    // Items 1 and 2 go with contract 1. Item 3 has the same name as item 1 but belongs to contract
    // 2, so it shows that the deletion goes by contract and not by name.
    Exec(u"INSERT INTO SmlouvyProstr (nSmlouvyProstr, gSmlouvyProstr, nUzlu, nSmlouvy, NazProstrSml) VALUES "
         "(1, 'G-I-1', 1, 1, 'Deka'), (2, 'G-I-2', 1, 1, 'Stan'), (3, 'G-I-3', 1, 2, 'Deka')"_s);
    EXPECT_EQ(DeleteAsList<CRsSmlouvy>(1, {}), u"no exception"_s);
    // The deletion goes through without asking the user about the dependent rows.
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Rows(u"SELECT nSmlouvy FROM Smlouvy"_s), QStringList{u"2"_s});
    EXPECT_EQ(Rows(u"SELECT nSmlouvyProstr FROM SmlouvyProstr"_s), QStringList{u"3"_s});
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty());
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 6"_s).isEmpty());
    // One log row for each deleted record: the contract, its text, its two items and its file. The
    // contract and item that stay are not logged.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s),
              (QStringList{u"G-C-1"_s, u"G-D-6"_s, u"G-I-1"_s, u"G-I-2"_s, u"G-S-5"_s}));
}

TEST_P(ContractRecordsetTest, AnItemNameOccursOncePerContract)
{
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (1, 'G-C-1', 1, '001'), "
         "(2, 'G-C-2', 1, '002')"_s);
    const auto saveItem = [&](long contract, const QString& name) {
        return Save<CRsSmlouvyProstr>([&](CRsSmlouvyProstr& item) {
            item.m_nSmlouvy = contract;
            item.m_strNazProstrSml = name;
        });
    };
    ASSERT_TRUE(saveItem(1, u"Deka"_s)) << m_strError.toStdString();
    EXPECT_FALSE(saveItem(1, u"Deka"_s));
    EXPECT_TRUE(IsDuplicate()) << m_strError.toStdString();
    // The same name is accepted here because uniqueness is judged together with the contract key.
    EXPECT_TRUE(saveItem(2, u"Deka"_s)) << "another contract: " << m_strError.toStdString();
}

TEST_P(ContractRecordsetTest, AnItemKeepsItsPurposeAndShowsNoRowNumber)
{
    Exec(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy) VALUES (1, 'G-C-1', 1, '001')"_s);
    for (const char* name : {"Deka", "Stan"})
        ASSERT_TRUE(Save<CRsSmlouvyProstr>([&](CRsSmlouvyProstr& item) {
            item.m_nSmlouvy = 1;
            item.m_strNazProstrSml = QString::fromUtf8(name);
            item.m_strIdeUcelUzitiSml = u"HUM"_s;
        })) << m_strError.toStdString();
    CRsSmlouvyProstr items;
    items.Initialize();
    items.SetMultiFetch(10, u"NazProstrSml,IdeUcelUzitiSml"_s);
    items.SetSort(u"NazProstrSml"_s);
    // The last column is empty because CRsSmlouvyProstr overrides OnBeforeOpen with an empty body,
    // and its OnRowChanged calls just that.
    EXPECT_EQ(ListRows(items, {u"NazProstrSml"_s, u"IdeUcelUzitiSml"_s, u"varNumberRow"_s}),
              (QStringList{u"Deka|HUM|"_s, u"Stan|HUM|"_s}));
}

TEST_P(ContractRecordsetTest, AStoredFileKeepsTheBytesLengthAndExtensionAndCanBeCleared)
{
    QTemporaryDir dir;
    // The extension is in capitals on purpose: it is expected back as "pdf".
    const QString path = dir.filePath(u"smlouva.PDF"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The length is given because the data holds a zero byte, at which a plain literal would end:
    // 8 characters of "%PDF-1.4", the zero and the "x" make 10, the length expected in DelkaSoub.
    file.write(QByteArray("%PDF-1.4\0x", 10));
    file.close();
    {
        // The block ends the adding recordset before another one reads the contract back, so the
        // bytes compared below come from the database.
        CRsSmlouvy added;
        added.Initialize();
        added.m_pSoub->SetUsed();
        added.RemoveUnusedLookups();
        ASSERT_TRUE(added.Open());
        added.AddNew();
        ASSERT_TRUE(added.m_pSoub->LoadFile(path, false));
        ASSERT_TRUE(added.Update());
        m_nKey = added.GetKey();
    }
    // The CASE gives 'A' when the file is stored under its own guid and not under the name it had
    // on disk.
    EXPECT_EQ(Rows(u"SELECT ExtSoub, DelkaSoub, CASE WHEN NazSoub = gSoub THEN 'A' END FROM Soub"_s),
              QStringList{u"pdf|10|A"_s});

    CRsSmlouvy contract;
    contract.Initialize();
    contract.m_pSoub->SetUsed();
    contract.SetKeyFilter(m_nKey);
    ASSERT_TRUE(contract.Open() && !contract.IsEOF());
    EXPECT_EQ(contract.m_pSoub->m_DataSoub.GetData(), QByteArray("%PDF-1.4\0x", 10));
    contract.Edit();
    // Dropping a file takes two steps before the update: its data is cleared, and the contract's
    // reference is set to the pseudo null, which is written as NULL.
    contract.m_pSoub->ClearFileData();
    contract.m_nSoub = kPseudoNullLong;
    ASSERT_TRUE(contract.Update());
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Smlouvy"_s), QStringList{u"<NULL>"_s});
    EXPECT_TRUE(Rows(u"SELECT nSoub FROM Soub"_s).isEmpty()) << "a dropped file goes with the reference";
    CRsSmlouvy listed;
    listed.Initialize();
    listed.SetMultiFetch(10, u"Smlouvy.nSoub"_s);
    EXPECT_EQ(ListRows(listed, {u"varJeSoub"_s}), QStringList{QString()});

    // A path that does not exist makes LoadFile return false; it does not throw.
    CRsSoub missing;
    EXPECT_FALSE(missing.LoadFile(dir.filePath(u"chybi.pdf"_s), true));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ContractRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
