/*
 * Swaps one registry key handle for another and closes it on destruction.
 */
#include "framework/util/ZyrRegKey.h"

CZyrRegKey::~CZyrRegKey()
{
    Close();
}

long CZyrRegKey::Open(const HKEY& parent, const QString& subKey, REGSAM access)
{
    HKEY opened;
    const long error = RegOpenKeyEx(parent, subKey, access, opened);
    if (error != ERROR_SUCCESS)
        return error;
    // A failure to close the old key is returned although the new one is already in place.
    const long closed = Close();
    m_hKey = opened;
    return closed;
}

long CZyrRegKey::Close()
{
    if (!m_hKey.IsOpen())
        return ERROR_SUCCESS;
    return RegCloseKey(m_hKey);
}

long CZyrRegKey::DeleteTree(const QString& subKey)
{
    return RegDeleteTree(m_hKey, subKey);
}
