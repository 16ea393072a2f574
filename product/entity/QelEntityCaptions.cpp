/*
 * Adds the caption rows, compiled in from the .inc file, to the shared string table.
 */
#include "product/entity/QelEntityCaptions.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/bases/BaseList.h"
#include "product/entity/bases/CodeListList.h"

namespace {

constexpr SZyrStringRow kCaptions[] = {
#include "product/entity/EntityCaptions.inc"
};

} // namespace

void QelRegisterEntityCaptions()
{
    const CZyrRegistrant registrant(QStringLiteral("product/entity"));
    // A repeated call ends here, before the rows would be added a second time.
    if (registrant.IsRepeated())
        return;
    ZyrAddStringTable(kCaptions);
}
