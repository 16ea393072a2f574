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

QString CZyrOfficeConverter::Program()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

std::optional<QByteArray> CZyrOfficeConverter::Convert(const QByteArray& input, const QString& inputExtension,
                                                       const QString& format, QString& error)
{
    const QString program = Program();
    if (program.isEmpty()) {
        error = QStringLiteral("Kancelářský balík (soffice) není nainstalován.");
        return std::nullopt;
    }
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
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size() || !file.flush()) {
        error = QStringLiteral("Nepodařilo se zapsat kopii převáděného souboru.");
        return std::nullopt;
    }
    file.close();
    const QString output = work.filePath(QStringLiteral("vystup"));
    QDir().mkpath(output);
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                          QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(work.filePath(QStringLiteral("profil"))).toString(),
                          QStringLiteral("--convert-to"), format, QStringLiteral("--outdir"), output, source});
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start();
    if (!process.waitForStarted()) {
        error = QStringLiteral("Kancelářský balík se nepodařilo spustit.");
        return std::nullopt;
    }
    if (!process.waitForFinished(kTimeLimitMs)) {
        process.kill();
        process.waitForFinished();
        error = QStringLiteral("Převod kancelářským balíkem trval příliš dlouho a byl ukončen.");
        return std::nullopt;
    }
    QByteArray result;
    if (process.exitStatus() != QProcess::NormalExit ||
        !ZyrReadFileCapped(output + QStringLiteral("/vstup.") + format, CZyrZipReader::kMaxPackageBytes, result)) {
        error = QStringLiteral("Převod kancelářským balíkem se nezdařil: ") +
                QString::fromLocal8Bit(process.readAll()).trimmed();
        return std::nullopt;
    }
    return result;
}

bool ZyrIsWord97File(const QByteArray& head)
{
    return head.startsWith(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}
