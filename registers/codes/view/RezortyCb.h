#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "registers/codes/RsRezorty.h"

// The department of a record, chosen by its code or by its name among the departments not
// cancelled; the key is stored.
namespace QelComboSpecs {
inline constexpr C IdeRezortu{.column = "IdeRezortu",
                              .captionId = 4735,
                              .keyColumn = "nRezortu",
                              .listSet = QelListOf<CRsRezortyPlatny>,
                              .ownSet = QelListOf<CRsRezorty>};
inline constexpr C NazRezortu{.column = "nRezortu",
                              .captionId = 5674,
                              .listColumn = "NazRezortu",
                              .flags = C::kEmpty,
                              .keyColumn = "nRezortu",
                              .listSet = QelListOf<CRsRezortyPlatny>,
                              .ownSet = QelListOf<CRsRezorty>};
} // namespace QelComboSpecs
