#include "measures/RsAnVystVazby.h"

#include "measures/RsAnHrany.h"
#include "measures/RsAnPrj.h"

CRsAnVystVazby::CRsAnVystVazby(CZyrDatabase* pDatabase) : CRsAnVystVazby(pDatabase, true) {}

CRsAnVystVazby::CRsAnVystVazby(CZyrDatabase* pDatabase, bool withLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystVazby"));
    AddKeyColumn(QStringLiteral("nAnVystVazby"), &m_nAnVystVazby);
    AddGuidColumn(QStringLiteral("gAnVystVazby"), &m_gAnVystVazby);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    // Written by the link command and selected by name in the overview.
    AddTableOnlyColumn(QStringLiteral("WBSKod"));
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    if (withLookups) {
        m_pAnPrjHlv =
            AddLookup(&m_nAnPrjHlv, QStringLiteral("nAnPrjHlv"), std::make_unique<CRsAnPrj>(pDatabase, false));
        m_pAnHrany = AddLookup(&m_nAnHrany, QStringLiteral("nAnHrany"), std::make_unique<CRsAnHrany>(pDatabase));
    }
}

CRsAnVystVazby::~CRsAnVystVazby() = default;
