/*
 * Runs an installed office suite as a child process and hands back the converted bytes. Convert
 * lays out one temporary folder with the input copy, the output folder and the suite's profile,
 * lets Run start the program that Program finds, and reads the result into memory before the
 * folder goes away. Run reports failures to start, overruns and crashes; a conversion that merely
 * leaves no file is noticed by Convert when it reads.
 */
#include "framework/document/ZyrOfficeConverter.h"

#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrZipArchive.h"
#include "framework/util/ZyrFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

QString CZyrOfficeConverter::Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

bool CZyrOfficeConverter::Run(const QString& profileFolder, const QStringList& arguments, int timeLimitMs,
                              QByteArray& output, QString& error)
{
    const QString program = Program();
    if (program.isEmpty()) {
        error = QStringLiteral("Kancelářský balík (soffice) není nainstalován.");
        return false;
    }
    QProcess process;
    process.setProgram(program);
    // The suite reads the profile as a URL: a space or a '%' in the path must reach it encoded, or it stops at start
    // and hangs in its own crash handling.
    process.setArguments(QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                     QStringLiteral("--nolockcheck"),
                                     QStringLiteral("-env:UserInstallation=") +
                                         QUrl::fromLocalFile(profileFolder).toString(QUrl::FullyEncoded)} +
                         arguments);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The launcher starts the suite's own program as its child; a group of their own lets both be ended together.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted()) {
        error = QStringLiteral("Kancelářský balík se nepodařilo spustit.");
        return false;
    }
    // The id has to be taken while the process runs: afterwards processId() gives 0, and kill with
    // 0 would hit the caller's own process group. It doubles as the group's id because the child
    // called setpgid(0, 0).
    const pid_t group = pid_t(process.processId());
    const bool finished = process.waitForFinished(timeLimitMs);
    // Past the limit the whole run ends; on time, a program the launcher left behind does.
    ::kill(-group, SIGKILL);
    // The killed launcher still has to be waited for, so that it is reaped and its last output can
    // be read.
    if (!finished)
        process.waitForFinished();
    output = process.readAll();
    if (!finished) {
        error = QStringLiteral("Převod kancelářským balíkem trval příliš dlouho a byl ukončen.");
        return false;
    }
    // Only an abnormal end counts as a failure here; a non-zero exit code passes, with the output
    // left to the caller.
    if (process.exitStatus() != QProcess::NormalExit) {
        error = QStringLiteral("Převod kancelářským balíkem se nezdařil: ") + QString::fromLocal8Bit(output).trimmed();
        return false;
    }
    return true;
}

std::optional<QByteArray> CZyrOfficeConverter::Convert(const QByteArray& input, const QString& inputExtension,
                                                       const QString& format, QString& error)
{
    const QString folder = GetTempFolder();
    if (folder.isEmpty()) {
        error = QStringLiteral("Soukromá dočasná složka není k dispozici.");
        return std::nullopt;
    }
    QTemporaryDir work(folder + QStringLiteral("ZyrConvertXXXXXX"));
    if (!work.isValid()) {
        error = QStringLiteral("Nepodařilo se vytvořit pracovní složku převodu.");
        return std::nullopt;
    }
    const QString source = work.filePath(QStringLiteral("vstup.") + inputExtension);
    QFile file(source);
    // flush() belongs to the test because write() may only fill the buffer; a full disk would
    // otherwise go unnoticed before the suite starts.
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size() || !file.flush()) {
        error = QStringLiteral("Nepodařilo se zapsat kopii převáděného souboru.");
        return std::nullopt;
    }
    file.close();
    const QString output = work.filePath(QStringLiteral("vystup"));
    QDir().mkpath(output);
    QByteArray said;
    if (!Run(work.filePath(QStringLiteral("profil")),
             {QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), output, source}, kTimeLimitMs, said,
             error))
        return std::nullopt;
    QByteArray result;
    // The suite names the result after the source, so format has to be a bare extension: "pdf"
    // gives vystup/vstup.pdf. When the file cannot be read, what the suite printed becomes the
    // reason.
    if (!ZyrReadFileCapped(output + QStringLiteral("/vstup.") + format, CZyrZipReader::kMaxPackageBytes, result)) {
        error = QStringLiteral("Převod kancelářským balíkem se nezdařil: ") + QString::fromLocal8Bit(said).trimmed();
        return std::nullopt;
    }
    return result;
}

bool ZyrIsWord97File(const QByteArray& head)
{
    // Only the eight bytes of the container's signature are compared, so the start of a file is
    // enough; fewer than eight bytes give false.
    return head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}
