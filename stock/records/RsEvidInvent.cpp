/*
 * Maps the table EvidInvent to a recordset: the constructor binds columns to members and registers
 * four related recordsets as lookups. The defaults of a new row and the filter for its unique
 * scope then refer to the same members by address. UseStoreBuilding widens the query to the
 * store's building for callers that need it.
 */
#include "stock/records/RsEvidInvent.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "measures/RsUdal.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"

#include <cmath>

namespace {

constexpr long kItemsPerPage = 15;

} // namespace

CRsEvidInvent::CRsEvidInvent(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidInvent"));
    AddKeyColumn(QStringLiteral("nEvidInvent"), &m_nEvidInvent);
    AddGuidColumn(QStringLiteral("gEvidInvent"), &m_gEvidInvent);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddColumn(QStringLiteral("NazEvidInvent"), &m_strNazEvidInvent);
    AddColumn(QStringLiteral("DatEvidInvent"), &m_DatEvidInvent);
    AddColumn(QStringLiteral("CisloJednaci"), &m_strCisloJednaci);
    AddColumn(QStringLiteral("PocPolStr"), &m_nPocPolStr);
    AddColumn(QStringLiteral("VytiskCislo"), &m_nVytiskCislo);
    AddColumn(QStringLiteral("PrilohaCislo"), &m_nPrilohaCislo);
    AddColumn(QStringLiteral("NazOrg1"), &m_strNazOrg1);
    AddColumn(QStringLiteral("NazOrg2"), &m_strNazOrg2);
    AddColumn(QStringLiteral("NazOrgStrukt1"), &m_strNazOrgStrukt1);
    AddColumn(QStringLiteral("NazOrgStrukt2"), &m_strNazOrgStrukt2);
    // A lookup pairs a key member of this row with the key column of the other table and takes
    // over the recordset created for it; the member assigned here gives access to it.
    m_pEvidInventSkup = AddLookup(&m_nEvidInventSkup, QStringLiteral("nEvidInventSkup"),
                                  std::make_unique<CRsEvidInventSkup>(pDatabase));
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSklady>(pDatabase));
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase, false));
    m_pSklady = AddLookup(&m_nSkladu, QStringLiteral("nSkladu"), std::make_unique<CRsSklady>(pDatabase));
}

// The base goes first, so its defaults cannot overwrite those set here. The page size is set
// regardless, the name and date only when still unset. The null flag is cleared along with each
// value, so that the field no longer counts as NULL.
void CRsEvidInvent::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_nPocPolStr = kItemsPerPage;
    SetFieldNull(&m_nPocPolStr, false);
    if (m_strNazEvidInvent.isEmpty()) {
        m_strNazEvidInvent = QStringLiteral("Inventura");
        SetFieldNull(&m_strNazEvidInvent, false);
    }
    // A NULL date read back through a driver may lose or gain a fraction of a second.
    if (std::abs((m_DatEvidInvent - CZyrDateTime::NullDate()).GetTotalSeconds()) < 0.5) {
        // Reached for a difference under half a second either way: 0.3 s still counts as no date,
        // while 0.5 s or more keeps the date.
        m_DatEvidInvent.SetToday();
        SetFieldNull(&m_DatEvidInvent, false);
    }
}

// Collects the node, the four scope keys and the four organisation names into one filter, so two
// inventories clash only when all of them agree.
void CRsEvidInvent::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    // A scope left out is stored as NULL, a new row holds 0: both mean none.
    for (const auto& [member, column] :
         {std::pair{&m_nEvidInventSkup, "nEvidInventSkup"}, std::pair{&m_nEvidSkladu, "nEvidSkladu"},
          std::pair{&m_nUdal, "nUdal"}, std::pair{&m_nSkladu, "nSkladu"}})
        unique.AddLongZeroIsNull(member, QLatin1String(column));
    for (const auto& [member, column] :
         {std::pair{&m_strNazOrg1, "NazOrg1"}, std::pair{&m_strNazOrg2, "NazOrg2"},
          std::pair{&m_strNazOrgStrukt1, "NazOrgStrukt1"}, std::pair{&m_strNazOrgStrukt2, "NazOrgStrukt2"}})
        unique.AddText(member, QLatin1String(column));
    AddUniqueFilter(unique);
}

// Works from the outside in: the store is marked as used and initialized before its building is
// reached, and the building before its organisation. The returned building is the object joined
// here, not a new one. The event and the warehouse are left as they were.
CRsBudovy* CRsEvidInvent::UseStoreBuilding()
{
    m_pEvidInventSkup->SetUsed();
    CRsEvidSklady* store = m_pEvidSklady;
    store->SetUsed();
    store->Initialize();
    CRsBudovy* building = store->m_pBudovy;
    building->SetUsed();
    building->Initialize();
    building->m_pOrg->SetUsed();
    return building;
}
