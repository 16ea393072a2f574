#pragma once

#include "mapengine/objects/RsShp.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraUseky.h"

// Joins the line section of a bridge or tunnel row with the section's two end points (as
// "DopravnyZ" and "DopravnyDo") and the row's map object; a list opened from a section keeps to
// the section's rows.
template <typename Rs> void QelJoinInfraUsekyAndShp(Rs& records, long nContextSection)
{
    records.Initialize();
    CRsInfraUseky& section = *records.m_pInfraUseky;
    section.SetUsed();
    section.Initialize();
    section.m_pDopravnyZ->SetUsed();
    section.m_pDopravnyZ->Initialize();
    section.m_pDopravnyZ->SetSourceName(QStringLiteral("DopravnyZ"));
    section.m_pDopravnyDo->SetUsed();
    section.m_pDopravnyDo->Initialize();
    section.m_pDopravnyDo->SetSourceName(QStringLiteral("DopravnyDo"));
    records.m_pShp->SetUsed();
    records.m_pShp->Initialize();
    if (nContextSection > 0)
        records.AddFilter(QStringLiteral("InfraUseky.nInfraUseku=") + QString::number(nContextSection));
}
