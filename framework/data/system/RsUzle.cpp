#include "framework/data/system/RsUzle.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/values/TrimmedText.h"
#include "framework/util/ZyrFolders.h"

#include <array>

namespace {

// The right that admits each designation code, in code order.
constexpr std::array<int, 6> kAdmittingRights = {
    CZyrUser::kNodeTpkvDirectorate, CZyrUser::kNodeEmergencyStocks, CZyrUser::kNodeQmt,
    CZyrUser::kNodeTpkvDirectorate, CZyrUser::kNodeZukaBranch,      CZyrUser::kNodeZukaHeadquarters,
};
constexpr long kDefaultDesignation = 1;

// The default name of this installation's node: its registered owner, ", " and organisation, or the one present.
QString InstallationName()
{
    QString name = ZyrTrimmedRight(GetRegisteredOwner());
    const QString organization = ZyrTrimmedRight(GetRegisteredOrganization());
    if (!organization.isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral(", ")) + organization;
    return name;
}

// The name of a nameless node with the GUID. This installation's node is the one the user meets first, in every
// title: it takes the installation's name; a node met in passing is named after its GUID until its own row arrives.
QString NameOfGuid(CZyrDatabase* database, const QString& guid)
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    const QString own = parameters ? parameters->GetOwnNodeGuid() : CRsZyrSys(database).GetValue(CRsZyrSys::kNodeGuid);
    const QString installation = guid == own ? InstallationName() : QString();
    return installation.isEmpty() ? ZyrTrimmedRight(QStringLiteral("Uzel ") + guid) : installation;
}

CRsUzle::CDeleteHook& DeleteHook()
{
    static CRsUzle::CDeleteHook hook = nullptr;
    return hook;
}

} // namespace

CRsUzle::CRsUzle(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Uzle"));
    SetNodeOwned(false);
    // The base's nUzlu is this table's own key.
    SetKeyMember(&m_nUzlu);
    SetKeyColumn(QStringLiteral("nUzlu"));
    AddGuidColumn(QStringLiteral("gUzlu"), &m_gUzlu);
    AddColumn(QStringLiteral("NazUzlu"), &m_strNazUzlu);
    AddColumn(QStringLiteral("EmailUzlu"), &m_strEmailUzlu);
    AddColumn(QStringLiteral("PubKeyUzlu"), &m_strPubKeyUzlu);
    AddColumn(QStringLiteral("JeSkryt"), &m_strJeSkryt);
    AddColumn(QStringLiteral("PorUzlu"), &m_nPorUzlu);
    AddColumn(QStringLiteral("NazImpSoub"), &m_strNazImpSoub);
    AddColumn(QStringLiteral("DatImpSoub"), &m_datImpSoub);
    AddColumn(QStringLiteral("NazExpSoubDb"), &m_strNazExpSoubDb);
    AddColumn(QStringLiteral("DatExpSoubDb"), &m_datExpSoubDb);
    AddColumn(QStringLiteral("DatKontTpkv"), &m_datKontTpkv);
    AddColumn(QStringLiteral("MnoKontTpkv"), &m_nMnoKontTpkv);
    AddColumn(QStringLiteral("ProcChybKontTpkv"), &m_nProcChybKontTpkv);
    AddColumn(QStringLiteral("ParKontTpkv"), &m_strParKontTpkv);
    AddColumn(QStringLiteral("GidImpServer"), &m_strGidImpServer);
    AddColumn(QStringLiteral("JeRidTpkv"), &m_strJeRidTpkv);
    AddColumn(QStringLiteral("KodUrceniTpkv"), &m_nKodUrceniTpkv);
}

long CRsUzle::GetNodeIdByGid(const QString& guid)
{
    // A node without a GUID could never be found again.
    if (guid.isEmpty())
        return 0;
    if (IsOpen())
        Close();
    SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    DisableBaseFilter();
    long node = 0;
    try {
        if (!Open())
            return 0;
        if (IsEOF()) {
            // The plain add: a node met in passing gets no defaults, only its GUID and a name.
            CRecordset::AddNew();
            m_gUzlu = guid;
            Update();
            Requery();
        }
        node = m_nUzlu;
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
        node = 0;
    }
    Close();
    return node;
}

bool CRsUzle::IsOwnNode(long key)
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    return parameters && key == parameters->GetOwnNode();
}

void CRsUzle::SetDeleteHook(CDeleteHook hook)
{
    DeleteHook() = hook;
}

void CRsUzle::Delete()
{
    if (CDeleteHook hook = DeleteHook())
        hook(m_nUzlu);
    else
        CRsBase::Delete();
}

QString CRsUzle::GetBaseFilter() const
{
    const CZyrUser* user = ZyrGetUser();
    if (!user)
        return QString();
    QStringList terms;
    for (size_t code = 0; code < kAdmittingRights.size(); ++code) {
        if (user->HasRight(kAdmittingRights[code]))
            terms << GetSourceName() + QStringLiteral(".KodUrceniTpkv = ") + QString::number(code);
    }
    return terms.isEmpty() ? QString() : QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

void CRsUzle::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // The node a new record names is the own one; a new node is a node of its own, which its save gives a GUID.
    if (CZyrParamGlobal* parameters = ZyrAppParamGlobal(); parameters && GetMaster())
        m_gUzlu = parameters->GetOwnNodeGuid();
    m_nKodUrceniTpkv = kDefaultDesignation;
}

bool CRsUzle::BeforeSave()
{
    // A known GUID names the node before the base decides whether the row has anything to write
    // (and so gets its key); a GUID that the base makes names it afterwards.
    if (m_strNazUzlu.isEmpty() && !m_gUzlu.isEmpty())
        m_strNazUzlu = NameOfGuid(GetDatabase(), m_gUzlu);
    if (!CRsBase::BeforeSave())
        return false;
    if (!m_strNazUzlu.isEmpty())
        return true;
    m_strNazUzlu = m_gUzlu.isEmpty() ? InstallationName() : NameOfGuid(GetDatabase(), m_gUzlu);
    return true;
}
