/*
 * Gives the plan result tables their common join to the main project and their time stamp on
 * saving.
 */
#include "measures/RsAnVyst.h"

#include "measures/RsAnPrj.h"

CRsAnVyst::~CRsAnVyst() = default;

void CRsAnVyst::AddMainProjectLookup(CZyrDatabase* pDatabase)
{
    m_pAnPrjHlv = AddLookup(&m_nAnPrjHlv, QStringLiteral("nAnPrjHlv"), std::make_unique<CRsAnPrj>(pDatabase, false));
    m_pAnPrjHlv->SetSourceName(QStringLiteral("AnPrjHlv"));
}

bool CRsAnVyst::BeforeSave()
{
    if (!CZyrRecordset::BeforeSave())
        return false;
    // Set after the base check, so a refused save leaves the old time.
    m_w_datupd.SetNow();
    return true;
}
