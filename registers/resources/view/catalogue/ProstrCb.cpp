/*
 * Defines the two specifications of the means type combo, which share caption, list and column and
 * differ in the combo class they create.
 */
#include "registers/resources/view/catalogue/ProstrCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace QelComboSpecs {
// The extern declarations in the header give both constants external linkage, which constexpr
// alone would not.
constexpr C NazTypuProstr =
    Typu(kCapTypProstr, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuProstrCb>);
constexpr C NazTypuZasoby =
    Typu(kCapTypProstr, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuZasobyCb>);
} // namespace QelComboSpecs
