#pragma once

#include <QString>

// The application object's profile operations over its key in the profile store: a section is
// a registry path below the application's key ("Frames\Main\1\List0"), an entry a value in it.
// A missing entry reads as the default.
QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue = QString());
int GetProfileInt(const QString& section, const QString& entry, int defaultValue);
void WriteProfileString(const QString& section, const QString& entry, const QString& value);
void WriteProfileInt(const QString& section, const QString& entry, int value);
