/*
 * Binds the table of risk place groups to a recordset and settles a group's order number during
 * its save.
 */
#include "risk/places/RsRizMistaSkup.h"

#include "risk/codelists/RiskGroup.h"

CRsRizMistaSkup::CRsRizMistaSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("RizMistaSkup"));
    AddKeyColumn(QStringLiteral("nRizMistaSkup"), &m_nRizMistaSkup);
    AddGuidColumn(QStringLiteral("gRizMistaSkup"), &m_gRizMistaSkup);
    AddColumn(QStringLiteral("NazRizMistaSkup"), &m_strNazRizMistaSkup);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazRizMistaSkup"));
    AddColumn(QStringLiteral("PorRizMistaSkup"), &m_nPorRizMistaSkup);
}

bool CRsRizMistaSkup::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Numbered only once the base class has accepted the row. The first two groups of a node saved
    // without an order get 1 and 2.
    NumberGroup(*this, m_nPorRizMistaSkup, QStringLiteral("PorRizMistaSkup"));
    return true;
}
