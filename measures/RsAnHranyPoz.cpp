/*
 * Maps a task's requirement on a resource to members and decides which recordset stands for the
 * task and which for the resource.
 */
#include "measures/RsAnHranyPoz.h"

#include "measures/RsAnHrany.h"
#include "registers/resources/RsAnZdroje.h"

CRsAnHranyPoz::CRsAnHranyPoz(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnHranyPoz"));
    AddKeyColumn(QStringLiteral("nAnHranyPoz"), &m_nAnHranyPoz);
    AddGuidColumn(QStringLiteral("gAnHranyPoz"), &m_gAnHranyPoz);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Mno"), &m_strMno);
    AddColumn(QStringLiteral("JeZavCasMno"), &m_strJeZavCasMno);
    AddColumn(QStringLiteral("KodAnHranyPoz"), &m_nKodAnHranyPoz);
    AddColumn(QStringLiteral("CasAkt"), &m_nCasAkt);
    AddColumn(QStringLiteral("CasZpo"), &m_nCasZpo);
    AddColumn(QStringLiteral("CasRez"), &m_nCasRez);
    AddColumn(QStringLiteral("KodZasl"), &m_nKodZasl);
    AddColumn(QStringLiteral("KodStavu"), &m_nKodStavu);
    AddColumn(QStringLiteral("DatZac"), &m_DatZac);
    AddColumn(QStringLiteral("DatKon"), &m_DatKon);
    // The task lookup is built with its project lookups, so a requirement can reach the project
    // through its task.
    m_pAnHrany = AddLookup(&m_nAnHrany, QStringLiteral("nAnHrany"), std::make_unique<CRsAnHrany>(pDatabase));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}

// Null when the requirement is neither a task's detail nor has its lookup in use, so callers have
// to test the result.
CRsAnHrany* CRsAnHranyPoz::GetTaskRecordset() const
{
    // A master of any other class fails the cast, and the search goes on to the lookup.
    if (auto* owner = dynamic_cast<CRsAnHrany*>(GetMaster()))
        return owner;
    return m_pAnHrany && m_pAnHrany->IsUsed() ? m_pAnHrany : nullptr;
}

// A lookup that is attached but not used counts as absent, so no unread resource is handed out.
CRsAnZdroje* CRsAnHranyPoz::GetResourceRecordset() const
{
    return m_pAnZdroje && m_pAnZdroje->IsUsed() ? m_pAnZdroje : nullptr;
}
