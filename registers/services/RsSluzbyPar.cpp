#include "registers/services/RsSluzbyPar.h"

#include "product/core/RsTypy.h"
#include "registers/services/ParameterNumber.h"
#include "registers/services/RsSluzby.h"

CRsSluzbyPar::CRsSluzbyPar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("SluzbyPar"));
    AddKeyColumn(QStringLiteral("nSluzbyPar"), &m_nSluzbyPar);
    AddGuidColumn(QStringLiteral("gSluzbyPar"), &m_gSluzbyPar);
    AddColumn(QStringLiteral("nTypuPar"), &m_nTypuPar);
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    AddNumericColumn(QStringLiteral("HodnParNum"), &m_strHodnParNum, kParamNumberPrecision, kParamNumberScale);
    AddColumn(QStringLiteral("HodnParText"), &m_strHodnParText);
    AddColumn(QStringLiteral("Pozn"), &m_strPozn);
    m_pSluzby = AddLookup(&m_nSluzby, QStringLiteral("nSluzby"), std::make_unique<CRsSluzby>(pDatabase));
    m_pTypyPar = AddLookup(&m_nTypuPar, QStringLiteral("nTypuPar"), std::make_unique<CRsTypy>(pDatabase));
    m_pTypyPar->SetSourceName(QStringLiteral("TypyPar"));
}
