#include "registers/organisations/view/JmenoEd.h"

#include "app/core/QelCaptionIds.h"

namespace QelEditSpecs {
constexpr E TitulPred{.column = "TitulPred", .captionId = 4808};
constexpr E TitulZa{.column = "TitulZa", .captionId = 4809};
constexpr E RodneCislo{.column = "RodneCislo", .captionId = 4737};
constexpr E Jmeno{.column = "Jmeno", .captionId = kCapJmeno};
constexpr E IdeOsoby{.column = "IdeOsoby", .captionId = kCapIdeOsoby, .flags = E::kStartsEdit};
constexpr E KodSpoje{.column = "KodSpoje", .captionId = 4335};
constexpr E PopisSpoje{.column = "PopisSpoje", .captionId = 4662};
} // namespace QelEditSpecs
