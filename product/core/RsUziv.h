#pragma once

#include "framework/data/system/RsBase.h"

// The users of the program (table Uziv), per node: login name, the password in its hashed form,
// the active flag, the person behind the account and the access rights. Only an administrator
// changes it, and never so that the own node is left without an active administrator.
class CRsUziv : public CZyrDynCreate<CRsUziv, CRsBase>
{
public:
    explicit CRsUziv(CZyrDatabase* pDatabase = nullptr);

    // The cost of the hashes this program writes; tests lower it to stay fast.
    static void SetHashIterations(int iterations);
    // Whether the logged-in user may administer users: an administrator, or anyone while nobody
    // is logged in (no users defined).
    static bool MayAdministerUsers();
    static QString AdminsOnlyText();
    // The stored value for a password typed by a user, whatever its text looks like.
    static QString HashTyped(const QString& password);
    // Whether a stored value costs less than the hashes this program writes.
    static bool IsHashWeak(const QString& stored);

    long m_nUziv = 0;
    QString m_gUziv;
    QString m_strNazUziv;
    QString m_strHesloUziv;
    long m_nOsoby = 0;
    QString m_strJeAktivni;
    QString m_strJeUzelPzZhp;
    QString m_strJeUzelQmt;
    QString m_strJeUzelZukaPob;
    QString m_strJeUzelZukaUstr;
    QString m_strJeUzelTpkvRid;
    QString m_strJeWrite;
    QString m_strJeRead;
    QString m_strJeManag;
    QString m_strJeAdmin;
    QString m_strJeZakl;
    QString m_strJeDisp;
    long m_nZpr = 0;
    long m_nRes = 0;

protected:
    void SetDefaultValues() override;
    // Refuses users who may not administer users and the loss of the last administrator; a newly
    // entered password is replaced by its hash.
    bool BeforeSave() override;
    bool BeforeDelete() override;
    // A login name is unique within its node.

private:
    // Whether the row with the key is stored as an active administrator of the own node and no
    // other row is one.
    bool IsLastActiveAdmin(long key);
};
