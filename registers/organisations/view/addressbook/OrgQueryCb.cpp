/*
 * Defines the query combo that finds organisations by activity.
 */
#include "registers/organisations/view/addressbook/OrgQueryCb.h"

#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsOrg.h"

namespace QelComboSpecs {
// The name comes from the activity row but the listed set is CRsOrgCinnosti, so prepareList has to
// join m_pCinnosti; without it the key column Cinnosti.nCinnosti has no source.
constexpr C NazCinnostiQuery{.column = "NazCinnosti",
                             .flags = C::kAnyNode,
                             .listSort = "NazCinnosti",
                             .keyColumn = "Cinnosti.nCinnosti",
                             .listSet = QelListOf<CRsOrgCinnosti>,
                             .ownSet = QelListOf<CRsCinnosti>,
                             .scope = &ScopeOrg,
                             .prepareList = QelJoinList<CRsOrgCinnosti, &CRsOrgCinnosti::m_pCinnosti>};
} // namespace QelComboSpecs
