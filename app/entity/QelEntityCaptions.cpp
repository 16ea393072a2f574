/*
 * Turns the included caption rows into a constant table and adds it to the string table on the
 * first call only.
 */
#include "app/entity/QelEntityCaptions.h"

#include "app/entity/BaseList.h"
#include "app/entity/CodeListList.h"
#include "app/entity/QelEntityCaptionIds.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"

namespace {

// The included file is expanded inside the braces, so it may hold only rows.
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
