/*
 * Names the packages the program needs and asks dpkg-query for the state of each, one process at a
 * time, waiting for its end. Missing names are gathered and shown in one box after the loop; the
 * caller gets no result back.
 */
#include "setup/ZyrSetPackages.h"

#include "setup/ZyrSetPrompt.h"
#include "setup/ZyrSetStrings.h"

#include <QProcess>

const QStringList& ZyrSetPackages::Required()
{
    // Built on the first call and kept, so the reference stays valid afterwards, also as
    // CheckInstalled's default argument.
    static const QStringList packages{
        QStringLiteral("libqt6core6"),
        QStringLiteral("libqt6gui6"),
        QStringLiteral("libqt6widgets6"),
        QStringLiteral("libodbc2"),
        QStringLiteral("libodbcinst2"),
        QStringLiteral("libsqlite3-0"),
        QStringLiteral("libzip4"),
        QStringLiteral("libgdal32"),
        QStringLiteral("libcurl4"),
        QStringLiteral("libssl3"),
        QStringLiteral("libcrypto++8"),
        QStringLiteral("libproj25"),
        QStringLiteral("fonts-dejavu-core"),
        QStringLiteral("fonts-liberation2"),
        // Qt's own texts in Czech: the standard buttons and the file dialogs.
        QStringLiteral("qt6-translations-l10n"),
    };
    return packages;
}

void ZyrSetPackages::CheckInstalled(CZyrSetPrompt& prompt, const QStringList& packages)
{
    QStringList missing;
    for (const QString& package : packages) {
        // No shell is involved, so ${Status} reaches dpkg-query as written.
        const QStringList arguments{QStringLiteral("-W"), QStringLiteral("-f=${Status}"), package};
        QProcess query;
        query.start(QStringLiteral("dpkg-query"), arguments);
        if (!query.waitForStarted()) {
            prompt.ShowBox(QStringLiteral("Nepodařilo se spustit: 'dpkg-query -W -f='${Status}' ") + package +
                               QStringLiteral("'"),
                           ZyrSetString(kIdsSetErrorCaption));
            // Without the command no package can be judged, so the check ends here and this box is
            // the only one.
            return;
        }
        query.waitForFinished();
        // An unknown package leaves standard output empty, and one removed with its configuration
        // kept gives "deinstall ok config-files"; both count as missing.
        if (query.readAllStandardOutput().trimmed() != "install ok installed")
            missing << package;
    }
    if (!missing.isEmpty())
        prompt.ShowBox(QStringLiteral("Pro správnou funkci programu chybí balíčky:\n\n") + missing.join(u'\n'),
                       QStringLiteral("Chybějící balíčky"));
}
