/*
 * Declares the two record store forms and links a store to its building. PrepareRecord opens the
 * store with its building, address and processor as lookups; the user names the building by name
 * or abbreviation, NeedsCodeListCheck asks for that text to be checked, and ExchangeSingleControl
 * treats a found abbreviation like a pick. The QMT form inherits all of this with a declaration
 * that has no building controls, so the building steps find nothing to act on there. ScopeKey,
 * SetScope and ShowAccountingState supply the store's key to the scope commands.
 */
#include "stock/records/view/EvidSkladyForm.h"

#include "codelists/RsOrp.h"
#include "codelists/view/classifications/CodeEd.h"
#include "codelists/view/departments/RezortyCb.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "query/view/QueryControlIds.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/view/EvidSkladyEd.h"
#include "registers/warehouses/view/EvidSkladyQueryCb.h"
#include "stock/operations/view/EvidUctSumDlg.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// The identifier, the department, the stock kind and its TPKV flag, which both forms start with.
std::vector<CZyrControlDecl> StoreHead()
{
    // Both declarations name kEvidSklad as their focus control, so the identifier has to stay in
    // this shared part. Its required-field caption is taken from the member itself.
    return {
        {.id = kEvidSklad,
         .field = QelField<QE::IdeEvidSkladu>,
         .column = "IdeEvidSkladu",
         .label = "Ident. evid. skladu:",
         .required = QE::IdeEvidSkladu.captionId},
        {.id = kIdeRezortu,
         .field = QelField<QS::IdeRezortu>,
         .column = "nRezortu",
         .label = "Rezort:",
         .row = kEvidSklad,
         .resize = R::RightMove},
        {.id = kIdeDruhZasob, .field = QelField<QS::IdeDruhZasob>, .column = "nDruhZasob", .label = "Druh zásob:"},
        {.id = kJeTpkv,
         .field = ZyrCheckField,
         .column = "JeTpkv",
         .label = "Je TPKV ?",
         .follows = kIdeDruhZasob,
         .link = L::Linked,
         .row = kIdeDruhZasob,
         .resize = R::RightMove},
    };
}

// Shared by both forms but kept out of StoreHead, because it comes after a field that differs
// between them: the store's name in one, the region in the other.
const CZyrControlDecl kSymbol{.id = kSymZdroje,
                              .field = QelField<QE::SymZdroje>,
                              .column = "SymZdroje",
                              .label = "Symbol pro ident. zdroje (druhý):",
                              .resize = R::RightMove};

// The store's building with the building's address and processor.
const std::vector<CZyrControlDecl> kBuilding = {
    {.id = kNazBudovy,
     .field = QelField<QE::NazBudovy>,
     .column = "Budovy.NazBudovy",
     .label = "Název budovy (areálu):",
     .resize = R::Right},
    {.id = kPickBudovy,
     .field = ZyrCommandButtonField,
     .label = "...",
     .row = kNazBudovy,
     .resize = R::RightMove,
     .picks = kNazBudovy},
    {.id = kBudovaVice,
     .field = ZyrCommandButtonField,
     .label = "O budově (areálu) více",
     .row = kNazBudovy,
     .resize = R::RightMove,
     .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
    {.id = kZkrBudovy,
     .field = ZyrEditField,
     .column = "Budovy.ZkrBudovy",
     .label = "Zkr.budovy:",
     .follows = kNazBudovy,
     .link = L::Linked,
     .resize = R::RightMove},
    {.id = kUlice,
     .field = QelReadOnlyMember<QE::Ulice>,
     .column = "Adresy.Ulice",
     .label = "Adresa:",
     .follows = kNazBudovy,
     .link = L::Linked,
     .resize = R::Right},
    {.id = kPSC,
     .field = QelReadOnlyMember<QE::PSC>,
     .column = "Adresy.PSC",
     .label = "PSČ:",
     .follows = kNazBudovy,
     .link = L::Linked},
    {.id = kMisto,
     .field = QelReadOnlyMember<QE::Misto>,
     .column = "Adresy.Misto",
     .label = "Obec:",
     .follows = kNazBudovy,
     .link = L::Linked,
     .resize = R::Right},
    {.id = kNazOrp,
     .field = QelReadOnlyMember<QE::NazOrp>,
     .column = "Orp.NazOrp",
     .label = "Obec s r.p.:",
     .follows = kNazBudovy,
     .link = L::Linked,
     .resize = R::Right},
    {.id = kNazOrgZpr,
     .field = QelReadOnlyMember<QE::NazOrg>,
     .column = "Org.NazOrg",
     .label = "Organizace zpracov.:",
     .follows = kNazBudovy,
     .link = L::Linked,
     .resize = R::Right},
    {.id = kOrgVice,
     .field = ZyrCommandButtonField,
     .label = "O zpracov. více",
     .row = kNazOrgZpr,
     .resize = R::RightMove,
     .more = {.templateId = kTplOrgExtForm, .field = kNazOrgZpr}},
};

// The fields that name the store's building.
constexpr int kBuildingLookups[] = {kNazBudovy, kZkrBudovy};

// The initialiser reads kSymbol and kBuilding. Initialisation within a source file runs from top
// to bottom, so both must stay above this constant.
const CZyrFormDecl kDeclaration{
    .templateId = kTplEvidSkladyForm,
    .focusId = kEvidSklad,
    .controls = StockJoinedControls(
        {StoreHead(),
         {// The name shares its control id with the second inventory group of the document search.
          {.id = kNazEvidInventSkup2,
           .field = QelField<QE::NazEvidSkladu>,
           .column = "NazEvidSkladu",
           .label = "Název evid. skladu:",
           .resize = R::Right},
          kSymbol},
         kBuilding,
         {{.id = kJeArchiv, .field = ZyrCheckField, .column = "JeArchiv", .label = "Je sklad archivní ?"}},
         CStockScopeForm::ScopeButtons()}),
};

// Without the building controls, the lookups of kZkrBudovy and kNazBudovy by GetControl yield no
// edit here, which the code below has to allow for.
const CZyrFormDecl kQmtDeclaration{
    .templateId = kTplEvidSkladyQmtForm,
    .focusId = kEvidSklad,
    .controls = StockJoinedControls({StoreHead(),
                                     {{.id = kKraj,
                                       .field = QelField<QS::NazKrajeEvidSklady>,
                                       .column = "NazKraje",
                                       .label = "Kraj:",
                                       .resize = R::Right},
                                      kSymbol},
                                     CStockScopeForm::ScopeButtons(false)}),
};

} // namespace

CEvidSkladyForm::CEvidSkladyForm() : CEvidSkladyForm(kDeclaration) {}

// The QMT form passes its own declaration through this constructor, so the two forms differ in
// controls and share the record preparation and the scope handling.
CEvidSkladyForm::CEvidSkladyForm(const CZyrFormDecl& decl) : CEntityForm(decl) {}

CEvidSkladyQmtForm::CEvidSkladyQmtForm() : CEvidSkladyForm(kQmtDeclaration) {}

bool CEvidSkladyForm::PrepareRecord(CRsEvidSklady& store)
{
    // The store is initialised before its lookups are reached, and the path then goes down level
    // by level: building, address, and the address's m_pOrp. Each recordset is marked as used
    // before its own Initialize call. Apart from m_pOrp, the lookups are dereferenced without a
    // test, so Initialize must leave them in place.
    store.Initialize();
    store.m_pDruhZasob->SetUsed();
    store.m_pRezorty->SetUsed();
    CRsBudovy* building = store.m_pBudovy;
    building->SetUsed();
    building->Initialize();
    building->m_pOrg->SetUsed();
    building->m_pAdresy->SetUsed();
    building->m_pAdresy->Initialize();
    // This lookup may be absent; the address is then read without it.
    if (CRsOrp* orp = building->m_pAdresy->m_pOrp) {
        orp->SetUsed();
        orp->Initialize();
    }
    // The building's address and processor are shown; a store never writes them.
    building->m_pOrg->SetReadOnly(true);
    // The address is locked after its own lookup has been prepared; the building itself is not
    // locked here.
    building->m_pAdresy->SetReadOnly(true);
    return true;
}

void CEvidSkladyForm::DoDataExchange(CDataExchange* pDX)
{
    // Where the form may edit, the building is one of the code list's, by its name or its abbreviation; elsewhere
    // nothing is checked. A store never writes its building, so an abbreviation of no building would be lost.
    for (const int id : kBuildingLookups) {
        // Set anew at each exchange, because IsEditable can change between two exchanges, and
        // before the base call so that the exchange runs under the current setting. In the QMT
        // form the cast gives null and the step is skipped.
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetCodeListOnly(IsEditable());
    }
    CEntityForm::DoDataExchange(pDX);
}

bool CEvidSkladyForm::NeedsCodeListCheck(int nCtrlId)
{
    // Only the two building fields qualify. An abbreviation of "A1" asks for the check, an emptied
    // field does not, since it names no building to find.
    if (std::find(std::begin(kBuildingLookups), std::end(kBuildingLookups), nCtrlId) == std::end(kBuildingLookups))
        return false;
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nCtrlId));
    // The text is taken as it stands, so a field holding only spaces is still checked.
    return edit && !edit->GetText().isEmpty();
}

bool CEvidSkladyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the building's form, or found by its abbreviation, the building is refreshed as after a pick.
    if (nCtrlId == kZkrBudovy && !bSave)
        nCtrlId = kPickBudovy;
    // The swap comes first, so on a load MoreAboutTarget receives the picker's id in place of the
    // abbreviation's. When saving, the abbreviation keeps its own id.
    return CEntityForm::ExchangeSingleControl(MoreAboutTarget(nCtrlId), pValue, bSave, pSource);
}

long CEvidSkladyForm::ScopeKey() const
{
    // A new store is not yet a scope for documents, whatever its key member holds at that moment.
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nEvidSkladu;
    // Zero, negative keys and the pseudo-null all come back as 0, while a key of 7 comes back as
    // 7. Callers need to test for 0 only.
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

void CEvidSkladyForm::ShowAccountingState(long key)
{
    // The key comes from the caller, so this shows whichever store is passed and does not look at
    // the record.
    CEvidUctSumDlg::ShowScope(0, key, this);
}

void CEvidSkladyForm::SetScope(CQelParam& param, long key) const
{
    param.SetCurEvidSklad(key);
}
