/*
 * Maps an id to its text by one switch, building those with the version or the data folder anew on
 * each call. An id without a case gives an empty string.
 */
#include "setup/ZyrSetStrings.h"

#include "framework/platform/ProgramPath.h"

QString ZyrSetVersion()
{
    // The macro must expand to a string literal, as QStringLiteral accepts nothing else.
    return QStringLiteral(ZYR_PROGRAM_VERSION);
}

QString ZyrSetString(int id)
{
    switch (id) {
    case kIdsSetTitle:
    case kIdsSetProgressCaption:
        return QStringLiteral("QELZYR, verze ") + ZyrSetVersion();
    case kIdsSetSubtitle:
        return QStringLiteral("program pro podporu řízení krizových situací");
    case kIdsSetIntroCaption:
        return QStringLiteral("Úvodní informace");
    case kIdsSetPathCaption:
        return QStringLiteral("Umístění programu");
    case kIdsSetFinishCaption:
        return QStringLiteral("Závěrečné informace");
    case kIdsSetDataFolder: {
        QString folder = XdgUserFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
        // Create in the shortcuts appends "applications/" directly, so the slash must be there.
        if (!folder.endsWith(u'/'))
            folder += u'/';
        return folder;
    }
    case kIdsSetVersionNumber:
        // Works on a temporary copy: "8.30" gives "830".
        return ZyrSetVersion().remove(u'.');
    case kIdsSetErrorCaption:
        return QStringLiteral("Chyba instalačního programu");
    case kIdsSetAppTitle:
        return QStringLiteral("QelZyr");
    }
    return QString();
}
