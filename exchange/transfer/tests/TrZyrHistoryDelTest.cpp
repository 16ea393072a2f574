/*
 * Runs the two commands that empty the transfer history (ZyrExp) and the log of deleted records
 * (ZyrDel) against a seeded database, while a recorder takes their questions and messages and
 * supplies the answers. The fixture's seed and the expected texts belong together, because the
 * questions quote the number of rows. A test seeds the tables, queues an answer, calls Execute on
 * a new command and then compares the result, the recorded texts and the rows left.
 */
#include "exchange/transfer/TrZyrHistoryDel.h"

#include "product/core/testkit/ProductTestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TrZyrHistoryDelTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, so it is checked
        // here. Without the return the inserts would run on a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO ZyrExp (nZyrExp) VALUES (1), (2), (3)"_s);
        Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('G1', 'Osoby', 1)"_s);
    }
    QString Count(const QString& table) { return Rows(u"SELECT count(*) FROM "_s + table).value(0); }
};

// The count at the end comes from the seed, three ZyrExp rows giving "(3 záznamů)". Change the
// seed and this text together.
const QString kExpQuestion = u"Odstraněním historie přenosů zrychlíte zálohování databáze.\n\n"
                             "Historie přenosů se používá pro nalezení odstraněných záznamů \n"
                             "při synchronizaci vzdálených uzlů.\n\n"
                             "Po odstranění historie je před prvním smazáním jakéhokoliv záznamu\n"
                             "nutné provést synchronizaci se vzdálenými uzly.\n\n"
                             "Přejete si opravdu odstranit záznamy o historii přenosů ? (3 záznamů)"_s;
const QString kDelQuestion = u"Odstraněním historie smazaných záznamů zrychlíte zálohování databáze.\n\n"
                             "Historie smazaných záznamů se používá pro synchronizaci vzdálených uzlů.\n\n"
                             "Před odstraněním historie je nutné zaslat přenosový soubor dat\n"
                             "těm vzdáleným uzlům, kterým již byla někdy data z této databáze zaslána, "
                             "nebo si musí tyto vzdálené uzly sami dříve zaslaná data kompletně vymazat.\n\n"
                             "Přejete si opravdu odstranit historii smazaných záznamů ? (1 záznamů)"_s;

TEST_P(TrZyrHistoryDelTest, EachLogIsEmptiedOnlyAfterItsCountedQuestionIsAnsweredYes)
{
    struct Case
    {
        const char* name;
        // A factory rather than an object, so that a case creates its command after the tables are
        // prepared and both command types fit one table.
        std::function<std::unique_ptr<CZyrTransaction>()> command;
        QString before;
        // The cases with an empty log queue a Yes although no question is expected. Their false
        // result therefore cannot come from a refusal by the user.
        bool answer;
        bool ok;
        QStringList questions;
        std::vector<std::pair<EZyrMessage, QString>> messages;
        // Both tables are counted after a run, so a command that emptied the other log as well
        // would fail here.
        QString expLeft;
        QString delLeft;
    };
    const auto exp = [] { return std::make_unique<CTrZyrExpDel>(); };
    const auto del = [] { return std::make_unique<CTrZyrDelDel>(); };
    const Case cases[] = {
        {"deletion log, no", del, QString(), false, false, {kDelQuestion}, {}, u"3"_s, u"1"_s},
        {"deletion log, yes",
         del,
         QString(),
         true,
         true,
         {kDelQuestion},
         {{EZyrMessage::Warning, u"Historie smazaných záznamů byla úspěšně odstraněna."_s}},
         u"3"_s,
         u"0"_s},
        {"transfer history, yes",
         exp,
         QString(),
         true,
         true,
         {kExpQuestion},
         {{EZyrMessage::Warning, u"Historie přenosů byla úspěšně odstraněna."_s}},
         u"0"_s,
         u"1"_s},
        {"transfer history already empty",
         exp,
         u"DELETE FROM ZyrExp"_s,
         true,
         false,
         {},
         {{EZyrMessage::Error, u"V historii přenosů není žádný záznam !"_s}},
         u"0"_s,
         u"1"_s},
        {"deletion log already empty",
         del,
         u"DELETE FROM ZyrDel"_s,
         true,
         false,
         {},
         {{EZyrMessage::Error, u"V historii smazaných záznamů není žádný záznam !"_s}},
         u"3"_s,
         u"0"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have emptied either table, and SetUp has already used the same keys.
        // Deleting first and inserting again gives each case three and one rows without a
        // duplicate key.
        Exec(u"DELETE FROM ZyrExp"_s);
        Exec(u"DELETE FROM ZyrDel"_s);
        Exec(u"INSERT INTO ZyrExp (nZyrExp) VALUES (1), (2), (3)"_s);
        Exec(u"INSERT INTO ZyrDel (gDel, NazTabulky, nUzlu) VALUES ('G1', 'Osoby', 1)"_s);
        if (!c.before.isEmpty())
            Exec(c.before);
        CRecordingMessages& recorded = Product().m_messages;
        // The reference names the product's own recorder, so this assignment resets it in place.
        // It must come before the answer is queued, or that answer would be lost.
        recorded = CRecordingMessages();
        recorded.m_answers = {c.answer};
        EXPECT_EQ(c.command()->Execute(), c.ok);
        EXPECT_EQ(recorded.m_questions, c.questions);
        EXPECT_EQ(recorded.m_messages, c.messages);
        EXPECT_EQ(Count(u"ZyrExp"_s), c.expLeft);
        EXPECT_EQ(Count(u"ZyrDel"_s), c.delLeft);
    }
}

TEST_P(TrZyrHistoryDelTest, WithoutTheDeletionLogOnlyItsCommandRefuses)
{
    Exec(u"DROP TABLE ZyrDel"_s);
    Product().m_messages.m_answers = {true};
    EXPECT_FALSE(CTrZyrDelDel().Execute());
    // A Yes was queued, yet no question is recorded: the missing table is noticed before the user
    // is asked.
    EXPECT_TRUE(Product().m_messages.m_questions.isEmpty());
    EXPECT_EQ(Product().m_messages.Texts(), QStringList{CTrZyrDelDel::kNoDeletionLog});
    EXPECT_EQ(Count(u"ZyrExp"_s), u"3"_s);

    // Starts the second command with an empty record, so that the comparison below sees its
    // question alone and not the refusal above.
    Product().m_messages = CRecordingMessages();
    Product().m_messages.m_answers = {true};
    EXPECT_TRUE(CTrZyrExpDel().Execute());
    EXPECT_EQ(Product().m_messages.m_questions, QStringList{kExpQuestion});
    EXPECT_EQ(Count(u"ZyrExp"_s), u"0"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrZyrHistoryDelTest);

} // namespace ZYR_UNITY_ID
} // namespace
