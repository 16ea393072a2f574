#pragma once

#include "framework/data/ZyrUser.h"

// The product's answers to the right tests: administrators, managers and writers are never
// refused; a reader may do nothing but look; basic, dispatcher, processor and solver users only
// the function of their own kind (processor and solver only on their own record); node roles
// alone refuse nothing.
class CQelZyrUser : public CZyrUser
{
public:
    static constexpr long kAnyFunction = -1;
    static constexpr long kViewOnly = -2;

    bool IsAccessDenied(long functionCode, long recordId) const override;
    bool CanView() const override;
    bool CanWrite() const override;
    bool IsManager() const override;
    bool IsAdmin() const override;
    bool HasNodeRight() const override;
};
