#include "registers/organisations/view/structure/FunkceEd.h"

#include "product/core/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
constexpr E NazFunkce{.column = "NazFunkce",
                      .captionId = kCapNazFunkce,
                      .targetId = 7659,
                      .templateId = kTplFunkceList,
                      .create = QelEditOf<CQelLinkedEdit>};
constexpr E NazFunkceZdr{.column = "NazFunkce",
                         .captionId = kCapNazFunkce,
                         .targetId = 7659,
                         .templateId = kTplFunkceList,
                         .flags = E::kTakeAsIs,
                         .create = QelEditOf<CQelLinkedEdit>};
} // namespace QelEditSpecs
