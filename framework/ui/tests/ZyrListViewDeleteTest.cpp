/*
 * Deletes a mixed selection from a list view on a real database and checks what the user is told,
 * what gets committed and what reaches the deletion log. The fixture creates the tables, adds
 * three places and installs a message service that answers Yes. Its hook runs while a box is
 * shown, and there the test queries through a second connection to see whether the transaction is
 * still open.
 */
#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsZyrDel.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

constexpr int kCapNazMista = 9311; // caption ids are process-wide: one of its own

// Places, an entity whose rows belong to nodes (this installation's node is 0) and whose
// deletions go to the deletion log.
class CRsMista : public CZyrDynCreate<CRsMista, CRsBase>
{
public:
    explicit CRsMista(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        // Ties the table's columns to the members below. The test tables are created from this
        // same definition, so both stay in step. The node column nUzlu, which the INSERT in SetUp
        // fills, is not among those added here.
        SetDefaultSQL(QStringLiteral("Mista"));
        AddKeyColumn(QStringLiteral("nMista"), &m_nMista);
        AddGuidColumn(QStringLiteral("gMista"), &m_gMista, 36);
        AddColumn(QStringLiteral("NazMista"), &m_strNazMista, 50);
    }
    long m_nMista = 0;
    QString m_gMista;
    QString m_strNazMista;
};

class CMistaList : public CZyrListView
{
public:
    void DefineColumns() override { AddColumn(QStringLiteral("Mista.NazMista"), kCapNazMista, kColumnLeft, 120); }
    bool AcceptRecordset(CZyrRecordset* pSet) override
    {
        pSet->Initialize();
        return true;
    }
};

// Answers Yes to everything and lets the test look at the database while a box is shown.
class CWatchingMessages : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage, const QString& text) override
    {
        m_texts << text;
        // The text is recorded before the hook runs, and the hook finishes before the box counts
        // as answered, so the caller is still in the middle of its work.
        if (m_onBox)
            m_onBox(text);
    }
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons, std::optional<EZyrAnswer>) override
    {
        // Questions go through ShowMessage too, so m_texts holds questions and reports in the
        // order they appeared.
        ShowMessage(kind, text);
        return EZyrAnswer::Yes;
    }
    QStringList m_texts;
    std::function<void(const QString&)> m_onBox;
};

class ZyrListViewDeleteTest : public UiDatabaseTest
{
protected:
    void SetUp() override
    {
        UiDatabaseTest::SetUp();
        // The base may skip the test or fail, and then there is no database to create tables in.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A static initializer runs once per process, while SetUp runs for every test and
        // database; the caption is thus registered a single time.
        [[maybe_unused]] static const bool captions = (ZyrAddStrings({{kCapNazMista, QStringLiteral("Místo")}}), true);
        const EZyrSqlDialect dialect = IsSqlite() ? EZyrSqlDialect::Sqlite : EZyrSqlDialect::PostgreSql;
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsMista(&ZyrDb()), dialect));
        ZyrDb().ExecuteSQL(CreateTableStatement(CRsZyrDel(&ZyrDb()), dialect));
        // Rows 1 and 3 are this node's, row 2 another node's.
        ZyrDb().ExecuteSQL(QStringLiteral("INSERT INTO Mista (nMista, gMista, NazMista, nUzlu) VALUES "
                                          "(1, 'G-M1', 'Brno', 0), (2, 'G-M2', 'Cheb', 9), (3, 'G-M3', 'Děčín', 0)"));
        CZyrDataApp::Current()->SetMessageService(&m_messages);
    }
    void TearDown() override
    {
        // The application holds a pointer to a member of this fixture, so it is taken back before
        // the fixture goes away. After a skipped SetUp there may be no application.
        if (CZyrDataApp* app = CZyrDataApp::Current())
            app->SetMessageService(nullptr);
        UiDatabaseTest::TearDown();
    }
    CMistaList* OpenPlaces()
    {
        auto* frame = new CZyrFrameWnd(CZyrFrameWnd::kListFrame);
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>());
        auto* list = new CMistaList;
        frame->resize(600, 400);
        frame->show();
        // A function that returns a value cannot use the ASSERT macros, so a failed opening is
        // reported here and the list is returned all the same.
        EXPECT_TRUE(document->OpenListView(list, frame, std::make_unique<CRsMista>(&ZyrDb())));
        QApplication::processEvents();
        return list;
    }
    // What another connection sees.
    QStringList Places() { return QueryRows(Db(), QStringLiteral("SELECT nMista FROM Mista ORDER BY nMista")); }

    CWatchingMessages m_messages;
};

TEST_P(ZyrListViewDeleteTest, SelectedRowsOfTheOwnNodeAreDeletedInOneTransactionAndTheOthersReported)
{
    CMistaList* list = OpenPlaces();
    ASSERT_EQ(list->GetRowCount(), 3);
    // Select without Clear adds each row to the selection instead of replacing the one before.
    for (int row = 0; row < 3; ++row)
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QStringList seenWhileReported;
    // The filter keeps the opening question from taking the snapshot. If the refusal never
    // appeared, the list would stay empty and the comparison below would fail.
    m_messages.m_onBox = [&](const QString& text) {
        if (text.startsWith(ZyrUiString(kStrForeignNodeRow)))
            seenWhileReported = Places();
    };
    EXPECT_TRUE(ZyrSendCommand(list, kCmdDelete));

    // One question covers all three rows and one report covers the foreign row; the two successful
    // deletions show no box.
    ASSERT_EQ(m_messages.m_texts.size(), 2) << m_messages.m_texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(m_messages.m_texts[0], "Přejete si opravdu všechny vybrané záznamy seznamu vymazat (3 záznamy) ?");
    EXPECT_TRUE(m_messages.m_texts[1].startsWith("Vybraný záznam nelze vymazat, protože patří cizímu uzlu!"));
    // While the refused row was reported, the first own row's delete was not yet committed.
    EXPECT_EQ(seenWhileReported, QStringList({"1", "2", "3"}));
    EXPECT_EQ(Places(), QStringList({"2"}));
    // The log gets the GUID and the table name of each deleted row. The refused G-M2 must leave no
    // entry, since its row still exists.
    EXPECT_EQ(QueryRows(Db(), QStringLiteral("SELECT gDel, NazTabulky FROM ZyrDel ORDER BY gDel")),
              QStringList({"G-M1|Mista", "G-M3|Mista"}));
    // The view has dropped the deleted rows itself, without being reopened, and keeps the one with
    // key 2.
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetRowKey(0), 2);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrListViewDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
