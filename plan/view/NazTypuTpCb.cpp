#include "plan/view/NazTypuTpCb.h"

#include "app/core/RsTypyBranch.h"

namespace QelComboSpecs {
constexpr C NazTypuTp =
    Typu(4585, QelListOf<CRsTypyTp>, QelListOf<CRsTypyTp>, C::kEmpty, "NazTypu", QelComboOf<CNazTypuTpCb>);
} // namespace QelComboSpecs
