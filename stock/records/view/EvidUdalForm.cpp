/*
 * Edits one crisis situation together with the measure that solves it. The constructor declares
 * the controls and hands the organisation, solver and kind controls to the measure field, so the
 * choice narrows from left to right. PrepareRecord joins the lookups those controls read and, when
 * the context names a measure, limits the record set to that measure's event. DoDataExchange and
 * the two code-list hooks then judge the measure by what the controls show, through ControlText
 * and KindRadio. The two buttons lead out of the form, to the measure itself and to the movements
 * list.
 */
#include "stock/records/view/EvidUdalForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/RsAnUzly.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/ResCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;

// Shown by OpenMovements when the number field is empty; it warns but does not stop the list from
// opening.
const QString kAllMovementsWarning =
    QStringLiteral("Budou zobrazeny všechny příjmy a výdeje,\nprotože není vyplněno číslo krizové situace !");

// Who drives whom beyond the declared links: a change empties and re-reads the controls after it.
constexpr std::pair<int, int> kEventDependants[] = {
    {kNazOrg, kSimulovana}, {kNazOrg, kNazAnPrj},     {kNazOrg, kIdeAnPrj},
    {kNazRes, kIdeAnPrj},   {kSimulovana, kNazAnPrj}, {kSimulovana, kIdeAnPrj},
};

} // namespace

// The declared links form one chain: organisation, solver, kind, measure name, measure identifier.
// The second radio button declares no column; the kind is bound through the first one, which is
// also the control KindRadio returns.
CEvidUdalForm::CEvidUdalForm()
    : CEntityForm({
          .templateId = kTplEvidUdalForm,
          .newTemplateId = kTplEvidUdalFormAdd,
          .focusId = kIdeEvidUdal,
          .controls =
              {
                  {.id = kIdeEvidUdal,
                   .field = QelField<QE::IdeEvidUdal>,
                   .column = "IdeEvidUdal",
                   .label = "Evid.č.kriz.sit.:",
                   .required = kCapIdeEvidUdal},
                  {.id = kNazEvidUdal,
                   .field = QelField<QE::NazEvidUdal>,
                   .column = "NazEvidUdal",
                   .label = "Evid.název kriz.sit.:",
                   .resize = EZyrResize::Right},
                  {.id = kNazOrg,
                   .field = QelField<QS::NazOrgResRight>,
                   .column = "Org.NazOrg",
                   .label = "Název organizace řešící krizovou situaci:",
                   .resize = EZyrResize::Right},
                  {.id = kNazRes,
                   .field = QelField<QS::NazResRight>,
                   .column = "Res.NazRes",
                   .label = "Název řešitele krizové situace:",
                   .follows = kNazOrg,
                   .link = L::Linked,
                   .resize = EZyrResize::Right},
                  {.id = kSimulovana,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .column = "AnPrj.KodReseni",
                   .label = "Simulovaná krizová situace",
                   .follows = kNazRes,
                   .link = L::Dependent},
                  {.id = kSkutecna,
                   .field = ZyrFieldOf<CZyrRadio>,
                   .label = "Skutečná krizová situace",
                   .row = kSimulovana},
                  {.id = kNazAnPrj,
                   .field = QelField<QE::NazAnPrjRes>,
                   .column = "AnPrj.NazAnPrj",
                   .label = "Název řešení:",
                   .follows = kNazRes,
                   .link = L::Dependent,
                   .resize = EZyrResize::Right},
                  {.id = kIdeAnPrj,
                   .field = QelReadOnlyMember<QE::IdeAnPrj>,
                   .column = "AnPrj.IdeAnPrj",
                   .follows = kNazAnPrj,
                   .link = L::Dependent,
                   .row = kNazAnPrj,
                   .resize = EZyrResize::RightMove},
                  {.id = kCmdPickAnPrj,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kNazAnPrj,
                   .resize = EZyrResize::RightMove,
                   .picks = kNazAnPrj},
                  {.id = kCmdAnPrjVice,
                   .field = ZyrCommandButtonField,
                   .label = "O řešení více ...",
                   .row = kNazAnPrj,
                   .resize = EZyrResize::RightMove},
                  {.id = kPrijmyVydejeUzly,
                   .field = ZyrCommandButtonField,
                   .label = "Příjmy a výdeje za všechny uzly",
                   .tab = kZyrBelowTabs},
              },
      })
{
    // The event's rights are the solver's, whatever the context named.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
    // A cast gives null when the control is of another class, so the wiring below is guarded for
    // the solver and measure fields, whose own members are set.
    auto* organisation = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrg));
    auto* solver = dynamic_cast<CZyrComboBox*>(GetControl(kNazRes));
    if (auto* solvers = dynamic_cast<CNazResCb*>(solver))
        solvers->m_pOrgCombo = organisation;
    // The measure field gets the three controls that come before it in the chain.
    if (auto* measure = dynamic_cast<CNazAnPrjResEd*>(GetControl(kNazAnPrj))) {
        measure->m_pFirstCombo = organisation;
        measure->m_pSecondCombo = solver;
        measure->m_pEventKindCtrl = KindRadio();
    }
    // A control declares a single leader in its follows entry, so leaders further up are linked
    // here. A changed organisation, for example, reaches the kind, the measure name and the
    // identifier directly, not just the solver.
    for (const auto& [leader, follower] : kEventDependants)
        ZyrLinkControls(GetControl(leader), GetControl(follower), EZyrControlLink::Dependent);
}

QString CEvidUdalForm::ControlText(int nId) const
{
    // Trimmed, so a field holding only spaces counts as empty in each check that uses this text.
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

CZyrRadio* CEvidUdalForm::KindRadio() const
{
    // Null when the control is not a radio button; the callers test for it.
    return dynamic_cast<CZyrRadio*>(GetControl(kSimulovana));
}

bool CEvidUdalForm::PrepareRecord(CRsUdal& event)
{
    // The joins and the filter below belong to a set that is still to be opened, so an open one is
    // accepted unchanged.
    if (event.IsOpen())
        return true;
    event.Initialize();
    CRsOpaKp* measure = event.m_pAnPrj;
    if (!measure)
        return false;
    // The controls show Res.NazRes and Org.NazOrg, so the solver and its organisation are joined
    // through the measure, along with the measure's two nodes. They are named before
    // RemoveUnusedLookups runs.
    QelUseLookups({measure, measure->m_pAnUzlyOd, measure->m_pAnUzlyDo, measure->m_pRes, measure->m_pRes->m_pOrg});
    event.RemoveUnusedLookups();
    // A zero, negative or unset key means the form was not opened for a measure; the set then
    // keeps its own filters.
    const long context = m_context.CurAnPrj;
    if (context <= 0 || !ZyrIsSetKey(context))
        return true;
    // The event has to exist before the filter below asks for it, or the form would open on no
    // record. A result of 0 refuses the opening.
    if (CRsUdal::EnsureForMeasure(event.GetDatabase(), context, m_context.CurNode, QString()) == 0)
        return false;
    event.AddFilter(SqlKeyTerm(QStringLiteral("Udal.nAnPrj"), QLatin1StringView(" = "), context));
    return true;
}

void CEvidUdalForm::DoDataExchange(CDataExchange* pDX)
{
    // The base exchanges the values first. The rule below concerns the whole form, so it is left
    // out when values are loaded and when a single control is exchanged.
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // The measure is named whole or not at all.
    CZyrRadio* kind = KindRadio();
    // One filled part is enough to demand the others: with only a solver entered, the
    // organisation, kind and measure become required too. An unchecked kind counts as not filled.
    const bool named = !ControlText(kNazOrg).isEmpty() || !ControlText(kNazRes).isEmpty() ||
                       !ControlText(kNazAnPrj).isEmpty() || (kind && !kind->IsUnchecked());
    if (!named)
        return;
    // The checks follow the order in which the fields depend on each other, from the organisation
    // down to the measure.
    DDV_Required(pDX, ControlText(kNazOrg), kCapNazOrgRes, GetControl(kNazOrg));
    DDV_Required(pDX, ControlText(kNazRes), kCapNazRes, GetControl(kNazRes));
    if (kind) {
        // The exchange is told which control is being checked before the kind is validated.
        pDX->PrepareCtrl(kSimulovana);
        kind->ValidateState(pDX, kCapNazKodReseniTyp);
    }
    DDV_Required(pDX, ControlText(kNazAnPrj), kCapNazUdalosti, GetControl(kNazAnPrj));
}

bool CEvidUdalForm::NeedsCodeListCheck(int nCtrlId)
{
    if (nCtrlId != kNazAnPrj)
        return CEntityForm::NeedsCodeListCheck(nCtrlId);
    // The measure's name is looked up only once a kind is chosen, since the measure field works
    // with the kind as well; an empty name needs no check.
    const CZyrRadio* kind = KindRadio();
    return !ControlText(kNazAnPrj).isEmpty() && kind && !kind->IsUnchecked();
}

bool CEvidUdalForm::PrepareLookup(int nPickerId)
{
    if (nPickerId != kCmdPickAnPrj)
        return CEntityForm::PrepareLookup(nPickerId);
    // Picking a measure needs the kind first. A missing radio button is treated like an unchecked
    // one: the user is warned and the picker does not open.
    const CZyrRadio* kind = KindRadio();
    if (kind && !kind->IsUnchecked())
        return true;
    ZyrWarn(QStringLiteral("V poli '") + ZyrUiString(kCapNazKodReseniTyp) +
            QStringLiteral("' musí být některý stav zvolen !"));
    return false;
}

void CEvidUdalForm::OpenMeasure()
{
    // Leaving for another form saves a running edit first; if that does not succeed, the user
    // stays here.
    if (!GetRecordset() || !SaveIfEditing())
        return;
    // Null measure, unset key and non-positive key all become 0, so the callers need one test.
    const auto measureKey = [this] {
        const CRsOpaKp* measure = Record().m_pAnPrj;
        return measure && ZyrIsSetKey(measure->m_nAnPrj) && measure->m_nAnPrj > 0 ? measure->m_nAnPrj : 0;
    };
    // The measure may have been saved with the event since the record was read.
    if (measureKey() == 0)
        Requery(false);
    // Read again, because Requery may have brought the key; if it is still 0, the event has no
    // measure and nothing opens.
    const long measure = measureKey();
    if (measure == 0)
        return;
    // The context is set before the template opens, so that the measure's form finds it there.
    if (CQelParam* param = QelGetParam())
        param->SetCurAnPrj(measure);
    OpenLinkedWithSet(kTplMimUdalForm, kCmdAnPrjVice, Record().m_pAnPrj);
}

void CEvidUdalForm::OpenMovements()
{
    // Taken from the control, not the record, so a number typed but not yet saved already filters
    // the list. KS1 gives the condition IdeEvidUdal = with KS1 as an SQL text literal; an empty
    // field leaves the filter empty.
    const QString number = ControlText(kIdeEvidUdal);
    QString filter;
    if (number.isEmpty())
        ZyrWarn(kAllMovementsWarning);
    else
        filter = QStringLiteral("IdeEvidUdal = ") + SqlTextLiteral(number);
    OpenTemplate(kTplEvidDoklPolPohList, filter, false);
}

bool CEvidUdalForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdAnPrjVice:
        OpenMeasure();
        return true;
    case kPrijmyVydejeUzly:
        OpenMovements();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
