#include "stock/view/StockEd.h"

#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelControlIds.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeEvidUdal{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .flags = kS};
constexpr E NazEvidInventSkup{.column = "NazEvidInventSkup", .captionId = kCapNazEvidInventSkup, .flags = kS};
constexpr E SymZdroje{.column = "SymZdroje", .captionId = kCapSymZdroje};
constexpr E NazProstrZepo{.column = "NazProstr",
                          .captionId = kCapNazProstrRef,
                          .targetId = kPickProstr,
                          .templateId = kTplZepoRefProstrList,
                          .flags = kS,
                          .lookupTable = "ZepoProstr",
                          .lookupColumn = "ZepoProstr.NazProstr",
                          .queryColumn = "ZepoProstr.NazProstr"};
} // namespace QelEditSpecs
