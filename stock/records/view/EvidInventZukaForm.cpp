/*
 * Builds the logistics inventory form from one declaration and decides which of its commands run.
 * OnCommand sorts a command in stages: ignored ones are swallowed, the two organisation commands
 * must pass HasOrgUnit, the two warehouse commands need a non-zero ScopeKey, and the rest go to
 * CEvidInventForm. The resources list gets its organisation and unit through the shared CQelParam,
 * so both keys are stored there before the document opens. The inventory document is written from
 * the saved record, so a pending edit is saved first.
 */
#include "stock/records/view/EvidInventZukaForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// What a command of the OSS says without the OSS, and without its unit.
struct SOrgUnitCommand
{
    int id;
    const char* withoutOss;
    const char* withoutUnit;
};

// Each row pairs a command with the refusal for either empty field. HasOrgUnit searches by id, so
// a further command that needs the organisation must have a row here as well as its branch in
// OnCommand.
constexpr SOrgUnitCommand kOrgUnitCommands[] = {
    {kInventurniSeznam, "Inventurní seznam je možné zobrazit, \npouze pokud je vyplněna OSS!",
     "Inventurní seznam je možné zobrazit, \npouze pokud je vyplněna OJ OSS!"},
    {kUcetniPolozky, "Zdroje prostředků je možné zobrazit, \npouze pokud je vyplněna OSS!",
     "Zdroje prostředků je možné zobrazit, \npouze pokud je vyplněna OJ OSS!"},
};

// What a command of the warehouse says without it.
constexpr std::pair<int, const char*> kWarehouseCommands[] = {
    {kPrijmy, "Naskladnění je možné zobrazit, \npouze pokud je vyplněn sklad !"},
    {kVydeje, "Vyskladnění je možné zobrazit, \npouze pokud je vyplněn sklad !"},
};

// Routed to the form, but nothing of a logistics inventory answers them.
constexpr int kIgnoredCommands[] = {kPrijmyVydejeUzly, kPrehledPkw, kBudovaVice, kSkladVice, kPickSkladu};

const std::vector<CZyrControlDecl> kOrgUnit = {
    {.id = kNazOrgStruktPob,
     .field = QelField<QS::NazOrgStruktPob>,
     .column = "NazOrgStrukt2",
     .label = "Pobočka:",
     .required = kCapNazOrgStruktPob,
     .resize = R::Right},
    {.id = kNazOrgOss,
     .field = QelField<QS::NazOrgOss>,
     .column = "NazOrg1",
     .label = "OSS:",
     .required = kCapOrgOss,
     .resize = R::Right},
    {.id = kNazOrgOjOss,
     .field = QelField<QS::NazOrgOjOss>,
     .column = "NazOrgStrukt1",
     .label = "OJ OSS:",
     .required = kCapOrgStruktOss,
     .follows = kNazOrgOss,
     .link = L::Linked,
     .resize = R::Right},
};

CZyrFormDecl Declaration()
{
    // The add form differs only by its SetAddForm call, so one declaration carries the template
    // ids of both and a control added here appears in both.
    return {
        .templateId = kTplEvidInventZukaForm,
        .newTemplateId = kTplEvidInventZukaFormAdd,
        .focusId = kNazOrgStruktPob,
        .controls = StockJoinedControls(
            {kOrgUnit,
             {CEvidInventForm::NameField()},
             CEvidInventForm::PrintFields(),
             {CEvidInventForm::GroupButton(kInventurniSeznam, "Vytvořit dokument inventurní seznam", kGrpInventOss),
              CEvidInventForm::GroupButton(kUcetniPolozky, "Zdroje prostředků", kGrpInventOss, kInventurniSeznam)}}),
        .groups = {{.id = kGrpInventOss, .caption = "Pro OSS a OJ OSS", .resize = R::Right}},
    };
}

} // namespace

CEvidInventZukaForm::CEvidInventZukaForm() : CEvidInventForm(Declaration())
{
    // The OSS combo holds a plain pointer to the unit combo. Without an OSS combo of this class
    // nothing is set; a unit control of another class leaves the pointer null.
    if (auto* oss = dynamic_cast<CNazOrgOssCb*>(GetControl(kNazOrgOss)))
        oss->m_pUnitCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgOjOss));
    ZyrLinkControls(GetControl(kNazOrgOjOss), GetControl(kNazOrgOss), L::Linked);
}

bool CEvidInventZukaForm::PrepareRecord(CRsEvidInvent& inventory)
{
    inventory.Initialize();
    inventory.RemoveUnusedLookups();
    return true;
}

bool CEvidInventZukaForm::OnCommand(int nId, qintptr argument)
{
    // RunInventoryDocument reads Record(), so without a recordset the command goes to the base
    // form before any branch below is tried.
    if (!GetRecordset())
        return CEvidInventForm::OnCommand(nId, argument);
    if (std::find(std::begin(kIgnoredCommands), std::end(kIgnoredCommands), nId) != std::end(kIgnoredCommands))
        return true;
    if (nId == kInventurniSeznam) {
        // A refusal counts as handled too: returning true keeps the base form from acting on the
        // command after the user has been warned.
        if (HasOrgUnit(nId))
            RunInventoryDocument(nId);
        return true;
    }
    if (nId == kUcetniPolozky) {
        if (HasOrgUnit(nId))
            OpenResources();
        return true;
    }
    for (const auto& [command, refusal] : kWarehouseCommands) {
        if (command != nId)
            continue;
        // ScopeKey reports a missing warehouse as 0. With warehouse 12 the test passes and the
        // call goes to CStockScopeForm directly, past the handler of CEvidInventForm.
        if (ScopeKey() == 0) {
            ZyrWarn(QString::fromUtf8(refusal));
            return true;
        }
        // The warehouse lists need no inventory group.
        return CStockScopeForm::OnCommand(nId, argument);
    }
    return CEvidInventForm::OnCommand(nId, argument);
}

bool CEvidInventZukaForm::HasOrgUnit(int nId)
{
    for (const SOrgUnitCommand& command : kOrgUnitCommands) {
        if (command.id != nId)
            continue;
        // The OSS is tested first, so with both fields empty only its message appears. Blanks are
        // trimmed, which makes a field of spaces count as empty. A command without a row in the
        // table is let through.
        for (const auto& [control, refusal] :
             {std::pair{kNazOrgOss, command.withoutOss}, std::pair{kNazOrgOjOss, command.withoutUnit}}) {
            if (ZyrGetWindowText(GetControl(control)).trimmed().isEmpty()) {
                ZyrWarn(QString::fromUtf8(refusal));
                return false;
            }
        }
    }
    return true;
}

void CEvidInventZukaForm::OpenResources()
{
    CQelParam* param = QelGetParam();
    auto* oss = dynamic_cast<CNazOrgCb*>(GetControl(kNazOrgOss));
    auto* unit = dynamic_cast<CNazOrgStruktCb*>(GetControl(kNazOrgOjOss));
    if (!param || !oss || !unit)
        return;
    // Both keys are looked up from the text shown in the combos, which HasOrgUnit has found
    // non-empty. They travel in the shared parameters, while the request stays as constructed.
    param->SetCurOrg(oss->FindKeyByText());
    param->SetCurOrgStrukt(unit->FindKeyByText());
    CQelParamCreate request;
    OpenDocument(kTplZdrojeProstrList, &request);
}

long CEvidInventZukaForm::ScopeKey() const
{
    if (!GetRecordset())
        return 0;
    const long key = Record().m_nSkladu;
    // An unset key is folded into 0, so callers have one value to test for a missing warehouse.
    return ZyrIsSetKey(key) ? key : 0;
}

void CEvidInventZukaForm::SetScope(CQelParam& param, long key) const
{
    param.SetCurSklad(key);
}

void CEvidInventZukaForm::RunInventoryDocument(int)
{
    // The writer receives only the inventory's key, so edits still in the form must be saved
    // first. A save that does not succeed stops the document, and the key is read after the save.
    if (!SaveIfEditing())
        return;
    CTrEvidWrd2011 writer(this);
    writer.SetInventZuka(Record().m_nEvidInvent);
    writer.Execute();
}

void CEvidInventZukaForm::ShowAccountingState(long)
{
    // The key passed in is not used: the dialog takes the whole inventory record.
    CEvidUctSumDlg::ShowInventory(Record(), true, this);
}
