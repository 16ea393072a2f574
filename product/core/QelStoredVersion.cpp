#include "product/core/QelStoredVersion.h"

#include "framework/platform/values/PseudoNull.h"

void QelStampStoredVersion(QString& name, const QString& guid, QString& extension, const QString& defaultExtension,
                           QString& versionLabel, long& counter)
{
    if (name.isEmpty())
        name = guid;
    if (extension.isEmpty())
        extension = defaultExtension;
    if (versionLabel.isEmpty())
        versionLabel = QStringLiteral("1.00");
    if (counter == kPseudoNullLong)
        counter = 0;
    ++counter;
}

void QelResetStoredVersion(QString& name, QString& versionLabel, long& counter)
{
    name.clear();
    versionLabel.clear();
    counter = kPseudoNullLong;
}
