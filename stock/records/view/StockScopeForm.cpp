/*
 * Turns the buttons of a scope form into opened lists and commands. Both OpenScopeList and
 * RunScopeCommand take the key from the derived form, write it into the shared context through
 * SetScope and only then start the target, which reads its scope from there. A key of 0 or less
 * stops either of them.
 */
#include "stock/records/view/StockScopeForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The list each button opens; the node's role picks its variant.
struct SScopeList
{
    int command;
    int templateId;
};

// A button missing from this table, other than the accounting state, falls through to the base
// form.
constexpr SScopeList kScopeLists[] = {
    {.command = kUcetniPolozky, .templateId = kTplEvidUctList},
    {.command = kPrijmy, .templateId = kTplEvidDoklPolPriList},
    {.command = kVydeje, .templateId = kTplEvidDoklPolVydList},
    {.command = kPrevody, .templateId = kTplEvidDoklPolPodList},
};

} // namespace

bool CStockScopeForm::OnCommand(int nId, qintptr argument)
{
    // The command counts as handled even without a scope, so the base form does not get it.
    if (nId == kUcetniStav) {
        if (const long key = ScopeKey(); key > 0)
            ShowAccountingState(key);
        return true;
    }
    for (const SScopeList& list : kScopeLists) {
        if (list.command != nId)
            continue;
        // A QMT node keeps no transfers.
        if (nId != kPrevody || !GetNodeRole().m_bQmtNode)
            OpenScopeList(list.templateId);
        return true;
    }
    return CBaseForm::OnCommand(nId, argument);
}

void CStockScopeForm::OpenScopeList(int nTemplateId)
{
    const long key = ScopeKey();
    CQelParam* param = QelGetParam();
    if (key <= 0 || !param)
        return;
    // The scope must be in the context before the document opens.
    SetScope(*param, key);
    CQelParamCreate request;
    OpenDocument(nTemplateId, &request);
}

std::vector<CZyrControlDecl> CStockScopeForm::ScopeButtons(bool withTransfers)
{
    // Gathered in display order; the transfers are left out when the form has none.
    std::vector<std::pair<int, const char*>> buttons;
    for (const auto& button :
         {std::pair{kUcetniPolozky, "Účetní položky"}, std::pair{kPrijmy, "Příjmy"}, std::pair{kVydeje, "Výdeje"},
          std::pair{kPrevody, "Převody"}, std::pair{kUcetniStav, "Zobrazit účetní stav"}}) {
        if (button.first != kPrevody || withTransfers)
            buttons.push_back(button);
    }
    return StockButtonRow(buttons);
}

bool CStockScopeForm::RunScopeCommand(int nId, const char16_t* className, const char16_t* caption)
{
    // The runner is looked up before the scope, so a feature that is not there is reported even
    // for a new record.
    const CQelCommandRunner runner = QelFindCommandRunner(QString::fromUtf16(className));
    if (!runner) {
        ZyrShowMessage(EZyrMessage::Information, ZyrUiFormatString(kStrFeatureNotBuilt, QString::fromUtf16(caption)));
        return false;
    }
    const long key = ScopeKey();
    CQelParam* param = QelGetParam();
    if (key <= 0 || !param)
        return false;
    SetScope(*param, key);
    CQelParamCreate request;
    // Lets the command know which form started it.
    request.m_pCallerView = this;
    return runner(CQelRoutedCommand{nId, CQelRoutedCommand::Standard, caption, className}, &request);
}

void CStockScopeForm::UpdateControlStates()
{
    // The base goes first, so the visibility set here is the one that stays.
    CBaseForm::UpdateControlStates();
    ZyrShowControl(GetControl(kPrevody), !GetNodeRole().m_bQmtNode);
}
