#include "plan/view/NazTypuTpCb.h"

#include "product/core/RsTypyBranch.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace QelComboSpecs {
constexpr C NazTypuTp =
    Typu(kCapTypTp, QelListOf<CRsTypyTp>, QelListOf<CRsTypyTp>, C::kEmpty, "NazTypu", QelComboOf<CNazTypuTpCb>);
} // namespace QelComboSpecs
