#include "product/entity/QelEntityCaptions.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/entity/BaseList.h"
#include "product/entity/CodeListList.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "product/entity/EntityCaptions.inc"
};

} // namespace

void QelRegisterEntityCaptions()
{
    const CZyrRegistrant registrant(QStringLiteral("product/entity"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
}
