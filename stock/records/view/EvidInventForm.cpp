/*
 * Shows and edits one inventory, and starts the lists, dialogs and documents that belong to its
 * scope. The controls come from a static declaration, and PrepareRecord sets up the lookups whose
 * columns they show. An inventory has either a record store or a crisis situation, so
 * OfferOneScope locks one field while the other holds text. OnCommand checks each scope button
 * against a table of rules before it opens a list, writes a document or leaves the work to the
 * base class. ScopeKey and SetScope supply the store and the inventory group as the scope.
 */
#include "stock/records/view/EvidInventForm.h"

#include "codelists/RsRezorty.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "measures/RsUdal.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/fields/QelField.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockStoreFields.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// OpenMovements shows this as a notice only and opens the list all the same.
const QString kAllGroupsWarning = QStringLiteral(
    "Není vyplněn název inventurní skupiny,\nbudou zobrazeny příjmy a výdeje za všechny inventurní skupiny !");

// A command of the inventory's scope, which does nothing without an inventory group (but the movements): whether it
// needs a record store or needs none, and what it says otherwise.
struct SScopeCommand
{
    int id;
    // Compared directly with whether the record has a store: the command goes on only when the two
    // are equal.
    bool needsStore;
    const char* refusal;
};

// kUcetniStav is not listed, because OnCommand handles it before the table is searched. A new
// scope button needs an entry here, or it goes to the base class without the checks of store and
// group.
constexpr SScopeCommand kScopeCommands[] = {
    {kInventurniSeznam, true,
     "Inventurní seznam je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kUcetniPolozky, true, "Účetní položky je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kInventuraZepo, true, "Inventuru je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kPrijmy, true, "Příjmy je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kVydeje, true, "Výdeje je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kPrevody, true, "Převody je možné zobrazit, \npouze pokud je vyplněno číslo evidenčního skladu !"},
    {kInventuraKrizSit, false,
     "Inventuru mimořádné události není možné vytvořit, \npokud je vyplněno číslo evidenčního skladu !"},
    {kPrijmyVydejeUzly, false, "Příjmy a výdeje není možné zobrazit, \npokud je vyplněno číslo evidenčního skladu !"},
    {kPrehledPkw, false, "Příjmy a výdeje není možné zobrazit, \npokud je vyplněno číslo evidenčního skladu !"},
};

const char* const kInventoryListCaption = "Vytvořit dokument inventurní seznam";
const char* const kCrisisInventoryCaption = "Vytvořit dokument inventury krizových situací";

} // namespace

// The row argument takes the id of an earlier button of the same group, as kUcetniStav gives
// kInventurniSeznam; the default 0 names none. A null shown rule sets no condition of its own.
CZyrControlDecl CEvidInventForm::GroupButton(int id, const char* label, int group, int row, CZyrShownRule shown)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = label, .group = group, .row = row, .shown = shown};
}

CZyrControlDecl CEvidInventForm::NameField()
{
    return {.id = kNazEvidInvent,
            .field = ZyrEditField,
            .column = "NazEvidInvent",
            .label = "Název inventury:",
            .required = kCapNazEvidInvent,
            .resize = EZyrResize::Right};
}

std::vector<CZyrControlDecl> CEvidInventForm::PrintFields()
{
    return {
        {.id = kDatEvidInvent, .field = ZyrDateField, .column = "DatEvidInvent", .label = "Datum inventury:"},
        {.id = kCisloJednaci, .field = ZyrEditField, .column = "CisloJednaci", .label = "Číslo jednací:"},
        {.id = kPrilohaCislo, .field = ZyrLongField, .column = "PrilohaCislo", .label = "Příloha číslo:"},
        {.id = kVytiskCislo, .field = ZyrLongField, .column = "VytiskCislo", .label = "Výtisk číslo:"},
        {.id = kPocPolStr,
         .field = ZyrLongField,
         .column = "PocPolStr",
         .label = "Počet položek na jedné straně inventury:"},
    };
}

namespace {

// The scope of a record store or of a crisis situation.
const std::vector<CZyrControlDecl> kScope = StockJoinedControls({{{.id = kInventSkup,
                                                                   .field = QelField<QS::NazEvidInventSkup>,
                                                                   .column = "nEvidInventSkup",
                                                                   .label = "Inventurní skupina:",
                                                                   .required = kCapNazEvidInventSkup}},
                                                                 StockStoreFields(),
                                                                 {{.id = kIdeEvidUdal,
                                                                   .field = QelField<QS::IdeEvidUdalN>,
                                                                   .column = "nUdal",
                                                                   .label = "Evid.č.kriz.sit.:",
                                                                   .follows = kEvidSklad,
                                                                   .link = L::Linked}}});

// The buttons of kGrpInventSklady need a store and those of kGrpInventUdal need none, which
// matches needsStore in the table above for each button listed there. Keep the two in step when a
// button changes its group.
const std::vector<CZyrControlDecl> kButtons = {
    CEvidInventForm::GroupButton(kInventurniSeznam, kInventoryListCaption, kGrpInventSklady),
    CEvidInventForm::GroupButton(kUcetniStav, "Zobrazit účetní stav", kGrpInventSklady, kInventurniSeznam),
    CEvidInventForm::GroupButton(kUcetniPolozky, "Účetní položky", kGrpInventSklady),
    CEvidInventForm::GroupButton(kInventuraZepo, "Inventura ZEPO", kGrpInventSklady, kUcetniPolozky, QelShownOnQmtNode),
    CEvidInventForm::GroupButton(kPrijmy, "Příjmy", kGrpInventSklady, kUcetniPolozky),
    CEvidInventForm::GroupButton(kVydeje, "Výdeje", kGrpInventSklady, kUcetniPolozky),
    CEvidInventForm::GroupButton(kPrevody, "Převody", kGrpInventSklady, kUcetniPolozky, QelShownOutsideQmtNode),
    CEvidInventForm::GroupButton(kInventuraKrizSit, kCrisisInventoryCaption, kGrpInventUdal),
    CEvidInventForm::GroupButton(kPrijmyVydejeUzly, "Příjmy a výdeje za organizace", kGrpInventUdal),
    CEvidInventForm::GroupButton(kPrehledPkw, "Přehled vydaných a vrácených PKW", kGrpInventUdal, kPrijmyVydejeUzly),
};

// Built from kScope and kButtons during static initialisation, which follows the order of
// definition within a file, so both must stay above it. The two template ids let the same controls
// serve the form of a stored inventory and the form that adds one.
const CZyrFormDecl kDeclaration{
    .templateId = kTplEvidInventForm,
    .newTemplateId = kTplEvidInventFormAdd,
    .focusId = kNazEvidInvent,
    .controls = StockJoinedControls({{CEvidInventForm::NameField()}, kScope, CEvidInventForm::PrintFields(), kButtons}),
    .groups =
        {
            {.id = kGrpInventSklady, .caption = "Pro evidenční sklady", .resize = R::Right},
            {.id = kGrpInventUdal, .caption = "Pro krizové situace za všechny uzly", .resize = R::Right},
        },
};

// Returns null for an id outside the table, which OnCommand takes as a command of the base class.
const SScopeCommand* FindScopeCommand(int nId)
{
    for (const SScopeCommand& command : kScopeCommands) {
        if (command.id == nId)
            return &command;
    }
    return nullptr;
}

} // namespace

// Delegates to the constructor that takes a declaration, so the base form has received its
// controls' declaration before the two fields are looked up and linked.
CEvidInventForm::CEvidInventForm() : CEvidInventForm(kDeclaration)
{
    // The store and the crisis situation exclude each other, so each shows the other again after a change.
    ZyrLinkControls(GetControl(kIdeEvidUdal), GetControl(kEvidSklad), L::Linked);
}

// Adds no links of its own, so a derived form with another declaration need not have the store and
// crisis situation fields.
CEvidInventForm::CEvidInventForm(const CZyrFormDecl& decl) : CEntityForm(decl) {}

// Each lookup whose columns the form shows must be marked as used before RemoveUnusedLookups is
// called. A new field from another lookup therefore needs its mark here as well.
bool CEvidInventForm::PrepareRecord(CRsEvidInvent& inventory)
{
    inventory.Initialize();
    // The store with its department is shown; an inventory never writes it.
    CRsEvidSklady* store = inventory.m_pEvidSklady;
    store->SetUsed();
    // The store is a recordset with lookups of its own, so it is initialised before its department
    // is marked.
    store->Initialize();
    store->m_pRezorty->SetUsed();
    store->m_pRezorty->SetReadOnly(true);
    store->SetReadOnly(true);
    // The group and the crisis situation are chosen among the stored ones, which an inventory never writes either.
    inventory.m_pEvidInventSkup->SetUsed();
    inventory.m_pEvidInventSkup->SetReadOnly(true);
    inventory.m_pUdal->SetUsed();
    inventory.m_pUdal->SetReadOnly(true);
    inventory.RemoveUnusedLookups();
    return true;
}

// The base class sets the states first; the other way round, its result could replace the locks
// set here.
void CEvidInventForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    OfferOneScope();
}

// Runs after a change of any control, without looking at the id, since clearing one field must
// open the other again.
bool CEvidInventForm::OnControlCommitted(int nCtrlId)
{
    OfferOneScope();
    return CEntityForm::OnControlCommitted(nCtrlId);
}

// Reads the text in the controls and not the record, so the locks follow what the user sees before
// anything is saved. With a store entered and no crisis situation, the store stays editable and
// the crisis situation is locked; with both empty, both are open.
void CEvidInventForm::OfferOneScope()
{
    ChangeControlEditable(kIdeEvidUdal, ZyrGetWindowText(GetControl(kEvidSklad)).isEmpty());
    ChangeControlEditable(kEvidSklad, ZyrGetWindowText(GetControl(kIdeEvidUdal)).isEmpty());
}

// The checks run in a fixed order: the accounting state, commands outside the table, the store
// rule, the group rule, and only then the action. A refused command also returns true, so it never
// reaches the base class.
bool CEvidInventForm::OnCommand(int nId, qintptr argument)
{
    // The dialog of the accounting state asks for the scope itself.
    if (nId == kUcetniStav && GetRecordset()) {
        // The key is not used by this override, so 0 serves as a filler.
        ShowAccountingState(0);
        return true;
    }
    const SScopeCommand* command = FindScopeCommand(nId);
    // Without a recordset there is no record to test, so even a command from the table is left to
    // the base class.
    if (!command || !GetRecordset())
        return CEntityForm::OnCommand(nId, argument);
    // These two take their filter from the texts in the form and can do without a group.
    const bool movements = nId == kPrijmyVydejeUzly || nId == kPrehledPkw;
    // A command of the other scope says so, with a group or without one.
    if (command->needsStore != ZyrIsSetKey(Record().m_nEvidSkladu)) {
        // Reached when the store does not fit the command: kPrijmy without a store compares true
        // with false, and kPrehledPkw with a store compares false with true.
        ZyrWarn(QString::fromUtf8(command->refusal));
        return true;
    }
    // Without a group only the movements of the crisis situations are shown; the inventory list, a document the
    // user asks for, says which field it misses.
    if (!movements && !ZyrIsSetKey(Record().m_nEvidInventSkup)) {
        // The other commands end silently: kPrijmy with a store but no group shows nothing at all.
        if (nId == kInventurniSeznam)
            ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(kCapNazEvidInventSkup)));
        return true;
    }
    switch (nId) {
    case kPrijmyVydejeUzly:
        OpenMovements(kTplEvidDoklPolOrgList);
        return true;
    case kPrehledPkw:
        OpenMovements(kTplEvidDoklPolOrgDList);
        return true;
    case kInventurniSeznam:
    case kInventuraKrizSit:
        RunInventoryDocument(nId);
        return true;
    case kInventuraZepo:
        OpenScopeList(kTplEvidZepoQmtList);
        return true;
    // kUcetniPolozky, kPrijmy, kVydeje and kPrevody arrive here: this form only checks their store
    // and group, and the base class carries them out.
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// Turns an unset store into 0, so callers need to test for one empty value only. A form without a
// recordset gives 0 too.
long CEvidInventForm::ScopeKey() const
{
    if (!GetRecordset())
        return 0;
    const long key = Record().m_nEvidSkladu;
    return ZyrIsSetKey(key) ? key : 0;
}

// The store comes from the key, but the group is read from the record, so a recordset must be open
// when this is called.
void CEvidInventForm::SetScope(CQelParam& param, long key) const
{
    param.SetCurEvidSklad(key);
    param.SetCurInventSkup(Record().m_nEvidInventSkup);
}

// Hands over the whole record instead of a key, which is why the parameter has no name.
void CEvidInventForm::ShowAccountingState(long)
{
    CEvidUctSumDlg::ShowInventory(Record(), false, this);
}

// The writer is given only the key of the inventory, so pending edits have to be stored first. If
// that save does not succeed, no document is started.
void CEvidInventForm::RunInventoryDocument(int nId)
{
    if (!SaveIfEditing())
        return;
    CTrEvidWrd2011 writer(this);
    // Only the crisis command takes the first branch; any other id gives the inventory list.
    if (nId == kInventuraKrizSit)
        writer.SetInventUdal(Record().m_nEvidInvent, false);
    else
        writer.SetInvent(Record().m_nEvidInvent, false);
    writer.Execute();
}

// Builds the filter from the displayed texts. With the group "Pozemky" and no crisis situation it
// asks for NazEvidInventSkup equal to that name and IdeEvidUdal IS NOT NULL. With no group the
// user is warned and the rows of all groups are shown.
void CEvidInventForm::OpenMovements(int nTemplateId)
{
    const QString group = ZyrGetWindowText(GetControl(kInventSkup)).trimmed();
    const QString event = ZyrGetWindowText(GetControl(kIdeEvidUdal)).trimmed();
    QString filter;
    if (group.isEmpty())
        ZyrWarn(kAllGroupsWarning);
    else
        filter = QStringLiteral("NazEvidInventSkup = ") + SqlTextLiteral(group);
    // An empty crisis situation still keeps a condition, so movements that belong to none stay out
    // of the list.
    filter = SqlAnd(filter, event.isEmpty() ? QStringLiteral("IdeEvidUdal IS NOT NULL")
                                            : QStringLiteral("IdeEvidUdal = ") + SqlTextLiteral(event));
    OpenTemplate(nTemplateId, filter, false);
}
