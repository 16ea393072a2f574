/*
 * Binds the kinds of difference found by the comparison to table ZepoKont, joins the code-list row
 * that describes the kind, and on deletion takes along the single differences that refer to it.
 */
#include "stock/reserves/RsZepoKont.h"

#include "product/core/RsTypy.h"
#include "stock/reserves/RsZepoKontSpar.h"

CRsZepoKont::CRsZepoKont(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoKont"));
    AddKeyColumn(QStringLiteral("nZepoKont"), &m_nZepoKont);
    AddGuidColumn(QStringLiteral("gZepoKont"), &m_gZepoKont);
    AddColumn(QStringLiteral("PorZepoKont"), &m_nPorZepoKont);
    AddColumn(QStringLiteral("nTypuKont"), &m_nTypuKont);
    // The row stores only the key nTypuKont; the description of the kind comes from the joined
    // CRsTypy.
    m_pTypyKont = AddLookup(&m_nTypuKont, QStringLiteral("nTypuKont"), std::make_unique<CRsTypy>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoKont::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu odstranit záznam jednoho typu chyby,\n"
                          "i když to může znamenat odstranění záznamů:\n\n"
                          "- všech detailních informací o chybě\n"
                          "\na dalších s tím případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsZepoKont::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu vymazat záznam jednoho typu chyby !\n\n");
}

void CRsZepoKont::InitForDelete()
{
    CRsBase::InitForDelete();
    // A kind that is itself deleted as a cascade child, or without dependants, adds nothing.
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    // The differences are found by their nZepoKont; CRsZepoKontSpar has its own lookup back to
    // this class over the same column.
    AddDeleteDependant<CRsZepoKontSpar>(QStringLiteral("nZepoKont"), QStringLiteral("ZepoKontZepoKontSpar_nZepoKont"));
}
