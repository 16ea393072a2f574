/*
 * Routes messages, questions and log lines from any layer to the running application object, which
 * owns the core. The free functions find that object through Current and fall back when there is
 * none: messages and unattended answers go straight to the log file, object getters return null
 * and captions become the table name. ShowMessage and Ask use the message service only when one is
 * set and the run is not a command-line one. All log lines end in AppendToFile, which reports no
 * errors.
 */
#include "framework/data/ZyrDataApp.h"

#include "framework/data/ZyrCore.h"
#include "framework/data/errors/ZyrFailureText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/FileName.h"
#include "framework/platform/ProgramPath.h"

#include <QDateTime>
#include <cstdio>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kAccountNameLength = 255;

// Read and write for the owner only. It is given to open for a new file and set again with fchmod,
// because the mode passed to open does not change a file that already exists.
constexpr mode_t kLogFileMode = 0600;

// Stands outside the class so that the free functions can log without an application object.
void AppendLogLine(const QString& path, const QString& text)
{
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")) +
                         QLatin1Char(' ') + ZyrPlainMessage(text);
    CZyrDataApp::AppendToFile(path, line, false);
}

} // namespace

CZyrDataApp::CZyrDataApp() = default;

void CZyrDataApp::AppendToFile(const QString& path, const QString& text, bool replace)
{
    // Beside a file of any name, under the name's own bytes; readable by its owner alone, whatever
    // the umask, as every file the program writes.
    const int fd = ::open(FileName::Encode(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_APPEND), kLogFileMode);
    if (fd < 0)
        return;
    ::fchmod(fd, kLogFileMode);
    // An empty text still creates the file, or empties it when replace is set.
    if (!text.isEmpty()) {
        const QByteArray line = text.toUtf8() + "\r\n";
        qsizetype done = 0;
        // A write may take only part of the bytes: if 60 of 100 are written, the next round starts
        // at byte 60 with 40 left. A failed or zero write ends the loop and the rest of the line
        // is dropped.
        while (done < line.size()) {
            const ssize_t written = ::write(fd, line.constData() + done, size_t(line.size() - done));
            if (written <= 0)
                break;
            done += written;
        }
    }
    ::close(fd);
}

CZyrDataApp::~CZyrDataApp() = default;

CZyrDataApp* CZyrDataApp::Current()
{
    // Null both when no application object exists and when the running one is not of this layer,
    // so callers have a single case to test.
    return dynamic_cast<CZyrDataApp*>(CZyrBaseApp::Current());
}

CZyrCore* CZyrDataApp::GetCore()
{
    // Created here and not in the constructor, where a virtual call would not reach the CreateCore
    // of a derived class.
    if (!m_pCore)
        m_pCore = CreateCore();
    return m_pCore.get();
}

CZyrDatabase* CZyrDataApp::GetDatabase()
{
    return GetCore()->GetDatabase();
}

void CZyrDataApp::ResetCore()
{
    // A GetCore call after this would build a new core, so it belongs at the end of the
    // application's life.
    m_pCore.reset();
}

std::unique_ptr<CZyrCore> CZyrDataApp::CreateCore()
{
    return std::make_unique<CZyrCore>();
}

QString CZyrDataApp::GetLogFilePath() const
{
    return ProgramPathWithExtension(QStringLiteral("log"));
}

void CZyrDataApp::WriteLog(const QString& text) const
{
    AppendLogLine(GetLogFilePath(), text);
}

bool CZyrDataApp::IsAccessDenied(long, long) const
{
    return false;
}

QString CZyrDataApp::GetWindowsAccount() const
{
    // Every save stamps the account, and the process never changes its user: the user database is
    // read once.
    static const QString name = [] {
        // The lookup returns null when the user id has no entry, which gives an empty name. The
        // limit is applied after decoding, so it counts characters and not bytes.
        const passwd* account = ::getpwuid(::getuid());
        return account && account->pw_name ? QString::fromLocal8Bit(account->pw_name).left(kAccountNameLength)
                                           : QString();
    }();
    return name;
}

namespace {

EZyrAnswer AnswerOf(EZyrDefaultButton defaultButton)
{
    return defaultButton == EZyrDefaultButton::Yes ? EZyrAnswer::Yes : EZyrAnswer::No;
}

// Decides both which shown messages are also logged and which ones a command-line run puts on
// standard error.
bool IsFailure(EZyrMessage kind)
{
    return kind == EZyrMessage::Warning || kind == EZyrMessage::Error || kind == EZyrMessage::SqlError;
}

} // namespace

EZyrAnswer CZyrDataApp::Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                            std::optional<EZyrAnswer> defaultButton)
{
    // A question shows no details: they went to the log where the failure was told.
    if (m_pMessages && !IsCommandLineRun())
        return m_pMessages->Ask(kind, ZyrTextOf(text), buttons, defaultButton);
    return ZyrAnswerUnattended(text, buttons, defaultButton);
}

bool CZyrDataApp::AskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton)
{
    return Ask(kind, text, EZyrButtons::YesNo, AnswerOf(defaultButton)) == EZyrAnswer::Yes;
}

void CZyrDataApp::ShowMessage(EZyrMessage kind, const QString& text)
{
    // TellFailure checks for a command-line run itself, so a run with windows but no service yet
    // only writes the log.
    if (!m_pMessages || IsCommandLineRun()) {
        WriteLog(text);
        TellFailure(kind, text);
        return;
    }
    // Logged before the message is shown, with its details, so the entry is already there while
    // the user reads it.
    if (IsFailure(kind))
        WriteLog(text);
    if (const QString details = ZyrDetailsOf(text); !details.isEmpty())
        m_pMessages->ShowMessageWithDetails(kind, ZyrTextOf(text), details);
    else
        m_pMessages->ShowMessage(kind, text);
}

void CZyrDataApp::TellFailure(EZyrMessage kind, const QString& text) const
{
    if (!IsCommandLineRun() || !IsFailure(kind))
        return;
    // When the split finds no leading sentences, the whole text without its details is printed, so
    // a failure does not end up as a blank line.
    const QString lead = ZyrSplitFailure(ZyrTextOf(text)).lead;
    std::fputs((lead.isEmpty() ? ZyrTextOf(text) : lead).toLocal8Bit().append('\n').constData(), stderr);
    std::fflush(stderr);
}

void ZyrShowMessage(EZyrMessage kind, const QString& text)
{
    if (CZyrDataApp* app = CZyrDataApp::Current())
        app->ShowMessage(kind, text);
    else
        AppendLogLine(ProgramPathWithExtension(QStringLiteral("log")), text);
}

namespace {

QString AnswerText(EZyrAnswer answer)
{
    switch (answer) {
    case EZyrAnswer::Ok:
        return QStringLiteral("OK");
    case EZyrAnswer::Cancel:
        return QStringLiteral("Storno");
    case EZyrAnswer::Yes:
        return QStringLiteral("Ano");
    // No leaves the switch and shares the final return, which also covers a value outside the
    // enumeration.
    case EZyrAnswer::No:
        break;
    }
    return QStringLiteral("Ne");
}

} // namespace

EZyrAnswer ZyrAnswerUnattended(const QString& question, EZyrButtons buttons, std::optional<EZyrAnswer> defaultButton)
{
    // A given default button wins; otherwise the declining answer is taken. Yes/No without a
    // default gives No, with default Yes gives Yes, and any other button set without a default
    // gives Cancel.
    const EZyrAnswer refusal = buttons == EZyrButtons::YesNo ? EZyrAnswer::No : EZyrAnswer::Cancel;
    const EZyrAnswer answer = defaultButton.value_or(refusal);
    // Both texts go into one arg call, so a "%2" inside the question stays as it is.
    const QString line = QStringLiteral("Bez obsluhy zodpovězena otázka (%1): %2").arg(AnswerText(answer), question);
    if (const CZyrDataApp* app = CZyrDataApp::Current())
        app->WriteLog(line);
    else
        AppendLogLine(ProgramPathWithExtension(QStringLiteral("log")), line);
    return answer;
}

bool ZyrAnswerUnattended(const QString& question, EZyrDefaultButton defaultButton)
{
    return ZyrAnswerUnattended(question, EZyrButtons::YesNo, AnswerOf(defaultButton)) == EZyrAnswer::Yes;
}

QString CZyrDataApp::GetRecordsetCaption(const CZyrRecordset& recordset) const
{
    // The recordset's default SQL serves as the table name here, and the empty column asks for the
    // table's general caption.
    return GetTableCaption(recordset.GetDefaultSQL(), QString());
}

QString ZyrRecordsetCaption(const CZyrRecordset& recordset)
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app ? app->GetRecordsetCaption(recordset) : recordset.GetDefaultSQL();
}

void CZyrDataApp::ShowWaiting(const QString& text)
{
    // The empty text marks the end of a wait, which leaves no line in the log.
    if (!text.isEmpty())
        WriteLog(text);
}

void ZyrShowWaiting(const QString& text)
{
    if (CZyrDataApp* app = CZyrDataApp::Current())
        app->ShowWaiting(text);
}

QString ZyrTableCaption(const QString& table, const QString& column)
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    return app ? app->GetTableCaption(table, column) : table;
}

CZyrDatabase* ZyrAppDatabase()
{
    CZyrDataApp* app = CZyrDataApp::Current();
    // May create the core and the database object on the way, but does not open the database.
    return app ? app->GetDatabase() : nullptr;
}

CZyrCore* ZyrAppCore()
{
    CZyrDataApp* app = CZyrDataApp::Current();
    return app ? app->GetCore() : nullptr;
}

EZyrAnswer ZyrAsk(EZyrMessage kind, const QString& text, EZyrButtons buttons, std::optional<EZyrAnswer> defaultButton)
{
    if (CZyrDataApp* app = CZyrDataApp::Current())
        return app->Ask(kind, text, buttons, defaultButton);
    return ZyrAnswerUnattended(text, buttons, defaultButton);
}

bool ZyrAskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton)
{
    return ZyrAsk(kind, text, EZyrButtons::YesNo, AnswerOf(defaultButton)) == EZyrAnswer::Yes;
}

bool ZyrAppIsAccessDenied(long rightCode, long rightRecord)
{
    const CZyrDataApp* app = CZyrDataApp::Current();
    // Without an application object nothing is denied.
    return app && app->IsAccessDenied(rightCode, rightRecord);
}

CRsZyrSys* ZyrAppSysRecordset()
{
    CZyrCore* core = ZyrAppCore();
    // The recordset is created on the core's own database, so the first call may create that
    // object too.
    return core ? core->GetSysRecordset() : nullptr;
}

CZyrParamGlobal* ZyrAppParamGlobal()
{
    CZyrCore* core = ZyrAppCore();
    return core ? core->GetParamGlobal() : nullptr;
}
