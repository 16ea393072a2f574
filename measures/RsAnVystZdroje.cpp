#include "measures/RsAnVystZdroje.h"

#include "registers/resources/RsAnZdroje.h"

CRsAnVystZdroje::CRsAnVystZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystZdroje"));
    AddKeyColumn(QStringLiteral("nAnVystZdroje"), &m_nAnVystZdroje);
    AddGuidColumn(QStringLiteral("gAnVystZdroje"), &m_gAnVystZdroje);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("StavZac"), &m_dStavZac);
    AddColumn(QStringLiteral("StavKon"), &m_dStavKon);
    AddColumn(QStringLiteral("StavMin"), &m_dStavMin);
    AddColumn(QStringLiteral("PozMax"), &m_dPozMax);
    AddColumn(QStringLiteral("PozKum"), &m_dPozKum);
    AddColumn(QStringLiteral("RozStavPozMax"), &m_dRozStavPozMax);
    AddColumn(QStringLiteral("RozStavPozMin"), &m_dRozStavPozMin);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}
