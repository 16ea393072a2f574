/*
 * Checks against a database what goes along when a check kind or a pairing row is deleted, and
 * what the user is asked first. SetUp stores two kinds, two pairing rows and four differences that
 * link them. Each test deletes one record through DeleteAsList with prepared answers, then
 * compares the question and the keys that Left reads from the three tables.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoKont.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two kinds of differences: kind 1 with three differences, two of them on one record-store pairing
// row, kind 2 with one on another pairing row.
class ZepoCheckResultsTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it must be
        // tested here before the inserts run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO ZepoEvidSkladySpar (nZepoEvidSkladuSpar, gZepoEvidSkladuSpar, nUzlu, IdeEvidSkladu) "
             "VALUES (10, 'G-ES-10', 1, 'S1'), (11, 'G-ES-11', 1, 'S2')"_s);
        Exec(u"INSERT INTO ZepoKont (nZepoKont, gZepoKont, nUzlu, PorZepoKont) VALUES "
             "(1, 'G-K-1', 1, 1), (2, 'G-K-2', 1, 2)"_s);
        // Differences 100 to 102 belong to kind 1 and 103 to kind 2, while 102 and 103 share
        // pairing row 11. Deleting by kind and deleting by pairing row therefore leave different
        // keys.
        Exec(u"INSERT INTO ZepoKontSpar (nZepoKontSpar, gZepoKontSpar, nUzlu, PorZepoKontSpar, nZepoKont, "
             "nZepoEvidSkladuSpar) VALUES (100, 'G-KS-100', 1, 1, 1, 10), (101, 'G-KS-101', 1, 2, 1, 10), "
             "(102, 'G-KS-102', 1, 3, 1, 11), (103, 'G-KS-103', 1, 1, 2, 11)"_s);
    }
    QStringList Left()
    {
        // A table without rows still yields its name and colon, so an emptied table shows in the
        // comparison.
        return {u"ZepoKont:"_s + Rows(u"SELECT nZepoKont FROM ZepoKont ORDER BY 1"_s).join(u','),
                u"ZepoKontSpar:"_s + Rows(u"SELECT nZepoKontSpar FROM ZepoKontSpar ORDER BY 1"_s).join(u','),
                u"ZepoEvidSkladySpar:"_s +
                    Rows(u"SELECT nZepoEvidSkladuSpar FROM ZepoEvidSkladySpar ORDER BY 1"_s).join(u',')};
    }
};

// A kind still named by differences is refused at first; only the Yes takes it with exactly its own.
TEST_P(ZepoCheckResultsTest, ACheckKindGoesWithItsDifferencesOnlyAfterTheYes)
{
    const QStringList before = Left();
    const QString question = u"Přejete si opravdu odstranit záznam jednoho typu chyby,\n"
                             "i když to může znamenat odstranění záznamů:\n\n"
                             "- všech detailních informací o chybě\n"
                             "\na dalších s tím případně souvisejících záznamů nevratným způsobem ?"_s;
    // The No must come first: both passes use the same rows, and the Yes removes them.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const QString thrown = DeleteAsList<CRsZepoKont>(1, {yes});
        const QString asked = Question();
        EXPECT_TRUE(asked.startsWith(u"Došlo k chybě při pokusu vymazat záznam jednoho typu chyby !\n\n"_s))
            << asked.toStdString();
        EXPECT_TRUE(asked.endsWith(u"\n"_s + question)) << asked.toStdString();
        if (!yes) {
            EXPECT_EQ(Left(), before);
            continue;
        }
        EXPECT_EQ(thrown, u"no exception"_s);
        // Pairing row 10 stays although its last differences, 100 and 101, are gone: the delete
        // does not reach up to the pairing rows.
        EXPECT_EQ(Left(), (QStringList{u"ZepoKont:2"_s, u"ZepoKontSpar:103"_s, u"ZepoEvidSkladySpar:10,11"_s}));
    }
}

// A pairing row deleted with its dependants takes the differences that name it, of every kind.
TEST_P(ZepoCheckResultsTest, APairingRowGoesWithTheDifferencesThatNameIt)
{
    const QString thrown = DeleteAsList<CRsZepoEvidSkladySpar>(11, {true});
    EXPECT_EQ(thrown, u"no exception"_s);
    EXPECT_TRUE(Question().startsWith(u"Došlo k chybě při pokusu vymazat záznam v tabulce ZepoEvidSkladySpar !"_s))
        << Question().toStdString();
    // Differences 102 and 103 go, one of each kind. Kind 2 stays even though no difference names
    // it any more.
    EXPECT_EQ(Left(), (QStringList{u"ZepoKont:1,2"_s, u"ZepoKontSpar:100,101"_s, u"ZepoEvidSkladySpar:10"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoCheckResultsTest);

} // namespace ZYR_UNITY_ID
} // namespace
