#include "app/entity/QelEntityCaptions.h"

#include "app/entity/BaseList.h"
#include "app/entity/CodeListList.h"
#include "app/entity/QelEntityCaptionIds.h"
#include "framework/ui/ZyrUiStrings.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "app/entity/EntityCaptions.inc"
};

} // namespace

void QelRegisterEntityCaptions()
{
    static const bool registered = (ZyrAddStringTable(kCaptions), true);
    Q_UNUSED(registered);
}
