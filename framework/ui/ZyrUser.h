#pragma once

#include <QString>

// The logged-in user as the views ask it: whether a right, bound to a record, lets the user only
// read. The application shell installs the user at login.
class CZyrUser
{
public:
    virtual ~CZyrUser() = default;
    virtual QString GetLoginName() const = 0;
    // True when the user may not change data under the right code for the record (-1: any).
    virtual bool IsReadOnly(long nRightCode, long nRightRecord) const = 0;
};

// The logged-in user (not owned); null when nobody is logged in.
void ZyrSetUser(CZyrUser* user);
CZyrUser* ZyrGetUser();

// False without a logged-in user or with an empty login name; else the user's answer.
bool ZyrIsAccessDenied(long nRightCode, long nRightRecord);
