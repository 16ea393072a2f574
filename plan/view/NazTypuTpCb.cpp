#include "plan/view/NazTypuTpCb.h"

#include "app/core/RsTypyBranch.h"
#include "app/entity/QelEntityCaptionIds.h"

namespace QelComboSpecs {
constexpr C NazTypuTp =
    Typu(kCapTypTp, QelListOf<CRsTypyTp>, QelListOf<CRsTypyTp>, C::kEmpty, "NazTypu", QelComboOf<CNazTypuTpCb>);
} // namespace QelComboSpecs
