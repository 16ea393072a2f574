/*
 * Sends mail to the address of the resource shown in the form, either through the desktop's mail
 * program or directly over SMTP. The three commands first pass PrepareMail, which wants a current,
 * saved record with an address. The two SMTP commands then gather their lines in a helper object
 * and hand them to SendMail. That reports the outcome in one question, and a Yes puts the same
 * text into a Word document.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/ZyrMessages.h"
#include "notify/mobile/view/MobileMailAccount.h"
#include "notify/mobile/view/TrKuMailKody.h"
#include "notify/mobile/view/TrKuMailTasks.h"
#include "notify/mobile/view/ZdrojeMobilForm.h"
#include "notify/smtp/ECSmtp.h"
#include "notify/smtp/MailSmtp.h"
#include "registers/resources/RsAnZdroje.h"

#include <QDesktopServices>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Joined directly to the address at the end of both the success and the failure text, so it brings
// its own empty line.
const QString kQuestion = QStringLiteral("\n\nPřejete si zobrazit kontrolní opis emailu v MS Word ?");

} // namespace

bool CZdrojeMobilForm::PrepareMail()
{
    if (!GetRecordset() || !GetRecordset()->IsOpen() || GetRecordset()->IsEOF())
        return false;
    // A record being edited is stored first, so the mail is made from saved data. A refused save
    // ends the command.
    if (GetState() != kBrowse && !SaveRecord())
        return false;
    // Trimmed, so an address of blanks counts as none. The callers trim again because the record
    // keeps the text as it was typed.
    if (Record().m_strKodMobEmail.trimmed().isEmpty()) {
        ZyrWarn(QStringLiteral("Není zadán e-mail na zdroj !"));
        return false;
    }
    return true;
}

void CZdrojeMobilForm::OnMailTo()
{
    if (!PrepareMail())
        return;
    // The address may come from another node: it is the path of the link, so that nothing in it can add a header.
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(Record().m_strKodMobEmail.trimmed());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("QELZYR: informace"));
    link.setQuery(query);
    // The result tells only whether the link was taken over, not whether a mail was sent.
    if (!QDesktopServices::openUrl(link))
        ZyrWarn(QStringLiteral("Nepodařilo se spustit emailového klienta !"));
}

void CZdrojeMobilForm::OnSendCodes()
{
    if (!PrepareMail())
        return;
    // The cursor lasts until the method returns, so it covers both the gathering and the sending.
    const CZyrWaitCursor wait;
    CTrKuMailKody codes(this);
    if (!codes.Execute())
        return;
    // The empty first line makes SendMail leave that line out of both the mail and the copy. The
    // failure text starts with line breaks because the error text stands before it.
    SendMail(QStringLiteral("*QEL*K: aktivační kódy"), QString(), codes.GetMessages(),
             QStringLiteral("Byl zaslán email s aktivačními kódy na adresu:"),
             QStringLiteral("\n\nNepodařilo se zaslat email s aktivačními kódy na adresu:"));
}

void CZdrojeMobilForm::OnSendTasks()
{
    if (!PrepareMail())
        return;
    const CZyrWaitCursor wait;
    const CRsAnZdroje& resource = Record();
    // For a resource "Hlídka 1" with the connection "123" the second line reads "Hlídka 1 (123)";
    // without a connection the brackets are left out.
    QString introduction =
        QStringLiteral("/*** Úkoly pro zdroje sil podřízených mobilnímu zdroji: ***/\n") + resource.m_strNazAnZdroje;
    if (!resource.m_strKodMobSpoje.isEmpty())
        introduction += QStringLiteral(" (") + resource.m_strKodMobSpoje + QStringLiteral(")");
    CTrKuMailTasks tasks(resource.m_nAnZdroje, this);
    if (!tasks.Execute())
        return;
    SendMail(QStringLiteral("QELZYR: úkoly podřízených zdrojů"), introduction, tasks.GetMessages(),
             QStringLiteral("Byl zaslán email s úkoly na adresu:"),
             QStringLiteral("\n\nNepodařilo se zaslat email s úkoly na adresu:"));
}

void CZdrojeMobilForm::SendMail(const QString& subject, const QString& firstLine, const CZyrMessages& lines,
                                const QString& successText, const QString& failureText)
{
    const QString address = Record().m_strKodMobEmail.trimmed();
    const SMobileMailAccount account = SMobileMailAccount::FromSettings();
    QString error;
    // An ECSmtp thrown at any step lands in the one handler below, which turns it into text
    // instead of letting it leave the command.
    try {
        CMailSmtp mail;
        mail.SetServer(account.host, account.port, true);
        mail.SetSecurity(SmtpSecurity::kDirectTls);
        if (!account.caFile.isEmpty())
            mail.SetCaFile(account.caFile);
        mail.SetLogin(account.user);
        mail.SetPassword(account.password);
        mail.SetSenderName(account.senderName);
        mail.SetSenderMail(account.senderMail);
        mail.AddRecipient(address);
        mail.SetSubject(subject);
        if (!firstLine.isEmpty())
            mail.AddMsgLine(firstLine);
        for (qsizetype i = 0; i < lines.GetSize(); ++i)
            mail.AddMsgLine(lines[i].m_strText);
        mail.Send();
        mail.Close();
    } catch (const ECSmtp& e) {
        // Of the account only the port is shown.
        error =
            ECSmtp::GetErrorText(e.GetErrorCode()) + QStringLiteral("\nSMTP port: ") + QString::number(account.port);
    }
    // An empty error means success. The handler adds the port line to whatever text it gets, so a
    // failure can't leave the error empty.
    const QString text =
        error.isEmpty() ? successText + QStringLiteral("\n") + address + kQuestion
                        : QStringLiteral("Chyba: ") + error + failureText + QStringLiteral("\n") + address + kQuestion;
    // The copy is offered after a failure too, so the text can still be passed on by other means.
    if (ZyrAsk(EZyrMessage::Question, text, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    QString header =
        QStringLiteral("Komu: ") + address + QStringLiteral("\nPředmět: ") + subject + QStringLiteral("\n\n");
    if (!firstLine.isEmpty())
        header += firstLine + QStringLiteral("\n");
    WriteMailCopy(header, lines);
}

void CZdrojeMobilForm::WriteMailCopy(const QString& header, const CZyrMessages& lines)
{
    CZyrMsWord& word = GetWord();
    // A new document without the program's template, its template put back afterwards.
    const QString templatePath = word.GetTemplatePath();
    // The path is cut after its last slash: "C:/T/a.dot" has it at 4, giving "C:/T/" and "a.dot".
    // Without a slash the index is -1, so the folder is empty and the name is the whole path.
    const qsizetype slash = templatePath.lastIndexOf(QLatin1Char('/'));
    word.SetTemplate(QString(), QString());
    const bool created = word.Start(true) && word.NewDocument(QString(), QString(), true, false, false);
    // Put back before the result is tested, so that a failed start doesn't leave the shared Word
    // object without its template.
    word.SetTemplate(templatePath.left(slash + 1), templatePath.mid(slash + 1));
    if (!created) {
        ZyrShowMessage(EZyrMessage::Error, QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
        return;
    }
    word.TypeText(header);
    for (qsizetype i = 0; i < lines.GetSize(); ++i)
        word.TypeText(lines[i].m_strText + QStringLiteral("\n"));
    // The copy is not saved: it goes to the desktop as a temporary document.
    word.HandOver();
}
