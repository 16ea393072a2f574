/*
 * Describes five lookup fields of the plan forms, each joining a text column of the plan to the
 * table searched, its list template and its picker button's control id. EvidPlanFormDecl hands
 * them to its edit fields as template arguments. Namespace-scope constants have internal linkage
 * by default, so the header's extern declarations must come before these definitions, or other
 * translation units could not link to them.
 */
#include "stock/plans/view/EvidPlanEd.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeNomenPlan{.column = "IdeNomen",
                         .captionId = kCapIdeNomen,
                         .targetId = kPickNomen,
                         .templateId = kTplNomenList,
                         .flags = kS,
                         .lookupTable = "Nomen"};
constexpr E IdeMJPlan{.column = "IdeMJ",
                      .captionId = kCapIdeMJ,
                      .targetId = kPickMJPlan,
                      .templateId = kTplMjList,
                      .flags = kS,
                      .lookupTable = "MJ"};
// The pick comes back to CEvidPlanForm under this target id, and the form then also takes the
// store's node.
constexpr E IdeEvidSkladuPlan{.column = "IdeEvidSkladu",
                              .captionId = kCapIdeEvidSkladu,
                              .targetId = kPickEvidSkladuPlan,
                              .templateId = kTplEvidSkladyList,
                              .flags = kS,
                              .lookupTable = "EvidSklady"};
constexpr E IdeSmlouvyPlan{.column = "IdeSmlouvy",
                           .captionId = kCapIdeSmlouvy,
                           .targetId = kPickSmlouvy,
                           .templateId = kTplSmlouvyList,
                           .flags = kS,
                           .lookupTable = "Smlouvy"};
// Only the issue plan declares a control for this lookup.
constexpr E IdeEvidUdalPlan{.column = "IdeEvidUdal",
                            .captionId = kCapIdeEvidUdal,
                            .targetId = kPickEvidUdalPlan,
                            .templateId = kTplEvidUdalList,
                            .flags = kS,
                            .lookupTable = "Udal"};
} // namespace QelEditSpecs
