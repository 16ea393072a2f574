#include "framework/platform/RegistryKey.h"

namespace {

const char kOrganisation[] = "Turvex";
const char kApplication[] = "QelZyr 8.30";

QString JoinGroup(const QString& group, const QString& subKey)
{
    QString sub = subKey;
    sub.replace(u'\\', u'/');
    while (sub.startsWith(u'/'))
        sub.remove(0, 1);
    while (sub.endsWith(u'/'))
        sub.chop(1);
    if (group.isEmpty())
        return sub;
    return sub.isEmpty() ? group : group + u'/' + sub;
}

bool GroupExists(QSettings& store, const QString& group)
{
    if (group.isEmpty())
        return true;
    store.beginGroup(group);
    const bool exists = !store.childKeys().isEmpty() || !store.childGroups().isEmpty();
    store.endGroup();
    return exists;
}

} // namespace

HKEY HKEY::AppKey()
{
    HKEY key;
    key.m_bOpen = true;
    return key;
}

std::unique_ptr<QSettings> OpenProfileStore()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(kOrganisation),
                                       QString::fromLatin1(kApplication));
}

long RegOpenKeyEx(const HKEY& parent, const QString& subKey, REGSAM, HKEY& result)
{
    if (!parent.IsOpen())
        return ERROR_INVALID_HANDLE;
    const QString group = JoinGroup(parent.GetGroup(), subKey);
    const auto store = OpenProfileStore();
    if (!GroupExists(*store, group))
        return ERROR_FILE_NOT_FOUND;
    result.m_strGroup = group;
    result.m_bOpen = true;
    return ERROR_SUCCESS;
}

long RegCloseKey(HKEY& key)
{
    if (!key.IsOpen())
        return ERROR_INVALID_HANDLE;
    key = HKEY();
    return ERROR_SUCCESS;
}

long RegDeleteTree(const HKEY& parent, const QString& subKey)
{
    if (!parent.IsOpen())
        return ERROR_INVALID_HANDLE;
    const QString group = JoinGroup(parent.GetGroup(), subKey);
    const auto store = OpenProfileStore();
    if (group.isEmpty() || !GroupExists(*store, group))
        return ERROR_FILE_NOT_FOUND;
    store->remove(group);
    store->sync();
    return store->status() == QSettings::NoError ? ERROR_SUCCESS : ERROR_ACCESS_DENIED;
}
