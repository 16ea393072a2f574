/*
 * Drives the wizard that merges one inventory group into another and checks what it leaves behind:
 * database rows, message boxes and progress calls. SetUp seeds the rows, then Merge plays the user
 * through a callback that the command runs with its page, picking the target and pressing Finish.
 * The progress calls end up in a log owned by the test, so they can be read after the command is
 * gone. Tests that expect a refusal or a rollback take a snapshot of the tables first and compare
 * it after each case.
 */
#include "stock/operations/view/TrWizChangeEvidInventSkup.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/operations/view/WizChangeEvidInventSkupPage.h"
#include "stock/view/StockControlIds.h"

#include <QComboBox>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// What the merge told its progress window; it asks to cancel at the question given (0: never).
struct SProgressLog
{
    // TakeCancel counts before it compares, so the first question is number 1 and 0 can never
    // match.
    int cancelAt = 0;
    int asked = 0;
    int steps = 0;
    // A pair no real range would give, so a test can tell that SetRange was never called.
    std::pair<int, int> range{-1, -1};
    QStringList texts;
};

// Stands in for the progress window and only records. The position calls are ignored, because the
// tests judge progress by the range, the number of steps and the texts.
class CLoggedProgress : public CZyrProgressCallback
{
public:
    explicit CLoggedProgress(SProgressLog& log) : m_log(log) {}
    void SetRange(int lower, int upper) override { m_log.range = {lower, upper}; }
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return m_log.steps++; }
    void SetText(const QString& text) override { m_log.texts << text; }
    // True for exactly one question: with cancelAt 2 the first call gives false, the second true,
    // and a third would give false again.
    bool TakeCancel() override { return ++m_log.asked == m_log.cancelAt; }
    void SetCancelShown(bool) override {}

private:
    // A reference, because the command receives this object in a unique_ptr while the test still
    // needs the log afterwards; the log must outlive the command.
    SProgressLog& m_log;
};

// Groups of the own node: 20 "G1", 21 "G2" and 24 "G5" of accounting group 1, 22 "G3" alone in
// group 2; 23 "G4" of group 1 is another node's. Accounting item 1 is of G1, item 2 of G2. Document
// 100 is of G2 with G1 only as its planned group, 101 of G1 in both of its groups, 102 of G2 alone.
// Inventory 300 is of G1.
class TrWizChangeEvidInventSkupTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows come after the rows they refer to: node 9002 before its group 23, and the groups
        // before the items, documents and inventory. %N becomes the number of the own node, which
        // is known only at run time; 9002 stays literal as the foreign one.
        for (const QString& sql : {
                 u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (9002, 'G-U-F', 'Cizí')"_s,
                 u"INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, nUzlu, NazEvidInventSkup, "
                 "KodUctSkup) VALUES (20, 'G-EI-20', %N, 'G1', 1), (21, 'G-EI-21', %N, 'G2', 1), "
                 "(22, 'G-EI-22', %N, 'G3', 2), (23, 'G-EI-23', 9002, 'G4', 1), (24, 'G-EI-24', %N, 'G5', 1)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                 "nEvidInventSkup) VALUES (1, 'G-A-1', %N, 1, 'R1', 'Deky', 20), (2, 'G-A-2', %N, 1, 'R2', 'Stany', "
                 "21)"_s,
                 u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl, IdeEvidDokl, nEvidInventSkup, "
                 "nEvidInventSkup2, nEvidInventSkupPln) VALUES (100, 'G-D-100', %N, 0, 'P-1', 21, NULL, 20), "
                 "(101, 'G-D-101', %N, 3, 'T-1', 20, 20, NULL), (102, 'G-D-102', %N, 1, 'V-1', 21, NULL, NULL)"_s,
                 u"INSERT INTO EvidInvent (nEvidInvent, gEvidInvent, nUzlu, NazEvidInvent, nEvidInventSkup) VALUES "
                 "(300, 'G-IN-300', %N, 'Inventura', 20)"_s,
             })
            Db().ExecuteSQL(QString(sql).replace(u"%N"_s, QString::number(m_nOwnNode)));
        // The merge asks before it changes anything, and this answer lets it go on; a test sees
        // the question only as a text in m_boxes.
        m_boxes.m_answer = EZyrAnswer::Yes;
    }

    // Merges the group into the one chosen by name on the page; the page grabbed when named.
    bool Merge(long group, const QString& target, SProgressLog& log, const QString& grab = QString())
    {
        CTrWizChangeEvidInventSkup command(nullptr, group, [&](CWizChangeEvidInventSkupPage& page, QObject*) {
            return COnePageWizard::Run(page, 0, nullptr, [&](CZyrPropertySheetEx& sheet) {
                sheet.Start();
                if (!grab.isEmpty())
                    GrabWindow(sheet, grab);
                auto* combo = dynamic_cast<QComboBox*>(ZyrFindControl(&page, kInventSkupCilova));
                // EXPECT and an explicit return, since the ASSERT macros return void and cannot be
                // used in a lambda that returns int.
                EXPECT_TRUE(combo);
                if (!combo)
                    return int(kCmdCancel);
                m_offered = ComboItems(*combo);
                auto* name = dynamic_cast<QLineEdit*>(ZyrFindControl(&page, kInventSkupSlucovana));
                m_shownName = name ? name->text() : u"<none>"_s;
                // A name that is not offered gives index -1, which leaves the combo without a
                // selection instead of picking some other group.
                combo->setCurrentIndex(combo->findText(target));
                ZyrSendCommand(&sheet, kCmdWizFinish);
                // A result other than Finish means the page did not let the wizard end, so the
                // sheet is rejected here; the first result is still the one returned.
                const int result = sheet.GetResult();
                if (result != kCmdWizFinish)
                    sheet.reject();
                return result;
            });
        });
        command.SetProgressFactory(
            [&](QObject*) { return std::unique_ptr<CZyrProgressCallback>(std::make_unique<CLoggedProgress>(log)); });
        // Both callbacks capture locals and the log by reference, which holds because the command
        // is run and destroyed inside this function.
        return command.Execute();
    }

    // Snapshot of the tables a merge may touch, together with the deletion log, so a rollback that
    // left only a log row behind would show as well. Item 3 is in the filter for the rollback
    // test, which adds it; elsewhere the query simply finds two items.
    QStringList Everything()
    {
        return Rows(
                   u"SELECT nEvidInventSkup, nUzlu, NazEvidInventSkup FROM EvidInventSkup ORDER BY nEvidInventSkup"_s) +
               Rows(u"SELECT nAnZdroje, nEvidInventSkup FROM AnZdroje WHERE nAnZdroje IN (1, 2, 3) ORDER BY 1"_s) +
               Rows(u"SELECT nEvidDokl, nEvidInventSkup, nEvidInventSkup2, nEvidInventSkupPln FROM EvidDokl "
                    "ORDER BY nEvidDokl"_s) +
               Rows(u"SELECT nEvidInvent, nEvidInventSkup FROM EvidInvent ORDER BY nEvidInvent"_s) + DeletionLog();
    }
    QStringList DeletionLog()
    {
        return Rows(u"SELECT gDel, NazTabulky FROM ZyrDel WHERE NazTabulky = 'EvidInventSkup' ORDER BY gDel"_s);
    }

    // Filled while the page is open. A Merge that ends before its page is shown leaves the values
    // as they were.
    QStringList m_offered;
    QString m_shownName;
};

TEST_P(TrWizChangeEvidInventSkupTest, AMergeSwitchesEveryOwnRowOfTheGroupAndDeletesItForThePeersToo)
{
    SProgressLog log;
    ASSERT_TRUE(Merge(20, u"G2"_s, log, u"8740"_s)) << m_boxes.m_texts.join(u" | "_s).toStdString();
    EXPECT_EQ(m_shownName, u"G1"_s);
    // Only the other own groups of the same accounting group are offered.
    EXPECT_EQ(m_offered, QStringList({u"G2"_s, u"G5"_s}));
    // The four are item 1, documents 100 and 101 and inventory 300. Document 101 holds the group
    // in two columns but counts once, and 102 does not hold it at all.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Počet nalezených záznamů pro sloučení: 4\n\nPřejete si pokračovat ?"_s});
    EXPECT_EQ(Rows(u"SELECT nEvidInventSkup FROM EvidInventSkup ORDER BY 1"_s),
              QStringList({u"21"_s, u"22"_s, u"23"_s, u"24"_s}));
    EXPECT_EQ(Rows(u"SELECT nAnZdroje, nEvidInventSkup FROM AnZdroje WHERE nAnZdroje IN (1, 2) ORDER BY 1"_s),
              QStringList({u"1|21"_s, u"2|21"_s}));
    // The planned group alone is switched in its column; both groups of a transfer in one update.
    EXPECT_EQ(Rows(u"SELECT nEvidDokl, nEvidInventSkup, nEvidInventSkup2, nEvidInventSkupPln FROM EvidDokl "
                   "ORDER BY nEvidDokl"_s),
              QStringList({u"100|21|<NULL>|21"_s, u"101|21|21|<NULL>"_s, u"102|21|<NULL>|<NULL>"_s}));
    EXPECT_EQ(Rows(u"SELECT nEvidInvent, nEvidInventSkup FROM EvidInvent"_s), QStringList{u"300|21"_s});
    EXPECT_EQ(DeletionLog(), QStringList{u"G-EI-20|EvidInventSkup"_s});
    // Each phase counts its own rows; the bar ends one step after the last row, at the delete.
    EXPECT_EQ(log.range, std::make_pair(0, 5));
    // One step for the item, two for the documents, one for the inventory and one for the delete:
    // 1 + 2 + 1 + 1.
    EXPECT_EQ(log.steps, 5);
    EXPECT_EQ(log.texts, QStringList({u"... "_s, u"Slučování pro zdroje věcných prostředků ... (1/1)"_s,
                                      u"Slučování pro evidenční doklady ... (1/2)"_s,
                                      u"Slučování pro evidenční doklady ... (2/2)"_s,
                                      u"Slučování pro inventury ... (1/1)"_s, u"Mazání inventurní skupiny ..."_s}));
}

TEST_P(TrWizChangeEvidInventSkupTest, AGroupThatCannotBeMergedIsRefusedBeforeAnythingChanges)
{
    // Taken once for all cases, so a change left by an earlier case would also fail the later
    // ones.
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        long group;
        QString box;
    } cases[] = {
        {"missing", 99, u"Nelze najít inventurní skupinu určenou pro sloučení!"_s},
        {"another node's", 23, u"Nelze slučovat inventurní skupiny v cizím uzlu!"_s},
        {"alone in its accounting group", 22,
         u"Pro sloučení inventurní skupiny:\n'G3'\nnebyla nalezena jiná inv. skupin s účetní skupinou:\n"
         "'PKW.02 - vyčleněné - v'.\n\nSloučení inv. skupiny proto nelze použít!"_s},
        {"nothing refers to it", 24, u"Pro zvolenou inv. skupinu nebyl nalezen pro sloučení žádný záznam!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        SProgressLog log;
        EXPECT_FALSE(Merge(c.group, u"G1"_s, log));
        // Exactly one box: the refusal comes without the question whether to go on.
        EXPECT_EQ(m_boxes.m_texts, QStringList{c.box});
        // Still the starting value of the log, so the refusal came before a progress range was
        // set.
        EXPECT_EQ(log.range, std::make_pair(-1, -1));
        EXPECT_EQ(Everything(), before);
    }
}

TEST_P(TrWizChangeEvidInventSkupTest, AFailedDeleteOrACancelRollsTheWholeMergeBack)
{
    // Another node's accounting item still refers to the group: the delete is refused.
    Db().ExecuteSQL(u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje, "
                    "nEvidInventSkup) VALUES (3, 'G-A-3', 9002, 1, 'R3', 'Cizí', 20)"_s);
    const QStringList before = Everything();
    const struct
    {
        const char* name;
        int cancelAt;
        QString box;
    } cases[] = {
        {"referred to by another node", 0, u"Inventurní skupinu 'G1' se nepodařilo vymazat!"_s},
        {"cancelled among the documents", 2, u"Předčasné ukončení uživatelem!"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        SProgressLog log;
        // The foreign item is in place for this case too, so getting the cancel box and not the
        // one about the delete shows that the merge stopped before it reached the delete.
        log.cancelAt = c.cancelAt;
        EXPECT_FALSE(Merge(20, u"G2"_s, log));
        // The count stays 4 although item 3 refers to the group as well: rows of another node are
        // not counted for the merge.
        EXPECT_EQ(m_boxes.m_texts,
                  QStringList({u"Počet nalezených záznamů pro sloučení: 4\n\nPřejete si pokračovat ?"_s, c.box}));
        // By the time the delete fails, the own rows have already been switched to G2, so equality
        // here means those updates were undone too.
        EXPECT_EQ(Everything(), before);
    }
}

// TEST_P only registers patterns; the tests run once the suite is instantiated with its
// parameters.
ZYR_INSTANTIATE_DATABASE_TESTS(TrWizChangeEvidInventSkupTest);

} // namespace ZYR_UNITY_ID
} // namespace
