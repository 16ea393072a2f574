#include "app/entity/QelEntityCaptions.h"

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
