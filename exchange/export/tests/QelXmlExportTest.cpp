/*
 * Runs the export profiles and compares what lands in the transfer file, as a separate parser
 * reads it, with fixed expectations. A case goes from a factory such as Memo() through Run() and
 * Read() to KeysOf(), whose map of tables and keys is compared with one built by Expect(). The
 * single list kTables drives the export and both maps, so the expected constants hold only while
 * that list and the fixture's rows stay as they are. Further tests look at blanked columns, the
 * public key some exports demand, the stamp on the own node and paths stripped of their folders.
 * Cases of one test share a database and often a file name, so state left by one case must be
 * reset or overwritten before the next.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/export/tests/ExportFixture.h"
#include "framework/platform/FileName.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "framework/util/SystemFunctions.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Adds nothing to ExportTest; the separate name gives these tests their own suite, which the macro
// at the end instantiates.
class QelXmlExportTest : public ExportTest
{
};

// The format is the exporter's own: names joined by semicolons. KeysOf() and Expect() split the
// same text, so a table added here appears in each expected map as "no element" until its keys are
// named there.
const QString kTables = u"Uzle;Osoby;Adresy;Spoje;AnZdroje;EvidInvent"_s;

// The keys of every table of kTables that a file holds; none for a table without an element.
using TableKeys = std::map<QString, std::optional<QStringList>>;

// Key columns follow the rule "n" plus the table name, as in nOsoby for Osoby. Uzle is the
// exception with nUzlu, and asking for nUzle would find no column.
TableKeys KeysOf(const CTransferRead& read)
{
    TableKeys keys;
    for (const QString& table : kTables.split(u';'))
        keys[table] = read.Keys(table, table == u"Uzle" ? u"nUzlu"_s : u"n"_s + table);
    return keys;
}

// The expected keys, tables not named having no element.
TableKeys Expect(const std::map<QString, QStringList>& present)
{
    TableKeys keys;
    // Walks kTables and not the argument, so both maps have the same entries. A name in the
    // argument that kTables lacks is dropped without any error.
    for (const QString& table : kTables.split(u';')) {
        const auto found = present.find(table);
        // Two kinds of nothing stay apart: a table not named becomes nullopt, no element at all,
        // while a table named with an empty list means an element without rows.
        keys[table] = found == present.end() ? std::nullopt : std::optional(found->second);
    }
    return keys;
}

// Built while the program starts, by a function that reads kTables. Constants of one source file
// are initialized in the order of their definition, so kTables has to stay above these maps.
const TableKeys kEverything = Expect({{"Uzle", {"1", "2"}},
                                      {"Osoby", {"1", "2", "3"}},
                                      {"Adresy", {"1", "2", "3"}},
                                      {"Spoje", {"1", "2", "3"}},
                                      {"AnZdroje", {"1", "2"}},
                                      {"EvidInvent", {"1"}}});
// The rows Memo() selects, person 1 and address 2. The other four tables have no element, not even
// an empty one.
const TableKeys kSelected = Expect({{"Osoby", {"1"}}, {"Adresy", {"2"}}});
// The rows written when node 2 is selected. EvidInvent is accepted but has no row of that node, so
// its element is expected to be there and empty.
const TableKeys kForeignNode = Expect({{"Uzle", {"2"}},
                                       {"Osoby", {"3"}},
                                       {"Adresy", {"2", "3"}},
                                       {"Spoje", {"3"}},
                                       {"AnZdroje", {"2"}},
                                       {"EvidInvent", {}}});
// Address 3 is missing because WithoutAddress3() excludes it. Row 1 of Spoje is missing too,
// although the tests do not name it in any selection.
const TableKeys kWithoutPersonal = Expect({{"Uzle", {"1", "2"}},
                                           {"Osoby", {"1", "2", "3"}},
                                           {"Adresy", {"1", "2"}},
                                           {"Spoje", {"2", "3"}},
                                           {"AnZdroje", {"1", "2"}},
                                           {"EvidInvent", {"1"}}});
// What is left of kWithoutPersonal once the rows in kForeignNode are taken away: persons 1, 2, 3
// without 3 give 1, 2, and addresses 1, 2 without 2 give 1. A change of the fixture's rows has to
// keep the three maps in step.
const TableKeys kOwnWithoutPersonal = Expect({{"Uzle", {"1"}},
                                              {"Osoby", {"1", "2"}},
                                              {"Adresy", {"1"}},
                                              {"Spoje", {"2"}},
                                              {"AnZdroje", {"1"}},
                                              {"EvidInvent", {"1"}}});

// The factories return the base type, so that profiles of different classes fit into one case
// table. This one leaves the profile as constructed, without a selection.
template <class T> std::unique_ptr<CZyrXmlExport> Plain()
{
    return std::make_unique<T>();
}
// The caller's selection: person 1 and address 2.
template <class T> std::unique_ptr<CZyrXmlExport> Memo()
{
    // The pointer keeps the profile's own type while the selection is filled and turns into the
    // base pointer only on return.
    auto profile = std::make_unique<T>();
    profile->GetMemoTables().Add(u"Osoby"_s, 1);
    profile->GetMemoTables().Add(u"Adresy"_s, 2);
    return profile;
}
template <class T> std::unique_ptr<CZyrXmlExport> DataSet()
{
    // Starts from the selection of Memo(), so the same rows are expected as there; the flag
    // changes the global keys in those rows and not which rows go out.
    std::unique_ptr<CZyrXmlExport> profile = Memo<T>();
    profile->m_bClearGid = true;
    return profile;
}
template <class T> std::unique_ptr<CZyrXmlExport> ForeignNode()
{
    // The number added is the key of a node, here node 2, and not the key of a row in some other
    // table.
    auto profile = std::make_unique<T>();
    profile->GetMemoRecords().Add(2);
    return profile;
}
template <class T> std::unique_ptr<CZyrXmlExport> WithoutAddress3()
{
    // Exclusion works the other way round from Memo(): what is not named is still exported.
    auto profile = std::make_unique<T>();
    profile->GetExcludedAddresses().Add(3);
    return profile;
}

TEST_P(QelXmlExportTest, EachProfileWritesItsIdentityAndExactlyItsTablesAndRows)
{
    // Needed by the "Visit" case, which is refused while the own node has no public key. The other
    // cases do not sign and would run without it.
    SetOwnPublicKey(u"KLIC_UZLU"_s);
    struct Case
    {
        const char* profile;
        // A factory instead of a finished profile: each exporter is created inside the loop, under
        // the trace of its own case, and is gone before the next one starts.
        std::function<std::unique_ptr<CZyrXmlExport>()> make;
        QString guid;
        QString caption;
        TableKeys keys;
    };
    // Written out because this profile needs a store node and other tables than Memo() selects.
    // EvidInvent 1 is selected on purpose: the case expects AnZdroje alone, which shows that a
    // selection does not open a table the profile refuses.
    const auto accounting = [] {
        auto profile = std::make_unique<CQelXmlExportNoGidEvidUct>();
        profile->GetMemoTables().Add(u"AnZdroje"_s, 1);
        profile->GetMemoTables().Add(u"AnZdroje"_s, 2);
        profile->GetMemoTables().Add(u"EvidInvent"_s, 1);
        profile->SetStoreNode(u"Sklad 7"_s, 7);
        profile->m_bClearGid = true;
        return std::unique_ptr<CZyrXmlExport>(std::move(profile));
    };
    // Identifiers and captions are repeated here as literals and not taken from the profiles'
    // definitions; otherwise a changed identity would change both sides and pass.
    const Case cases[] = {
        {"All", Plain<CQelXmlExportAll>, "CB75631A-01D0-4E06-9C0E-7DD1514F0ADD", "Celá databáze", kEverything},
        {"NoGid",
         [] {
             auto profile = std::make_unique<CQelXmlExportNoGid>();
             profile->m_bClearGid = true;
             return std::unique_ptr<CZyrXmlExport>(std::move(profile));
         },
         "3CBCDC48-3131-465E-957E-E41BCFEF3A75", "Datový set", kEverything},
        {"Visit", Plain<CQelXmlExportVisit>, "D3E0F56B-3F9A-45E8-A19E-F964DB41AF78", "Údaje o vlastním uzlu",
         Expect({{"Uzle", {"1"}}})},
        {"Kp", Memo<CQelXmlExportKp>, "14270BCC-21C7-4941-B72F-10819C11D2E7", "Dokument KP nebo kapitoly KP",
         kSelected},
        {"Nl", Memo<CQelXmlExportNl>, "EC4C4ADC-5E37-4244-A46E-4DD965F2D72A", "Nebezpečné látky", kSelected},
        {"Org", Memo<CQelXmlExportOrg>, "9E7E8173-0967-4059-B628-EBEBB55F1A5B", "Organizace", kSelected},
        {"Zdroje", Memo<CQelXmlExportZdroje>, "02B6B6BE-1691-4449-A06C-531485F8157B", "Zdroje", kSelected},
        {"Uzle", ForeignNode<CQelXmlExportUzle>, "6CC523E2-2A5D-4AAC-BD49-91D9468CCB30", "Vybrané uzly", kForeignNode},
        {"UzleCizi", ForeignNode<CQelXmlExportUzleCizi>, "FE32342B-4997-4C74-8BE3-6CC6D3A21ED7", "Cizí vybrané uzly",
         kForeignNode},
        {"UzelVlastni", ForeignNode<CQelXmlExportUzelVlastni>, "FCA16E8A-7406-4D8C-AA93-7DDECCB46B46", "Vlastní uzel",
         kForeignNode},
        {"NeOsoVse", WithoutAddress3<CQelXmlExportNeOsoVse>, "D2D90BBB-6618-498E-A900-0C7DBB5B4418",
         "Celá databáze bez osobních údajů", kWithoutPersonal},
        {"NeOsoUzel", WithoutAddress3<CQelXmlExportNeOsoUzel>, "291351ED-4F3B-4387-AFA0-CCE4FDFB6874",
         "Celý vlastní uzel bez osobních údajů", kOwnWithoutPersonal},
        {"TPKVNeOsoVse", WithoutAddress3<CQelXmlExportTPKVNeOsoVse>, "E9DDC2AB-F329-4BFE-8956-BA0426B5CEDD",
         "Majetek TPKV bez osobních údajů ze všech uzlů", kWithoutPersonal},
        {"TPKVNeOsoVseQmt", WithoutAddress3<CQelXmlExportTPKVNeOsoVseQmt>, "E9434BF1-8E76-4779-85D4-2FBFD237557D",
         "QMT majetek TPKV bez osobních údajů ze všech uzlů", kWithoutPersonal},
        {"TPKVNeOsoUzel", WithoutAddress3<CQelXmlExportTPKVNeOsoUzel>, "4B0026A8-DCB2-483E-B87D-6067A63C1072",
         "Majetek TPKV bez osobních údajů z vlastního uzlu", kOwnWithoutPersonal},
        {"TPKVZukaUstr", WithoutAddress3<CQelXmlExportTPKVZukaUstr>, "08ADBF0A-8AA2-46C4-ADAA-103DE670DC9D",
         "Příkazy ZUKA", kOwnWithoutPersonal},
        {"TPKVZukaPob", WithoutAddress3<CQelXmlExportTPKVZukaPob>, "C1DD172F-8E9D-429A-8ECA-9087F9516505",
         "Majetek OSS", kOwnWithoutPersonal},
        {"TPKVRezortNeOsoVse", WithoutAddress3<CQelXmlExportTPKVRezortNeOsoVse>, "F2E82746-FA58-4E35-9573-5DDB67B8F85A",
         "Majetek TPKV pro rezort bez osobních údajů ze všech uzlů", kWithoutPersonal},
        {"TPKVRezortNeOsoUzel", WithoutAddress3<CQelXmlExportTPKVRezortNeOsoUzel>,
         "7C21EBCA-7702-42D4-A7A6-97A8FF4EC0CD", "Majetek TPKV pro rezort bez osobních údajů z vlastního uzlu",
         kOwnWithoutPersonal},
        {"NoGidHlasSabl", DataSet<CQelXmlExportNoGidHlasSabl>, "C8BCD5DA-B5C7-46FD-9FFF-15FBDD2E8276",
         "Datový set situačních šablon", kSelected},
        {"NoGidMapObr", DataSet<CQelXmlExportNoGidMapObr>, "E7C48B8E-B09C-4731-9353-A3BDF43F8443",
         "Datový set mapových ikon", kSelected},
        {"NoGidEvidUct", accounting, "EA087BAF-4462-4AAA-AD31-9AEA488E1D14", "Datový set účetních položek",
         Expect({{"AnZdroje", {"1", "2"}}})},
        {"NoGidEvidPlanPri", DataSet<CQelXmlExportNoGidEvidPlanPri>, "076A688B-890F-4F14-8E97-38E262C58429",
         "Datový set plánu příjmů", kSelected},
        {"NoGidEvidPlanVyd", DataSet<CQelXmlExportNoGidEvidPlanVyd>, "B3CBC551-83EB-4EA0-9643-74869E8C0C94",
         "Datový set plánu výdejů", kSelected},
        {"NoGidEvidDoklNpri", DataSet<CQelXmlExportNoGidEvidDoklNpri>, "0B09A924-E824-47DA-953C-BEAB34F7AD18",
         "Datový set naskladňovacích příkazů", kSelected},
        {"NoGidEvidDoklVpri", DataSet<CQelXmlExportNoGidEvidDoklVpri>, "4F41008E-6B62-40DB-B011-303DC69828C0",
         "Datový set vyskladňovacích příkazů", kSelected},
        {"NoGidEvidDoklPvst", DataSet<CQelXmlExportNoGidEvidDoklPvst>, "EAF0839B-5C90-4DF7-8B9C-DCDCA8EA3F57",
         "Datový set povolení ke vstupu", kSelected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile);
        std::unique_ptr<CZyrXmlExport> profile = c.make();
        EXPECT_FALSE(profile->GetDescription().isEmpty());
        // Has to stop the test: the cases write the same Data.xml, so after a failed run Read()
        // could pick up the file of the case before.
        ASSERT_EQ(Run(*profile, kTables), QString());
        const CTransferRead read = Read();
        // Guards the indexes 3 and 4 used next, the profile's identifier and its caption.
        ASSERT_EQ(read.header.size(), 11u);
        EXPECT_EQ(read.header[3].second, c.guid);
        EXPECT_EQ(read.header[4].second, c.caption);
        EXPECT_EQ(KeysOf(read), c.keys);
    }
}

TEST_P(QelXmlExportTest, ProfilesBlankWhatMustNotTravel)
{
    // A deletion entry for an exported table. Without it the empty log expected of the data set
    // would prove nothing, and the later profile would have no entry to write.
    Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('D1', 'Osoby', 1)"_s);
    // A data set keeps the code list's keys, by which databases match its rows, and clears all others.
    CQelXmlExportNoGid dataSet;
    dataSet.m_bClearGid = true;
    ASSERT_EQ(Run(dataSet, u"Typy;Osoby"_s), QString());
    CTransferRead read = Read();
    const CTransferRead::CTable* types = read.FindTable(u"Typy"_s);
    // An empty table would let the loop below pass without checking a single key.
    ASSERT_TRUE(types && !types->rows.empty());
    for (const auto& row : types->rows) {
        const auto guid = std::find_if(row.begin(), row.end(), [](const auto& cell) { return cell.first == u"gTypu"; });
        ASSERT_NE(guid, row.end());
        EXPECT_FALSE(guid->second.isEmpty());
    }
    for (const QString& key : {u"1"_s, u"2"_s, u"3"_s}) {
        // Value() gives nullopt for a row it does not find, and that differs from an empty text.
        // The comparison therefore demands that the row is there with a blank key.
        EXPECT_EQ(read.Value(u"Osoby"_s, u"nOsoby"_s, key, u"gOsoby"_s), QString());
        // Here a missing row becomes an empty text and fails as well, so the surname proves that
        // the row was blanked in one column and not as a whole.
        EXPECT_TRUE(!read.Value(u"Osoby"_s, u"nOsoby"_s, key, u"Prijmeni"_s).value_or(QString()).isEmpty());
    }
    // ZyrDel holds D1 for Osoby, which was exported, so the log is empty because the keys are
    // cleared and not for lack of entries.
    EXPECT_TRUE(read.deleted.empty());

    // Without personal data: the person's birth, birth number and addresses are empty, the rest stays.
    CQelXmlExportNeOsoVse withoutPersonal;
    ASSERT_EQ(Run(withoutPersonal, u"Osoby"_s), QString());
    read = Read();
    for (const QString& column : {u"DatNarozeni"_s, u"RodneCislo"_s, u"nAdresyTrv"_s, u"nAdresyPrech"_s})
        EXPECT_EQ(read.Value(u"Osoby"_s, u"nOsoby"_s, u"1"_s, column), QString()) << column.toStdString();
    EXPECT_EQ(read.Value(u"Osoby"_s, u"nOsoby"_s, u"1"_s, u"Prijmeni"_s), u"Novák"_s);
    // This profile does not set m_bClearGid, so the global key stays although personal columns are
    // emptied.
    EXPECT_EQ(read.Value(u"Osoby"_s, u"nOsoby"_s, u"1"_s, u"gOsoby"_s), u"O1"_s);
    ASSERT_EQ(read.deleted.size(), 1u);

    // Accounting items go to the receiving node's store without their quantities and totals.
    CQelXmlExportNoGidEvidUct accounting;
    accounting.GetMemoTables().Add(u"AnZdroje"_s, 1);
    accounting.SetStoreNode(u"Sklad 7"_s, 7);
    accounting.m_bClearGid = true;
    EXPECT_EQ(accounting.GetDescription(), u"Účetní položky pro jakýkoliv uzel a evid. sklad Sklad 7"_s);
    ASSERT_EQ(Run(accounting, u"AnZdroje"_s), QString());
    read = Read();
    // The store number 7 comes from the second argument of SetStoreNode(). The node column keeps
    // its stored 1, so the new store does not bring a new node with it.
    const std::pair<QString, QString> values[] = {
        {"nEvidSkladu", "7"}, {"MnoStav", ""}, {"CenUctCelk", ""}, {"gAnZdroje", ""}, {"nUzlu", "1"}};
    for (const auto& [column, value] : values)
        EXPECT_EQ(read.Value(u"AnZdroje"_s, u"nAnZdroje"_s, u"1"_s, column), value) << column.toStdString();
    // Without SetStoreNode() the description ends before the part that names the store.
    EXPECT_EQ(CQelXmlExportNoGidEvidUct().GetDescription(), u"Účetní položky pro jakýkoliv uzel"_s);
}

TEST_P(QelXmlExportTest, TheOwnNodesPublicKeyIsNeededToSignAndForTheVisitingCard)
{
    struct Case
    {
        const char* title;
        std::function<std::unique_ptr<CZyrXmlExport>()> make;
        bool sign;
        // Decides where a refusal is reported: in the product's message list when false, in the
        // profile's own GetMessage() when true.
        bool commandLine;
        QString message; // empty: the export runs
    };
    // Both refusals share this beginning and the ending in tools; the sentence between them tells
    // signing from the visiting card.
    const QString missing = u"V databázi není ještě uložen pro vlastní uzel veřejný klíč uzlu !\n\n"_s;
    const QString tools = u"\nNástroje -> Generování soukromého a veřejného klíče pro podpis a šifrování"_s;
    const Case cases[] = {
        {"signed", Plain<CQelXmlExportAll>, true, false,
         missing + u"Před prvním podpisem souboru zvolte volbu:"_s + tools},
        {"signed on the command line", Plain<CQelXmlExportAll>, true, true,
         missing + u"Před prvním podpisem souboru zvolte volbu:"_s + tools},
        {"unsigned", Plain<CQelXmlExportAll>, false, false, QString()},
        {"visiting card", Plain<CQelXmlExportVisit>, false, false,
         missing + u"Před prvním exportem navštívenky zvolte volbu:"_s + tools},
        {"visiting card on the command line", Plain<CQelXmlExportVisit>, false, true,
         missing + u"Před prvním exportem navštívenky zvolte volbu:"_s + tools},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // The product object outlives the cases, so a message of the previous case would be
        // counted for this one.
        Product().m_messages.m_messages.clear();
        Product().m_bCommandLine = c.commandLine;
        std::unique_ptr<CZyrXmlExport> profile = c.make();
        profile->SetSign(c.sign);
        // The cancel carries no text: its message has been shown or kept.
        EXPECT_EQ(Run(*profile, kTables), QString());
        EXPECT_EQ(QFileInfo::exists(Path(u"Data.xml"_s)), c.message.isEmpty());
        // Comparing with commandLine alone works because both command-line variants in the table
        // are refusals. A successful command-line case would need the message in this condition
        // too.
        EXPECT_EQ(profile->HasMessage(), c.commandLine);
        EXPECT_EQ(profile->GetMessage(), c.commandLine ? c.message : QString());
        EXPECT_EQ(Product().m_messages.Texts(),
                  c.message.isEmpty() || c.commandLine ? QStringList() : QStringList{c.message});
        // The "unsigned" case leaves a file, which would make the next refusal look like a written
        // export.
        QFile::remove(Path(u"Data.xml"_s));
    }
}

TEST_P(QelXmlExportTest, TheWholeDatabaseExportStampsTheOwnNode)
{
    // A path longer than the column: its leftmost part is kept.
    QString folder = m_folder.path();
    // Three folders of 90 characters and a slash each add 273 characters, enough to pass 255
    // whatever the temporary folder is called, while each single name stays short enough for the
    // file system.
    for (int i = 0; i < 3; ++i) {
        folder += u'/' + QString(90, QChar(u'a' + i));
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    CQelXmlExportAll all;
    all.SetTransaction(m_pCommand.get());
    all.SetTables(u"Uzle"_s);
    all.SetFileName(folder + u"/Data.xml"_s);
    ASSERT_EQ(ThrownText([&] { all.Execute(); }), QString());
    const QString path = folder + u"/Data.xml"_s;
    // Checks the premise: with a shorter path left(255) would return it whole and the cut would go
    // untested.
    ASSERT_GT(path.size(), 255);
    // Node 2 stays without a stamp; Rows() shows NULL as the text "<NULL>", which keeps it apart
    // from an empty string.
    EXPECT_EQ(Rows(u"SELECT NazExpSoubDb FROM Uzle ORDER BY nUzlu"_s), (QStringList{path.left(255), "<NULL>"}));
    const QStringList stamps = Rows(u"SELECT DatExpSoubDb FROM Uzle ORDER BY nUzlu"_s);
    ASSERT_EQ(stamps.size(), 2);
    EXPECT_NE(stamps[0], u"<NULL>"_s);
    EXPECT_EQ(stamps[1], u"<NULL>"_s);

    // A database error of the stamp is dropped: the file has been written.
    Exec(u"UPDATE Uzle SET NazExpSoubDb = NULL"_s);
    CQelXmlExportAll refused;
    // Created after the reset above, which is an UPDATE of Uzle itself and would match the same
    // fragment.
    const CDbFaultInjection fault(u"UPDATE Uzle"_s, u"40001"_s);
    ASSERT_EQ(Run(refused, u"Uzle"_s), QString());
    // Without this check a profile that never tried to stamp would pass, since the columns are
    // NULL in either case.
    EXPECT_TRUE(fault.HasFired());
    EXPECT_TRUE(QFileInfo::exists(Path(u"Data.xml"_s)));
    EXPECT_EQ(Rows(u"SELECT NazExpSoubDb FROM Uzle ORDER BY nUzlu"_s), (QStringList{"<NULL>", "<NULL>"}));
}

TEST_P(QelXmlExportTest, NoNodeRowCarriesAFolderOfThisMachine)
{
    // One path has slashes and the next one a drive letter and backslashes; both have to be
    // reduced to the file name on whichever platform the test runs.
    Exec(u"UPDATE Uzle SET NazExpSoubDb = '/home/spravce/tajne/Archiv.nst' WHERE nUzlu = 1"_s);
    Exec(u"UPDATE Uzle SET NazImpSoub = 'C:\\Data\\Lhota.nst' WHERE nUzlu = 2"_s);
    CQelXmlExportAll whole;
    CQelXmlExportNeOsoVse withoutPersonal;
    // The list type is spelled out because the two addresses have different class types, from
    // which no common element type could be deduced.
    for (CZyrXmlExport* exporter : std::initializer_list<CZyrXmlExport*>{&whole, &withoutPersonal}) {
        SCOPED_TRACE(exporter->GetCaption().toStdString());
        ASSERT_EQ(Run(*exporter, u"Uzle"_s), QString());
        const CTransferRead read = Read();
        // The name is the one stored before the run, not Data.xml: the row is read before the
        // whole export puts its own stamp on it.
        EXPECT_EQ(read.Value(u"Uzle"_s, u"nUzlu"_s, u"1"_s, u"NazExpSoubDb"_s), u"Archiv.nst"_s);
        EXPECT_EQ(read.Value(u"Uzle"_s, u"nUzlu"_s, u"2"_s, u"NazImpSoub"_s), u"Lhota.nst"_s);
        // The whole export stamps its own file here: the next profile starts from the same row.
        Exec(u"UPDATE Uzle SET NazExpSoubDb = '/home/spravce/tajne/Archiv.nst' WHERE nUzlu = 1"_s);
    }
}

TEST_P(QelXmlExportTest, AMapFileTravelsRelativeToTheProgramsFolderOrByItsNameAlone)
{
    // The map path below is joined to this without a slash, so the folder has to end with one.
    const QString program = FileName::Decode(QByteArray::fromStdString(GetProgramFolder()));
    Exec(u"INSERT INTO MapPodkl (nMapPodkl, gMapPodkl, nUzlu, NazMapPodkl) VALUES (900, 'M900', 1, 'Moje mapy')"_s);
    // Each pair is the stored path and the one expected in the file. An absolute path outside the
    // program's folder shrinks to its name, one inside becomes ".\" with backslashes, and a
    // relative path stays as it is.
    const std::pair<QString, QString> files[] = {
        {u"/home/spravce/mojemapy/obce.shp"_s, u"obce.shp"_s},
        {u"C:\\Mapy\\reky.shp"_s, u"reky.shp"_s},
        {program + u"MAPY/SJTSK/kraje.shp"_s, u".\\MAPY\\SJTSK\\kraje.shp"_s},
        {u".\\MAPY\\SJTSK\\stat.shp"_s, u".\\MAPY\\SJTSK\\stat.shp"_s},
        {u"MAPY\\okresy.shp"_s, u"MAPY\\okresy.shp"_s},
    };
    // Keys are given out from 901 in list order, and the second loop counts the same way. That
    // order is the one link between a row and its pair.
    int key = 901;
    for (const auto& [stored, travelling] : files)
        Exec(u"INSERT INTO MapPodklSoub (nMapPodklSoub, gMapPodklSoub, nMapPodkl, NazSoub) VALUES (%1, 'F%1', 900, "
             "'%2')"_s.arg(key++)
                 .arg(stored));
    CQelXmlExportAll whole;
    ASSERT_EQ(Run(whole, u"MapPodkl;MapPodklSoub"_s), QString());
    const CTransferRead read = Read();
    key = 901;
    for (const auto& [stored, travelling] : files) {
        SCOPED_TRACE(stored.toStdString());
        // Uses key without moving it; the check after it advances the counter, so swapping the two
        // would read the wrong row.
        EXPECT_EQ(read.Value(u"MapPodklSoub"_s, u"nMapPodklSoub"_s, QString::number(key), u"NazSoub"_s), travelling);
        // The profile here keeps the path by which this machine finds the file.
        EXPECT_EQ(Rows(u"SELECT NazSoub FROM MapPodklSoub WHERE nMapPodklSoub = %1"_s.arg(key++)), QStringList{stored});
    }
}

TEST_P(QelXmlExportTest, TheStoreNodeIsNamedByItsGuid)
{
    CQelXmlExportNoGidEvidPlanPri plan;
    plan.SetTransaction(m_pCommand.get());
    // No identifier has been set yet, and the missing one is reported on its own and not as a node
    // that was not found.
    EXPECT_EQ(ThrownText([&] { plan.GetStoreNodeName(); }), u"Nebyl zadán GID uzlu!"_s);
    plan.SetStoreNodeGid(kForeignGuid);
    EXPECT_EQ(plan.GetStoreNodeName(), u"Obec Lhota"_s);
    // The apostrophe would break a statement that took the text unescaped. The expected "not
    // found" message shows that the lookup ran to its end.
    plan.SetStoreNodeGid(u"O'Brien"_s);
    EXPECT_EQ(ThrownText([&] { plan.GetStoreNodeName(); }), u"Nepodařilo se najít uzel 'O'Brien' !"_s);
}

// TEST_P bodies run only through an instantiation; this one supplies the databases as the
// parameter.
ZYR_INSTANTIATE_DATABASE_TESTS(QelXmlExportTest);

} // namespace ZYR_UNITY_ID
} // namespace
