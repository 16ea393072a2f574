#include "maps/RsShpZdroje.h"

#include "registers/resources/RsAnZdroje.h"

CRsShpZdroje::CRsShpZdroje(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ShpZdroje"));
    AddKeyColumn(QStringLiteral("nShpZdroje"), &m_nShpZdroje);
    AddGuidColumn(QStringLiteral("gShpZdroje"), &m_gShpZdroje);
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("DatPozice"), &m_DatPozice);
    AddColumn(QStringLiteral("JePosledni"), &m_strJePosledni);
    AddColumn(QStringLiteral("X"), &m_dX);
    AddColumn(QStringLiteral("Y"), &m_dY);
    AddColumn(QStringLiteral("w_datupd"), &m_w_datupd);
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}
