/*
 * Builds small XML transfer files in memory, imports them into a fixture database and compares the
 * stored rows, the importer's counters, its messages and the error text with what each case
 * expects. Most tests are tables of cases run against one shared fixture, which TearDown and SetUp
 * rebuild wherever a case may have changed it, so expected keys such as 4 for a new group can be
 * fixed numbers. Tests of failures take a Snapshot first and demand the same Snapshot afterwards,
 * which shows that the import's transaction undid what had been written. One test drives
 * CZyrImportRecordset directly, the others go through CZyrXmlImport.
 */
#include "exchange/import/ZyrImportRecordset.h"
#include "exchange/import/tests/ImportWriteFixture.h"
#include "exchange/testkit/ImportSteps.h"
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The foreign node as the sender numbers it (7), mapped to its local row (2).
const QString kNodes = u"<Table Name=\"Uzle\"><Row><nUzlu>7</nUzlu><gUzlu>66666666-7777-8888-9999-AAAAAAAAAAAA</gUzlu>"
                       "</Row></Table>"_s;

// The number is put in first; the GUID and the further columns then go in together, so a percent
// sign in either is not taken for a place marker. Further elements land after nUzlu, which matters
// because the first row of a table fixes the columns that later rows may have.
QString Group(int key, const QString& guid, const QString& more = QString())
{
    return u"<Row><nImpSkup>%1</nImpSkup><gImpSkup>%2</gImpSkup><nUzlu>7</nUzlu>%3</Row>"_s.arg(key).arg(guid, more);
}

// Same layout as Group for the table that refers to it. The caller passes the reference to
// nImpSkup in the last argument, with the key used in the file and not the local one.
QString Member(int key, const QString& guid, const QString& more)
{
    return u"<Row><nImpClen>%1</nImpClen><gImpClen>%2</gImpClen><nUzlu>7</nUzlu>%3</Row>"_s.arg(key).arg(guid, more);
}

// Adds nothing to the fixture. The separate type gives this suite its own name, to which the
// instantiation at the end is bound.
class ZyrXmlImportWriteTest : public ImportWriteTest
{
};

// An importer of a transfer type that takes rows without GUID.
class CEmptyGidImport : public CZyrXmlImport
{
protected:
    // Sets the flag without calling the base version, so whatever the base would set up for its
    // transfer type is not done here.
    void InitTransferType() override { m_bEmptyGidAllowed = true; }
};

// Covers what happens to a value between file and table: keys are renumbered, references follow
// the new keys, texts, dates, numbers and Base64 are converted, and anything that cannot be
// converted or resolved ends the import with its own text.
TEST_P(ZyrXmlImportWriteTest, TheImportRecordsetConvertsMapsTranslatesAndRefuses)
{
    // Day first: 2 January 2020. Cases that update an existing row send it as the row's time of
    // change.
    const QString later = u"<w_datupd>2.1.2020 10:00:00</w_datupd>"_s;
    // Its lone line feed written as CR LF, the text fills its column of 400 characters.
    const QString longText = u"a\nb"_s + QString(396, u'x');
    // The trailing members have defaults, so a case names just what differs from a successful
    // ordinary import.
    struct CCase
    {
        const char* name;
        QString tables;
        // Read after the import, also after a failed one. A %1 stands for the expression that
        // shows the binary column as hex, which differs between the databases.
        QString query;
        // One string for a record, its columns joined by '|'. A NULL column reads as <NULL>; the
        // plain NULL of the binary case is text made by the query itself.
        QStringList rows{};
        // A part of the error text that must occur; empty means that the import has to succeed.
        QString thrown{};
        // True asks for a full restore, which empties the tables first and keeps the file's keys.
        bool deleteAll = false;
        // SQL run on the fixture before the import, for a column that the fixture's tables lack.
        QString setup{};
    };
    // The fixture holds groups 1 to 3 and members 1 and 2. A new group sent as 50 therefore
    // becomes 4 and a new member sent as 9 becomes 3, while node 7 becomes 2. The translation
    // works row by row in file order: a parent 51 read before row 51 is not known yet and becomes
    // NULL, a parent 50 read after row 50 becomes 4. A refused row still uses up a key, so the
    // member after it gets 4 and not 3. Where the import stops, the expected counts 3, 2 and 0 are
    // the fixture's own, the rows written before the error being undone.
    const std::vector<CCase> cases = {
        {.name = "new rows take keys after the largest, their node and references translated",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>50</nImpSkup>"_s)),
         .query = u"SELECT nImpClen, c.nUzlu, s.nImpSkup, s.nUzlu FROM ImpClen c JOIN ImpSkup s ON s.nImpSkup = "
                  "c.nImpSkup WHERE gImpClen = 'NC' AND gImpSkup = 'N1'"_s,
         .rows = {u"3|2|4|2"_s}},
        {.name = "a matched row is updated under its local key, and rows referring to it follow",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(33, u"SK3"_s, u"<NazSkup>Nová</NazSkup>"_s + later)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>33</nImpSkup>"_s)),
         .query = u"SELECT s.nImpSkup, NazSkup, nImpSkupNad, c.nImpSkup FROM ImpSkup s, ImpClen c WHERE gImpSkup = "
                  "'SK3' AND gImpClen = 'NC'"_s,
         .rows = {u"3|Nová|2|3"_s}},
        {.name = "a parent not imported before, or the row itself, is stored as NULL",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s, u"<nImpSkupNad>51</nImpSkupNad>"_s) +
                                                    Group(51, u"N2"_s, u"<nImpSkupNad>51</nImpSkupNad>"_s) +
                                                    Group(52, u"N3"_s, u"<nImpSkupNad>50</nImpSkupNad>"_s)),
         .query = u"SELECT gImpSkup, nImpSkupNad FROM ImpSkup WHERE gImpSkup LIKE 'N%' ORDER BY gImpSkup"_s,
         .rows = {u"N1|<NULL>"_s, u"N2|<NULL>"_s, u"N3|4"_s}},
        {.name = "a reference to a row refused by the deletion log refuses the row and the rows referring to it",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(60, u"GONE"_s) + Group(61, u"N1"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>60</nImpSkup>"_s) +
                                           Member(10, u"ND"_s, u"<nImpSkup>61</nImpSkup>"_s)),
         .query = u"SELECT gImpClen, nImpClen FROM ImpClen WHERE gImpClen LIKE 'N%'"_s,
         .rows = {u"ND|4"_s}},
        {.name = "a later row with fewer columns stores NULL in the missing ones",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s, u"<NazSkup>A</NazSkup>"_s) + Group(51, u"N2"_s)),
         .query = u"SELECT gImpSkup, NazSkup FROM ImpSkup WHERE gImpSkup LIKE 'N%' ORDER BY gImpSkup"_s,
         .rows = {u"N1|A"_s, u"N2|<NULL>"_s}},
        {.name = "a later row with a column more stops the import",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s) + Group(51, u"N2"_s, u"<NazSkup>A</NazSkup>"_s)),
         .query = u"SELECT COUNT(*) FROM ImpSkup"_s,
         .rows = {u"3"_s},
         .thrown = u"Změnil se počet polí, importovat lze pouze XML záznamy o konstantním počtu polí a to v tabulce: "
                   "'ImpSkup' !"_s},
        {.name = "two rows with one source key stop the import",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s) + Group(50, u"N2"_s)),
         .query = u"SELECT COUNT(*) FROM ImpSkup"_s,
         .rows = {u"3"_s},
         .thrown = u"Byly nalezeny dva záznamy se stejným Pk na tabulce: 'ImpSkup' !"_s},
        {.name = "a reference to an unknown row of another table stops the import",
         .tables = kNodes + Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>77</nImpSkup>"_s)),
         .query = u"SELECT COUNT(*) FROM ImpClen"_s,
         .rows = {u"2"_s},
         .thrown = u"Nebyl nastaven cílový Fk na tabulce: 'ImpClen' pro FkTableName = 'ImpSkup' !"_s},
        {.name = "texts are written with CR LF, an empty date and a pseudo-null number are NULL",
         .tables = kNodes + Table(u"ExpHodn"_s, u"<Row><nExpHodn>5</nExpHodn><gExpHodn>H1</gExpHodn><TextHodn>%1"
                                                "</TextHodn><CisloHodn>12.5</CisloHodn><DatHodn/><RealHodn>"
                                                "-9.123e19</RealHodn></Row>"_s.arg(longText)),
         .query = u"SELECT TextHodn, COUNT(DatHodn), COUNT(RealHodn) FROM ExpHodn WHERE CisloHodn = 12.5 GROUP BY "
                  "TextHodn"_s,
         .rows = {u"a\r\nb"_s + QString(396, u'x') + u"|0|0"_s}},
        {.name = "a binary column is decoded from Base64 for every row when its first element says so",
         .tables =
             kNodes + Table(u"ExpSoub"_s,
                            u"<Row><nExpSoub>1</nExpSoub><gExpSoub>B1</gExpSoub><ObsahSoub xmlns:dt=\"urn:"
                            "schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">AAEC/w==</ObsahSoub></Row>"
                            "<Row><nExpSoub>2</nExpSoub><gExpSoub>B2</gExpSoub><ObsahSoub>\r\nAAE=\r\n</ObsahSoub>"
                            "</Row><Row><nExpSoub>3</nExpSoub><gExpSoub>B3</gExpSoub><ObsahSoub/></Row>"_s),
         .query = u"SELECT gExpSoub, %1 FROM ExpSoub ORDER BY gExpSoub"_s,
         .rows = {u"B1|000102ff"_s, u"B2|0001"_s, u"B3|NULL"_s}},
        {.name = "a value that is no number stops the import",
         .tables = kNodes + Table(u"ExpHodn"_s, u"<Row><nExpHodn>5</nExpHodn><gExpHodn>H1</gExpHodn><RealHodn>1,5"
                                                "</RealHodn></Row>"_s),
         .query = u"SELECT COUNT(*) FROM ExpHodn"_s,
         .rows = {u"0"_s},
         .thrown = u"Hodnotu '1,5' pole 'RealHodn' tabulky 'ExpHodn' nelze převést na číslo !"_s},
        {.name = "a full restore keeps every number as the file has it",
         .tables = kRestoreNodes +
                   Table(u"ImpSkup"_s, Group(50, u"N1"_s, u"<nImpSkupNad>51</nImpSkupNad>"_s) + Group(51, u"N2"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>50</nImpSkup>"_s)),
         .query = u"SELECT gImpSkup, s.nImpSkup, nImpSkupNad, s.nUzlu, nImpClen, c.nImpSkup FROM ImpSkup s LEFT JOIN "
                  "ImpClen c ON c.nImpSkup = s.nImpSkup ORDER BY gImpSkup"_s,
         .rows = {u"N1|50|51|7|9|50"_s, u"N2|51|<NULL>|7|<NULL>|<NULL>"_s},
         .deleteAll = true},
        {.name = "a column of a type the import does not convert stops it",
         .tables = kNodes + Table(u"ExpHodn"_s, u"<Row><nExpHodn>5</nExpHodn><gExpHodn>H1</gExpHodn><malohodn>1"
                                                "</malohodn></Row>"_s),
         .query = u"SELECT COUNT(*) FROM ExpHodn"_s,
         .rows = {u"0"_s},
         .thrown =
             u"Typ pole SQL_C_SSHORT není podporován pro transformaci pro pole 'malohodn' a tabulku: 'ExpHodn' !"_s,
         .setup = u"ALTER TABLE ExpHodn ADD malohodn SMALLINT"_s},
    };
    // Binary values are compared as lower-case hex text, since drivers return them differently and
    // the two databases have different functions for it. AAEC/w== decodes to the bytes 00 01 02
    // ff. The word NULL is produced here so that a missing value is told apart from an empty one.
    const QString hex = IsSqlite() ? u"CASE WHEN ObsahSoub IS NULL THEN 'NULL' ELSE lower(hex(ObsahSoub)) END"_s
                                   : u"coalesce(encode(ObsahSoub, 'hex'), 'NULL')"_s;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.setup.isEmpty())
            Exec(c.setup);
        // The importer is new for each case, so that nothing gathered in one run, such as key maps
        // or counts, can reach the next.
        CZyrXmlImport importer;
        const QString thrown = Run(importer, File(c.tables), c.deleteAll);
        // An empty expectation demands complete success; comparing with the text instead of a flag
        // makes an unexpected error show up in the test output.
        if (c.thrown.isEmpty())
            EXPECT_EQ(thrown, QString());
        else
            EXPECT_TRUE(thrown.contains(c.thrown)) << thrown.toStdString();
        // The marker is looked for first because arg() on a text without one prints a warning. A
        // pattern such as LIKE 'N%' does not count, its percent sign being followed by a quote.
        EXPECT_EQ(Rows(c.query.contains(u"%1"_s) ? c.query.arg(hex) : c.query), c.rows);
        // Each case starts from the fixture again.
        TearDown();
        SetUp();
    }
}

// Covers the decisions taken for a whole table or record, that is whether it is passed over,
// refused, inserted or updated, and checks that the importer's counters agree with them.
TEST_P(ZyrXmlImportWriteTest, TablesAndRecordsAreWrittenAsTheirRowsDecide)
{
    // The sender's number 5 together with the GUID that the fixture flags as its own node; rows
    // sent with nUzlu 5 thus belong to this installation.
    const QString ownNode = u"<Table Name=\"Uzle\"><Row><nUzlu>5</nUzlu><gUzlu>11111111-2222-3333-4444-555555555555"
                            "</gUzlu></Row></Table>"_s;
    struct CCase
    {
        const char* name;
        QString tables;
        // Run only when the import succeeds; a case that expects an error leaves it empty.
        QString query{};
        QStringList rows{};
        // Chooses the importer that accepts rows without GUID in place of the ordinary one.
        bool emptyGid = false;
        QString thrown{};
        // Compared in failing cases too, so an import that stops at its first row must have
        // counted nothing.
        long inserted = 0;
        long updated = 0;
    };
    // With the two groups added below, the largest key is 11, so the row without GUID is stored as
    // 12 and gets a GUID text of 36 characters. In the quote case one group is updated and one
    // member inserted: group 60 is in the deletion log, member NC falls with it, and neither shows
    // up in the counts. Member ND refers to 50, the updated group, and is the one insert.
    const std::vector<CCase> cases = {
        {.name = "a table outside the import list is passed over with its rows",
         .tables = kNodes + Table(u"Osoby"_s, u"<Row><nOsoby>9</nOsoby><gOsoby>ON</gOsoby></Row>"_s) +
                   Table(u"ImpSkup"_s, Group(50, u"N1"_s)),
         .query = u"SELECT (SELECT COUNT(*) FROM Osoby WHERE gOsoby = 'ON'), (SELECT COUNT(*) FROM ImpSkup WHERE "
                  "gImpSkup = 'N1')"_s,
         .rows = {u"0|1"_s},
         .inserted = 1},
        {.name = "a row without GUID stops a transfer type that does not take it",
         .tables = kNodes + Table(u"ImpSkup"_s, u"<Row><nImpSkup>50</nImpSkup><gImpSkup/></Row>"_s),
         .thrown = u"Na tabulce 'ImpSkup' je prázdný globální klíč.\nImport pro typ přenosu 'Celá databáze'\nnení "
                   "pro prázdný globální klíč podporován !"_s},
        {.name = "a row without GUID whose GUID column is empty is stored with a new GUID",
         .tables = kNodes + Table(u"ImpSkup"_s, u"<Row><nImpSkup>50</nImpSkup><gImpSkup/><NazSkup>Bez</NazSkup>"
                                                "</Row>"_s),
         .query = u"SELECT length(gImpSkup), nImpSkup FROM ImpSkup WHERE NazSkup = 'Bez'"_s,
         .rows = {u"36|12"_s},
         .emptyGid = true,
         .inserted = 1},
        {.name = "a row of a node flagged as this installation's own is never written",
         .tables = ownNode + Table(u"ImpSkup"_s, Group(50, u"N1"_s).replace(u"<nUzlu>7"_s, u"<nUzlu>5"_s)),
         .query = u"SELECT COUNT(*) FROM ImpSkup WHERE gImpSkup = 'N1'"_s,
         .rows = {u"0"_s}},
        {.name = "a GUID with a quote updates exactly its record; refused rows count nothing",
         .tables = kNodes +
                   Table(u"ImpSkup"_s,
                         Group(50, u"O'K"_s, u"<NazSkup>Nová</NazSkup><w_datupd>2.1.2020 10:00:00</w_datupd>"_s) +
                             Group(60, u"GONE"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>60</nImpSkup>"_s) +
                                           Member(10, u"ND"_s, u"<nImpSkup>50</nImpSkup>"_s)),
         .query = u"SELECT gImpSkup, NazSkup FROM ImpSkup WHERE gImpSkup LIKE 'O%' ORDER BY gImpSkup"_s,
         .rows = {u"O'K|Nová"_s, u"OK|Stará"_s},
         .inserted = 1,
         .updated = 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Two groups whose GUIDs differ only in a quote. If the quote were dropped on the way into
        // the SQL, the update meant for O'K would hit OK, and the expected row OK with its old
        // name would be gone. Their date lies one day before the one that the file sends.
        Exec(u"INSERT INTO ImpSkup (nImpSkup, gImpSkup, nUzlu, NazSkup, w_datupd) VALUES (10, 'O''K', 2, 'Stará', "
             "{ts '2020-01-01 10:00:00'}), (11, 'OK', 2, 'Stará', {ts '2020-01-01 10:00:00'})"_s);
        // Both branches are converted to a pointer to the base class, so the rest of the loop
        // treats the two importers alike.
        std::unique_ptr<CZyrXmlImport> importer =
            c.emptyGid ? std::make_unique<CEmptyGidImport>() : std::make_unique<CZyrXmlImport>();
        const QString thrown = Run(*importer, File(c.tables));
        if (c.thrown.isEmpty()) {
            EXPECT_EQ(thrown, QString());
            EXPECT_EQ(Rows(c.query), c.rows);
        } else {
            EXPECT_TRUE(thrown.contains(c.thrown)) << thrown.toStdString();
        }
        EXPECT_EQ(importer->m_nInserted, c.inserted);
        EXPECT_EQ(importer->m_nUpdated, c.updated);
        TearDown();
        SetUp();
    }
}

// Rows of the own node, local number 1, belong to this installation: a file from another node may
// refer to them but not alter them, claim them or invent new ones. Each attempt must leave a
// message, and the rest of the file must still be imported.
TEST_P(ZyrXmlImportWriteTest, AnotherNodesFileNeitherChangesNorTakesOverTheOwnNodesRows)
{
    // The same text and date are sent for own and foreign groups, so a changed name in the result
    // shows which of them the import let through.
    const QString later = u"<NazSkup>Cizí text</NazSkup><w_datupd>2.1.2021 10:00:00</w_datupd>"_s;
    // The own node as the sender numbers it (5), its GUID in lower case.
    const QString nodes = kNodes.left(kNodes.size() - 8) +
                          u"<Row><nUzlu>5</nUzlu><gUzlu>%1</gUzlu></Row></Table>"_s.arg(kOwnGuid.toLower());
    // Expected once for a table, with the number of own rows that were left as they were.
    const QString kept = u"Tabulka 'ImpSkup': záznamy vlastního uzlu, které soubor jiného uzlu měnil, zůstaly beze "
                         "změny: %1"_s;
    // A row never here under the own node's key, and what the file tried on an own row.
    const QString invented = u"Tabulka 'ImpSkup': záznamy, které soubor jiného uzlu vydává za záznamy vlastního uzlu, "
                             "ačkoli zde nikdy nebyly, nebyly importovány: 1"_s;
    const QString tried = u"Tabulka 'ImpSkup': soubor jiného uzlu měnil záznam vlastního uzlu 'SK1': NazSkup 'Vlastní' "
                          "-> 'Cizí text'; záznam zůstal beze změny."_s;
    struct CCase
    {
        const char* name;
        QString tables;
        // The rows that the import may have added or changed, the own rows among them.
        QStringList rows;
        // The messages of the run, both the detailed one for a single record and the summaries for
        // the table.
        QStringList messages{};
        // The rows referring to own rows not held here.
        long refused = 0;
    };
    // The last column counts the members that refer to the group. It shows where a new member's
    // reference ended up without reading the member itself.
    const QString query =
        u"SELECT gImpSkup, nImpSkup, nUzlu, NazSkup, (SELECT COUNT(*) FROM ImpClen c WHERE c.nImpSkup = s.nImpSkup) "
        "FROM ImpSkup s ORDER BY gImpSkup"_s;
    // SK1 belongs to the own node 1, SK2 and SK3 to the foreign node 2. One member refers to SK1
    // and one to SK3.
    const QStringList before = {u"SK1|1|1|Vlastní|1"_s, u"SK2|2|2|Cizí|0"_s, u"SK3|3|2|Cizí podřízená|1"_s};
    // A claimed own row is not written, but its key is still mapped: member NC sent with group 50
    // finds SK1 under the local key 1, so SK1 goes from one member to two. This holds as well when
    // the claim comes from node 8, which the database does not know. An own row that is not held
    // here gives no such key, so member ND with group 52 has nothing to refer to and is refused,
    // while NC in the same file is stored.
    const std::vector<CCase> cases = {
        {.name = "an own row found by GUID, claimed for the other node, with a later change",
         .tables = kNodes + Table(u"ImpSkup"_s, Group(50, u"SK1"_s, later)),
         .rows = before,
         .messages = {tried, kept.arg(1)}},
        {.name = "the own row and a row of the other node referring to it: the reference finds the local row",
         .tables = kNodes +
                   Table(u"ImpSkup"_s,
                         Group(50, u"SK1"_s, later) + Group(51, u"SK2"_s, later + u"<nImpSkupNad>50</nImpSkupNad>"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>50</nImpSkup>"_s)),
         .rows = {u"SK1|1|1|Vlastní|2"_s, u"SK2|2|2|Cizí text|0"_s, u"SK3|3|2|Cizí podřízená|1"_s},
         .messages = {tried, kept.arg(1)}},
        {.name = "rows of the own node, named in another case, come back and are referred to",
         .tables = nodes +
                   Table(u"ImpSkup"_s, Group(50, u"SK1"_s, later).replace(u"<nUzlu>7"_s, u"<nUzlu>5"_s) +
                                           Group(52, u"N2"_s, later).replace(u"<nUzlu>7"_s, u"<nUzlu>5"_s)) +
                   Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>50</nImpSkup>"_s) +
                                           Member(10, u"ND"_s, u"<nImpSkup>52</nImpSkup>"_s)),
         .rows = {u"SK1|1|1|Vlastní|2"_s, u"SK2|2|2|Cizí|0"_s, u"SK3|3|2|Cizí podřízená|1"_s},
         .messages = {tried, invented},
         .refused = 1},
        {.name = "an own row claimed for a third node not known here: left out, and a reference finds the local row",
         .tables =
             kNodes.left(kNodes.size() - 8) +
             u"<Row><nUzlu>8</nUzlu><gUzlu>%1</gUzlu></Row></Table>"_s.arg(u"88888888-7777-8888-9999-AAAAAAAAAAAA"_s) +
             Table(u"ImpSkup"_s, Group(60, u"SK1"_s, later).replace(u"<nUzlu>7"_s, u"<nUzlu>8"_s)) +
             Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>60</nImpSkup>"_s)),
         .rows = {u"SK1|1|1|Vlastní|2"_s, u"SK2|2|2|Cizí|0"_s, u"SK3|3|2|Cizí podřízená|1"_s},
         .messages = {u"Tabulka 'ImpSkup': záznamy uzlu, který databáze nezná, s globálním klíčem záznamu této "
                      "databáze nebyly importovány: 1"_s}},
        {.name = "a row referring to an own row not held here is refused with it and the import goes on",
         .tables = nodes + Table(u"ImpSkup"_s, Group(52, u"N2"_s, later).replace(u"<nUzlu>7"_s, u"<nUzlu>5"_s)) +
                   Table(u"ImpClen"_s, Member(10, u"ND"_s, u"<nImpSkup>52</nImpSkup>"_s)),
         .rows = before,
         .messages = {invented},
         .refused = 1},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the import and compared after it, because the group query would not show a
        // change to the own node's members themselves.
        const QStringList members = Rows(u"SELECT gImpClen, nUzlu, JmenoClen FROM ImpClen WHERE nUzlu = 1"_s);
        CZyrXmlImport importer;
        EXPECT_EQ(Run(importer, File(c.tables)), QString());
        EXPECT_EQ(Rows(query), c.rows);
        EXPECT_EQ(Rows(u"SELECT gImpClen, nUzlu, JmenoClen FROM ImpClen WHERE nUzlu = 1"_s), members);
        // ND occurs only in the cases where it refers to the invented group, so it must be absent
        // in all of them.
        EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ImpClen WHERE gImpClen = 'ND'"_s), QStringList{u"0"_s});
        EXPECT_EQ(importer.m_nRefused, c.refused);
        ExpectMessages(importer, c.messages);
        TearDown();
        SetUp();
    }
}

// Works on the recordset without an importer, as an update of a missing GUID needs a record that
// vanished after it had been looked up. In SQL an UPDATE that matches no row is no error, so the
// recordset has to notice it and throw.
TEST_P(ZyrXmlImportWriteTest, AnUpdateOfARecordThatIsNotThereFails)
{
    // The names of the table and of its key and GUID columns are what the recordset has to go by
    // here.
    const CZyrTableInfo table{.strTable = u"ImpSkup"_s, .strPkColumn = u"nImpSkup"_s, .strGidColumn = u"gImpSkup"_s};
    // Describes a nullable text column without a foreign key, so neither key map is needed to
    // translate its value.
    const auto text = [](const QString& name, int size) {
        return std::pair(name, CZyrFieldInfo{.strName = name,
                                             .strFkTable = QString(),
                                             .nSqlType = SqlType::VarChar,
                                             .nPrecision = size,
                                             .nScale = 0,
                                             .nNullability = 1});
    };
    const CZyrImportRecordset::FieldsInfo fields = {text(u"gImpSkup"_s, 36), text(u"NazSkup"_s, 20)};
    // Both maps stay empty, and the recordset receives pointers to them; they are declared outside
    // the loop and so outlive it.
    CZyrImportRecordset::KeyMaps keys;
    CZyrImportRecordset::RefusedKeys refused;
    for (const QString& guid : {u"SK2"_s, u"NONE"_s}) {
        SCOPED_TRACE(guid.toStdString());
        const CZyrXmlRow row = {{.name = u"gImpSkup"_s, .value = guid, .flag = 0},
                                {.name = u"NazSkup"_s, .value = u"Jiná"_s, .flag = 0}};
        CZyrImportRecordset update(m_pCommand->GetDatabase());
        // The steps keep this order: source and field descriptions first, then the columns of the
        // row and the GUID to look for, then Edit, the values, and last Update, which sends the
        // statement.
        update.SetSource(&table, &keys, &refused);
        update.SetFieldsInfoMap(&fields);
        update.PrepareForImport(1);
        update.SetImportFields(row);
        update.SetUpdateGuid(guid);
        update.Edit();
        // An ASSERT, because the outcome of Update would say nothing about the missing record if
        // the values had not been taken over.
        ASSERT_EQ(update.SetImportRecord(row), 1);
        const QString thrown = ThrownText([&] { update.Update(); });
        // The same steps run for both GUIDs, so SK2 proves that the failure of NONE comes from the
        // missing record and not from the way the recordset was set up.
        EXPECT_EQ(thrown, guid == u"SK2"_s ? QString()
                                           : u"[CZyrImportRecordset::Update()]:\nNebyl nalezen záznam pro tabulku: "
                                             "'ImpSkup' !\n(Table='ImpSkup', Gid='NONE')"_s);
    }
    EXPECT_EQ(Rows(u"SELECT NazSkup FROM ImpSkup WHERE gImpSkup = 'SK2'"_s), QStringList{u"Jiná"_s});
}

// The deletion part of a file lists GUIDs by table. The cases check three results together: which
// members are left, what the log ZyrDel holds and which messages were given.
TEST_P(ZyrXmlImportWriteTest, TheDeletionLogIsAppliedLoggedAndGuarded)
{
    // Without a cancel text the import has to succeed, even where a single delete is refused.
    struct CCase
    {
        const char* name;
        QString deleted;
        // Entries as GUID, table, node and time, sorted by GUID. GONE comes from the fixture and
        // stays in every case.
        QStringList log;
        QStringList members;
        QStringList messages{};
        // The progress window asks to cancel once its text ends so; the text of the failure.
        QString cancelAt{};
        QString thrown{};
    };
    const QStringList kept = {u"C1"_s, u"C2"_s};
    // The elements follow one another without a row around them, so node and time count for a GUID
    // only when they come directly after it, and only as a pair: X2 has a node but no time and C2
    // a time but no node, so both are logged with NULL in the two columns. The node is logged as
    // the file numbers it, 7 and not the local 2. 1.2.2021 is 1 February. SK2 cannot be deleted
    // while SK3 has it as its parent, yet it is logged; SK1 belongs to the own node and is not.
    const std::vector<CCase> cases = {
        {.name = "a foreign row is deleted and logged with node and time, an unknown GUID is logged too",
         .deleted = Table(u"ImpClen"_s, u"<g>C2</g><nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"
                                        "<g>NEZNAMY</g><nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s),
         .log = {u"C2|ImpClen|7|2021-02-01 10:00:00"_s, u"GONE|ImpSkup|2|<NULL>"_s,
                 u"NEZNAMY|ImpClen|7|2021-02-01 10:00:00"_s},
         .members = {u"C1"_s}},
        {.name = "a row of this installation's node, the node's own row too, is neither deleted nor logged",
         .deleted = Table(u"ImpClen"_s, u"<g>C1</g><nUzlu>1</nUzlu>"_s) +
                    Table(u"Uzle"_s, u"<g>11111111-2222-3333-4444-555555555555</g>"_s),
         .log = {u"GONE|ImpSkup|2|<NULL>"_s},
         .members = kept,
         .messages = {u"Záznam 'C1' tabulky 'ImpClen' vlastního uzlu nebyl smazán."_s,
                      u"Záznam '11111111-2222-3333-4444-555555555555' tabulky 'Uzle' vlastního uzlu nebyl smazán."_s}},
        {.name = "without node or time the GUID and table alone are logged; a g right after nUzlu is applied",
         .deleted = Table(u"ImpClen"_s, u"<g>X1</g><g>X2</g><nUzlu>7</nUzlu><g>C2</g><w_datupd>1.2.2021</w_datupd>"_s),
         .log = {u"C2|ImpClen|<NULL>|<NULL>"_s, u"GONE|ImpSkup|2|<NULL>"_s, u"X1|ImpClen|<NULL>|<NULL>"_s,
                 u"X2|ImpClen|<NULL>|<NULL>"_s},
         .members = {u"C1"_s}},
        {.name = "other elements, empty GUIDs, orphaned node and time, and tables outside the list are passed over",
         .deleted = Table(u"ImpClen"_s, u"<nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd><x>C2</x><g/>"_s) +
                    Table(u"Osoby"_s, u"<g>O1</g>"_s),
         .log = {u"GONE|ImpSkup|2|<NULL>"_s},
         .members = kept},
        {.name = "a GUID logged already keeps its entry",
         .deleted = Table(u"ImpSkup"_s, u"<g>GONE</g><nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s),
         .log = {u"GONE|ImpSkup|2|<NULL>"_s},
         .members = kept},
        {.name = "a delete that a remaining row refuses is reported and the import goes on",
         .deleted = Table(u"ImpSkup"_s, u"<g>SK2</g><g>SK1</g>"_s),
         .log = {u"GONE|ImpSkup|2|<NULL>"_s, u"SK2|ImpSkup|<NULL>|<NULL>"_s},
         .members = kept,
         .messages = {u"Záznam 'SK2' tabulky 'ImpSkup' se nepodařilo smazat: "_s,
                      u"Záznam 'SK1' tabulky 'ImpSkup' vlastního uzlu nebyl smazán."_s}},
        {.name = "a cancel stops after the current table and undoes the import",
         .deleted = Table(u"ImpClen"_s, u"<g>C2</g>"_s) + Table(u"ImpSkup"_s, u"<g>X1</g>"_s),
         .log = {u"GONE|ImpSkup|2|<NULL>"_s},
         .members = kept,
         .cancelAt = u"tabulka 'ImpClen' ..."_s,
         .thrown = u"[CZyrXmlImport::Execute()]:\n[CZyrXmlImport::ImportDeleted()]:\nOdstraňování smazaných záznamů "
                   "bylo přerušeno uživatelem !"_s},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrXmlImport importer;
        // The window is replaced by one that asks to cancel at the given text. C2 has been deleted
        // by then, so its presence afterwards shows that the delete was undone.
        if (!c.cancelAt.isEmpty())
            importer.SetProgressFactory([&](const QString&) { return std::make_unique<CCancelWhen>(c.cancelAt); });
        // Compared in full, so the chain of method names in front of the cancel text is checked as
        // well.
        EXPECT_EQ(Run(importer, File(QString(), c.deleted)), c.thrown);
        EXPECT_EQ(Rows(u"SELECT gDel, NazTabulky, nUzlu, w_datupd FROM ZyrDel ORDER BY gDel"_s), c.log);
        EXPECT_EQ(Rows(u"SELECT gImpClen FROM ImpClen ORDER BY gImpClen"_s), c.members);
        ExpectMessages(importer, c.messages);
        TearDown();
        SetUp();
    }
}

// A full restore removes the present data, so a damaged file must be refused with nothing lost. A
// whole one replaces everything and then logs its deletions, C1 among them, although an ordinary
// import would leave that row of the own node out of the log.
TEST_P(ZyrXmlImportWriteTest, AFullRestoreEmptiesTheDatabaseOnlyForAWholeFileAndLogsEveryDeletion)
{
    const QString tables = kRestoreNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s));
    const QByteArray whole = File(tables, Table(u"ImpClen"_s, u"<g>C1</g><g>X1</g>"_s));
    const QStringList before = Snapshot();
    struct CCase
    {
        const char* name;
        QByteArray file;
    };
    // The first loses its last 20 bytes. The second stays well formed but has no deletion part
    // under the expected name. The third has an end tag that does not match its start tag, an
    // error that shows only when the file is read to its end.
    const std::vector<CCase> damaged = {
        {.name = "cut off", .file = whole.left(whole.size() - 20)},
        {.name = "without its deletions",
         .file = QByteArray(whole).replace("<nstdeletedinfo>", "<x>").replace("</nstdeletedinfo>", "</x>")},
        {.name = "not well formed at its end", .file = QByteArray(whole).replace("</nstdeletedinfo>", "</nstdeleted>")},
    };
    for (const CCase& c : damaged) {
        SCOPED_TRACE(c.name);
        CZyrXmlImport importer;
        EXPECT_TRUE(Run(importer, c.file, true).contains(u"je poškozený nebo neúplný"_s));
        // No rebuild of the fixture is needed in this loop: the comparison itself demands that
        // nothing changed.
        EXPECT_EQ(Snapshot(), before);
    }
    CZyrXmlImport importer;
    EXPECT_EQ(Run(importer, whole, true), QString());
    EXPECT_EQ(Rows(u"SELECT gImpSkup FROM ImpSkup"_s), QStringList{u"N1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ImpClen"_s), QStringList{u"0"_s});
    // The fixture's entry GONE is missing here, so the restore has emptied the log too before
    // filling it from the file. X1 is logged although no such member exists.
    EXPECT_EQ(Rows(u"SELECT gDel FROM ZyrDel ORDER BY gDel"_s), (QStringList{u"C1"_s, u"X1"_s}));
}

// Restoring another node's file would wipe out the data of this installation, so it is allowed
// only where there is none. The own node's archive may replace the own data.
TEST_P(ZyrXmlImportWriteTest, AFullRestoreOfAnotherNodesFileTakesOnlyADatabaseWithoutOwnData)
{
    const QByteArray foreign = File(kForeignRestoreNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s)));
    // Turns the file into one sent by the own node by exchanging the sender's GUID. The search
    // includes the end tag in lower case, which the gUzlu elements of the node table do not match,
    // so the rows keep their values.
    const QByteArray own = File(kRestoreNodes + Table(u"ImpSkup"_s, Group(50, u"N1"_s)))
                               .replace(kForeignGuid.toLatin1() + "</guzlu>", kOwnGuid.toLatin1() + "</guzlu>");
    // Names the file, the sender with its GUID and the own node's GUID. All four values are put in
    // by one call, so a percent sign in the path does no harm.
    const QString refusal = u"Soubor '%1' je souborem uzlu '%2' (%3), ale databáze obsahuje data vlastního uzlu "
                            u"'Krajský úřad' (%4): úplnou "
                            u"obnovu ze souboru jiného uzlu lze provést jen do databáze bez dat vlastního uzlu !"_s.arg(
                                Path(u"Data.xml"_s), DefaultHeader()[6].second, kForeignGuid, kOwnGuid);
    // The two conditions, own data present and own archive sent, and the outcome that follows from
    // them.
    struct CCase
    {
        const char* name;
        bool ownData;
        bool ownArchive;
        bool refused;
    };
    const CCase cases[] = {
        {"another node's file onto the own node's data", true, false, true},
        {"another node's file onto a database without own data", false, false, false},
        {"the own node's archive onto its data", true, true, false},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the Snapshot, so that the comparison does not take this removal for a change
        // made by the import.
        if (!c.ownData)
            RemoveOwnData();
        const QStringList before = Snapshot();
        WriteBytes(Path(u"Data.xml"_s), c.ownArchive ? own : foreign);
        CZyrXmlImport importer;
        importer.SetDeleteAll(true);
        const QString thrown =
            ImportInTransaction(importer, *m_pCommand, Path(u"Data.xml"_s), kTables, m_strDbName, m_strDbVersion);
        if (c.refused) {
            // The text may have the names of the methods it passed through in front of it, so only
            // its end is compared.
            EXPECT_TRUE(thrown.endsWith(refusal)) << thrown.toStdString();
            EXPECT_EQ(Snapshot(), before);
        } else {
            EXPECT_EQ(thrown, QString());
            EXPECT_EQ(Rows(u"SELECT gImpSkup FROM ImpSkup"_s), QStringList{u"N1"_s});
        }
        TearDown();
        SetUp();
    }
}

// A file that breaks off can still hold complete rows, and those are written before the end is
// reached. Wherever the cut lies, the import has to report an incomplete file and take back all it
// has done.
TEST_P(ZyrXmlImportWriteTest, AFileCutShortAnywhereIsRefusedAndChangesNothing)
{
    // Thirty groups, M100 to M129, so that a cut at 120 or 125 leaves many complete rows before
    // it.
    QString groups;
    for (int key = 100; key < 130; ++key)
        groups += Group(key, u"M%1"_s.arg(key), u"<NazSkup>Skupina %1</NazSkup>"_s.arg(key));
    // More entries than one chunk applies: a cut in the second chunk comes after deletions were made.
    QString entries = u"<g>C2</g><nUzlu>7</nUzlu>"_s;
    for (int number = 1; number <= CZyrXmlImport::kDeletionChunk + 100; ++number)
        entries += u"<g>X%1</g>"_s.arg(number);
    const QByteArray whole = File(kNodes + Table(u"ImpSkup"_s, groups), Table(u"ImpClen"_s, entries));
    const QStringList before = Snapshot();
    // Keeps what comes before the first occurrence of the text. If the text is not found, indexOf
    // gives -1 and left() returns the whole file; the size check in the loop catches that.
    const auto upTo = [&](const QByteArray& text) { return whole.left(whole.indexOf(text)); };
    // Searched from the end. The root's end tag is looked for with its closing bracket, so the
    // longer tag of the deletion part does not match it.
    const qsizetype deletionEnd = whole.lastIndexOf("</nstdeletedinfo>");
    const qsizetype rootEnd = whole.lastIndexOf("</nst>");
    struct CCase
    {
        const char* name;
        QByteArray file;
    };
    // The cut inside a value leaves the S of Skupina 120. The one in the deletion part falls 50
    // entries into the second chunk, and the < after the number keeps a longer number from
    // matching. Of the closing tags, 8 characters leave </nstdel and 4 leave </ns; the latter is
    // the latest cut and the hardest to tell from a whole file.
    const std::vector<CCase> cases = {
        {.name = "inside a value of a row", .file = upTo("kupina 120")},
        {.name = "after a row", .file = upTo("<Row><nImpSkup>125")},
        {.name = "after the data part", .file = upTo("<nstdeletedinfo>")},
        {.name = "in the deletion part after a chunk was applied",
         .file = upTo("<g>X" + QByteArray::number(CZyrXmlImport::kDeletionChunk + 50) + "<")},
        {.name = "inside the closing tags", .file = whole.left(deletionEnd + 8)},
        {.name = "without the end of the deletion part", .file = whole.left(deletionEnd)},
        {.name = "without the root's end tag alone", .file = whole.left(rootEnd)},
        {.name = "with the root's end tag cut", .file = whole.left(rootEnd + 4)},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.file.size(), whole.size());
        CZyrXmlImport importer;
        const QString thrown = Run(importer, c.file);
        EXPECT_TRUE(thrown.endsWith(u"Importovaný soubor je neúplný: '%1' !"_s.arg(Path(u"Data.xml"_s))))
            << thrown.toStdString();
        EXPECT_EQ(Snapshot(), before);
    }
    CZyrXmlImport importer;
    // The same file uncut must pass, also with a line break after the root element; otherwise the
    // refusals above could have another cause.
    EXPECT_EQ(Run(importer, whole + "\r\n"), QString());
    // Of all the listed entries only C2 exists, so the count is of rows deleted and not of entries
    // read. The 33 groups are the fixture's 3 and the 30 new ones.
    EXPECT_EQ(importer.m_nDeleted, 1);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ImpSkup"_s), QStringList{u"33"_s});
}

// A value that does not fit is not cut to size. Its row is refused and logged, and the rows after
// it are still imported.
TEST_P(ZyrXmlImportWriteTest, AValueLongerThanItsColumnRefusesItsRowAndSaysSo)
{
    // NazSkup holds 20 characters, a line break's two among them.
    const QString full = u"Skupina dvacet znaků"_s;
    // An XML reader turns CR LF into a lone LF; the text is stored with both characters again, and
    // that is what the result is compared with.
    const QString broken = u"Skupina\r\ndvacet zna"_s;
    // Three million characters and more, to show that a very large value is refused like one that
    // is a single character too long.
    const QString huge(3 * 1024 * 1024, u'x');
    // L1 has an exclamation mark added and so 21 characters, one too many. The refused rows stand
    // before accepted ones, which shows that the import goes on after them.
    const QString groups = Group(60, u"L1"_s, u"<NazSkup>%1!</NazSkup>"_s.arg(full)) +
                           Group(61, u"L2"_s, u"<NazSkup>%1</NazSkup>"_s.arg(full)) +
                           Group(62, u"L3"_s, u"<NazSkup>%1</NazSkup>"_s.arg(huge)) +
                           Group(63, u"L4"_s, u"<NazSkup>%1</NazSkup>"_s.arg(broken));
    // Removed first, so that the messages found afterwards come from this run.
    QFile::remove(Product().LogPath());
    CZyrXmlImport importer;
    ASSERT_EQ(Run(importer, File(kNodes + Table(u"ImpSkup"_s, groups))), QString());
    // Keys above 3 are the imported rows, the fixture having used 1 to 3.
    EXPECT_EQ(Rows(u"SELECT gImpSkup, NazSkup FROM ImpSkup WHERE nImpSkup > 3 ORDER BY gImpSkup"_s),
              (QStringList{u"L2|"_s + full, u"L4|"_s + broken}));
    EXPECT_EQ(importer.m_nRefused, 2);
    QFile log(Product().LogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    for (const QString& guid : {u"L1"_s, u"L3"_s})
        EXPECT_TRUE(logged.contains(u"Hodnota pole 'NazSkup' záznamu '%1' tabulky 'ImpSkup' je delší než 20 znaků, "
                                    "záznam nebyl importován !"_s.arg(guid)))
            << logged.toStdString();
}

// Makes the database statements of an import fail one after another, with and without a full
// restore, and then tries an error in the data, a cancel and a declined question. In each of these
// the database must end as it began, unless the import passes over the failed statement.
TEST_P(ZyrXmlImportWriteTest, AFailureAnywhereLeavesTheDatabaseAsItWas)
{
    const QString binary = u"<Row><nExpSoub>1</nExpSoub><gExpSoub>B1</gExpSoub><ObsahSoub xmlns:dt=\"urn:schemas-"
                           "microsoft-com:datatypes\" dt:dt=\"bin.base64\">AAEC/w==</ObsahSoub></Row>"_s;
    // The foreign node's rows: one updated, one inserted under it, a member of the new one.
    const QString rows =
        Table(u"ImpSkup"_s,
              Group(33, u"SK3"_s, u"<NazSkup>Nová</NazSkup><w_datupd>2.1.2020 10:00:00</w_datupd><nImpSkupNad/>"_s) +
                  Group(50, u"N1"_s, u"<NazSkup>N</NazSkup><w_datupd/><nImpSkupNad>33</nImpSkupNad>"_s)) +
        Table(u"ImpClen"_s, Member(9, u"NC"_s, u"<nImpSkup>50</nImpSkup>"_s)) + Table(u"ExpSoub"_s, binary);
    const QString tables = kNodes + rows;
    // One entry for an existing member and one for an unknown group, so both ways of handling a
    // deletion issue their statements.
    const QString deleted = Table(u"ImpClen"_s, u"<g>C2</g><nUzlu>7</nUzlu><w_datupd>1.2.2021 10:00:00</w_datupd>"_s) +
                            Table(u"ImpSkup"_s, u"<g>X1</g>"_s);
    const QStringList before = Snapshot();
    for (const bool deleteAll : {false, true}) {
        const QByteArray file = File((deleteAll ? kRestoreNodes : kNodes) + rows, deleted);
        int failures = 0;
        // The number k is the statement that fails. It rises until a run finishes without reaching
        // it; 200 only bounds the loop.
        for (int k = 1; k < 200; ++k) {
            SCOPED_TRACE(u"restore %1, statement %2"_s.arg(deleteAll).arg(k).toStdString());
            CZyrXmlImport importer;
            QString thrown;
            bool fired = false;
            {
                // The inner block ends the injection before Snapshot, SetUp and the other
                // statements of the test run, which would otherwise be hit by it or be counted.
                CDbFaultInjection fault(k, u"HY000"_s);
                thrown = Run(importer, file, deleteAll);
                fired = fault.HasFired();
            }
            if (!fired) {
                // Past the import's last statement: the run was whole.
                EXPECT_EQ(thrown, QString());
                // The successful run has changed the database, and the next round compares with
                // the Snapshot taken from the untouched fixture.
                TearDown();
                SetUp();
                break;
            }
            if (!thrown.isEmpty()) {
                ++failures;
                // An ASSERT, because the next k starts from this state without a rebuild; a
                // leftover change would spoil all the comparisons after it.
                ASSERT_EQ(Snapshot(), before);
                continue;
            }
            // Only a statement whose failure the import lets pass failed: put the fixture back.
            EXPECT_NE(Snapshot(), before);
            TearDown();
            SetUp();
        }
        // Guards against a loop that proves nothing, for example one in which the injection takes
        // effect for hardly any statement.
        EXPECT_GT(failures, 5);
    }
    // A conversion error in the last row, a declined version question.
    CZyrXmlImport last;
    // There is no day 32 and no month 13. The faulty row stands in the last table, so the rows of
    // the tables before it have been handled when the conversion fails.
    EXPECT_FALSE(Run(last, File(tables + Table(u"ExpHodn"_s, u"<Row><nExpHodn>1</nExpHodn><gExpHodn>H</gExpHodn>"
                                                             "<DatHodn>32.13.2020</DatHodn></Row>"_s),
                                deleted))
                     .isEmpty());
    EXPECT_EQ(Snapshot(), before);
    // With 150 further groups the progress text gets as far as (100) while rows are still to come,
    // so the cancel falls in the middle of a table.
    QString many;
    for (int key = 100; key < 250; ++key)
        many += Group(key, u"M%1"_s.arg(key));
    CZyrXmlImport cancelled;
    cancelled.SetProgressFactory([](const QString&) { return std::make_unique<CCancelWhen>(u" (100)"_s); });
    const QString cancelText =
        Run(cancelled, File(tables + Table(u"ImpClen"_s, QString()) + Table(u"ImpSkup"_s, many), deleted));
    EXPECT_TRUE(cancelText.contains(u"Import tabulek byl přerušen uživatelem !"_s)) << cancelText.toStdString();
    EXPECT_EQ(Snapshot(), before);
    // Changes the version handed to the import, which leads to the question. It comes last because
    // the fixture object keeps the new value for any later run in this test.
    m_strDbVersion += u"9"_s;
    CZyrXmlImport declined;
    // Run returns this text for an import that ended without a message of its own, which keeps it
    // apart from the empty text of a success.
    EXPECT_EQ(Run(declined, File(tables, deleted)), u"<bez textu>"_s);
    EXPECT_EQ(Snapshot(), before);
}

// The importer does not open a transaction itself. Without one from the caller nothing can be
// undone after an error, so it has to leave a warning in the log.
TEST_P(ZyrXmlImportWriteTest, ARunOutsideATransactionSaysSoInTheLogFirst)
{
    const QString line = u"Import bez transakce: při chybě zůstanou provedené změny v databázi."_s;
    WriteBytes(Path(u"Data.xml"_s), File(kNodes));
    CZyrXmlImport outside;
    // Import calls the importer without a transaction, whereas Run, used below, provides one.
    EXPECT_EQ(Import(outside, u"Data.xml"_s, kTables), QString());
    // Reads the log anew at each call and counts the warning in it. The second run must leave the
    // count at 1, so a run inside a transaction adds none.
    const auto logged = [&] { return QString::fromUtf8(ReadBytes(Product().LogPath())).count(line); };
    EXPECT_EQ(logged(), 1);
    CZyrXmlImport inside;
    EXPECT_EQ(Run(inside, File(kNodes)), QString());
    EXPECT_EQ(logged(), 1);
}

// Tests written with TEST_P do not run until they are instantiated; this creates them for the
// databases that the fixture is meant for.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportWriteTest);

} // namespace ZYR_UNITY_ID
} // namespace
