/*
 * Checks that a multi-row delete started in a command-line run asks no one, takes No for the
 * answer and writes the question to the log. The test selects rows in a list, puts an application
 * object for such a run in place, sends the delete command and reads the log file back.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <utility>

namespace {
namespace ZYR_UNITY_ID {

// The application object of a run that carries out a command from the command line.
class CCommandLineApp : public CZyrDataApp
{
public:
    explicit CCommandLineApp(QString logPath) : m_strLogPath(std::move(logPath)) {}
    bool IsCommandLineRun() const override { return true; }

protected:
    QString GetLogFilePath() const override { return m_strLogPath; }

private:
    QString m_strLogPath;
};

class ZyrUnattendedDeleteTest : public UiDatabaseTest
{
};

TEST_P(ZyrUnattendedDeleteTest, TheMultiRowDeleteOfACommandLineRunAnswersNoAndLogsTheQuestion)
{
    CreateFixture(4);
    CFixtureList* list = nullptr;
    OpenList(list);
    // Three of the four rows are marked, and the logged question must give that same number.
    for (const int row : {0, 1, 2})
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(list->GetSelectedCount(), 3);
    // Declared before the application object and so destroyed after it; the folder is removed only
    // once that object is gone.
    QTemporaryDir folder;
    const QString logPath = folder.filePath(QStringLiteral("QelZyr.log"));
    // Nothing below uses this object by name. It has to exist while the command runs.
    const CCommandLineApp commandLine(logPath);

    ZyrSendCommand(list, kCmdDelete);

    // All four rows remain, in the table and in the list.
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Osoby").value(0), "4");
    EXPECT_EQ(list->GetRowCount(), 4);
    EXPECT_TRUE(Messages().m_boxes.empty()) << "no box while no one is there";
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Bez obsluhy zodpovězena otázka (Ne): Přejete si opravdu všechny vybrané "
                                             "záznamy seznamu vymazat (3 záznamy) ?")))
        << text.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrUnattendedDeleteTest);

} // namespace ZYR_UNITY_ID
} // namespace
