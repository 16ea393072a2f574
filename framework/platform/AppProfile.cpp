/*
 * Both directions share one key form, the section and entry joined by slashes, and each call gets
 * the store from OpenProfileStore.
 */
#include "framework/platform/AppProfile.h"

#include "framework/platform/RegistryKey.h"

namespace {

QString ProfileKey(const QString& section, const QString& entry)
{
    QString group = section;
    // "Frames\Main\1\" with "List0" gives "Frames/Main/1/List0"; a section that is empty or only
    // separators leaves the bare entry.
    group.replace(u'\\', u'/');
    while (group.endsWith(u'/'))
        group.chop(1);
    return group.isEmpty() ? entry : group + u'/' + entry;
}

} // namespace

QString GetProfileString(const QString& section, const QString& entry, const QString& defaultValue)
{
    return OpenProfileStore()->value(ProfileKey(section, entry), defaultValue).toString();
}

int GetProfileInt(const QString& section, const QString& entry, int defaultValue)
{
    bool ok = false;
    const int value = OpenProfileStore()->value(ProfileKey(section, entry)).toInt(&ok);
    // Stored text that does not parse as an int gives the default too.
    return ok ? value : defaultValue;
}

void WriteProfileString(const QString& section, const QString& entry, const QString& value)
{
    OpenProfileStore()->setValue(ProfileKey(section, entry), value);
}

void WriteProfileInt(const QString& section, const QString& entry, int value)
{
    OpenProfileStore()->setValue(ProfileKey(section, entry), value);
}
