/*
 * Describes the edit fields that show or pick code list values, as constant specs, and implements
 * the two edit classes that some of them create. A spec names the column and caption, and
 * optionally the target, list template and condition. Its create entry selects the class:
 * CQelValidCodeEd adds a check for cancelled codes on commit, and CQelKeyLinkEd narrows the query
 * by a combo box. Both read their column names back from Spec().
 */
#include "registers/codes/view/CodeEd.h"

#include "app/core/QelTemplateIds.h"
#include "app/entity/QelCancelledCheck.h"
#include "registers/codes/view/CodeListsTemplateIds.h"

namespace QelEditSpecs {
// The region and district specs name the same column and differ only in caption, so the spec alone
// does not tell which CzNuts join is meant.
constexpr E NazCzNuts3{.column = "NazCzNuts", .captionId = 4464};
constexpr E NazCzNuts4{.column = "NazCzNuts", .captionId = 4465};
constexpr E NazOrp{.column = "NazOrp", .captionId = 4535};
constexpr E IdeRezortu{.column = "IdeRezortu", .captionId = 4735, .flags = kS};
// The condition carries the table name because several code lists have a JeZruseno column, and an
// unqualified one would be ambiguous in a join.
constexpr E IdeNd{.column = "IdeNd",
                  .captionId = 4179,
                  .targetId = 7666,
                  .templateId = kTplNdList,
                  .flags = kS,
                  .condition = "Nd.JeZruseno = 'N'",
                  .create = QelEditOf<CQelValidCodeEd>};
// Equal to IdeNd except for lookupTable; a change to one normally belongs in the other as well.
// The CzCpa and UcelUziti pairs follow the same pattern.
constexpr E IdeNdPlan{.column = "IdeNd",
                      .captionId = 4179,
                      .targetId = 7666,
                      .templateId = kTplNdList,
                      .flags = kS,
                      .lookupTable = "Nd",
                      .condition = "Nd.JeZruseno = 'N'",
                      .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeCzCpa{.column = "IdeCzCpa",
                     .captionId = 5023,
                     .targetId = 8708,
                     .templateId = kTplCzCpaList,
                     .flags = kS,
                     .condition = "CzCpa.JeZruseno = 'N'",
                     .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeCzCpaPlan{.column = "IdeCzCpa",
                         .captionId = 5023,
                         .targetId = 8708,
                         .templateId = kTplCzCpaList,
                         .flags = kS,
                         .lookupTable = "CzCpa",
                         .condition = "CzCpa.JeZruseno = 'N'",
                         .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeNomen{.column = "IdeNomen", .captionId = 5254, .flags = kS};
// Shares the list template with IdeNd but has its own target, and sets neither a condition nor
// CQelValidCodeEd, so no cancelled check is requested here.
constexpr E NazNd{.column = "NazNd", .captionId = 4505, .targetId = 7667, .templateId = kTplNdList, .flags = kS};
constexpr E NazNomen{
    .column = "NazNomen", .captionId = 5255, .targetId = 8832, .templateId = kTplNomenList, .flags = kS};
constexpr E NazCzCpa{
    .column = "NazCzCpa", .captionId = 5024, .targetId = 8707, .templateId = kTplCzCpaList, .flags = kS};
constexpr E IdeOrp{.column = "IdeOrp", .captionId = 4187};
constexpr E KodCzNuts3{.column = "KodCzNuts", .captionId = 4314};
constexpr E KodCzNuts4{.column = "KodCzNuts", .captionId = 4315};
constexpr E IdeUcelUziti{.column = "IdeUcelUziti",
                         .captionId = 4207,
                         .targetId = 7720,
                         .templateId = kTplUcelUzitiList,
                         .flags = kS,
                         .condition = "UcelUziti.JeZruseno = 'N'",
                         .create = QelEditOf<CQelValidCodeEd>};
constexpr E IdeUcelUzitiPlan{.column = "IdeUcelUziti",
                             .captionId = 4207,
                             .targetId = 7720,
                             .templateId = kTplUcelUzitiList,
                             .flags = kS,
                             .lookupTable = "UcelUziti",
                             .condition = "UcelUziti.JeZruseno = 'N'",
                             .create = QelEditOf<CQelValidCodeEd>};
// keyColumn is what CQelKeyLinkEd compares with the combo box, so a spec creating that class has
// to fill it in.
constexpr E NazSluzby{.column = "NazSluzby",
                      .captionId = 4562,
                      .targetId = 7714,
                      .templateId = kTplSluzbyList,
                      .keyColumn = "Sluzby.nTypuSluzby",
                      .create = QelEditOf<CQelKeyLinkEd>};
constexpr E IdeRadyVozu{.column = "IdeRadyVozu",
                        .captionId = 4194,
                        .targetId = 7723,
                        .templateId = kTplVlakyVozyList,
                        .keyColumn = "VlakyVozy.DruhVozu",
                        .create = QelEditOf<CQelKeyLinkEd>};
} // namespace QelEditSpecs

// The order matters: the base commit comes first, and if it fails the cancelled check is not
// reached. With m_bCheckCancelled off, the base result alone decides; otherwise
// QelAcceptNotCancelled can still refuse the value.
bool CQelValidCodeEd::CommitValue()
{
    return CQelEditMember::CommitValue() &&
           (!m_bCheckCancelled || QelAcceptNotCancelled(*this, QString::fromUtf8(Spec().column), false));
}

// Adds the key condition to the inherited one instead of replacing it. It is built anew at each
// call from m_pCombo, so for NazSluzby the services are limited through Sluzby.nTypuSluzby.
QString CQelKeyLinkEd::GetQueryCondition()
{
    return QelJoinConditions(
        {CQelEditMember::GetQueryCondition(), QelComboKeyCondition(QString::fromUtf8(Spec().keyColumn), m_pCombo)});
}
