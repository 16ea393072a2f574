#pragma once

#include "framework/data/errors/ZyrMessageService.h"
#include "framework/util/ZyrBaseApp.h"

#include <QString>
#include <memory>
#include <optional>

// The right code of the administrator, which the functions that change the whole database ask.
inline constexpr long kRightAdministrator = 0;

class CRsZyrSys;
class CZyrCore;
class CZyrDatabase;
class CZyrRecordset;
class CZyrParamGlobal;
class QObject;

// The data layer of the application object: it owns the core (created on first use through
// CreateCore, which the product overrides), writes the program's log, and routes the messages
// of deep layers to the message service or, on a command-line run, to the log.
class CZyrDataApp : public CZyrBaseApp
{
public:
    CZyrDataApp();
    ~CZyrDataApp() override;

    // The running application object of this layer, or null.
    static CZyrDataApp* Current();

    CZyrCore* GetCore();
    CZyrDatabase* GetDatabase();

    // The program carries out a command from its command line: no dialog may be shown.
    virtual bool IsCommandLineRun() const { return false; }
    // Whether the logged-in user may not change data under the right code for the record id
    // (-1: no particular right or record); false while nobody is logged in. The shell answers.
    virtual bool IsAccessDenied(long rightCode, long rightRecord) const;
    // The account the process runs under (the login name, at most 255 characters); empty when
    // the system does not say.
    virtual QString GetWindowsAccount() const;
    // The parent of dialogs that a caller without a window of its own shows; null without one.
    virtual QObject* GetMainWindow() const { return nullptr; }
    // A password of the settings file deciphered with the installation's keys; empty when it
    // cannot be. The shell holds the cipher; this layer knows none.
    virtual QString DecryptPassword(const QString&) { return QString(); }
    // The name by which the user knows the register of the table, for the messages that name a table; the table's
    // own name where nobody knows better. The shell answers from the registers' templates. With a column, of the
    // rows that refer by it (the rows of one table may belong to several registers).
    virtual QString GetTableCaption(const QString& table, const QString& /*column*/) const { return table; }
    // The name by which the user knows the register of the recordset's own rows: of its class where its table's rows
    // belong to several registers (the stock's receipts, issues and handovers), else of its table.
    virtual QString GetRecordsetCaption(const CZyrRecordset& recordset) const;
    // A wait for another writer begins (its text) or ends (an empty text). The base logs the beginning, which is all a
    // run without windows can tell; the shell shows it in the main window's status line with the wait cursor.
    virtual void ShowWaiting(const QString& text);

    // Appends the current date and time, a blank and the text, ended by CR LF, to the log.
    void WriteLog(const QString& text) const;
    // Appends the text and CR LF to the file (created when missing; an empty text adds nothing),
    // after deleting the file when replace is set; nothing when that deletion fails. File errors
    // are swallowed: a line may be lost, never reported.
    static void AppendToFile(const QString& path, const QString& text, bool replace);
    // A message through the message service; an error or a warning goes to the log as well, so
    // that the log tells what the user was shown. Without a service, or on a command-line run,
    // the log alone gets it; a failure of a command-line run puts its own sentences
    // (ZyrSplitFailure) on standard error as well.
    void ShowMessage(EZyrMessage kind, const QString& text);
    // On a command-line run, the failure's own sentences (ZyrSplitFailure) on standard error, for whoever started
    // the command; its trail is the log's.
    void TellFailure(EZyrMessage kind, const QString& text) const;
    // A question through the message service; without one, or on a command-line run,
    // ZyrAnswerUnattended answers it.
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons, std::optional<EZyrAnswer> defaultButton);
    // A Yes/No question, No the default button unless given; true for Yes.
    bool AskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton = EZyrDefaultButton::No);
    // The one message service of the program; it is not owned, null goes back to the log.
    void SetMessageService(CZyrMessageService* service) { m_pMessages = service; }

protected:
    virtual std::unique_ptr<CZyrCore> CreateCore();
    // Deletes the core at shutdown (which closes the database).
    void ResetCore();
    // The program's path with ".log".
    virtual QString GetLogFilePath() const;

private:
    std::unique_ptr<CZyrCore> m_pCore;
    CZyrMessageService* m_pMessages = nullptr;
};

// A message of a deep layer through the running application object; without one it goes to
// the program's log.
void ZyrShowMessage(EZyrMessage kind, const QString& text);
// The unattended answer (ZyrMessageService.h) of a Yes/No question with its default button; true
// for Yes.
bool ZyrAnswerUnattended(const QString& question, EZyrDefaultButton defaultButton);
// The application's database object, or null without an application object.
CZyrDatabase* ZyrAppDatabase();
// The application's core, or null without an application object.
CZyrCore* ZyrAppCore();
// The core's system-table recordset and global parameters, or null without an application.
CRsZyrSys* ZyrAppSysRecordset();
CZyrParamGlobal* ZyrAppParamGlobal();
// The register's name of the recordset's rows through the running application object (GetRecordsetCaption); the
// table's own name without one.
QString ZyrRecordsetCaption(const CZyrRecordset& recordset);
// A wait for another writer, told through the running application object (ShowWaiting); without one, nothing.
void ZyrShowWaiting(const QString& text);
// The register's name of the table through the running application object (GetTableCaption); the table's own name
// without one.
QString ZyrTableCaption(const QString& table, const QString& column = QString());
// A question through the running application object; without one ZyrAnswerUnattended answers.
EZyrAnswer ZyrAsk(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                  std::optional<EZyrAnswer> defaultButton = std::nullopt);
// A Yes/No question through the running application object; without one ZyrAnswerUnattended
// answers.
bool ZyrAskYesNo(EZyrMessage kind, const QString& text, EZyrDefaultButton defaultButton = EZyrDefaultButton::No);
// The running application's answer; false without one.
bool ZyrAppIsAccessDenied(long rightCode, long rightRecord);
