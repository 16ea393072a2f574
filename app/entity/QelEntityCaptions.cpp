#include "app/entity/QelEntityCaptions.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "app/entity/EntityCaptions.inc"
};

} // namespace

void QelRegisterEntityCaptions()
{
    const CZyrRegistrant registrant(QStringLiteral("app/entity"));
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
}
