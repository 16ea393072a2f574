#include "registers/warehouses/RsEvidInventSkup.h"

#include "product/core/KodEnums.h"

CRsEvidInventSkup::CRsEvidInventSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInventSkup"));
    AddKeyColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddGuidColumn(QStringLiteral("gEvidInventSkup"), &m_gEvidInventSkup);
    AddColumn(QStringLiteral("NazEvidInventSkup"), &m_strNazEvidInventSkup);
    AddColumn(QStringLiteral("KodUctSkup"), &m_nKodUctSkup);
    AddColumn(QStringLiteral("SymZdroje"), &m_strSymZdroje, 1);
}

QString CRsEvidInventSkup::GetGroupSymbol(long accountingGroup)
{
    const QString symbol = CKodUctSkup::GetSymbol(accountingGroup);
    return symbol.isEmpty() || symbol == QLatin1String("-") ? QString() : symbol.left(1).toUpper();
}
