/*
 * Describes the fields that hold a unit's code or name and narrows the units a name field offers.
 * The name specs share one list template and one edit class, and differ in the button they answer
 * to, in flags or in the columns they use. A form sets the edit's public members or calls
 * FollowCondition; GetQueryCondition reads them anew at each call, so they must be set before the
 * query is made.
 */
#include "registers/organisations/view/structure/OrgStruktEd.h"

#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace QelEditSpecs {
// The code has no button, template or edit class of its own: it is typed, not picked.
constexpr E IdeOrgStrukt{.column = "IdeOrgStrukt", .captionId = kCapIdeOrgStrukt, .flags = kS};
// The field shows the unit's name, while queryColumn names the outline number.
constexpr E NazOrgStrukt{.column = "NazOrgStrukt",
                         .captionId = kCapNazOrgStrukt,
                         .targetId = kPickOrgStrukt,
                         .templateId = kTplOrgStruktList,
                         .flags = kS,
                         .queryColumn = "WbsOrgStrukt",
                         .create = QelEditOf<CNazOrgStruktEd>};
// This and the next two specs repeat NazOrgStrukt with another button id, which lets one form hold
// several unit fields. What changes in one normally has to change in all.
constexpr E NazOrgStruktMob{.column = "NazOrgStrukt",
                            .captionId = kCapNazOrgStrukt,
                            .targetId = kPickOrgStruktMob,
                            .templateId = kTplOrgStruktList,
                            .flags = kS,
                            .queryColumn = "WbsOrgStrukt",
                            .create = QelEditOf<CNazOrgStruktEd>};
constexpr E NazOrgStruktPosk{.column = "NazOrgStrukt",
                             .captionId = kCapNazOrgStrukt,
                             .targetId = kPickOrgStruktPosk,
                             .templateId = kTplOrgStruktList,
                             .flags = kS,
                             .queryColumn = "WbsOrgStrukt",
                             .create = QelEditOf<CNazOrgStruktEd>};
constexpr E NazOrgStruktPrij{.column = "NazOrgStrukt",
                             .captionId = kCapNazOrgStrukt,
                             .targetId = kPickOrgStruktPrij,
                             .templateId = kTplOrgStruktList,
                             .flags = kS,
                             .queryColumn = "WbsOrgStrukt",
                             .create = QelEditOf<CNazOrgStruktEd>};
// Uses the same button as NazOrgStrukt and differs from it only by the added kTakeAsIs.
constexpr E NazOrgStruktZdr{.column = "NazOrgStrukt",
                            .captionId = kCapNazOrgStrukt,
                            .targetId = kPickOrgStrukt,
                            .templateId = kTplOrgStruktList,
                            .flags = kS | E::kTakeAsIs,
                            .queryColumn = "WbsOrgStrukt",
                            .create = QelEditOf<CNazOrgStruktEd>};
// Here the field's own column is NazOrgStruktZdr, so lookupTable and lookupColumn say where the
// name is found: in NazOrgStrukt of OrgStrukt. Unlike the other name specs, its queryColumn is the
// name and not the outline number.
constexpr E NazOrgStruktZdrPlan{.column = "NazOrgStruktZdr",
                                .captionId = kCapNazOrgStrukt,
                                .targetId = kPickNazOrgStruktZdr,
                                .templateId = kTplOrgStruktList,
                                .flags = kS,
                                .lookupTable = "OrgStrukt",
                                .lookupColumn = "NazOrgStrukt",
                                .queryColumn = "NazOrgStrukt",
                                .create = QelEditOf<CNazOrgStruktEd>};
} // namespace QelEditSpecs

bool CNazOrgStruktEd::FollowCondition(CZyrBoundEdit* condition)
{
    // Only the pointer is kept, so the followed edit must stay alive as long as this one may be
    // queried.
    m_pConditionEdit = condition;
    return true;
}

QString CNazOrgStruktEd::GetQueryCondition()
{
    // Joins up to four conditions; one that does not apply is passed as an empty text. With
    // m_bSuperior on and the organisation name "Nemocnice", the units offered have a superior unit
    // and an organisation whose name starts with "Nemocnice". The name is read through a pointer,
    // so a later change of it counts at the next query, and the string must outlive this edit.
    // Turning m_bSuperior off admits the top units too.
    return QelJoinConditions({CQelEditMember::GetQueryCondition(),
                              m_bSuperior ? QStringLiteral("nOrgStruktVys IS NOT NULL") : QString(),
                              QelLinkCondition(m_pConditionEdit),
                              m_pOrgNameValue ? QelStartsWith(QStringLiteral("NazOrg"), *m_pOrgNameValue) : QString()});
}
