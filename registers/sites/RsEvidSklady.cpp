#include "registers/sites/RsEvidSklady.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "registers/codes/RsDruhZasob.h"
#include "registers/codes/RsRezorty.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"

CRsEvidSklady::CRsEvidSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidSklady"));
    AddKeyColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddGuidColumn(QStringLiteral("gEvidSkladu"), &m_gEvidSkladu);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, 1);
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    AddColumn(QStringLiteral("nBudovy"), &m_nBudovy);
    AddColumn(QStringLiteral("SymZdroje"), &m_strSymZdroje, 1);
    m_pDruhZasob = AddLookup(&m_nDruhZasob, QStringLiteral("nDruhZasob"), std::make_unique<CRsDruhZasob>(pDatabase));
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
}

QString CRsEvidSklady::GetNextSymbol()
{
    static const QString kSymbols = QStringLiteral("123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    CRsEvidSklady stores(GetDatabase());
    stores.SetFilter(
        SqlKeyTerm(QStringLiteral("EvidSklady.nUzlu"), QLatin1String(" = "), context ? context->GetOwnNode() : 0) +
        QStringLiteral(" AND EvidSklady.SymZdroje IS NOT NULL"));
    stores.SetSort(QStringLiteral("EvidSklady.SymZdroje DESC"));
    if (!stores.Open())
        return QString();
    long count = 0;
    QString highest;
    for (; !stores.IsEOF(); stores.MoveNextRow()) {
        if (count++ == 0)
            highest = stores.m_strSymZdroje;
    }
    stores.Close();
    if (count == 0)
        return kSymbols.left(1);
    // A blank symbol counts by the stores; a symbol outside the sequence leaves none.
    const qsizetype position = highest.isEmpty() ? count : kSymbols.indexOf(highest.at(0)) + 1;
    return position > 0 && position < kSymbols.size() ? kSymbols.mid(position, 1) : QString();
}

CRsEvidSkladyBudovy::CRsEvidSkladyBudovy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_pBudovy = AddLookup(&m_nBudovy, QStringLiteral("nBudovy"), std::make_unique<CRsBudovyOrg>(pDatabase));
}

bool CRsEvidSkladyBudovy::OpenWithParty(long key)
{
    Initialize();
    m_pBudovy->SetUsed();
    m_pBudovy->Initialize();
    m_pBudovy->m_pOrg->SetUsed();
    m_pBudovy->m_pOrg->Initialize();
    m_pBudovy->m_pOrg->m_pAdresy->SetUsed();
    m_pRezorty->SetUsed();
    SetFilter(QStringLiteral("EvidSklady.nEvidSkladu = ") + QString::number(key));
    return Open();
}
