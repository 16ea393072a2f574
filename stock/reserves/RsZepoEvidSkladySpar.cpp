/*
 * Binds the pairs of a custodian's and the register's record store to table ZepoEvidSkladySpar,
 * with the register's store as a lookup, and takes the check results along on deletion.
 */
#include "stock/reserves/RsZepoEvidSkladySpar.h"

#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoEvidSkladySpar::CRsZepoEvidSkladySpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoEvidSkladySpar"));
    AddKeyColumn(QStringLiteral("nZepoEvidSkladuSpar"), &m_nZepoEvidSkladuSpar);
    AddGuidColumn(QStringLiteral("gZepoEvidSkladuSpar"), &m_gZepoEvidSkladuSpar);
    AddColumn(QStringLiteral("PorZepoEvidSkladuSpar"), &m_nPorZepoEvidSkladuSpar);
    AddColumn(QStringLiteral("gUzluSpar"), &m_gUzluSpar);
    AddColumn(QStringLiteral("IdeEvidSkladu"), &m_strIdeEvidSkladu);
    AddColumn(QStringLiteral("nZepoEvidSkladu"), &m_nZepoEvidSkladu);
    AddColumn(QStringLiteral("gEvidSkladu"), &m_gEvidSkladu);
    // Constructing a pair also constructs a store, so the store's constructor must not build a
    // pair in return; CRsZepoEvidSklady names the pair type only in its InitForDelete.
    m_pZepoEvidSklady = AddLookup(&m_nZepoEvidSkladu, QStringLiteral("nZepoEvidSkladu"),
                                  std::make_unique<CRsZepoEvidSklady>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}

QString CRsZepoEvidSkladySpar::GetDeleteQuestion() const
{
    return ZepoTableDeleteQuestion(QStringLiteral("ZepoEvidSkladySpar"));
}

QString CRsZepoEvidSkladySpar::GetDeleteErrorText() const
{
    return ZepoTableDeleteErrorText(QStringLiteral("ZepoEvidSkladySpar"));
}

void CRsZepoEvidSkladySpar::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    // The dependant is given by table name and not by class, so CRsZepoKontSpar, which itself
    // constructs this class as a lookup, need not be known here. The compiler checks none of these
    // texts: a renamed table, column or relation has to be changed here by hand.
    AddDeleteDependantOfTable(QStringLiteral("ZepoKontSpar"), QStringLiteral("nZepoEvidSkladuSpar"),
                              QStringLiteral("ZepoEvidSkladySparZepoKontSpar_nZepoEvidSkladuSpar"),
                              EZyrDependant::Delete);
}
