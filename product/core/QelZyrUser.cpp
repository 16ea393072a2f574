#include "product/core/QelZyrUser.h"

bool CQelZyrUser::IsAccessDenied(long f, long r) const
{
    if (f == kViewOnly)
        return false;
    bool bounded = HasRight(kRead) || f == kAnyFunction;
    if (!bounded && f != kAnyFunction)
        bounded = HasRight(kBasic) || HasRight(kDispatcher) || HasRight(kProcessor) || HasRight(kSolver);
    bool ownKind = false;
    switch (f) {
    case kBasic:
    case kDispatcher:
        ownKind = HasRight(static_cast<int>(f));
        break;
    case kProcessor:
    case kSolver:
        ownKind = HasRight(static_cast<int>(f)) && (r == -1 || r == GetRightRecord(static_cast<int>(f)));
        break;
    default:
        break;
    }
    return bounded && !ownKind && !HasRight(kAdmin) && !HasRight(kManager) && !HasRight(kWrite);
}

bool CQelZyrUser::CanView() const
{
    for (const int code : {kAdmin, kManager, kWrite, kRead, kBasic, kDispatcher, kProcessor, kSolver}) {
        if (HasRight(code))
            return true;
    }
    return false;
}

bool CQelZyrUser::CanWrite() const
{
    return HasRight(kAdmin) || HasRight(kManager) || HasRight(kWrite);
}

bool CQelZyrUser::IsManager() const
{
    return HasRight(kAdmin) || HasRight(kManager);
}

bool CQelZyrUser::IsAdmin() const
{
    return HasRight(kAdmin);
}

bool CQelZyrUser::HasNodeRight() const
{
    for (int code = kNodeTpkvDirectorate; code <= kNodeZukaBranch; ++code) {
        if (HasRight(code))
            return true;
    }
    return false;
}
