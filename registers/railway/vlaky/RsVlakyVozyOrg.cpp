/*
 * Binds one row of table VlakyVozyOrg to the members of the class, attaches the car series and the
 * car type as lookups, and defines what makes a row a duplicate. Columns are bound by member
 * address, and each lookup is tied to the same key member as its foreign key column, so row and
 * lookup share one value.
 */
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "product/core/QelNodeKeys.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

CRsVlakyVozyOrg::CRsVlakyVozyOrg(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("VlakyVozyOrg"));
    AddKeyColumn(QStringLiteral("nVlakyVozyOrg"), &m_nVlakyVozyOrg);
    AddGuidColumn(QStringLiteral("gVlakyVozyOrg"), &m_gVlakyVozyOrg);
    AddColumn(QStringLiteral("nVlakyVozu"), &m_nVlakyVozu);
    AddColumn(QStringLiteral("nVlakyVozyTypy"), &m_nVlakyVozyTypy);
    AddColumn(QStringLiteral("NazOrgDrzitele"), &m_strNazOrgDrzitele);
    AddColumn(QStringLiteral("NazOrgVlastnika"), &m_strNazOrgVlastnika);
    AddColumn(QStringLiteral("MnoVozu"), &m_nMnoVozu);
    m_pVlakyVozy = AddLookup(&m_nVlakyVozu, QStringLiteral("nVlakyVozu"), std::make_unique<CRsVlakyVozy>(pDatabase));
    m_pVlakyVozyTypy =
        AddLookup(&m_nVlakyVozyTypy, QStringLiteral("nVlakyVozyTypy"), std::make_unique<CRsVlakyVozyTypy>(pDatabase));
}

CRsVlakyVozyOrg::~CRsVlakyVozyOrg() = default;

void CRsVlakyVozyOrg::ClearLookupText()
{
    // Only the two names are emptied; the series and type keys and the number of cars stay.
    m_strNazOrgDrzitele.clear();
    m_strNazOrgVlastnika.clear();
}

void CRsVlakyVozyOrg::DefineUniqueKey()
{
    // All five parts go into one filter, so rows clash only when the whole combination matches:
    // another owner makes another row, another MnoVozu does not.
    CZyrUniqFilter holder(this);
    QelAddUniqueKey(holder, &m_nUzlu, QStringLiteral("nUzlu"));
    QelAddUniqueKey(holder, &m_nVlakyVozu, QStringLiteral("nVlakyVozu"));
    QelAddUniqueKey(holder, &m_nVlakyVozyTypy, QStringLiteral("nVlakyVozyTypy"));
    holder.AddText(&m_strNazOrgDrzitele, QStringLiteral("NazOrgDrzitele"));
    holder.AddText(&m_strNazOrgVlastnika, QStringLiteral("NazOrgVlastnika"));
    AddUniqueFilter(holder);
}
