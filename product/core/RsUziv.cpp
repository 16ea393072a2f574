/*
 * Maps the user accounts and guards their changes. Saving and deleting both pass the same two
 * gates, first the right to administer users and then the check that an active administrator
 * remains; only after them does the base rule run. Saving finally makes sure that the password
 * column holds a hash. The iteration count is shared by the whole process: it sets the cost of new
 * hashes and is the limit below which IsHashWeak reports a stored one.
 */
#include "product/core/RsUziv.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/UzivPassword.h"

namespace {

const QString kYes = QStringLiteral("A");
const QString kAdminsOnly = QStringLiteral("Uživatele může spravovat jen administrátor!");
const QString kLastAdmin =
    QStringLiteral("Uzel musí mít alespoň jednoho aktivního administrátora, tento účet nelze zrušit ani deaktivovat!");

int g_nHashIterations = CUzivPassword::kIterations;

} // namespace

CRsUziv::CRsUziv(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Uziv"));
    AddKeyColumn(QStringLiteral("nUziv"), &m_nUziv);
    AddGuidColumn(QStringLiteral("gUziv"), &m_gUziv);
    AddColumn(QStringLiteral("NazUziv"), &m_strNazUziv);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazUziv"));
    AddColumn(QStringLiteral("HesloUziv"), &m_strHesloUziv);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("JeAktivni"), &m_strJeAktivni);
    AddColumn(QStringLiteral("JeUzelPzZhp"), &m_strJeUzelPzZhp);
    AddColumn(QStringLiteral("JeUzelQmt"), &m_strJeUzelQmt);
    AddColumn(QStringLiteral("JeUzelZukaPob"), &m_strJeUzelZukaPob);
    AddColumn(QStringLiteral("JeUzelZukaUstr"), &m_strJeUzelZukaUstr);
    AddColumn(QStringLiteral("JeUzelTpkvRid"), &m_strJeUzelTpkvRid);
    AddColumn(QStringLiteral("JeWrite"), &m_strJeWrite);
    AddColumn(QStringLiteral("JeRead"), &m_strJeRead);
    AddColumn(QStringLiteral("JeManag"), &m_strJeManag);
    AddColumn(QStringLiteral("JeAdmin"), &m_strJeAdmin);
    AddColumn(QStringLiteral("JeZakl"), &m_strJeZakl);
    AddColumn(QStringLiteral("JeDisp"), &m_strJeDisp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nRes"), &m_nRes);
}

bool CRsUziv::MayAdministerUsers()
{
    const CZyrUser* user = ZyrGetUser();
    return !user || user->GetName().isEmpty() || user->IsAdmin();
}

QString CRsUziv::AdminsOnlyText()
{
    return kAdminsOnly;
}

// Hashes without the IsHash test that BeforeSave makes. The result passes that test, so a later
// save keeps it as it is.
QString CRsUziv::HashTyped(const QString& password)
{
    return CUzivPassword::Hash(password, g_nHashIterations);
}

bool CRsUziv::IsHashWeak(const QString& stored)
{
    // Text that is not a valid hash counts as 0 iterations and is therefore weak under any
    // positive setting.
    return CUzivPassword::Iterations(stored) < g_nHashIterations;
}

void CRsUziv::SetHashIterations(int iterations)
{
    g_nHashIterations = iterations;
}

void CRsUziv::SetDefaultValues()
{
    m_strJeAktivni = kYes;
    CRsBase::SetDefaultValues();
}

bool CRsUziv::IsLastActiveAdmin(long key)
{
    if (key == kPseudoNullLong || key == 0)
        return false;
    const QString activeAdmin =
        QStringLiteral("JeAktivni = 'A' AND JeAdmin = 'A' AND nUzlu = ") + QString::number(GetOwnNode());
    // A second recordset reads the accounts as stored, independent of the values being edited in
    // this row.
    CRsUziv admins(GetDatabase());
    admins.SetFilter(activeAdmin);
    // A failed query throws; it must not pass for "not the last one".
    admins.OpenOrThrow();
    bool stored = false;
    bool other = false;
    for (; !admins.IsEOF(); admins.MoveNext())
        (admins.m_nUziv == key ? stored : other) = true;
    admins.Close();
    // With stored administrators 7 and 9, key 7 gives false because 9 remains; with 7 alone it
    // gives true. Key 12, not among them, gives false, as losing it changes nothing.
    return stored && !other;
}

bool CRsUziv::BeforeSave()
{
    if (!MayAdministerUsers()) {
        ZyrShowMessage(EZyrMessage::Warning, kAdminsOnly);
        return false;
    }
    const bool staysActiveAdmin = m_strJeAktivni == kYes && m_strJeAdmin == kYes;
    // A new row cannot take an administrator away, so only edits that leave the account inactive
    // or without the right are checked.
    if (!IsAdding() && !staysActiveAdmin && IsLastActiveAdmin(m_nUziv)) {
        ZyrShowMessage(EZyrMessage::Warning, kLastAdmin);
        return false;
    }
    if (!CRsBase::BeforeSave())
        return false;
    // A value already in hash form is kept, or every save of an unchanged user would hash the hash
    // and lock the user out. An empty password is hashed too.
    if (!CUzivPassword::IsHash(m_strHesloUziv))
        m_strHesloUziv = CUzivPassword::Hash(m_strHesloUziv, g_nHashIterations);
    return true;
}

bool CRsUziv::BeforeDelete()
{
    if (!MayAdministerUsers()) {
        ZyrShowMessage(EZyrMessage::Warning, kAdminsOnly);
        return false;
    }
    if (IsLastActiveAdmin(m_nUziv)) {
        ZyrShowMessage(EZyrMessage::Warning, kLastAdmin);
        return false;
    }
    return CRsBase::BeforeDelete();
}
