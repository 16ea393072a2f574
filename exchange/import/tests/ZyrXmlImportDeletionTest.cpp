/*
 * Imports XML files that carry deletion entries and compares the deletion log, the rows left in
 * both tables, the number of deleted rows, the GUIDs passed to the hook and the messages with what
 * each case expects. Entry and Unknown build the text of the file, UnknownLogged the log rows that
 * have to come out of it. CTreeDeletingImport supplies a hook that deletes more than the row it
 * was asked about. The imports really change the database, so the one parameterised test rebuilds
 * the fixture after each case.
 */
#include "exchange/import/tests/ImportWriteFixture.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The deletion log of a file is looked up, applied and logged a chunk of entries at a time: every
// entry must end as it would if it were applied alone, in file order, whatever chunk it falls in.

const QString kEarlier = u"1.2.2021 10:00:00"_s;
// The file writes the day first and the log is read back with the year first. 1.2.2021 is 1
// February, so an import that swapped day and month would give 2021-01-02 and fail.
const QString kEarlierLogged = u"2021-02-01 10:00:00"_s;
const QString kLater = u"3.4.2022 11:00:00"_s;
const QString kLaterLogged = u"2022-04-03 11:00:00"_s;
const QString kGone = u"GONE|ImpSkup|2|<NULL>"_s;

// An empty node or time leaves its element out of the entry instead of writing an empty one; such
// a column is expected as null in the log.
QString Entry(const QString& guid, const QString& node = QString(), const QString& time = QString())
{
    QString entry = u"<g>%1</g>"_s.arg(guid);
    if (!node.isEmpty())
        entry += u"<nUzlu>%1</nUzlu>"_s.arg(node);
    if (!time.isEmpty())
        entry += u"<w_datupd>%1</w_datupd>"_s.arg(time);
    return entry;
}

QString UnknownGuid(int number)
{
    // The padding to four digits makes the text order equal the numeric order, which the
    // comparison with rows sorted by gDel needs: X0002 comes before X0010, while X2 would come
    // after X10. It holds up to 9999; X10000 would sort before X1001.
    return u"X%1"_s.arg(number, 4, 10, QLatin1Char('0'));
}

// Entries without node or time of GUIDs the database does not hold: X0001, X0002 ...
QString Unknown(int count)
{
    QString entries;
    for (int number = 1; number <= count; ++number)
        entries += Entry(UnknownGuid(number));
    return entries;
}

// The log rows of those entries.
QStringList UnknownLogged(int count, const QString& table)
{
    // Counts from 1 as Unknown does, so that the same count on both sides describes the same
    // GUIDs, already in the order of the sorted log.
    QStringList rows;
    for (int number = 1; number <= count; ++number)
        rows << u"%1|%2|<NULL>|<NULL>"_s.arg(UnknownGuid(number), table);
    return rows;
}

// An importer that records the GUIDs it is asked to delete; for group SK2 its hook deletes the
// subgroup SK3 (after its member) as a tree deletion of the product does, counting its own deletion.
class CTreeDeletingImport : public CZyrXmlImport
{
public:
    bool CanDeleteRecord(const QString& table, const QString& guidColumn, const QString& guid) override
    {
        // Noted before anything else, so the list holds the GUIDs in the order of the calls,
        // whatever the base class then answers.
        m_asked << guid;
        if (guid == u"SK2"_s) {
            // Key 3 is SK3, whose member C2 goes first; the next statement finds SK3 itself as a
            // child of the group with key 2.
            GetDatabase()->ExecuteSQL(u"DELETE FROM ImpClen WHERE nImpSkup = 3"_s);
            GetDatabase()->ExecuteSQL(u"DELETE FROM ImpSkup WHERE nImpSkupNad = 2"_s);
            // Counts SK3 only, not its member: with SK2, which the importer deletes itself, the
            // case expects 2 although three rows are gone.
            ++m_nDeleted;
        }
        return CZyrXmlImport::CanDeleteRecord(table, guidColumn, guid);
    }

    QStringList m_asked;
};

class ZyrXmlImportDeletionTest : public ImportWriteTest
{
};

TEST_P(ZyrXmlImportDeletionTest, EachEntryEndsAsIfAppliedAloneWhateverChunkItFallsIn)
{
    // The fixture holds groups SK1 (this installation's node), SK2 and its subgroup SK3, members C1
    // (own node) and C2 (of SK3), and GONE in the deletion log.
    const int chunk = CZyrXmlImport::kDeletionChunk;
    struct CCase
    {
        // A field that a case leaves out expects nothing: no row deleted, no question to the hook,
        // no message and an empty table. The full restore names neither groups nor members and so
        // expects both tables to be emptied.
        const char* name;
        QString deleted;
        QStringList log;
        QStringList groups{};
        QStringList members{};
        long deletedRows = 0;
        QStringList asked{};
        QStringList messages{};
        bool deleteAll = false;
    };
    const QStringList groups = {u"SK1"_s, u"SK2"_s, u"SK3"_s};
    const QStringList members = {u"C1"_s, u"C2"_s};
    // The first case fills one chunk exactly: chunk - 1 unknown GUIDs and C2, so the second C2, C1
    // and Y1 open the next. In the second case X2 comes first with node 'a', which cannot be
    // logged, so its entry with node 8 is the first to be kept. A bad node drops an entry that
    // also has a time (C2, X1); X2 with node 'x' and no time is still logged, with both columns
    // null. In the full restore GONE disappears from the log and X0001 keeps its first, empty
    // entry.
    const std::vector<CCase> cases = {
        {.name = "a row held at the end of a chunk is deleted, its GUID again in the next chunk keeps the first "
                 "entry, an own-node row there is reported and kept",
         .deleted = Table(u"ImpClen"_s, Unknown(chunk - 1) + Entry(u"C2"_s, u"7"_s, kEarlier) +
                                            Entry(u"C2"_s, u"8"_s, kLater) + Entry(u"C1"_s, u"1"_s) +
                                            Entry(u"Y1"_s, u"7"_s, kLater)),
         .log = QStringList{u"C2|ImpClen|7|"_s + kEarlierLogged, kGone} + UnknownLogged(chunk - 1, u"ImpClen"_s) +
                QStringList{u"Y1|ImpClen|7|"_s + kLaterLogged},
         .groups = groups,
         .members = {u"C1"_s},
         .deletedRows = 1,
         .asked = {u"C2"_s},
         .messages = {u"Záznam 'C1' tabulky 'ImpClen' vlastního uzlu nebyl smazán."_s}},
        {.name = "a GUID twice in a chunk keeps its first logged entry",
         .deleted = Table(u"ImpClen"_s, Entry(u"X1"_s, u"7"_s, kEarlier) + Entry(u"X1"_s, u"8"_s, kLater) +
                                            Entry(u"X2"_s, u"a"_s, kEarlier) + Entry(u"X2"_s, u"8"_s, kLater)),
         .log = {kGone, u"X1|ImpClen|7|"_s + kEarlierLogged, u"X2|ImpClen|8|"_s + kLaterLogged},
         .groups = groups,
         .members = members},
        {.name = "a GUID in the log already keeps its entry beside the chunk's others",
         .deleted = Table(u"ImpSkup"_s, Entry(u"GONE"_s, u"7"_s, kEarlier) + Entry(u"X1"_s)),
         .log = {kGone, u"X1|ImpSkup|<NULL>|<NULL>"_s},
         .groups = groups,
         .members = members},
        {.name = "rows held are deleted and logged, an own-node row in the same chunk is kept",
         .deleted = Table(u"ImpClen"_s, Entry(u"C1"_s, u"1"_s) + Entry(u"C2"_s, u"7"_s, kEarlier)) +
                    Table(u"ImpSkup"_s, Entry(u"SK3"_s, u"7"_s, kLater)),
         .log = {u"C2|ImpClen|7|"_s + kEarlierLogged, kGone, u"SK3|ImpSkup|7|"_s + kLaterLogged},
         .groups = {u"SK1"_s, u"SK2"_s},
         .members = {u"C1"_s},
         .deletedRows = 2,
         .asked = {u"C2"_s, u"SK3"_s},
         .messages = {u"Záznam 'C1' tabulky 'ImpClen' vlastního uzlu nebyl smazán."_s}},
        {.name = "a row the hook deleted with an earlier entry's is not deleted again, only logged",
         .deleted = Table(u"ImpSkup"_s, Entry(u"SK2"_s) + Entry(u"SK3"_s, u"7"_s, kEarlier)),
         .log = {kGone, u"SK2|ImpSkup|<NULL>|<NULL>"_s, u"SK3|ImpSkup|7|"_s + kEarlierLogged},
         .groups = {u"SK1"_s},
         .members = {u"C1"_s},
         .deletedRows = 2,
         .asked = {u"SK2"_s}},
        {.name = "a node that is no number keeps the entry out of the log, its row deleted all the same",
         .deleted = Table(u"ImpClen"_s, Entry(u"C2"_s, u"x7"_s, kEarlier) + Entry(u"X1"_s, u"7a"_s, kEarlier) +
                                            Entry(u"X2"_s, u"x"_s)),
         .log = {kGone, u"X2|ImpClen|<NULL>|<NULL>"_s},
         .groups = groups,
         .members = {u"C1"_s},
         .deletedRows = 1,
         .asked = {u"C2"_s}},
        {.name = "a full restore logs every entry of every chunk once, looking no row up",
         .deleted = Table(u"ImpClen"_s, Unknown(chunk) + Entry(UnknownGuid(1), u"7"_s, kEarlier) + Entry(u"C1"_s)),
         .log = QStringList{u"C1|ImpClen|<NULL>|<NULL>"_s} + UnknownLogged(chunk, u"ImpClen"_s),
         .deleteAll = true},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTreeDeletingImport importer;
        EXPECT_EQ(Run(importer, File(c.deleteAll ? kRestoreNodes : QString(), c.deleted), c.deleteAll), QString());
        // The order by GUID, not the order of the file, decides how the expected lists are
        // written: C2, GONE, the X rows, then Y1.
        EXPECT_EQ(Rows(u"SELECT gDel, NazTabulky, nUzlu, w_datupd FROM ZyrDel ORDER BY gDel"_s), c.log);
        EXPECT_EQ(Rows(u"SELECT gImpSkup FROM ImpSkup ORDER BY gImpSkup"_s), c.groups);
        EXPECT_EQ(Rows(u"SELECT gImpClen FROM ImpClen ORDER BY gImpClen"_s), c.members);
        EXPECT_EQ(importer.m_nDeleted, c.deletedRows);
        // The own-node row C1 is missing from the expected lists because it is refused before the
        // hook is asked. SK3 is missing after SK2 because its row is already gone when its entry
        // is reached.
        EXPECT_EQ(importer.m_asked, c.asked);
        ExpectMessages(importer, c.messages);
        // Gives the next case the untouched fixture rows. The last SetUp is matched by the
        // TearDown that GoogleTest calls itself.
        TearDown();
        SetUp();
    }
}

// A TEST_P body runs only for the parameters it is instantiated with, so this line is what makes
// the cases run.
ZYR_INSTANTIATE_DATABASE_TESTS(ZyrXmlImportDeletionTest);

} // namespace ZYR_UNITY_ID
} // namespace
