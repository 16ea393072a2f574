#include "notify/mobile/view/MobileEd.h"

#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

namespace QelEditSpecs {
constexpr E IdeAnZdrojeMob{.column = "IdeAnZdroje", .captionId = kCapIdeAnZdrojeMob};
constexpr E KodMobEmail{.column = "KodMobEmail", .captionId = kCapKodMobEmail};
constexpr E KodMobEmailVyr{.column = "KodMobEmailVyr", .captionId = kCapKodMobEmailVyr};
constexpr E KodMobSpoje{.column = "KodMobSpoje", .captionId = kCapKodMobSpoje};
constexpr E NazOrgMob{.column = "NazOrg",
                      .captionId = kCapNazOrg,
                      .targetId = kPickOrgMob,
                      .templateId = kTplOrgExtList,
                      .flags = kSA | E::kRelink,
                      .create = QelEditOf<CNazOrgEd>};
} // namespace QelEditSpecs
