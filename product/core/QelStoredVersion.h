#pragma once

#include <QString>

// The version rule that stored documents and stored files share: a write names a nameless row after
// its GUID, gives it the default extension and the first version label when they are empty, and
// raises its version counter (a NULL counter counts from 0).
void QelStampStoredVersion(QString& name, const QString& guid, QString& extension, const QString& defaultExtension,
                           QString& versionLabel, long& counter);
// A copy starts again: no name, no version label and a NULL counter, so that its first write
// names it after its own GUID with the first version.
void QelResetStoredVersion(QString& name, QString& versionLabel, long& counter);
