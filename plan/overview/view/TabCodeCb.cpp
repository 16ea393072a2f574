/*
 * Ties four coded columns of the definition rows to their code lists and captions. The constants
 * link from other files only because the header, included first, declares them extern; a
 * namespace-scope constexpr would otherwise stay private to this file.
 */
#include "plan/overview/view/TabCodeCb.h"

#include "plan/overview/TabCodes.h"
#include "plan/overview/view/TabCaptionIds.h"

namespace QelTabSpecs {
constexpr SQelCodeListSpec TabColAlign{
    .column = "Zarovnani", .codes = QelCodesOf<CTabColAlign>, .captionId = kCapColZarovnani, .refillLinked = false};
constexpr SQelCodeListSpec TabFilterCond{
    .column = "Podminka", .codes = QelCodesOf<CTabFilterCond>, .captionId = kCapFilterPodminka, .refillLinked = false};
constexpr SQelCodeListSpec TabFilterJoin{
    .column = "Spojeni", .codes = QelCodesOf<CTabFilterJoin>, .captionId = kCapFilterSpojeni, .refillLinked = false};
constexpr SQelCodeListSpec TabSortDirect{
    .column = "Smer", .codes = QelCodesOf<CTabSortDirect>, .captionId = kCapSortSmer, .refillLinked = false};
} // namespace QelTabSpecs
