#include "registers/resources/view/ProstrCb.h"

#include "app/core/RsTypyBranch.h"

namespace QelComboSpecs {
constexpr C NazTypuProstr =
    Typu(4580, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuProstrCb>);
constexpr C NazTypuZasoby =
    Typu(4580, QelListOf<CRsTypyProstr>, QelListOf<CRsTypyProstr>, 0, "NazTypu", QelComboOf<CNazTypuZasobyCb>);
} // namespace QelComboSpecs
