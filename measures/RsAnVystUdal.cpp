#include "measures/RsAnVystUdal.h"

#include "registers/resources/RsAnZdroje.h"

CRsAnVystUdal::CRsAnVystUdal(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnVystUdal"));
    AddKeyColumn(QStringLiteral("nAnVystUdal"), &m_nAnVystUdal);
    AddGuidColumn(QStringLiteral("gAnVystUdal"), &m_gAnVystUdal);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnHrany"), &m_nAnHrany);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("Cas"), &m_nCas);
    AddColumn(QStringLiteral("JeAkt"), &m_strJeAkt);
    AddColumn(QStringLiteral("Stav"), &m_dStav);
    AddColumn(QStringLiteral("StavZmn"), &m_dStavZmn);
    AddColumn(QStringLiteral("Poz"), &m_dPoz);
    AddColumn(QStringLiteral("PozZmn"), &m_dPozZmn);
    AddColumn(QStringLiteral("PozKum"), &m_dPozKum);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}
