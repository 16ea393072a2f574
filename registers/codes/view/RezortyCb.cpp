#include "registers/codes/view/RezortyCb.h"

#include "registers/codes/RsRezorty.h"

namespace QelComboSpecs {
constexpr C IdeRezortu{.column = "IdeRezortu",
                       .captionId = 4735,
                       .keyColumn = "nRezortu",
                       .listSet = QelListOf<CRsRezortyPlatny>,
                       .ownSet = QelListOf<CRsRezorty>};
constexpr C NazRezortu{.column = "nRezortu",
                       .captionId = 5674,
                       .listColumn = "NazRezortu",
                       .flags = C::kEmpty,
                       .keyColumn = "nRezortu",
                       .listSet = QelListOf<CRsRezortyPlatny>,
                       .ownSet = QelListOf<CRsRezorty>};
} // namespace QelComboSpecs
