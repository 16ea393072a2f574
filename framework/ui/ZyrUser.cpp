/*
 * Holds one plain pointer to the current user, which must be replaced or set to null before that
 * object is destroyed.
 */
#include "framework/ui/ZyrUser.h"

namespace {

CZyrUser* g_pUser = nullptr;

} // namespace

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
    if (!g_pUser || g_pUser->GetLoginName().isEmpty())
        return false;
    return g_pUser->IsReadOnly(nRightCode, nRightRecord);
}
