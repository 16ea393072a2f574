/*
 * Runs the stock item form for ZUKA nodes on top of the general means resource form. The
 * constructor arranges the controls and their labels, UpdateControlStates adapts them to the
 * node's designation and the form's state, and OnCommand routes the buttons. The flag
 * m_bEditCurrent links the confirmation in EditCurrentQuantity with the moment UpdateControlStates
 * unlocks the current quantity. Receipts and dispatches are opened in two ways, depending on
 * whether the node is the headquarters.
 */
#include "registers/resources/view/means/ZdrojeProstrZukaForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"

namespace {

// Values of m_nDesignation in the node role. Any other value leaves the visibility of the order
// and request controls as the base set it.
constexpr long kBranch = 4;
constexpr long kHeadquarters = 5;

const QString kEditCurrentQuestion = QStringLiteral(
    "Aktuální množství je určeno pouze pro vyjádření rozdílu mezi fyzickým (skutečným) množstvým na skladu a "
    "množstvím z naskladňovacích a vykladňovacích dokladů a to pouze pro inventurní seznam!\n\n"
    "Určitě chcete změnit aktuální množství?");

} // namespace

CZdrojeProstrZukaForm::CZdrojeProstrZukaForm()
    : CZdrojeProstrForm(
          kTplZdrojeProstrZukaForm, kTplZdrojeProstrZukaFormAdd,
          {{kIdentifikace,
            {kNazProstr, kPickProstr, kProstrVice, kTypProstr, kIdeAnZdroje, kPoznAnZdroje, kIdeAnZdrojePoz,
             kCenJednProdSml, kPopisStavu, kParametryZdrojeProstr}},
           {kDodavatel,
            {kNazOrg, kOrgVice, kNazOrgStrukt, kOrgStruktVice},
            QStringLiteral("Identifikace organizační složky státu")},
           {kUmisteniOrgStrukt, {kNazSkladu, kPickSkladu, kIdeSkladu, kSkladVice, kNazBudovy, kBudovaVice, kPlocha}},
           {kDostupne,
            {kMnoStav, kIdeMJ, kEditovatAktualni, kMnoMan, kIdeMJMan, kMnoPom, kIdeMJPom, kMnoUct, kMnoStavPoz, kMnoDod,
             kMnoDodPoz, kMnoDodSml, kPozadavekOss, kMnoUlozeniNL, kNaskladneni, kVyskladneni, kKatalogovyList},
            QStringLiteral("Množství")}},
          {{kIdentifikace, kDodavatel, kUmisteniOrgStrukt}, {kDostupne}},
          {{kCenJednProdSml, kIdeAnZdroje},
           {kPopisStavu, kIdeAnZdroje},
           {kParametryZdrojeProstr, kIdeAnZdroje},
           {kIdeMJ, kMnoStav},
           {kEditovatAktualni, kMnoStav},
           {kPozadavekOss, kMnoDodSml}},
          {{kNazOrg, QStringLiteral("Název OSS:")},
           {kOrgVice, QStringLiteral("O OSS více")},
           {kNazOrgStrukt, QStringLiteral("Název OJ OSS:")},
           {kOrgStruktVice, QStringLiteral("O OJ OSS více")},
           {kPlocha, QStringLiteral("Skladová plocha využitá zdrojem [m2]:")},
           {kMnoStavPoz, QStringLiteral("Z příkazů:")},
           {kMnoDod, QStringLiteral("Naskl. přík.:")},
           {kMnoDodPoz, QStringLiteral("Vyskl. přík.:")},
           {kMnoDodSml, QStringLiteral("Požadavek OSS:")}},
          {kTypProstr, kNazOrg, kNazOrgStrukt, kMnoStavPoz, kMnoDod, kMnoDodPoz, kMnoDodSml})
{
}

bool CZdrojeProstrZukaForm::IsHeadquarters() const
{
    return GetNodeRole().m_nDesignation == kHeadquarters;
}

bool CZdrojeProstrZukaForm::ConvertsRequestedQuantity() const
{
    return false;
}

// Other controls get false without asking the base, even if the base would check them.
bool CZdrojeProstrZukaForm::NeedsCodeListCheck(int nCtrlId)
{
    // The supplying unit is read only here.
    return (nCtrlId == kNazProstr || nCtrlId == kNazSkladu) && CZdrojeProstrForm::NeedsCodeListCheck(nCtrlId);
}

// The base runs first, so the settings below have the last word on the controls they share. This
// method also has to be called after m_bEditCurrent changes, as the flag alone does not unlock
// anything.
void CZdrojeProstrZukaForm::UpdateControlStates()
{
    CZdrojeProstrForm::UpdateControlStates();
    // The orders and the units' requests are kept by the headquarters alone.
    const long designation = GetNodeRole().m_nDesignation;
    if (designation == kBranch || designation == kHeadquarters) {
        for (const int id : {kMnoStavPoz, kMnoDod, kMnoDodPoz, kMnoDodSml, kPozadavekOss})
            ZyrShowControl(GetControl(id), designation == kHeadquarters);
    }
    const bool browse = GetState() == kBrowse;
    ZyrShowControl(GetControl(kEditovatAktualni), browse);
    // Returning to browsing withdraws the confirmation, so each new edit has to be confirmed again
    // before the quantity can be typed.
    if (browse)
        m_bEditCurrent = false;
    // The confirmation is not enough by itself: a record of another node keeps its quantity
    // locked.
    ChangeControlEditable(kMnoStav, m_bEditCurrent && IsOwnNodeRecord());
}

void CZdrojeProstrZukaForm::EditCurrentQuantity()
{
    // The user is not asked at all when the record is being browsed and may not be edited.
    if (GetState() == kBrowse && !IsEditable())
        return;
    // No is the default answer, and anything but Yes leaves both the flag and the form's state
    // unchanged.
    if (ZyrAsk(EZyrMessage::Question, kEditCurrentQuestion, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    // The flag is set before editing begins, so state updates made during the switch already see
    // it. If the form stays in browsing, the UpdateControlStates call below clears the flag again.
    m_bEditCurrent = true;
    if (GetState() == kBrowse)
        ZyrSendCommand(this, kCmdBeginEdit);
    UpdateControlStates();
    if (QWidget* current = GetControl(kMnoStav))
        current->setFocus(Qt::OtherFocusReason);
}

void CZdrojeProstrZukaForm::OpenStoreItems(int nTemplateId, int nHeadquartersTemplateId)
{
    if (!GetRecordset())
        return;
    // An ordinary node works with the saved resource, so a new record or an unset key opens
    // nothing.
    if (!IsHeadquarters()) {
        const long key = Record().m_nAnZdroje;
        if (GetState() == kNew || !ZyrIsSetKey(key))
            return;
        // The current resource is stored before the template is opened, because no filter is
        // passed along and the list depends on that context.
        QelGetParam()->SetCurAnZdroje(key);
        OpenTemplate(nTemplateId, QString(), false);
        return;
    }
    // The headquarters goes by the text in the control and not by the record's key, so that one
    // identifier gathers the items of many nodes. An empty text would match no meaningful item and
    // opens nothing.
    const QString requested = ControlText(kIdeAnZdrojePoz);
    if (requested.isEmpty())
        return;
    CQelParamCreate request;
    request.m_bSearchResult = true;
    request.m_strFilter = QStringLiteral("IdeAnZdrojePoz = ") + SqlTextLiteral(requested);
    request.m_pCallerFrame = GetParentFrame();
    OpenDocument(nHeadquartersTemplateId, &request);
}

// The same identifier filter as on the headquarters side of OpenStoreItems, but without a role
// check; the button leading here is hidden on a branch by UpdateControlStates.
void CZdrojeProstrZukaForm::OpenRequests()
{
    const QString requested = ControlText(kIdeAnZdrojePoz);
    if (requested.isEmpty())
        return;
    CQelParamCreate request;
    request.m_strFilter = QStringLiteral("IdeAnZdrojePoz = ") + SqlTextLiteral(requested);
    OpenDocument(kTplEvidZukaPozPolList, &request);
}

bool CZdrojeProstrZukaForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCenJednProdSml:
        OpenLinkedWithOwnSet(kTplZdrojeProstrObrForm);
        return true;
    case kEditovatAktualni:
        EditCurrentQuantity();
        return true;
    case kNaskladneni:
        OpenStoreItems(kTplEvidDoklPolPriList, kTplEvidZukaNasklPolList);
        return true;
    case kVyskladneni:
        OpenStoreItems(kTplEvidDoklPolVydList, kTplEvidZukaVysklPolList);
        return true;
    case kPozadavekOss:
        OpenRequests();
        return true;
    default:
        return CZdrojeProstrForm::OnCommand(nId, argument);
    }
}

void CZdrojeProstrZukaForm::MarkCatalogueNode(CTrQelWrdProstr& word) const
{
    word.SetZukaNode();
}
