/*
 * Describes the edit members for codes and names of classifications, services and wagon series,
 * and implements the two that need behaviour of their own. A spec ties a field to its column and
 * caption and, where a value can be picked, to a pick control and the list template it opens. The
 * spec's create entry chooses the class: CQelValidCodeEd checks a code when it is committed,
 * CQelKeyLinkEd narrows the query by a combo's key.
 */
#include "codelists/view/classifications/CodeEd.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCancelledCheck.h"

namespace QelEditSpecs {
// Region and district share the column NazCzNuts, so the two specs differ only in the caption.
constexpr E NazCzNuts3{.column = "NazCzNuts", .captionId = kCapNazKraje};
constexpr E NazCzNuts4{.column = "NazCzNuts", .captionId = kCapNazOkresu};
constexpr E NazOrp{.column = "NazOrp", .captionId = kCapNazObceSRp};
constexpr E IdeRezortu{.column = "IdeRezortu", .captionId = kCapRezort, .flags = kS};
// The condition covers what the list offers and the class covers what is typed, so the two entries
// belong together: dropping either would let cancelled codes in by that way.
constexpr E IdeNd{.column = "IdeNd",
                  .captionId = kCapIdeNd,
                  .targetId = kPickNd,
                  .templateId = kTplNdList,
                  .flags = kS,
                  .condition = "Nd.JeZruseno = 'N'",
                  .create = QelEditOf<CQelValidCodeEd>};
// Differs from IdeNd only in naming the lookup table. The condition is qualified with that same
// table name, so the two must change together.
constexpr E IdeNdPlan{.column = "IdeNd",
                      .captionId = kCapIdeNd,
                      .targetId = kPickNd,
                      .templateId = kTplNdList,
                      .flags = kS,
                      .lookupTable = "Nd",
                      .condition = "Nd.JeZruseno = 'N'",
                      .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeCzCpa{.column = "IdeCzCpa",
                     .captionId = kCapIdeCzCpa,
                     .targetId = kPickCzCpa,
                     .templateId = kTplCzCpaList,
                     .flags = kS,
                     .condition = "CzCpa.JeZruseno = 'N'",
                     .create = QelEditOf<CQelValidCodeEd>};
// The same pairing as IdeNd and IdeNdPlan: everything but the lookup table must stay equal to
// IdeCzCpa.
constexpr E IdeCzCpaPlan{.column = "IdeCzCpa",
                         .captionId = kCapIdeCzCpa,
                         .targetId = kPickCzCpa,
                         .templateId = kTplCzCpaList,
                         .flags = kS,
                         .lookupTable = "CzCpa",
                         .condition = "CzCpa.JeZruseno = 'N'",
                         .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeNomen{.column = "IdeNomen", .captionId = kCapIdeNomen, .flags = kS};
// Adds a pick control and the nomenclature list to the column and caption of IdeNomen, which has
// neither.
constexpr E IdeNomenProstr{
    .column = "IdeNomen", .captionId = kCapIdeNomen, .targetId = kPickNomen, .templateId = kTplNomenList, .flags = kS};
// Opens the same list as IdeNd but through a pick control of its own, so the code and the name can
// stand on one form without sharing a control id.
constexpr E NazNd{
    .column = "NazNd", .captionId = kCapNazNd, .targetId = kPickNazNd, .templateId = kTplNdList, .flags = kS};
constexpr E NazNomen{.column = "NazNomen",
                     .captionId = kCapNazNomen,
                     .targetId = kPickNazNomen,
                     .templateId = kTplNomenList,
                     .flags = kS};
constexpr E NazCzCpa{.column = "NazCzCpa",
                     .captionId = kCapNazCzCpa,
                     .targetId = kPickNazCzCpa,
                     .templateId = kTplCzCpaList,
                     .flags = kS};
constexpr E IdeOrp{.column = "IdeOrp", .captionId = kCapIdeOrp};
// Again one column for two levels, told apart by the caption alone.
constexpr E KodCzNuts3{.column = "KodCzNuts", .captionId = kCapKodKraje};
constexpr E KodCzNuts4{.column = "KodCzNuts", .captionId = kCapKodOkresu};
constexpr E IdeUcelUziti{.column = "IdeUcelUziti",
                         .captionId = kCapIdeUcelUziti,
                         .targetId = kPickUcelUziti,
                         .templateId = kTplUcelUzitiList,
                         .flags = kS,
                         .condition = "UcelUziti.JeZruseno = 'N'",
                         .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeUcelUzitiPlan{.column = "IdeUcelUziti",
                             .captionId = kCapIdeUcelUziti,
                             .targetId = kPickUcelUziti,
                             .templateId = kTplUcelUzitiList,
                             .flags = kS,
                             .lookupTable = "UcelUziti",
                             .condition = "UcelUziti.JeZruseno = 'N'",
                             .create = QelEditOf<CQelValidCodeEd>};
// The key column carries its table name because it goes into the query condition built by
// CQelKeyLinkEd. The form has to set m_pCombo, which starts as null.
constexpr E NazSluzby{.column = "NazSluzby",
                      .captionId = kCapNazSluzby,
                      .targetId = kPickSluzby,
                      .templateId = kTplSluzbyList,
                      .keyColumn = "Sluzby.nTypuSluzby",
                      .create = QelEditOf<CQelKeyLinkEd>};
// Works as NazSluzby does, with the wagon kind as the key: the combo's choice is compared with
// VlakyVozy.DruhVozu.
constexpr E IdeRadyVozu{.column = "IdeRadyVozu",
                        .captionId = kCapIdeRadyVozu,
                        .targetId = kPickIdeRadyVozu,
                        .templateId = kTplVlakyVozyList,
                        .flags = kS,
                        .keyColumn = "VlakyVozy.DruhVozu",
                        .create = QelEditOf<CQelKeyLinkEd>};
} // namespace QelEditSpecs

// The base commits first, and if it fails its refusal stands and no cancelled check is made. With
// m_bCheckCancelled off the base's result is the whole answer. The column comes from the spec, so
// one class serves IdeNd, IdeCzCpa and IdeUcelUziti.
bool CQelValidCodeEd::CommitValue()
{
    return CQelEditMember::CommitValue() &&
           (!m_bCheckCancelled || QelAcceptNotCancelled(*this, QString::fromUtf8(Spec().column), false));
}

// The key condition is added to the base's condition rather than replacing it, so a condition in
// the spec stays in force. The combo is read on each call, so a new choice counts from the next
// query on.
QString CQelKeyLinkEd::GetQueryCondition()
{
    return QelJoinConditions(
        {CQelEditMember::GetQueryCondition(), QelComboKeyCondition(QString::fromUtf8(Spec().keyColumn), m_pCombo)});
}
