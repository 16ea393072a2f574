#pragma once

#include <QString>

// The translation of the old catalogue of threat types to the new one, by GUID (exact text).

// The GUID of the new type that the old type became; any other GUID stays as it is.
QString MapOldThreatTypeGuid(const QString& guid);
