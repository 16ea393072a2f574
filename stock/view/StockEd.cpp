#include "stock/view/StockEd.h"

namespace QelEditSpecs {
constexpr E IdeEvidUdal{.column = "IdeEvidUdal", .captionId = 4900, .flags = kS};
constexpr E NazEvidInventSkup{.column = "NazEvidInventSkup", .captionId = 4479, .flags = kS};
} // namespace QelEditSpecs
