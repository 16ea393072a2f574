/*
 * Checks what the application writes to its text files and log: line endings, file permissions,
 * the time before each line, and which messages, Qt messages and unattended answers are recorded.
 * Each test gives a test application a log in a temporary folder, makes it write, and reads the
 * whole file back through Contents. The umask and Qt's message handler belong to the whole
 * process, so the tests that change them put them back.
 */
#include "framework/data/ZyrQtMessageLog.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {
namespace ZYR_UNITY_ID {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(ZyrDataApp, AppendedTextsEndInCrLfAndReplacingStartsTheFileAnew)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("protokol.txt"));
    // An empty text creates the file but adds no line ending, so the file is there with nothing in
    // it.
    CZyrDataApp::AppendToFile(path, QString(), false);
    EXPECT_EQ(Contents(path), QByteArray());
    CZyrDataApp::AppendToFile(path, QStringLiteral("první"), false);
    CZyrDataApp::AppendToFile(path, QStringLiteral("druhý"), false);
    EXPECT_EQ(Contents(path), QStringLiteral("první\r\ndruhý\r\n").toUtf8());
    // With true the two earlier lines are dropped, not followed.
    CZyrDataApp::AppendToFile(path, QStringLiteral("znovu"), true);
    EXPECT_EQ(Contents(path), QByteArray("znovu\r\n"));
}

TEST(ZyrDataApp, LogsAreReadableByTheirOwnerAloneWhateverTheUmask)
{
    QTemporaryDir folder;
    // With a umask of 0 the system takes no permission away from a new file, so any narrowing seen
    // below is the work of the writing code.
    const mode_t saved = ::umask(0);
    struct CCase
    {
        const char* name;
        bool existing;
        bool replace;
    };
    const CCase cases[] = {
        {"a new log", false, false},
        {"a new log started anew", false, true},
        {"a log that others could read, appended to", true, false},
        {"a log that others could read, started anew", true, true},
    };
    int number = 0;
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The number gives each case a path of its own, log1.log to log4.log, so a case for a new
        // log really starts without a file.
        const QString path = folder.filePath(QStringLiteral("log%1.log").arg(++number));
        if (c.existing) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            // Opened to the group and to others on purpose: the write has to narrow a file that is
            // already there, not only create new ones rightly.
            ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                                        QFile::WriteOther | QFile::ReadGroup));
        }
        CZyrDataApp::AppendToFile(path, QStringLiteral("řádek"), c.replace);
        // Qt also reports the current user's access in the User flags. They are masked out, so
        // that only the owner's, the group's and the others' permissions are compared.
        EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner);
        // The files made beforehand are empty, so appending and starting anew leave the same
        // single line.
        EXPECT_EQ(Contents(path), QStringLiteral("řádek\r\n").toUtf8());
    }
    // The log's own way of writing is held to the same rule, still under the umask of 0.
    const CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    app.WriteLog(QStringLiteral("Spuštěno"));
    EXPECT_EQ(QFile::permissions(app.LogPath()) & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    ::umask(saved);
}

TEST(ZyrDataApp, ALogLineIsTheTimeABlankAndTheText)
{
    QTemporaryDir folder;
    const CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    app.WriteLog(QStringLiteral("Spuštěno"));
    const QString line = QString::fromUtf8(Contents(app.LogPath()));
    // The log is new, so the pattern has to match the whole file, for example "24.12.2026 08:05:00
    // Spuštěno" and one CR LF.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d Spuštěno\r\n$"))
                    .match(line)
                    .hasMatch())
        << line.toStdString();
}

// A user is shown every message; the log keeps each error and warning beside it, so that it tells what went wrong.
TEST(ZyrDataApp, EveryErrorOrWarningShownGoesToTheLogToo)
{
    QTemporaryDir folder;
    CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    struct Case
    {
        EZyrMessage kind;
        const char* text;
        bool logged;
    };
    // The log grows from case to case and is searched as a whole, so the texts must differ: a
    // repeated one would be found from an earlier case.
    for (const Case& c : {Case{EZyrMessage::Warning, "Záznam nelze uložit !", true},
                          Case{EZyrMessage::Error, "Chyba při čtení souboru !", true},
                          Case{EZyrMessage::SqlError, "Chyba otevření Osoby: no such column", true},
                          Case{EZyrMessage::Information, "Záznam byl zkopírován !", false},
                          Case{EZyrMessage::Plain, "Hotovo.", false}}) {
        const QString text = QString::fromUtf8(c.text);
        app.ShowMessage(c.kind, text);
        // The message is shown whatever its kind; only the writing to the log depends on it.
        EXPECT_EQ(app.m_messages.Texts().last(), text);
        EXPECT_EQ(QString::fromUtf8(Contents(app.LogPath())).contains(text), c.logged) << c.text;
    }
}

// Qt's warnings about its own set-up stay out of the log; what Qt cannot go on with is a line of its own there.
TEST(ZyrDataApp, QtsCriticalMessagesAreLogLinesOfTheirOwnAndItsWarningsGoNowhere)
{
    QTemporaryDir folder;
    const CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    // A line already in the log shows that Qt's message starts a new one and is not joined to it.
    app.WriteLog(QStringLiteral("Spuštěno s parametry: transaction 1391"));
    // Returns the handler that was in place, which is needed to put it back.
    const QtMessageHandler previous = ZyrLogQtMessages();
    qWarning("QStandardPaths: XDG_RUNTIME_DIR not set");
    qInfo("informace");
    qCritical("QSocketNotifier: Invalid socket");
    // Put back before the checks, because a failed ASSERT leaves the test at once.
    qInstallMessageHandler(previous);
    // The last line's ending would give an empty piece after it, which SkipEmptyParts drops.
    const QStringList lines =
        QString::fromUtf8(Contents(app.LogPath())).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Two lines mean that the warning and the information left nothing. It is an ASSERT because
    // the lines are indexed next.
    ASSERT_EQ(lines.size(), 2) << lines.join(u'|').toStdString();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Spuštěno s parametry: transaction 1391"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" Qt: QSocketNotifier: Invalid socket"))) << lines[1].toStdString();
}

// With no user there, a question takes its named default button, else the refusing one, and the log says which
// question got which answer.
TEST(ZyrDataApp, AnUnattendedQuestionTakesItsDefaultElseTheRefusalAndIsLogged)
{
    QTemporaryDir folder;
    CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    // Marks the run as one with no user, so Ask answers by itself; it has to be set before the
    // first question.
    app.m_bCommandLine = true;
    struct Case
    {
        EZyrButtons buttons;
        // With no default the refusing button is taken: No for YesNo, but Cancel where there is
        // one, so YesNoCancel gives Cancel and not No.
        std::optional<EZyrAnswer> defaultButton;
        EZyrAnswer answer;
        const char* logged;
    };
    int asked = 0;
    for (const Case& c : {Case{EZyrButtons::YesNo, std::nullopt, EZyrAnswer::No, "(Ne)"},
                          Case{EZyrButtons::YesNo, EZyrAnswer::Yes, EZyrAnswer::Yes, "(Ano)"},
                          Case{EZyrButtons::YesNoCancel, std::nullopt, EZyrAnswer::Cancel, "(Storno)"},
                          Case{EZyrButtons::YesNoCancel, EZyrAnswer::No, EZyrAnswer::No, "(Ne)"},
                          Case{EZyrButtons::OkCancel, std::nullopt, EZyrAnswer::Cancel, "(Storno)"},
                          Case{EZyrButtons::OkCancel, EZyrAnswer::Ok, EZyrAnswer::Ok, "(OK)"}}) {
        // Numbered texts keep the questions apart in the shared log, so a match belongs to this
        // case.
        const QString question = QStringLiteral("Otázka %1 ?").arg(++asked);
        EXPECT_EQ(app.Ask(EZyrMessage::Question, question, c.buttons, c.defaultButton), c.answer);
        // The question was answered without being put to anyone.
        EXPECT_TRUE(app.m_messages.m_questions.isEmpty());
        // The first case logs "Bez obsluhy zodpovězena otázka (Ne): Otázka 1 ?", the answer under
        // its button's caption and then the question.
        EXPECT_TRUE(
            QString::fromUtf8(Contents(app.LogPath()))
                .contains(
                    QStringLiteral("Bez obsluhy zodpovězena otázka %1: %2").arg(QLatin1String(c.logged), question)));
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
