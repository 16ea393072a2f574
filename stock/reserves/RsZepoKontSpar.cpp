/*
 * Binds single differences to table ZepoKontSpar and joins each to its kind and to the pairing
 * rows of four areas: ZepoMatSpar, ZepoProstrSpar, ZepoUctStavSpar and ZepoEvidSkladySpar. The
 * class only declares columns and lookups; the deletion of its rows is arranged by the records
 * they refer to, such as CRsZepoKont.
 */
#include "stock/reserves/RsZepoKontSpar.h"

#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/RsZepoUctStavSpar.h"

CRsZepoKontSpar::CRsZepoKontSpar(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoKontSpar"));
    AddKeyColumn(QStringLiteral("nZepoKontSpar"), &m_nZepoKontSpar);
    AddGuidColumn(QStringLiteral("gZepoKontSpar"), &m_gZepoKontSpar);
    AddColumn(QStringLiteral("PorZepoKontSpar"), &m_nPorZepoKontSpar);
    AddColumn(QStringLiteral("gUzluSpar"), &m_gUzluSpar);
    AddColumn(QStringLiteral("nZepoKont"), &m_nZepoKont);
    AddColumn(QStringLiteral("nZepoMatSpar"), &m_nZepoMatSpar);
    AddColumn(QStringLiteral("nZepoProstrSpar"), &m_nZepoProstrSpar);
    AddColumn(QStringLiteral("nZepoUctStavSpar"), &m_nZepoUctStavSpar);
    AddColumn(QStringLiteral("nZepoEvidSkladuSpar"), &m_nZepoEvidSkladuSpar);
    AddColumn(QStringLiteral("KlicSpar"), &m_strKlicSpar);
    // Both compared values are texts, so one pair of columns serves every area, whatever the type
    // of the compared column.
    AddColumn(QStringLiteral("HodnRef"), &m_strHodnRef);
    AddColumn(QStringLiteral("HodnKont"), &m_strHodnKont);
    // The lookups bring their own lookups along: the kind constructs a CRsTypy, the store pair
    // below a CRsZepoEvidSklady. One recordset thus builds a whole tree, and a class in it that
    // constructed a CRsZepoKontSpar in its constructor would never finish.
    m_pZepoKont = AddLookup(&m_nZepoKont, QStringLiteral("nZepoKont"), std::make_unique<CRsZepoKont>(pDatabase));
    // All four pairing lookups are set up for every recordset, because the area is known only from
    // the row.
    m_pZepoMatSpar =
        AddLookup(&m_nZepoMatSpar, QStringLiteral("nZepoMatSpar"), std::make_unique<CRsZepoMatSpar>(pDatabase));
    m_pZepoProstrSpar = AddLookup(&m_nZepoProstrSpar, QStringLiteral("nZepoProstrSpar"),
                                  std::make_unique<CRsZepoProstrSpar>(pDatabase));
    m_pZepoUctStavSpar = AddLookup(&m_nZepoUctStavSpar, QStringLiteral("nZepoUctStavSpar"),
                                   std::make_unique<CRsZepoUctStavSpar>(pDatabase));
    m_pZepoEvidSkladySpar = AddLookup(&m_nZepoEvidSkladuSpar, QStringLiteral("nZepoEvidSkladuSpar"),
                                      std::make_unique<CRsZepoEvidSkladySpar>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::Find);
}
