/*
 * Keeps a user's login texts and granted rights, and the program-wide pointer through which the
 * current user is asked. The rights live in two parallel lists, where the same index holds a code
 * and its record, so both must grow and be cleared together.
 */
#include "framework/data/ZyrUser.h"

namespace {

CZyrUser* g_pUser = nullptr;

} // namespace

bool CZyrUser::IsAccessDenied(long, long) const
{
    return false;
}

bool CZyrUser::CanView() const
{
    return false;
}

bool CZyrUser::CanWrite() const
{
    return false;
}

bool CZyrUser::IsManager() const
{
    return false;
}

bool CZyrUser::IsAdmin() const
{
    return false;
}

bool CZyrUser::HasNodeRight() const
{
    return false;
}

void CZyrUser::SetNameAndPassword(const QString& name, const QString& password)
{
    m_strName = name;
    m_strPassword = password;
    // Rights belong to the previous login and must not pass to the new name.
    m_rights.clear();
    m_rightRecords.clear();
}

void CZyrUser::AddRight(int code, long recordId)
{
    // The first grant wins: adding code 3 with record 10 and then with record 20 leaves 10.
    if (HasRight(code))
        return;
    m_rights.append(code);
    m_rightRecords.append(recordId);
}

long CZyrUser::GetRightRecord(int code) const
{
    const qsizetype index = m_rights.indexOf(code);
    return index < 0 ? -1 : m_rightRecords.at(index);
}

void CZyrUser::Clear()
{
    SetNameAndPassword(QString(), QString());
    m_nAutomatic = 0;
}

void ZyrSetUser(CZyrUser* user)
{
    g_pUser = user;
}

CZyrUser* ZyrGetUser()
{
    return g_pUser;
}

bool ZyrIsAccessDenied(long nRightCode, long nRightRecord)
{
    if (!g_pUser || g_pUser->GetName().isEmpty())
        return false;
    return g_pUser->IsAccessDenied(nRightCode, nRightRecord);
}
