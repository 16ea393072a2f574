/*
 * Declares the edit fields that pick measures, steps and event solutions, and builds the query
 * conditions of the two that depend on other controls. The specs are constant data; three of them
 * name an edit class through their create member, so the field becomes a CNazAnPrjSloEd or
 * CNazAnPrjResEd. The step edit rewrites its own condition onto the measure and head measure
 * tables once a measure edit is linked. The solution edit reads a radio group and two combos each
 * time it is asked. The links are plain pointers that start as null, and each is tested before
 * use.
 */
#include "measures/view/AnPrjEd.h"

#include "codelists/view/CodeListsTemplateIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "measures/RsOpa.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"

namespace {

// The head measure's solution the mode asks for.
QString SolutionPart(long nMode)
{
    // The null mode is tested first because it asks for measures without a solution, while the
    // last line takes in the modes left over. Mode 1 gives "AnPrjHlv.KodReseni = 1", mode 2 gives
    // "AnPrjHlv.KodReseni IS NOT NULL".
    if (nMode == kPseudoNullLong)
        return QStringLiteral("AnPrjHlv.KodReseni IS NULL");
    if (nMode == 0 || nMode == 1)
        return QStringLiteral("AnPrjHlv.KodReseni = ") + QString::number(nMode);
    return QStringLiteral("AnPrjHlv.KodReseni IS NOT NULL");
}

// The linked edit's condition with its column named on the head measure; an edit bound to the
// measure's qualified column (a chapter form's) names it on the head measure as well.
QString HeadMeasurePart(CZyrBoundEdit* pEdit, const QString& column)
{
    if (!pEdit)
        return QString();
    // Reducing the qualified name to the bare one first lets both spellings end alike:
    // "AnPrj.IdeAnPrj = 5" becomes "IdeAnPrj = 5" and then "AnPrjHlv.IdeAnPrj = 5".
    const QString bare =
        QelRenameOutsideLiterals(pEdit->GetQueryCondition(), QStringLiteral("AnPrj.") + column, column);
    return QelRenameOutsideLiterals(bare, column, QStringLiteral("AnPrjHlv.") + column);
}

} // namespace

namespace QelEditSpecs {
constexpr E NazAnPrj{.column = "NazAnPrj",
                     .captionId = kCapNazAnPrj,
                     .targetId = kCmdPickAnPrj,
                     .templateId = kTplOpatreniList,
                     .flags = kS};
constexpr E IdeAnPrj{.column = "IdeAnPrj",
                     .captionId = kCapIdeAnPrj,
                     .targetId = kPickIdeAnPrj,
                     .templateId = kTplOpatreniList,
                     .flags = kS};
constexpr E NazOpa{.column = "NazAnPrj",
                   .captionId = kCapNazResOpatreni,
                   .targetId = kCmdPickAnPrj,
                   .templateId = kTplOpatreniList,
                   .flags = kS};
constexpr E NazAnPrjPro{.column = "NazAnPrj",
                        .captionId = kCapNazAnPrj,
                        .targetId = kCmdPickAnPrj,
                        .templateId = kTplOpaProList,
                        .flags = kS};
constexpr E NazAnPrjHlv{.column = "NazAnPrj", .captionId = kCapNazAnPrjHlv};
// The number is picked from the catalogue of typical measures: its conditions name the catalogue's columns.
constexpr E OblKatList{.column = "OblKatList",
                       .captionId = kCapOblKatList,
                       .targetId = kCmdPickTpOpa,
                       .templateId = kTplTpOpaList,
                       .flags = kS,
                       .lookupTable = "TpOpa",
                       .lookupColumn = "IdeTpOpa",
                       .queryColumn = "IdeTpOpa"};
constexpr E IdeAnPrjHlv{.column = "IdeAnPrj", .captionId = kCapIdeAnPrjHlv};
constexpr E NazUdalosti{.column = "NazAnPrj", .captionId = kCapNazUdalosti};
constexpr E IdeUdalosti{.column = "IdeAnPrj", .captionId = kCapIdeUdalosti};
// The plan list sorts by the step's name on the measure table: it may join the head measure too.
constexpr E NazAnPrjSlo{.column = "NazAnPrj",
                        .captionId = kCapNazAnPrj,
                        .targetId = kCmdPickProcedure,
                        .templateId = kTplAnVystPrjList,
                        .flags = kS,
                        .queryColumn = "AnPrj.NazAnPrj",
                        .create = QelEditOf<CNazAnPrjSloEd>};
// Shares caption, picker and edit class with the spec above, but is bound to Char001 and queries
// WBSKod.
constexpr E NazAnPrjSloChar001{.column = "Char001",
                               .captionId = kCapNazAnPrj,
                               .targetId = kCmdPickProcedure,
                               .templateId = kTplAnVystPrjList,
                               .flags = kS,
                               .queryColumn = "WBSKod",
                               .create = QelEditOf<CNazAnPrjSloEd>};
constexpr E NazAnPrjRes{.column = "NazAnPrj",
                        .captionId = kCapNazUdalosti,
                        .targetId = kCmdPickAnPrj,
                        .templateId = kTplOpatreniList,
                        .flags = kS,
                        .create = QelEditOf<CNazAnPrjResEd>};
constexpr E NazOpaPro{.column = "NazAnPrj", .captionId = kCapNazOpaPro};
constexpr E IdeOpaPro{.column = "IdeAnPrj", .captionId = kCapIdeOpaPro};
} // namespace QelEditSpecs

QString CNazAnPrjSloEd::GetQueryCondition()
{
    const QString own = CQelEditMember::GetQueryCondition();
    // Without a linked measure edit the condition stays as the base class built it, and neither
    // the level nor m_nSolutionMode has any effect.
    if (!m_pMeasureIdentEdit && !m_pMeasureNameEdit)
        return own;
    // A field bound to a plan chapter column names the measure table instead; the step's name is
    // qualified either way, the head measure the links name having a name too.
    const QString onMeasures =
        QelRenameOutsideLiterals(QelRenameOutsideLiterals(own, QStringLiteral("KpObj"), QStringLiteral("AnPrj")),
                                 GetLookupColumn(), QStringLiteral("AnPrj.NazAnPrj"));
    // The parts name AnPrjHlv, so the query that receives them must join the head measure under
    // that alias. A link that is null contributes an empty part.
    return QelJoinConditions({onMeasures, QStringLiteral("Uroven > 0"), SolutionPart(m_nSolutionMode),
                              HeadMeasurePart(m_pMeasureIdentEdit, QStringLiteral("IdeAnPrj")),
                              HeadMeasurePart(m_pMeasureNameEdit, QStringLiteral("NazAnPrj"))});
}

QString CNazAnPrjResEd::GetQueryCondition()
{
    // Nothing is cached: the combos are read at each call, so a changed choice shows in the next
    // condition.
    return QelJoinConditions({CQelEditMember::GetQueryCondition(),
                              m_pFirstCombo ? m_pFirstCombo->GetQueryCondition() : QString(),
                              m_pSecondCombo ? m_pSecondCombo->GetQueryCondition() : QString()});
}

void CNazAnPrjResEd::PrepareLookupSet(CZyrRecordset* pSet)
{
    CQelEditMember::PrepareLookupSet(pSet);
    auto* solutions = dynamic_cast<CRsOpaKp*>(pSet);
    // The checked index is compared directly with the event kinds, so the order of the radio
    // buttons must match those constants. Without a radio group the kind is -1 and the set keeps
    // what the base class prepared.
    const int kind = m_pEventKindCtrl ? m_pEventKindCtrl->GetCheckedIndex() : -1;
    if (solutions && (kind == CRsAnPrj::kSimulatedEvent || kind == CRsAnPrj::kRealEvent))
        solutions->SetSolutionCode(kind);
}

int CNazAnPrjResEd::GetLookupTemplateId() const
{
    // The result is 0, not a list's template, until a kind of event is chosen; an index other than
    // 0 or 1 ends the same way.
    if (!m_pEventKindCtrl || m_pEventKindCtrl->IsUnchecked())
        return 0;
    switch (m_pEventKindCtrl->GetCheckedIndex()) {
    case 0:
        return kTplUdalostiListSim;
    case 1:
        return kTplUdalostiListSku;
    default:
        return 0;
    }
}
