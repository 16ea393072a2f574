#include "stock/view/StockEd.h"

#include "measures/view/MeasuresCaptionIds.h"
#include "stock/view/StockCaptionIds.h"

namespace QelEditSpecs {
constexpr E IdeEvidUdal{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .flags = kS};
constexpr E NazEvidInventSkup{.column = "NazEvidInventSkup", .captionId = kCapNazEvidInventSkup, .flags = kS};
constexpr E SymZdroje{.column = "SymZdroje", .captionId = kCapSymZdroje};
} // namespace QelEditSpecs
