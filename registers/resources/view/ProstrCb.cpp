/*
 * Declares two combos over the resource types of CRsTypyProstr, alike in caption, sets and column
 * and different only in the combo class created.
 */
#include "registers/resources/view/ProstrCb.h"

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelEntityCaptionIds.h"

namespace QelComboSpecs {
constexpr C NazTypuProstr =
    Typu(kCapTypProstr, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuProstrCb>);
constexpr C NazTypuZasoby =
    Typu(kCapTypProstr, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuZasobyCb>);
} // namespace QelComboSpecs
