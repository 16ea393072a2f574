#pragma once

#include <QList>
#include <QString>

// The person working with the program: the login name and password as entered, whether the name
// came from the process account, and the access rights granted at the user check, each right
// code at most once with the record it is bound to (-1 when unbound). Menus, views and command
// objects ask it; the framework user answers every test with false, the product user overrides.
class CZyrUser
{
public:
    // The right codes that the users' flag columns grant.
    enum ERight
    {
        kAdmin = 0,
        kManager = 1,
        kWrite = 2,
        kRead = 3,
        kNodeTpkvDirectorate = 4,
        kNodeEmergencyStocks = 5,
        kNodeQmt = 6,
        kNodeZukaHeadquarters = 7,
        kNodeZukaBranch = 8,
        kBasic = 9,
        kDispatcher = 10,
        kProcessor = 11,
        kSolver = 12,
    };

    virtual ~CZyrUser() = default;

    virtual bool IsAccessDenied(long functionCode, long recordId) const;
    virtual bool CanView() const;
    virtual bool CanWrite() const;
    virtual bool IsManager() const;
    virtual bool IsAdmin() const;
    virtual bool HasNodeRight() const;

    QString GetName() const { return m_strName; }
    QString GetPassword() const { return m_strPassword; }
    // Sets both texts and drops every right.
    void SetNameAndPassword(const QString& name, const QString& password);
    // Nothing when the code is already granted.
    void AddRight(int code, long recordId);
    bool HasRight(int code) const { return m_rights.contains(code); }
    bool HasAnyRight() const { return !m_rights.isEmpty(); }
    // The record the right is bound to; -1 when the right is missing.
    long GetRightRecord(int code) const;
    // Forgets name, password, flag and rights.
    void Clear();

    // 1 when the name is the process account's, else 0.
    int GetAutomatic() const { return m_nAutomatic; }
    void SetAutomatic(int automatic) { m_nAutomatic = automatic; }

private:
    QString m_strName;
    QString m_strPassword;
    int m_nAutomatic = 0;
    QList<int> m_rights;
    QList<long> m_rightRecords;
};

// The logged-in user (not owned); null when nobody is logged in.
void ZyrSetUser(CZyrUser* user);
CZyrUser* ZyrGetUser();

// False without a logged-in user or with an empty login name; else the user's answer.
bool ZyrIsAccessDenied(long nRightCode, long nRightRecord);
