/*
 * Runs imports through a recording importer and checks how rows are read and to which existing
 * record they are matched: by GUID, by the node they belong to, or by the unique key of a code
 * table. CRsImpKod and its transfer class form a table made for the test, whose answers to the
 * importer come from the global g_answers. SetUp adds change times, a deletion log entry and one
 * code row to the base fixture. The first test sets file, options and answers for each case,
 * imports and compares writes, outcomes and messages; the second looks at field values and
 * repeated columns.
 */
#include "exchange/import/tests/ImportFixture.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What the code table answers the importer, as each case sets it.
struct CCodeAnswers
{
    // With these defaults the table permits everything and hides nothing, so a case names only the
    // answer that it turns round.
    bool match = true;
    bool update = true;
    bool updated = true;
    bool insert = true;
    bool attach = true;
    bool hideAll = false;
};
// Global because the transfer object is made inside CRsImpKod::CreateTransfer, where a test cannot
// hand it anything. It has to be set before the import starts.
CCodeAnswers g_answers;

// A code table whose rows travel without GUID and are matched by their code.
class CRsImpKod : public CZyrDynCreate<CRsImpKod, CRsBase>
{
public:
    // Binds each column to the member that holds its value; the same members serve as the unique
    // key below and as the target of UpdateImported.
    explicit CRsImpKod(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"ImpKod"_s);
        AddKeyColumn(u"nImpKod"_s, &m_nKey);
        AddGuidColumn(u"gImpKod"_s, &m_gKey);
        AddColumn(u"KodImp"_s, &m_strCode);
        AddColumn(u"NazImp"_s, &m_strName);
        // Shared by every node, as the code lists are: the import may save a matched row.
        SetNodeOwned(false);
    }
    // The code alone identifies a row: 'A' finds the fixture's row with key 1, 'B' finds none.
    void DefineUniqueKey() override { AddUniqueText(&m_strCode, u"KodImp"_s); }
    // A filter that is never true makes reading a record come back empty. Together with a code
    // that does match, this gives outcome 9: the row is found by its key but cannot be loaded.
    QString GetBaseFilter() const override { return g_answers.hideAll ? u"1 = 0"_s : CRsBase::GetBaseFilter(); }
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    long m_nKey = 0;
    QString m_gKey, m_strCode, m_strName;
};

// The code table's part in the import answers as the case sets it.
class CRsImpKodTransfer : public CRsBaseTransferOf<CRsImpKod>
{
public:
    using CRsBaseTransferOf::CRsBaseTransferOf;
    // False must end in reason 5, although code 'A' would match.
    bool CanMatchImported(const CZyrColumnValues&, long) const override { return g_answers.match; }
    bool CanUpdateImported(long, long) const override { return g_answers.update; }
    // Sets the name on the loaded record before it gives its answer. When the answer is false, the
    // changed record must not be saved; the test sees this from NazImp still being 'stará'.
    bool UpdateImported(const CZyrColumnValues& row, CZyrMessages&) override
    {
        // The lookup gives a null pointer when the row does not have the column; the record then
        // keeps its name.
        if (const QString* name = CZyrXmlImport::FindRowFieldValue(u"NazImp"_s, row))
            Record().m_strName = *name;
        return g_answers.updated;
    }
    bool CanInsertImported(const CZyrColumnValues&, CZyrMessages&) override { return g_answers.insert; }
    using CRsBaseTransfer::IsSharedTable;
    // Decides whether a file row may be attached to an existing one; false leads to reason 4. An
    // override hides the base class's other overloads of the same name, and the using-declaration
    // above keeps them reachable.
    bool IsSharedTable(const QString&, const CZyrColumnValues*, bool, long) const override { return g_answers.attach; }
};

// Defined only here because CRsImpKodTransfer needs the complete recordset class, and
// CreateTransfer needs the complete transfer class.
std::unique_ptr<CZyrRecordsetTransfer> CRsImpKod::CreateTransfer()
{
    return std::make_unique<CRsImpKodTransfer>(*this);
}

// The initialiser registers the table while the program starts, before a test body asks for
// 'ImpKod' by name.
const bool kRegistered = [] {
    QelRegisterTable(ZyrRecordsetClassOf<CRsImpKod>());
    return true;
}();

class ZyrXmlImportMatchTest : public ImportTest
{
protected:
    void SetUp() override
    {
        ImportTest::SetUp();
        // A skip or a failed assertion in the base SetUp only returns from that function. Without
        // this check the statements below would run although the fixture is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(kRegistered);
        // Gives O1 and O3 a known change time, against which the cases set one second more, the
        // same second and an earlier day.
        Exec(u"UPDATE Osoby SET w_datupd = {ts '2020-01-01 10:00:00'} WHERE gOsoby IN ('O1', 'O3')"_s);
        // GONE is what separates an own row that was deleted here from one that was never here.
        Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('GONE', 'Osoby', 2)"_s);
        // The only code row: code 'A' and the old name. The file rows all carry the name 'nová',
        // so a saved update shows in the name.
        Exec(u"INSERT INTO ImpKod (nImpKod, gImpKod, nUzlu, KodImp, NazImp) VALUES (1, 'K1', 2, 'A', 'stará')"_s);
    }
};

// Tells the importer which node the number 2 in the file stands for. Cases that need the own node
// put in its GUID and change the number to 4.
const QString kForeignRow = u"<Table Name=\"Uzle\"><Row><nUzlu>2</nUzlu><gUzlu>%1</gUzlu></Row></Table>"_s;

// Any further columns are passed as ready XML, so a case can leave out, repeat or reorder them.
QString Person(int key, const QString& guid, const QString& more)
{
    return u"<Row><nOsoby>%1</nOsoby><gOsoby>%2</gOsoby>%3</Row>"_s.arg(key).arg(guid, more);
}

QString Table(const QString& name, const QString& rows)
{
    return u"<Table Name=\"%1\">%2</Table>"_s.arg(name, rows);
}

TEST_P(ZyrXmlImportMatchTest, RowsAreReadAndMatchedByGuidTheNodeRuleAndTheUniqueKey)
{
    const QString foreignNode = kForeignRow.arg(kForeignGuid);
    // Each arg call fills the lowest placeholder left, so the calls must follow the order key,
    // node, code. The row has no gImpKod, which sends it down the path for rows without GUID.
    const QString code = u"<Row><nImpKod>%1</nImpKod><nUzlu>%2</nUzlu><KodImp>%3</KodImp><NazImp>nová</NazImp></Row>"_s;
    // An error carries the names of the functions it passed through, outermost first, and the
    // whole text is compared. Renaming or moving one of these functions in the importer changes
    // the expected text.
    const QString prefix =
        u"[CZyrXmlImport::Execute()]:\n[CZyrXmlImport::ImportTables()]:\n[CZyrXmlImport::ImportTable("
        "string&)]:\n[CZyrXmlImport::ImportRow(shared_ptr<CZyrRecordset>)]:\n"_s;
    struct CCase
    {
        // Where the name starts with a number from 3 to 9, it is the reason expected as the second
        // value in noGid. The first value is the outcome: 0 inserted, 1 updated, 2 refused. So {2,
        // 4} is a row refused because attaching is not allowed.
        const char* name;
        QString tables;
        QString sender = kForeignGuid;
        bool replaceNodes = false;
        bool insertNodes = false;
        bool insertNoGid = false;
        bool emptyGid = false;
        CCodeAnswers answers{};
        QStringList writes{};
        std::vector<std::pair<int, int>> noGid{};
        QString thrown{};
        QStringList replaced{};
        long refused = 0;
        // The own rows that the file brings back and this node has no more, and those never here.
        long ownGone = 0;
        long ownInvented = 0;
    };
    // Ownership goes by the GUID behind the file's node number. With node 4 mapped to the own
    // GUID, GONE counts as deleted here and NEW as never here; O1 is protected even though the
    // file assigns it to node 2. A reference to node 9 gives reason 3 because the file has no node
    // row for it. This check also comes before the insert without lookup: there the row with node
    // 9 is refused, while the next one is inserted although code 'A' exists.
    const std::vector<CCase> cases = {
        {.name = "a later change updates, to the second",
         .tables = Table(u"Osoby"_s, Person(11, u"O3"_s, u"<w_datupd>1.1.2020 10:00:01</w_datupd>"_s)),
         .writes = {u"update Osoby O3"_s}},
        {.name = "an equal, earlier or missing change does not",
         .tables = Table(u"Osoby"_s, Person(11, u"O3"_s, u"<w_datupd>1.1.2020 10:00:00</w_datupd>"_s) +
                                         Person(12, u"O3"_s, u"<w_datupd>31.12.2019 23:00:00</w_datupd>"_s) +
                                         Person(13, u"O3"_s, QString()))},
        {.name = "a later change of an own row does not, in any case of the own GUID",
         .tables = kForeignRow.arg(kOwnGuid.toLower()).replace(u"<nUzlu>2"_s, u"<nUzlu>4"_s) + foreignNode +
                   Table(u"Osoby"_s, Person(11, u"O1"_s, u"<nUzlu>2</nUzlu><w_datupd>1.1.2021</w_datupd>"_s) +
                                         Person(12, u"O2"_s, u"<nUzlu>4</nUzlu><w_datupd>1.1.2021</w_datupd>"_s))},
        {.name = "a GUID of the deletion log is refused",
         .tables = Table(u"Osoby"_s, Person(11, u"GONE"_s, QString()) + Person(12, u"NEW"_s, QString())),
         .writes = {u"insert Osoby NEW"_s},
         .refused = 1},
        {.name = "a node row without GUID is the own node; its row never here is refused as invented",
         .tables = Table(u"Uzle"_s, u"<Row><nUzlu>5</nUzlu><NazUzlu>já</NazUzlu></Row>"_s) +
                   Table(u"Osoby"_s, Person(12, u"NEW"_s, u"<nUzlu>5</nUzlu>"_s)),
         .ownInvented = 1},
        {.name = "the own node in another node's file: a row deleted here and one never here",
         .tables = kForeignRow.arg(kOwnGuid).replace(u"<nUzlu>2"_s, u"<nUzlu>4"_s) +
                   Table(u"Osoby"_s,
                         Person(12, u"NEW"_s, u"<nUzlu>4</nUzlu>"_s) + Person(13, u"GONE"_s, u"<nUzlu>4</nUzlu>"_s)),
         .ownGone = 1,
         .ownInvented = 1},
        {.name = "an unsigned file of its own",
         .tables = kForeignRow.arg(kOwnGuid).replace(u"<nUzlu>2"_s, u"<nUzlu>4"_s) +
                   Table(u"Osoby"_s, Person(12, u"NEW"_s, u"<nUzlu>4</nUzlu>"_s)),
         .sender = kOwnGuid,
         .thrown = u"[CZyrXmlImport::Execute()]:\n[CZyrXmlImport::Open()]:\n[CZyrXmlImport::Prepare()]:\nSoubor '%1' "
                   "uvádí jako odesílatele vlastní uzel, ale není podepsán jeho klíčem: nebyl importován !"_s},
        {.name = "the own GUID in braces and blanks is the own node",
         .tables = kForeignRow.arg(u" {"_s + kOwnGuid.toLower() + u"} "_s).replace(u"<nUzlu>2"_s, u"<nUzlu>4"_s) +
                   Table(u"Osoby"_s, Person(12, u"O2"_s, u"<nUzlu>4</nUzlu><w_datupd>1.1.2021</w_datupd>"_s))},
        {.name = "a node row whose GUID is no GUID is refused and counted",
         .tables = kForeignRow.arg(u"NEWNODE"_s).replace(u"<nUzlu>2"_s, u"<nUzlu>4"_s) +
                   Table(u"Osoby"_s, Person(12, u"O9"_s, u"<nUzlu>4</nUzlu>"_s)),
         .writes = {u"insert Osoby O9"_s},
         .refused = 1},
        {.name = "an unknown node when replacing without inserting",
         .tables = kForeignRow.arg(u"88888888-7777-8888-9999-AAAAAAAAAAAA"_s),
         .replaceNodes = true,
         .thrown = prefix + u"Uzel '88888888-7777-8888-9999-AAAAAAAAAAAA' s názvem 'Uzel nezjištěn' nebyl v databázi "
                            "nalezen a jeho vložení není povoleno!"_s},
        {.name = "replacing a node inserts its rows",
         .tables = foreignNode + Table(u"Osoby"_s, Person(13, u"O9"_s, u"<nUzlu>2</nUzlu>"_s)),
         .replaceNodes = true,
         .writes = {u"insert Uzle "_s + kForeignGuid, u"insert Osoby O9"_s},
         .replaced = {kForeignGuid}},
        {.name = "no GUID where the transfer type wants one",
         .tables = Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"B"_s)),
         .thrown =
             u"[CZyrXmlImport::Execute()]:\n[CZyrXmlImport::ImportTables()]:\n[CZyrXmlImport::ImportTable(string&)]:\n"
             "[CZyrXmlImport::ImportRow(shared_ptr<CZyrRecordset>)]:\n[CZyrXmlImport::ImportRecord()]:\n"
             "Na tabulce 'ImpKod' je prázdný globální klíč.\nImport pro typ přenosu 'Celá databáze'\n"
             "není pro prázdný globální klíč podporován !"_s},
        {.name = "2: no match, inserted",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"B"_s)),
         .emptyGid = true,
         .writes = {u"insert ImpKod 5"_s},
         .noGid = {{0, 0}}},
        {.name = "1: matched and updated",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .noGid = {{1, 0}}},
        {.name = "3: a reference that this import did not map",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(9).arg(u"A"_s)),
         .emptyGid = true,
         .noGid = {{2, 3}}},
        {.name = "3 before inserting without lookup",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(9).arg(u"A"_s) + code.arg(6).arg(2).arg(u"A"_s)),
         .insertNoGid = true,
         .emptyGid = true,
         .writes = {u"insert ImpKod 6"_s},
         .noGid = {{2, 3}, {0, 0}}},
        {.name = "4: attaching is not allowed",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .answers = {.attach = false},
         .noGid = {{2, 4}}},
        {.name = "5: matching is not allowed",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .answers = {.match = false},
         .noGid = {{2, 5}}},
        {.name = "6: updating is not allowed",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .answers = {.update = false},
         .noGid = {{2, 6}}},
        {.name = "7: inserting is not allowed",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"B"_s)),
         .emptyGid = true,
         .answers = {.insert = false},
         .noGid = {{2, 7}}},
        {.name = "8: the update is declined",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .answers = {.updated = false},
         .noGid = {{2, 8}}},
        {.name = "9: the matched record is not found again",
         .tables = foreignNode + Table(u"ImpKod"_s, code.arg(5).arg(2).arg(u"A"_s)),
         .emptyGid = true,
         .answers = {.hideAll = true},
         .noGid = {{2, 9}}},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        Header header = DefaultHeader();
        // The sender is addressed by its position in the default header, so this index depends on
        // the order in which DefaultHeader lists its entries.
        header[5].second = c.sender;
        WriteBytes(Path(u"Data.xml"_s), TransferXml(u"nst"_s, header, c.tables));
        // Replaces all answers, so nothing that an earlier case turned round is carried over.
        g_answers = c.answers;
        // A new importer for each case, because writes, outcomes and counters collect in the
        // object. Its inserts are recorded and not carried out, so the tables need no rebuilding
        // between cases.
        CRecordingImport importer;
        importer.SetReplaceNodes(c.replaceNodes);
        importer.SetInsertNodes(c.insertNodes);
        importer.SetInsertNoGid(c.insertNoGid);
        importer.m_bAcceptEmptyGid = c.emptyGid;
        // Only the text about the unsigned file contains a placeholder; it takes the path, which
        // is known only at run time. The other texts are compared as they stand.
        EXPECT_EQ(Import(importer, u"Data.xml"_s, u"Uzle;Osoby;ImpKod"_s),
                  c.thrown.contains(u"%1"_s) ? c.thrown.arg(Path(u"Data.xml"_s)) : c.thrown);
        EXPECT_EQ(importer.Writes(), c.writes);
        EXPECT_EQ(importer.m_noGid, c.noGid);
        EXPECT_EQ(importer.m_replacedNodes, c.replaced);
        EXPECT_EQ(importer.m_nRefused, c.refused);
        // Both texts end in the count. For a case that expects 0 the line ending in ': 0' must not
        // appear, as a table without such rows is not reported.
        const QString gone = u"Tabulka 'Osoby': záznamy vlastního uzlu, které soubor jiného uzlu vrátil, ale které zde "
                             "již nejsou, nebyly importovány: %1"_s.arg(c.ownGone);
        const QString invented = u"Tabulka 'Osoby': záznamy, které soubor jiného uzlu vydává za záznamy vlastního "
                                 "uzlu, ačkoli zde nikdy nebyly, nebyly importovány: %1"_s.arg(c.ownInvented);
        QStringList messages;
        // The messages are joined so that a failed check prints all of them at once.
        for (qsizetype i = 0; i < importer.GetMessages().GetSize(); ++i)
            messages << importer.GetMessages()[i].m_strText;
        EXPECT_EQ(messages.join(u'\n').contains(gone), c.ownGone > 0) << messages.join(u'\n').toStdString();
        EXPECT_EQ(messages.join(u'\n').contains(invented), c.ownInvented > 0) << messages.join(u'\n').toStdString();
        // Only the update by the unique key writes here; it goes through the transaction.
        const QString expectedName = c.noGid == std::vector<std::pair<int, int>>{{1, 0}} ? u"nová"_s : u"stará"_s;
        // Read from the database and not from the recorded writes: for outcome 1 the list of
        // writes stays empty, and a declined update must leave the old name.
        EXPECT_EQ(Rows(u"SELECT NazImp FROM ImpKod WHERE nImpKod = 1"_s), QStringList{expectedName});
        // Puts back the one value that a case can really change, so the order of the cases does
        // not matter.
        Exec(u"UPDATE ImpKod SET NazImp = 'stará' WHERE nImpKod = 1"_s);
    }
    // The last case leaves hideAll set. As the answers are global, a later test in the same
    // program would otherwise find the code table empty.
    g_answers = {};
}

TEST_P(ZyrXmlImportMatchTest, ValuesAreTakenAsTheyStandAndARowHasEachColumnOnce)
{
    const QString base64 =
        u"<ObsahSoub xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">AAEC</ObsahSoub>"_s;
    // The person has a column the table does not know, a value of a single blank and an empty
    // element. The two file rows differ in whether ObsahSoub declares its type, which is what the
    // flag must follow.
    WriteBytes(
        Path(u"Data.xml"_s),
        TransferXml(Table(u"Osoby"_s, Person(12, u"NEW"_s, u"<Nic>x</Nic><Prijmeni> </Prijmeni><RodneCislo/>"_s)) +
                    Table(u"ExpSoub"_s, u"<Row><nExpSoub>1</nExpSoub><gExpSoub>S1</gExpSoub>"_s + base64 +
                                            u"</Row><Row><nExpSoub>2</nExpSoub><gExpSoub>S2</gExpSoub>"
                                            "<ObsahSoub>text</ObsahSoub></Row>"_s)));
    CRecordingImport importer;
    ASSERT_EQ(Import(importer, u"Data.xml"_s, u"Uzle;Osoby;ExpSoub"_s), QString());
    // Has to stop the test on failure, since the checks below index the writes 0 to 2.
    ASSERT_EQ(importer.Writes(), (QStringList{u"insert Osoby NEW"_s, u"insert ExpSoub S1"_s, u"insert ExpSoub S2"_s}));
    // An unknown column is dropped without an error and the rest of the row is still written.
    EXPECT_EQ(importer.Value(0, u"Nic"_s), nullptr);
    ASSERT_NE(importer.Value(0, u"Prijmeni"_s), nullptr);
    EXPECT_EQ(*importer.Value(0, u"Prijmeni"_s), u" "_s);
    // An empty element is a value that is present and empty, not a missing column; a null pointer
    // here would mean the column was lost.
    ASSERT_NE(importer.Value(0, u"RodneCislo"_s), nullptr);
    EXPECT_EQ(*importer.Value(0, u"RodneCislo"_s), QString());
    // The column names are the declared spellings, on PostgreSQL too.
    EXPECT_NE(importer.Value(1, u"ObsahSoub"_s), nullptr);
    // The flag belongs to the one field that declares base64; its neighbours in the same row stay
    // at 0.
    for (const CZyrXmlField& field : importer.m_writes[1].row)
        EXPECT_EQ(field.flag, field.name == u"ObsahSoub"_s ? kZyrBase64Field : 0) << field.name.toStdString();
    for (const CZyrXmlField& field : importer.m_writes[2].row)
        EXPECT_EQ(field.flag, 0) << field.name.toStdString();

    // A column twice, in the first row or in a row after rows that set the columns' order; a
    // row with the columns in another order is no fault.
    const QString once = u"<Jmeno>a</Jmeno><Prijmeni>b</Prijmeni>"_s;
    // Two of the faulty rows have as many fields as the row before them: in 'at its place' both
    // have four, with Jmeno standing where Prijmeni was. Comparing the number of fields would let
    // them through, so the names have to be compared. In 'another order only' each column occurs
    // once and both rows are written.
    const struct
    {
        const char* name;
        QString rows;
        int written;
    } cases[] = {
        {"first row", Person(12, u"NEW"_s, u"<Prijmeni>a</Prijmeni><Prijmeni>b</Prijmeni>"_s), 0},
        {"after rows", Person(12, u"A"_s, once) + Person(13, u"B"_s, once + u"<Prijmeni>c</Prijmeni>"_s), 1},
        {"where the rows before had another",
         Person(12, u"A"_s, once) + Person(13, u"B"_s, u"<Prijmeni>b</Prijmeni><Prijmeni>c</Prijmeni>"_s), 1},
        {"at its place", Person(12, u"A"_s, once) + Person(13, u"B"_s, u"<Jmeno>a</Jmeno><Jmeno>c</Jmeno>"_s), 1},
        {"in another order",
         Person(12, u"A"_s, once) +
             Person(13, u"B"_s, u"<Prijmeni>b</Prijmeni><Jmeno>a</Jmeno><Prijmeni>c</Prijmeni>"_s),
         1},
        {"another order only",
         Person(12, u"A"_s, once) + Person(13, u"B"_s, u"<Prijmeni>b</Prijmeni><Jmeno>a</Jmeno>"_s), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(Path(u"Data.xml"_s), TransferXml(Table(u"Osoby"_s, c.rows)));
        CRecordingImport twice;
        const QString error = Import(twice, u"Data.xml"_s);
        // The number of rows written also tells whether an error is due: below 2, the second row
        // or already the first was refused. Only the end is compared, as the names of the
        // functions passed through come before it.
        EXPECT_EQ(error.endsWith(u"Změnil se počet polí, importovat lze pouze XML záznamy o konstantním "
                                 "počtu polí a to v tabulce: 'Osoby' !"_s),
                  c.written < 2)
            << error.toStdString();
        // Rows before the faulty one have already been written when the import stops: A is
        // recorded, B is not.
        EXPECT_EQ(twice.m_writes.size(), size_t(c.written));
    }
}

// Runs both tests of the suite for the database parameters; without it their bodies would not be
// executed.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportMatchTest);

} // namespace ZYR_UNITY_ID
} // namespace
