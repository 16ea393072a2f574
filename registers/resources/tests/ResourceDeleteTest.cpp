/*
 * Deletes resources and items in two ways and checks by SQL which rows are left. DeleteAsList
 * shows what goes along with a resource, and the recordset's own Delete shows when the user's
 * right matters. For the latter one loop runs all cases on shared data, choosing the recordset
 * class and the connection from the case.
 */
#include "product/core/testkit/DeleteAsList.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class ResourceDeleteTest : public WithDeleteAsList<RegisterRecordsetTest>
{
protected:
    void SetUp() override
    {
        WithDeleteAsList<RegisterRecordsetTest>::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The document and the item are inserted before resource 40, which refers to both.
        // Resource 41 has only a parameter, so it can be deleted plainly once that is gone.
        Exec(u"INSERT INTO Doc (nDoc, gDoc, NazDoc) VALUES (60, 'G-DOC-60', 'Popis')"_s);
        Exec(u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (20, 'G-P-20', 1, 'Deka')"_s);
        Exec(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, nDocPopAnZdroje) "
             "VALUES (40, 'G-A-40', 1, 1, 'P1', 20, 60), (41, 'G-A-41', 1, 0, 'S1', NULL, NULL)"_s);
        const long type = Rows(u"SELECT MIN(nTypu) FROM Typy"_s).value(0).toLong();
        Exec(u"INSERT INTO AnZdrojePar (nAnZdrojePar, gAnZdrojePar, nUzlu, nAnZdroje, nTypuPar, HodnParText) VALUES "
             "(50, 'G-AP-50', 1, 40, %1, 'modrá'), (51, 'G-AP-51', 1, 41, %1, 'zelená')"_s.arg(type));
    }
    // The keys still in a table, in order. Both names are set into the SQL as they are, so they
    // must be plain table and column names.
    QStringList Left(const char* table, const char* key)
    {
        return Rows(u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(QLatin1String(key), QLatin1String(table)));
    }
};

TEST_P(ResourceDeleteTest, AResourceGoesWithItsParametersAndDescription)
{
    EXPECT_EQ(DeleteAsList<CRsAnZdroje>(40, {}), u"no exception"_s);
    EXPECT_TRUE(Product().m_messages.m_questions.empty()) << "nothing failed, nothing to ask";
    EXPECT_EQ(Left("AnZdroje", "nAnZdroje"), QStringList{u"41"_s});
    EXPECT_EQ(Left("AnZdrojePar", "nAnZdrojePar"), QStringList{u"51"_s});
    // Document 60 was the description of resource 40 and goes with it.
    EXPECT_TRUE(Rows(u"SELECT nDoc FROM Doc WHERE nDoc = 60"_s).isEmpty());

    CRsAnZdrojeSily forces;
    // The start and the end of the question are fixed here. The middle is covered only by the
    // comparison with the other kind of resource.
    const QString question = forces.GetDeleteQuestion();
    EXPECT_TRUE(question.startsWith(u"Přejete si opravdu zdroj odstranit,\n"_s));
    EXPECT_TRUE(question.endsWith(u"\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?"_s));
    EXPECT_EQ(question, CRsAnZdrojeMobily().GetDeleteQuestion()) << "one question for every kind";
    EXPECT_EQ(forces.GetDeleteErrorText(), u"Došlo k chybě při pokusu o smazání zdroje !\n\n"_s);
}

// A form or list deletes through the recordset's Delete: on the application's database the user
// needs the right; on an import database the row goes plainly, never asking.
TEST_P(ResourceDeleteTest, TheUsersDeleteNeedsTheRightAndAnImportDatabaseDeletesPlainly)
{
    constexpr long kRight = 77;
    const QString refusal =
        u"Uživatel '"_s + Product().TestCore().GetUser() + u"' nemá k této funkci přístupové právo!"_s;
    // Kept in this variable for the whole loop, because the recordsets of the import cases work on
    // it. Its deletes show in Left as well, so it reaches the same rows.
    std::unique_ptr<CZyrDatabase> import = OtherConnection();
    struct Case
    {
        const char* title;
        bool onImport;
        bool denied;
        // Makes the recordset on the given connection; a null pointer stands for the application's
        // own database.
        std::function<std::unique_ptr<CRsBase>(CZyrDatabase*)> create;
        long key;
        const char* before; // SQL run first, or nothing
        QString error;      // "" when it went, "?" the database's refusal
        QStringList resourcesLeft;
    };
    const auto resource = [](CZyrDatabase* db) { return std::make_unique<CRsAnZdroje>(db); };
    const auto item = [](CZyrDatabase* db) { return std::make_unique<CRsProstr>(db); };
    // The right is denied in every case: on the application's database that is the refusal, on the
    // import database it has no effect and the outcome rests with the database. The cases run in
    // order on the same rows, so the one that really deletes resource 41 stands last.
    const std::vector<Case> cases = {
        {"a resource without the right", false, true, resource, 41, nullptr, refusal, {u"40"_s, u"41"_s}},
        {"an item without the right", false, true, item, 20, nullptr, refusal, {u"40"_s, u"41"_s}},
        {"an item on an import database, its resource referring to it",
         true,
         true,
         item,
         20,
         nullptr,
         u"?"_s,
         {u"40"_s, u"41"_s}},
        {"a resource on an import database, its parameter referring to it",
         true,
         true,
         resource,
         41,
         nullptr,
         u"?"_s,
         {u"40"_s, u"41"_s}},
        {"a resource on an import database",
         true,
         true,
         resource,
         41,
         "DELETE FROM AnZdrojePar WHERE nAnZdroje = 41",
         {},
         {u"40"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        if (c.before)
            Exec(QString::fromLatin1(c.before));
        // Emptied for each case, so that the check below speaks of this delete only.
        Product().m_messages.m_questions.clear();
        Product().m_nDeniedRight = c.denied ? std::optional<long>(kRight) : std::nullopt;
        std::unique_ptr<CRsBase> rows = c.create(c.onImport ? import.get() : nullptr);
        rows->SetRight(kRight, -1);
        rows->InitializeWithoutLookups();
        rows->SetKeyFilter(c.key);
        ASSERT_TRUE(rows->Open() && !rows->IsEOF());
        // Offering dependants is allowed, and still no question may come.
        rows->SetMayOfferDependants(true);
        QString error;
        try {
            rows->Delete();
        } catch (const CDBException& e) {
            // An exception without text gets a mark of its own; otherwise it would look like a
            // delete that succeeded.
            error = e.m_strError.isEmpty() ? u"(empty)"_s : e.m_strError;
        }
        // The wording of the refusal is the database's own, so only its presence is checked.
        if (c.error == u"?"_s)
            EXPECT_FALSE(error.isEmpty()) << "the database refuses";
        else
            EXPECT_EQ(error, c.error);
        EXPECT_TRUE(Product().m_messages.m_questions.empty());
        EXPECT_EQ(Left("AnZdroje", "nAnZdroje"), c.resourcesLeft);
        // The item stays throughout: its own deletes are refused, and the resource's delete does
        // not reach it.
        EXPECT_EQ(Left("Prostr", "nProstr"), QStringList{u"20"_s});
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ResourceDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
