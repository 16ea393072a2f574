/*
 * Imports files with rows of the group table and checks which of them were inserted, updated or
 * passed over. Groups builds the rows with a chosen order, GUID and change time, since each
 * decision may depend on what an earlier row of the same file did. CDeletingImport changes the
 * database from a hook in the middle of the table, so that what the importer has already read no
 * longer holds. The cases share one loop, which compares the whole table and both counters and
 * then rebuilds the fixture.
 */
#include "exchange/import/tests/ImportWriteFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The import reads a table's GUIDs and the deletion log once instead of asking the database for
// every row: it must decide each row as a lookup in the database at that moment would.

const QString kNodes = u"<Table Name=\"Uzle\"><Row><nUzlu>7</nUzlu><gUzlu>66666666-7777-8888-9999-AAAAAAAAAAAA</gUzlu>"
                       "</Row></Table>"_s;

// Rows of groups of the foreign node, each with its name and change time.
QString Groups(const std::vector<std::tuple<int, QString, QString, QString>>& rows)
{
    QString text;
    // The key is filled in first as a number; the three texts then go in together in one pass, so
    // a percent sign in a name would not be taken for a placeholder.
    for (const auto& [key, guid, name, changed] : rows)
        text += u"<Row><nImpSkup>%1</nImpSkup><gImpSkup>%2</gImpSkup><nUzlu>7</nUzlu><NazSkup>%3</NazSkup>"
                "<w_datupd>%4</w_datupd></Row>"_s.arg(key)
                    .arg(guid, name, changed);
    return u"<Table Name=\"ImpSkup\">"_s + text + u"</Table>"_s;
}

// An importer whose hook deletes a group and logs its deletion, as a product rule may, before the
// row with the marked GUID is imported.
class CDeletingImport : public CZyrXmlImport
{
public:
    void BeforeImportRecord(const QString& table, CZyrXmlRow& row) override
    {
        // Rows with another GUID leave the tables alone, so the deletion happens at one known
        // place: after N9 and before SK3 in the case that uses this importer.
        if (!IsRowFieldValue(u"gImpSkup"_s, u"DROP"_s, row))
            return;
        // The statements below go straight to the database, past anything the importer has read. A
        // hook that does this has to discard that knowledge, or the SK3 row that follows would be
        // judged by a state that is over.
        ForgetKnownRows();
        // C2 is a member of SK3 and is removed before its group.
        GetDatabase()->ExecuteSQL(u"DELETE FROM ImpClen WHERE gImpClen = 'C2'"_s);
        GetDatabase()->ExecuteSQL(u"DELETE FROM ImpSkup WHERE gImpSkup = 'SK3'"_s);
        GetDatabase()->ExecuteSQL(u"INSERT INTO ZyrDel (gDel, NazTabulky) VALUES ('SK3', '%1')"_s.arg(table));
    }
};

class ZyrXmlImportLookupTest : public ImportWriteTest
{
};

TEST_P(ZyrXmlImportLookupTest, EachRowIsMatchedAsTheDatabaseHoldsItAtThatRow)
{
    // The fixture holds SK1 to SK3 (keys 1 to 3, changed 1.1.2020 10:00) and GONE in the deletion log.
    const QString early = u"1.1.2020 9:00:00"_s;
    // Exactly the change time of the fixture's rows. It marks the boundary: an equal time must not
    // update, so SK1 stays as it is while SK3 with the later time changes.
    const QString same = u"1.1.2020 10:00:00"_s;
    const QString later = u"2.1.2020 10:00:00"_s;
    const QStringList held = {u"1|SK1|Vlastní"_s, u"2|SK2|Cizí"_s, u"3|SK3|Cizí podřízená"_s};
    struct CCase
    {
        const char* name;
        QString tables;
        QStringList rows;
        long inserted = 0;
        long updated = 0;
        bool deleting = false;
    };
    // The keys 50 to 92 in the files are not taken over: a new row gets the next free key after 3,
    // and an update keeps the key of the row it finds. With N1, N2, N1 again and N3, the expected
    // keys are 4, 5 and 6, because the second N1 updates row 4 and uses up no key. In the last
    // case N9 and DROP become 4 and 5, and SK3 is neither updated nor inserted again.
    const std::vector<CCase> cases = {
        {.name = "a GUID twice in the file: the later change updates the row the first one inserted",
         .tables = kNodes + Groups({{50, u"N1"_s, u"A"_s, same}, {51, u"N1"_s, u"B"_s, later}}),
         .rows = held + QStringList{u"4|N1|B"_s},
         .inserted = 1,
         .updated = 1},
        {.name = "a GUID twice in the file without a later change: the second row is passed over",
         .tables = kNodes + Groups({{50, u"N1"_s, u"A"_s, later}, {51, u"N1"_s, u"B"_s, later}}),
         .rows = held + QStringList{u"4|N1|A"_s},
         .inserted = 1},
        {.name = "a GUID twice with other rows between them, in two parts of the table",
         .tables = kNodes + Groups({{50, u"N1"_s, u"A"_s, same}, {52, u"N2"_s, u"C"_s, same}}) +
                   Groups({{51, u"N1"_s, u"B"_s, later}, {53, u"N3"_s, u"D"_s, same}}),
         .rows = held + QStringList{u"4|N1|B"_s, u"5|N2|C"_s, u"6|N3|D"_s},
         .inserted = 3,
         .updated = 1},
        {.name = "a row held before is updated by a later change only",
         .tables = kNodes +
                   Groups({{60, u"SK2"_s, u"X"_s, early}, {61, u"SK3"_s, u"Y"_s, later}, {62, u"SK1"_s, u"Z"_s, same}}),
         .rows = {u"1|SK1|Vlastní"_s, u"2|SK2|Cizí"_s, u"3|SK3|Y"_s},
         .updated = 1},
        {.name = "a GUID of the deletion log does not come back",
         .tables = kNodes + Groups({{70, u"GONE"_s, u"G"_s, later}, {71, u"N1"_s, u"A"_s, later}}),
         .rows = held + QStringList{u"4|N1|A"_s},
         .inserted = 1},
        {.name = "GUIDs compare exactly: one differing in letter case or by a blank is another row",
         .tables =
             kNodes +
             Groups({{80, u"sk2"_s, u"L"_s, later}, {81, u"gone"_s, u"M"_s, later}, {82, u"SK3 "_s, u"S"_s, later}}),
         .rows = held + QStringList{u"4|sk2|L"_s, u"5|gone|M"_s, u"6|SK3 |S"_s},
         .inserted = 3},
        {.name = "a row that a hook deleted and logged during the table is refused",
         .tables =
             kNodes +
             Groups({{90, u"N9"_s, u"A"_s, later}, {91, u"DROP"_s, u"B"_s, later}, {92, u"SK3"_s, u"C"_s, later}}),
         .rows = {u"1|SK1|Vlastní"_s, u"2|SK2|Cizí"_s, u"4|N9|A"_s, u"5|DROP|B"_s},
         .inserted = 2,
         .deleting = true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CZyrXmlImport> importer =
            c.deleting ? std::make_unique<CDeletingImport>() : std::make_unique<CZyrXmlImport>();
        EXPECT_EQ(Run(*importer, File(c.tables)), QString());
        // Sorted by the number, so the result does not depend on how a database orders 'SK2' and
        // 'sk2' or treats a trailing blank.
        EXPECT_EQ(Rows(u"SELECT nImpSkup, gImpSkup, NazSkup FROM ImpSkup ORDER BY nImpSkup"_s), c.rows);
        // The counters tell apart what the table alone cannot: a row inserted with its final name
        // and one inserted and then updated look the same.
        EXPECT_EQ(importer->m_nInserted, c.inserted);
        EXPECT_EQ(importer->m_nUpdated, c.updated);
        // Without a fresh fixture the keys expected from 4 on and the untouched SK1 to SK3 would
        // not hold for the next case.
        TearDown();
        SetUp();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportLookupTest);

} // namespace ZYR_UNITY_ID
} // namespace
