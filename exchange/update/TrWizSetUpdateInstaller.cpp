/*
 * Takes a program set from its installer file to the running new version. RunInstaller exports all
 * data into an archive, empties the setup log and starts the installer detached, so the log is its
 * only channel back. WaitForLog polls that log through ReadSetupLog, which refills the fields for
 * the new folder, the error and the end. RunInstaller waits on these fields twice, then starts the
 * new program with the archive.
 */
#include "exchange/export/QelXmlExportProfiles.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/update/TrWizSetUpdate.h"
#include "framework/data/ZyrClock.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/TextHelpers.h"
#include "product/core/QelShellApp.h"

#include <QFile>
#include <QProcess>

// The program update: the whole database into the archive, the installer started in its log
// mode, its log watched for the new folder and the end, then the new program started to load
// the archive.

void CTrWizSetUpdate::RunInstaller(const CZyrUpdateFile& file)
{
    if (file.m_strFileName != kInstallerName)
        return;
    const QString archive = LocalPath(kArchiveName);
    CTrWizPren transfer;
    transfer.SetCommandLine(
        CTrWizPrenArguments{.bExport = true,
                            .bProgress = true,
                            .strFile = archive,
                            .strExportProfile = QString::fromUtf16(kQelExportAll.guid),
                            .strExportNote = QStringLiteral("Archiv pro přechod na vyšší verzi QELZYR")});
    transfer.SetSilent();
    // The archive is made before the installer starts, so a failed export ends the update with
    // nothing installed.
    if (!transfer.Execute()) {
        QString text = QStringLiteral("Nebylo dokončeno vytváření archivu dat!");
        if (!transfer.GetErrorText().isEmpty())
            text += QStringLiteral("\n\n") + transfer.GetErrorText();
        ZyrThrowDbError(text);
    }

    const QString log = LocalPath(kLogName);
    // Lines left from an earlier run would be taken for this installer's answer. The empty log is
    // needed at once, because ReadSetupLog raises an error when it cannot open the file and may
    // run before the installer writes.
    if (QFile::exists(log) && !QFile::remove(log))
        ZyrThrowDbError(QStringLiteral("Existující soubor '") + log + QStringLiteral("' se nepodařilo vymazat !"));
    CreateEmptyLog(log);

    QStringList arguments{QStringLiteral("log")};
    if (const CQelShellContext* context = CTrWizFtpUpdate::GetContext()) {
        if (context->IsQmtNode())
            arguments << QStringLiteral("-addpath") << QStringLiteral("Qmt");
        if (context->IsZukaNode())
            arguments << QStringLiteral("-addpath") << QStringLiteral("Zuka");
    }
    const QString installer = LocalPath(kInstallerName);
    // A downloaded file need not be executable, so the owner's rights are added to those it has.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFile::ExeOwner | QFile::ReadOwner);
    if (!QProcess::startDetached(installer, arguments, QString()))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se spustit instalační program '") + installer +
                        QStringLiteral("'!"));

    // WaitForLog also returns when its time runs out, so the field is tested again afterwards. The
    // second wait starts with a full count of its own.
    WaitForLog([this] { return !m_strNewFolder.isEmpty(); });
    if (m_strNewFolder.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se v nastaveném čase zjistit cestu na novou instalaci!"));
    WaitForLog([this] { return m_bInstalled; });
    if (!m_bInstalled)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se v nastaveném čase provést novou instalaci!"));

    ShowMessage(QStringLiteral("Byla nainstalována nová verze QELZYR: '") + ZyrQuotedValue(m_set.m_strVersion) +
                    QStringLiteral("'\n\nNová verze bude spuštěna a z předchozí verze do ní budou automaticky "
                                   "načtena data."),
                EZyrMessage::Information);
    // No separator is put in between, so the logged folder has to end with one.
    const QString program = m_strNewFolder + kProgramName;
    if (!QProcess::startDetached(program,
                                 {QStringLiteral("impdelall"), archive, QStringLiteral("NONE"), QStringLiteral("NONE"),
                                  QStringLiteral("progress")},
                                 QString()))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se spustit nově nainstalovaný program '") + program +
                        QStringLiteral("'!"));
}

void CTrWizSetUpdate::CreateEmptyLog(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se vytvořit soubor: ") + path);
    file.close();
    if (file.error() != QFileDevice::NoError)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zavření souboru: ") + path);
}

template <class Done> void CTrWizSetUpdate::WaitForLog(Done&& done)
{
    // One reading comes before the first sleep, so a log that is already complete costs no wait. A
    // logged error ends the loop and is raised even when the awaited line is there too.
    ReadSetupLog();
    for (int waits = 0; m_strSetupError.isEmpty() && !done() && waits < kMaxWaits; ++waits) {
        m_pOwner->GetClock().Sleep(1000);
        ReadSetupLog();
    }
    if (!m_strSetupError.isEmpty())
        ZyrThrowDbError(QStringLiteral("Chyba při instalaci: '") + ZyrQuotedValue(m_strSetupError) +
                        QStringLiteral("'!"));
}

void CTrWizSetUpdate::ReadSetupLog()
{
    // The whole log is read again each time from cleared fields, so they show only what it holds
    // now.
    m_strNewFolder.clear();
    m_strSetupError.clear();
    m_bInstalled = false;
    const QString path = LocalPath(kLogName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        ZyrThrowDbError(QStringLiteral("Nepodařilo se oteřít soubor: ") + path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        ZyrThrowDbError(QStringLiteral("Nepodařilo se zavření souboru: ") + path);
    const QString folderMark = QStringLiteral("OK PATH: ");
    const QString errorMark = QStringLiteral("ERROR ");
    const QString doneLine = QStringLiteral("OK ");
    for (QString line : Cp1250::Decode(bytes).split(u'\n')) {
        // With the CR left on, "OK " would not match the end mark and the folder would carry a
        // stray character.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The end mark has to be the whole line: "OK PATH: /new/" gives the folder "/new/", "OK 1"
        // gives nothing, and "OK " with its blank means the end.
        if (line.startsWith(folderMark))
            m_strNewFolder = line.remove(folderMark);
        else if (line.startsWith(errorMark))
            m_strSetupError = line.remove(errorMark);
        else if (line == doneLine)
            m_bInstalled = true;
    }
}
