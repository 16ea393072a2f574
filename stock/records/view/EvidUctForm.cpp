/*
 * Declares the forms of a stock card and keeps the values on them consistent while the card is
 * edited and saved. When a control is committed or a means is picked, the record is recalculated,
 * QelShowCardComputed writes the results into the controls, and UpdateKeptFields locks what the
 * catalogue or the register total determines. A save passes through DoDataExchange for the
 * required fields and CheckDocuments for changes that existing documents forbid, then shows the
 * new differences. The current quantity stays locked until UnlockCurrentQuantity has the user's
 * consent, and the lock returns in browse state.
 */
#include "stock/records/view/EvidUctForm.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "codelists/RsUcelUziti.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/NumberText.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockStoreFields.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// The decimals at which a saved and a typed exact unit price are the same value.
constexpr int kExactPriceDecimals = 9;

const QString kCurrentQuantityQuestion = QStringLiteral(
    "Aktuální množství je určeno pouze pro vyjádření rozdílu mezi fyzickým (skutečným) množstvým na skladu a "
    "účetním množstvím (z účetních dokladů) a to pouze pro inventurní seznam!\n\nUrčitě chcete změnit aktuální "
    "množství?");

// Returns the widget it was given, so it can wrap any field factory. A widget that is not a
// CZyrEdit passes through unaligned.
QWidget* RightAligned(QWidget* edit)
{
    if (auto* line = dynamic_cast<CZyrEdit*>(edit))
        line->setAlignment(Qt::AlignRight);
    return edit;
}

// A plain function of the declaration, as the field entry expects, which lets the alignment be
// chosen inside the control tables.
QWidget* QuantityField(const CZyrControlDecl& declaration)
{
    return RightAligned(ZyrEditField(declaration));
}

QWidget* ShownQuantityField(const CZyrControlDecl& declaration)
{
    return RightAligned(ZyrReadOnlyField(declaration));
}

// The member is a template argument, so each member yields its own function with the signature the
// field entry needs. An argument at run time would not fit there.
template <const auto& S> QWidget* ShownMember(const CZyrControlDecl& declaration)
{
    return RightAligned(QelReadOnlyMember<S>(declaration));
}

// The identification of the card's resource and means, which every card form begins with.
std::vector<CZyrControlDecl> Identification(bool withUnitButton)
{
    // The list is built in two parts so that the optional button can stand directly after the
    // unit. It gives 7 + 5 = 12 controls, or 13 with the button. The unit's resize mode depends on
    // the same flag, since the button shares its row.
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeAnZdroje>,
         .column = "IdeAnZdroje",
         .label = "Ident.zdr:",
         .group = kDodavatel},
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O zdroji více",
         .group = kDodavatel,
         .row = kIdeAnZdroje,
         .resize = R::RightMove},
        {.id = kNazProstr,
         .field = QelField<QE::NazProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .group = kDodavatel,
         .resize = R::Right},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .group = kDodavatel,
         .row = kNazProstr,
         .resize = R::RightMove,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr}},
        {.id = kTypProstr,
         .field = QelField<QS::NazTypuProstr>,
         .column = "Prostr.nTypuProstr",
         .label = "Typ prostředku:",
         .group = kDodavatel,
         .resize = R::Right},
        {.id = kNazChar, .field = ZyrReadOnlyField, .group = kDodavatel, .row = kTypProstr, .resize = R::RightMove},
        {.id = kIdeMJ,
         .field = QelReadOnlyMember<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .label = "MJ:",
         .group = kDodavatel,
         .follows = kNazProstr,
         .link = L::Dependent,
         .resize = withUnitButton ? R::RightMove : R::None},
    };
    if (withUnitButton)
        controls.push_back({.id = kDalsiMno,
                            .field = ZyrCommandButtonField,
                            .label = "Další množství",
                            .group = kDodavatel,
                            .row = kIdeMJ,
                            .resize = R::RightMove});
    controls.insert(controls.end(), {
                                        {.id = kNazAnZdroje,
                                         .field = QelField<QE::NazAnZdroje>,
                                         .column = "NazAnZdroje",
                                         .label = "Název zdroje:",
                                         .group = kDodavatel,
                                         .resize = R::Right},
                                        {.id = kUzivRozlis,
                                         .field = ZyrEditField,
                                         .column = "Prostr.UzivRozlis",
                                         .label = "Uživ.rozlišení:",
                                         .group = kDodavatel},
                                        {.id = kIdeCzCpa,
                                         .field = QelField<QE::IdeCzCpa>,
                                         .column = "CzCpa.IdeCzCpa",
                                         .label = "CZ-CPA:",
                                         .group = kDodavatel,
                                         .row = kUzivRozlis},
                                        {.id = kKodSkp,
                                         .field = QelField<QE::KodSkp>,
                                         .column = "Skp.KodSkp",
                                         .label = "SKP:",
                                         .group = kDodavatel},
                                        {.id = kJkpov,
                                         .field = ZyrEditField,
                                         .column = "Prostr.Jkpov",
                                         .label = "JKPOV:",
                                         .group = kDodavatel,
                                         .row = kKodSkp},
                                    });
    return controls;
}

// The store with its department and the inventory group; saving the card writes none of them.
const std::vector<CZyrControlDecl> kScope = StockJoinedControls({{{.id = kInventSkup,
                                                                   .field = QelField<QS::NazEvidInventSkup>,
                                                                   .column = "nEvidInventSkup",
                                                                   .label = "Inventurní skupina:"}},
                                                                 StockStoreFields()});

// The current and accounting quantities, the index and the prices with their differences.
const std::vector<CZyrControlDecl> kAccounting = {
    {.id = kMnoStav, .field = QuantityField, .column = "MnoStav", .label = "Množství aktuální:"},
    {.id = kEditovatAktualni,
     .field = ZyrStateButtonField,
     .label = "Editovat aktuální množství",
     .row = kMnoStav,
     .resize = R::RightMove},
    {.id = kMnoUct, .field = ShownQuantityField, .column = "MnoUct", .label = "Množství účetní:"},
    {.id = kCenIndex, .field = ZyrLongField, .column = "CenIndex", .label = "Cenový index:"},
    {.id = kCenJedn, .field = QelField<QE::CenJedn>, .column = "CenJedn", .label = "Cena / MJ:"},
    {.id = kCenJednPresn,
     .field = QelField<QE::CenJednPresn>,
     .column = "CenJednPresn",
     .label = "Cena / MJ přesná:",
     .row = kCenJedn},
    // The totals are the quantities times the price, worked out again at every save: they only show.
    {.id = kCenUctCelk, .field = ShownMember<QE::CenUctCelk>, .column = "CenUctCelk", .label = "Cena účetní:"},
    {.id = kCenStavCelk,
     .field = ShownMember<QE::CenStavCelk>,
     .column = "CenStavCelk",
     .label = "Cena aktuální:",
     .follows = kMnoStav,
     .link = L::Linked,
     .row = kCenUctCelk},
    {.id = kMnoRoz, .field = ShownMember<QE::MnoRoz>, .label = "Rozdíl množství:"},
    {.id = kCenRoz, .field = ShownMember<QE::CenRoz>, .label = "Rozdíl cen:", .row = kMnoRoz},
};

// The authority's register beside the accounting values.
const std::vector<CZyrControlDecl> kRegister = {
    {.id = kMnoZepo, .field = QuantityField, .column = "MnoZepo", .label = "Množství ZEPO:"},
    {.id = kCenZepoCelk,
     .field = QelField<QE::CenZepoCelk>,
     .column = "CenZepoCelk",
     .label = "Cena ZEPO:",
     .row = kMnoZepo},
    // The register's unit price shares its control id with the second reference number of the documents.
    {.id = kCisloJednaci2,
     .field = QelField<QE::CenJednZepo>,
     .column = "CenJednZepo",
     .label = "Cena / MJ ZEPO:",
     .follows = kCenZepoCelk,
     .link = L::Dependent,
     .row = kMnoZepo},
    {.id = kMnoRozZepo, .field = ShownMember<QE::MnoRoz>, .label = "Rozdíl množství ZEPO:"},
    {.id = kCenRozZepo, .field = ShownMember<QE::CenRoz>, .label = "Rozdíl cen ZEPO:", .row = kMnoRozZepo},
};

// The current quantity in the further units, with the sub-item, consignment, batch, location and nomenclature.
const std::vector<CZyrControlDecl> kQmtDetails = {
    {.id = kMnoPom, .field = ShownMember<QE::MnoStavPom>, .label = "Množ. pomocné:"},
    {.id = kIdeMJPom, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJPom.IdeMJ", .row = kMnoPom},
    {.id = kMnoMan, .field = ShownMember<QE::MnoStavMan>, .label = "Množ. manipulační:"},
    {.id = kIdeMJMan, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJMan.IdeMJ", .row = kMnoMan},
    {.id = kPodpol, .field = QelField<QE::Podpol>, .column = "Podpol", .label = "Podpoložka:"},
    {.id = kPartie, .field = QelField<QE::Partie>, .column = "Partie", .label = "Partie:", .row = kPodpol},
    {.id = kIdeVerKp, .field = QelField<QE::Sarze>, .column = "Sarze", .label = "Šarže:"},
    {.id = kUmisteniText,
     .field = QelField<QE::Umisteni>,
     .column = "Umisteni",
     .label = "Umístění:",
     .row = kIdeVerKp},
    {.id = kIdeNomen,
     .field = QelReadOnlyMember<QE::IdeNomen>,
     .column = "Nomen.IdeNomen",
     .label = "Nomen.:",
     .follows = kNazProstr,
     .link = L::Dependent},
};

// The document lists of the card; a QMT node keeps no transfers.
std::vector<CZyrControlDecl> Buttons(bool withTransfers)
{
    // The ids double as commands: DocumentListOf must know each of them, or a click falls through
    // to the base form.
    std::vector<CZyrControlDecl> buttons = {
        {.id = kPrijmy, .field = ZyrCommandButtonField, .label = "Příjmy", .tab = kZyrBelowTabs},
        {.id = kVydeje, .field = ZyrCommandButtonField, .label = "Výdeje", .tab = kZyrBelowTabs, .row = kPrijmy},
    };
    if (withTransfers)
        buttons.push_back(
            {.id = kPrevody, .field = ZyrCommandButtonField, .label = "Převody", .tab = kZyrBelowTabs, .row = kPrijmy});
    return buttons;
}

// FurtherQuantitiesDeclaration takes the first entry through front(), so the identification group
// has to stay at the head of the list.
const std::vector<CZyrGroupDecl> kGroups = {
    {.id = kDodavatel, .caption = "Identifikace zdroje věcného prostředku", .resize = R::Right},
    {.id = kEvidenceKarty, .caption = QString()},
    {.id = kStavKarty, .caption = QString()},
};

CZyrFormDecl Declaration()
{
    // The identification controls name their group themselves, while the shared tables name none
    // and receive theirs through StockInGroup. That is what lets kScope and kAccounting serve both
    // card forms.
    return {.templateId = kTplEvidUctForm,
            .newTemplateId = kTplEvidUctFormAdd,
            .focusId = kIdeAnZdroje,
            .controls = StockJoinedControls({Identification(true), StockInGroup(kEvidenceKarty, kScope),
                                             StockInGroup(kStavKarty, kAccounting), Buttons(true)}),
            .groups = kGroups};
}

CZyrFormDecl QmtDeclaration()
{
    // Against the plain card this adds the register and the further details to the state group,
    // and leaves out the button for further quantities, whose values are shown here directly, and
    // the transfers.
    return {.templateId = kTplEvidUctQmtForm,
            .newTemplateId = kTplEvidUctQmtFormAdd,
            .focusId = kIdeAnZdroje,
            .controls = StockJoinedControls(
                {Identification(false), StockInGroup(kEvidenceKarty, kScope),
                 StockInGroup(kStavKarty, StockJoinedControls({kAccounting, kRegister, kQmtDetails})), Buttons(false)}),
            .groups = kGroups};
}

CZyrFormDecl FurtherQuantitiesDeclaration()
{
    // Reuses the ids of the card's quantity controls, so QelShowCardComputed fills this form as
    // well. The current quantity uses the read-only factory here, unlike on the card.
    return {.templateId = kTplEvidDalsiMnoForm,
            .focusId = kIdeAnZdroje,
            .controls = StockJoinedControls({Identification(false),
                                             {
                                                 {.id = kMnoStav,
                                                  .field = ShownQuantityField,
                                                  .column = "MnoStav",
                                                  .label = "Množství aktuální:",
                                                  .group = kDalsiMnozstvi},
                                                 {.id = kMnoPom,
                                                  .field = ShownMember<QE::MnoStavPom>,
                                                  .label = "Množ. pomocné:",
                                                  .group = kDalsiMnozstvi},
                                                 {.id = kIdeMJPom,
                                                  .field = QelReadOnlyMember<QE::IdeMJ>,
                                                  .column = "MJPom.IdeMJ",
                                                  .group = kDalsiMnozstvi,
                                                  .row = kMnoPom},
                                                 {.id = kMnoMan,
                                                  .field = ShownMember<QE::MnoStavMan>,
                                                  .label = "Množ. manipulační:",
                                                  .group = kDalsiMnozstvi},
                                                 {.id = kIdeMJMan,
                                                  .field = QelReadOnlyMember<QE::IdeMJ>,
                                                  .column = "MJMan.IdeMJ",
                                                  .group = kDalsiMnozstvi,
                                                  .row = kMnoMan},
                                             }}),
            .groups = {kGroups.front(), {.id = kDalsiMnozstvi, .caption = "Další množství"}}};
}

// The document list each button opens; the node's role picks its variant.
int DocumentListOf(int nCommand)
{
    // Zero means that the command opens no list. OnCommand uses the result as its condition and
    // relies on that.
    switch (nCommand) {
    case kPrijmy:
        return kTplEvidDoklPolPriList;
    case kVydeje:
        return kTplEvidDoklPolVydList;
    case kPrevody:
        return kTplEvidDoklPolPodList;
    default:
        return 0;
    }
}

} // namespace

void QelShowCardComputed(CZyrRecordView& form, const CRsAnZdrojeProstr& card)
{
    // The table holds pointers to the card's strings, so it copies nothing and shows the values as
    // last calculated. Calling RecalculateFields first is up to the caller whenever an input has
    // changed.
    const std::pair<int, const QString*> computed[] = {
        {kNazChar, &card.m_varNazChar},       {kMnoRoz, &card.m_varMnoRoz},         {kCenRoz, &card.m_varCenRoz},
        {kMnoRozZepo, &card.m_varMnoRozZepo}, {kCenRozZepo, &card.m_varCenRozZepo}, {kMnoPom, &card.m_varMnoStavPom},
        {kMnoMan, &card.m_varMnoStavMan},
    };
    for (const auto& [id, value] : computed) {
        auto* edit = dynamic_cast<CZyrEdit*>(form.GetControl(id));
        // The forms show different parts of the table: the plain card has three of the seven
        // controls, the QMT card all seven, the further quantities form three. A control that is
        // absent is passed over.
        if (!edit)
            continue;
        // A number shows at the member's decimals; no value shows nothing rather than a bare zero.
        const int decimals = edit->GetDecimals();
        // kNazChar holds text, not a number, so it must bypass the rounding.
        edit->setText(value->isEmpty() || id == kNazChar ? *value : RoundNumberText(*value, decimals));
    }
}

CEvidUctForm::CEvidUctForm() : CEvidUctForm(Declaration()) {}

// Both card forms come through here and differ only in the declaration, so code in this class has
// to cope with controls that just one of them has.
CEvidUctForm::CEvidUctForm(const CZyrFormDecl& decl) : CEntityForm(decl) {}

CEvidUctQmtForm::CEvidUctQmtForm() : CEvidUctForm(QmtDeclaration()) {}

bool CEvidUctForm::PrepareRecord(CRsAnZdrojeProstr& card)
{
    card.Initialize();
    // The store with its department and the inventory group are shown; a card never writes them.
    CRsEvidSklady& store = *card.m_pEvidSklady;
    // Within each recordset the wanted lookups are marked first and RemoveUnusedLookups follows. A
    // new lookup has to be marked above the removal call of its own parent.
    ResourcesUseLookup(&store);
    ResourcesUseLookup(store.m_pRezorty);
    store.m_pRezorty->SetReadOnly(true);
    store.RemoveUnusedLookups();
    store.SetReadOnly(true);
    // The inventory group lookup may be absent, unlike the store, which is dereferenced without a
    // test.
    if (card.m_pEvidInventSkup) {
        card.m_pEvidInventSkup->SetUsed();
        card.m_pEvidInventSkup->SetReadOnly(true);
    }
    CRsProstr& means = *card.m_pProstr;
    ResourcesUseLookup(&means);
    // A card without a means keeps its type empty.
    means.SetNoDefaultType();
    ResourcesUseLookup(means.m_pMJ);
    // The unit table is joined three times for one means. The aliases keep the columns apart: the
    // controls name MJ.IdeMJ, MJPom.IdeMJ and MJMan.IdeMJ, so an alias changed here must be
    // changed in the declarations too.
    ResourcesUseLookup(means.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(means.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(means.m_pSkp);
    ResourcesUseLookup(means.m_pCzCpa);
    ResourcesUseLookup(means.m_pNomen);
    ResourcesUseLookup(means.m_pTypy);
    ResourcesUseLookup(means.m_pNd);
    means.RemoveUnusedLookups();
    ResourcesUseLookup(card.m_pUcelUziti);
    CRsSmlouvy& contract = *card.m_pSmlouvy;
    ResourcesUseLookup(&contract);
    // A contract refers to two organisations, and the separate aliases let the same table be
    // joined for both.
    ResourcesUseLookup(contract.m_pOrgPosk, QStringLiteral("SmlPosk"));
    ResourcesUseLookup(contract.m_pOrgPrij, QStringLiteral("SmlPrij"));
    contract.RemoveUnusedLookups();
    ResourcesUseLookup(card.m_pOrgStrukt);
    card.m_pOrgStrukt->RemoveUnusedLookups();
    ResourcesUseLookup(card.m_pOrg);
    card.RemoveUnusedLookups();
    return true;
}

bool CEvidUctForm::AddNewRecord()
{
    // The department shown belonged to the store of the card left.
    if (GetRecordset() && Record().m_pEvidSklady && Record().m_pEvidSklady->m_pRezorty)
        Record().m_pEvidSklady->m_pRezorty->m_strIdeRezortu.clear();
    return CEntityForm::AddNewRecord();
}

void CEvidUctForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The checks below concern the card as a whole. They are skipped on a load and on the exchange
    // of a single control, when other fields may still be empty.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // The type chosen is read as the means' type row, which the save finds the type by.
    if (GetRecordset() && !TakeChosenType())
        pDX->Fail();
    // The texts are read from the controls, so what counts is what the user sees. A name without a
    // type fails on the type, a unit alone fails on the name, and with all three empty only the
    // resource name below is required.
    const QString material = ZyrGetWindowText(GetControl(kNazProstr));
    const QString type = ZyrGetWindowText(GetControl(kTypProstr));
    // A card without any means is a resource by its name alone.
    if (!material.isEmpty() || !type.isEmpty() || !ZyrGetWindowText(GetControl(kIdeMJ)).isEmpty()) {
        DDV_Required(pDX, material, kCapNazProstr, GetControl(kNazProstr));
        DDV_Required(pDX, type, kCapTypProstr, GetControl(kTypProstr));
    }
    // The documents' items take the card by its resource name, so it has one even with a means.
    DDV_Required(pDX, ZyrGetWindowText(GetControl(kNazAnZdroje)), kCapNazAnZdroje, GetControl(kNazAnZdroje));
}

bool CEvidUctForm::SaveRecord()
{
    if (!CEntityForm::SaveRecord())
        return false;
    // The save worked the totals out again: their differences follow them.
    if (GetRecordset()) {
        // The difference fields have no column of their own in the declarations, so they have to
        // be recalculated and written to the controls by hand after the save.
        Record().RecalculateFields();
        QelShowCardComputed(*this, Record());
    }
    return true;
}

bool CEvidUctForm::ValidateRecord()
{
    // The document checks query the database, so they run only once the base validation has
    // passed.
    return CEntityForm::ValidateRecord() && CheckDocuments();
}

// Compares the form with the saved card and holds back changes that its documents do not allow. A
// new store or inventory group is refused once any document item uses the card, a new exact price
// only if one of those documents is posted, and a new price index merely brings a warning. False
// means either a refusal, which has been shown, or data that could not be read, so in both cases
// the save stops.
bool CEvidUctForm::CheckDocuments()
{
    const QString ident = ZyrGetWindowText(GetControl(kIdeAnZdroje));
    CQelParam* param = QelGetParam();
    // Without an identifier there is nothing to find the saved card by, so the checks are passed
    // over.
    if (ident.isEmpty() || !param)
        return true;
    CZyrDatabase* db = Record().GetDatabase();
    // A recordset of its own reads the stored values, so the edited record and its position stay
    // untouched.
    CRsAnZdroje saved(db);
    saved.Initialize();
    saved.m_pEvidSklady->SetUsed();
    if (saved.m_pEvidInventSkup)
        saved.m_pEvidInventSkup->SetUsed();
    saved.RemoveUnusedLookups();
    const QString source = saved.GetSourceName();
    // The identifier is looked up within the user's own node and among means only, as other nodes
    // or types may use the same text. SqlTextLiteral turns the typed text into a literal, so an
    // apostrophe in it does not end the string.
    saved.SetFilter(source + QStringLiteral(".nUzlu = ") + QString::number(param->GetOwnNode()) +
                    QStringLiteral(" AND ") + source + QStringLiteral(".KodTypu = ") +
                    QString::number(CRsAnZdroje::kMeans) + QStringLiteral(" AND ") + source +
                    QStringLiteral(".IdeAnZdroje = ") + SqlTextLiteral(ident));
    if (!saved.Open())
        return false;
    // No saved card has this identifier, so there are no stored values to compare with.
    if (saved.IsEOF())
        return true;
    const long key = saved.m_nAnZdroje;

    // The card's document items, with their documents when asked; false when they cannot be read.
    const auto readItems = [db, key](bool withDocuments, auto&& onItem) {
        CRsEvidDoklPol items(db);
        if (withDocuments) {
            items.Initialize();
            items.m_pEvidDokl->SetUsed();
            items.RemoveUnusedLookups();
        } else {
            // A test for mere existence needs no joined document, so the lookups are left out.
            items.InitializeWithoutLookups();
        }
        items.SetFilter(items.GetSourceName() + QStringLiteral(".nAnZdroje = ") + QString::number(key));
        if (!items.Open())
            return false;
        for (; !items.IsEOF(); items.MoveNextRow()) {
            // The callback returns whether to go on. Stopping early is still a successful read, so
            // the lambda returns true afterwards; false is kept for a failed query.
            if (!onItem(items))
                break;
        }
        return true;
    };
    const auto used = [&readItems](bool& any) {
        any = false;
        // The assignment sets the flag and its negation ends the loop. With 40 items one is
        // visited and any becomes true; with none the callback does not run and any stays false.
        return readItems(false, [&any](CRsEvidDoklPol&) { return !(any = true); });
    };
    const QString named = QStringLiteral("Zdroj '") + ident + QStringLiteral("' je uveden v účetních dokladech");

    // The saved side is held as text because it is compared with the text of the control.
    // QelRowText is given the group lookup as it is, which may be null.
    const struct
    {
        int control;
        QString saved;
        const char* refusal;
    } scopes[] = {
        {kEvidSklad, saved.m_pEvidSklady->m_strIdeEvidSkladu, "Evidenční sklad proto nelze změnit !"},
        {kInventSkup, QelRowText(saved.m_pEvidInventSkup, QStringLiteral("NazEvidInventSkup")),
         "Inventurní skupinu proto nelze změnit !"},
    };
    for (const auto& scope : scopes) {
        const QString typed = ZyrGetWindowText(GetControl(scope.control));
        // An empty control is not taken as a change. With S1 saved, an empty field or S1 moves on,
        // and S2 leads to the query for documents.
        if (typed.isEmpty() || typed == scope.saved)
            continue;
        bool any = false;
        if (!used(any))
            return false;
        if (any) {
            ZyrWarn(named + QStringLiteral(" !\n") + QString::fromUtf8(scope.refusal));
            return false;
        }
    }

    // The prices are compared at nine decimals: 12.5 and 12.500000000 are equal, 12.500000001 is a
    // change. Only a real change leads to reading the documents.
    const CRsAnZdrojeProstr& card = Record();
    // The price is compared as a value: a trailing zero typed is no change.
    if (!ZyrGetWindowText(GetControl(kCenJednPresn)).isEmpty() &&
        DecimalValueText(saved.m_strCenJednPresn, kExactPriceDecimals, true) !=
            DecimalValueText(card.m_strCenJednPresn, kExactPriceDecimals, true)) {
        bool posted = false;
        if (!readItems(true, [&posted](CRsEvidDoklPol& item) {
                // The state belongs to the document, hence the items are read with their documents
                // here. The flag is overwritten by each item, but the loop ends at the first A, so
                // a later item cannot reset it: of three documents with only the second in state
                // A, the third is not read.
                posted = item.m_pEvidDokl->m_strJeStavAkt == QLatin1String("A");
                return !posted;
            }))
            return false;
        if (posted) {
            // Items in documents that are not posted leave the price free, which makes this rule
            // milder than the one for the store and the group.
            ZyrWarn(named + QStringLiteral(", které jsou promítnuté na stav!\n\nPřesnou cenu za MJ lze změnit, pokud "
                                           "doklady s tímto zdrojem nebudou promítnuty na stav!"));
            return false;
        }
    }

    if (!ZyrGetWindowText(GetControl(kCenIndex)).isEmpty() && saved.m_nCenIndex != card.m_nCenIndex) {
        bool any = false;
        if (!used(any))
            return false;
        // This branch does not return false. The user is told that the index affects all documents
        // of the resource, and the save continues.
        if (any)
            ZyrWarn(named + QStringLiteral(" !\n\nCenový index lze měnit, pokud nevadí změna cenového indexu na všech "
                                           "existujících účetních dokladech pro tento zdroj."));
    }
    return true;
}

void CEvidUctForm::UpdateControlStates()
{
    // The base class sets the general states first; the lines below then override single controls
    // and would be lost if they came before it.
    CEntityForm::UpdateControlStates();
    const bool browse = GetState() == kBrowse;
    ZyrShowControl(GetControl(kEditovatAktualni), browse);
    // Returning to browse withdraws the consent, so each new edit needs the question answered
    // again.
    if (browse)
        m_bCurrentUnlocked = false;
    // Consent alone is not enough: the card must also belong to the user's own node.
    ChangeControlEditable(kMnoStav, m_bCurrentUnlocked && IsOwnNodeRecord());
    if (GetRecordset())
        UpdateKeptFields();
}

bool CEvidUctForm::OnControlCommitted(int nCtrlId)
{
    // The differences and conversions follow the quantities and prices they are computed from, and so does the
    // register's unit price while the register total gives it.
    if (GetRecordset()) {
        CRsAnZdrojeProstr& card = Record();
        // The register's unit price exists only on the QMT form. It is derived before
        // RecalculateFields runs, so the recalculation already sees the new price.
        if (GetControl(kCisloJednaci2) && card.HasRegisterTotal()) {
            card.m_strCenJednZepo = card.RegisterUnitPrice();
            ShowRecordValue(kCisloJednaci2);
        }
        card.RecalculateFields();
        QelShowCardComputed(*this, card);
        // The committed control may have been the register total. Entering it locks the unit price
        // and clearing it opens the price again.
        UpdateKeptFields();
    }
    return CEntityForm::OnControlCommitted(nCtrlId);
}

void CEvidUctForm::UpdateKeptFields()
{
    // The type, distinction, codes and classifications of a means of the catalogue are the catalogue's, shared by
    // every card of the means; a means typed new takes them from the card.
    const bool catalogued = ZyrIsSetKey(Record().m_pProstr->m_nProstr);
    // All five belong to the shared identification, so both card forms have them. They unlock
    // together as soon as the means has no catalogue key.
    for (const int id : {kTypProstr, kUzivRozlis, kIdeCzCpa, kKodSkp, kJkpov})
        ChangeControlEditable(id, !catalogued);
    // With a total present the unit price is calculated from it in OnControlCommitted, so a typed
    // price would be overwritten.
    ChangeControlEditable(kCisloJednaci2, !Record().HasRegisterTotal());
}

bool CEvidUctForm::TakeChosenType()
{
    CRsProstr& means = *Record().m_pProstr;
    CZyrRecordset* type = means.m_pTypy;
    const long key = means.m_nTypuProstr;
    // Nothing needs reading when the card has no type or its row is already the chosen one. With
    // row 5 loaded and type 3 chosen, the row is read again.
    if (!type || !ZyrIsSetKey(key) || key == type->GetKey())
        return true;
    // An open recordset still holds the old row, so it is closed before the new key filter is
    // applied.
    if (type->IsOpen())
        type->Close();
    type->SetKeyFilter(key);
    // A type that cannot be read or no longer exists yields false, and DoDataExchange then fails
    // the save.
    return type->Open() && !type->IsEOF();
}

bool CEvidUctForm::NeedsCodeListCheck(int nCtrlId)
{
    // A means name of the catalogue brings its type, unit and classifications.
    return nCtrlId == kNazProstr && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

bool CEvidUctForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // The cast gives null for a row of any other kind, and such an exchange goes to the base
    // class.
    const auto* found = dynamic_cast<const CRsProstr*>(pValue);
    // The means name's catalogue row comes back under its picker's id.
    if (nCtrlId != kPickProstr || bSave || !found || !GetRecordset())
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A pick in browse state changes the card, so editing has to begin first. If it cannot, the
    // method leaves before anything in the record is altered.
    if (GetState() == kBrowse && !BeginEdit())
        return false;
    // The means is read again with its unit, type and classifications, which its row alone does not carry.
    CRsProstr& means = *Record().m_pProstr;
    // The key is copied before the means is closed, so it stays valid even if the row passed in is
    // the card's own recordset.
    const long key = found->m_nProstr;
    if (means.IsOpen())
        means.Close();
    means.SetKeyFilter(key);
    if (!means.Open() || means.IsEOF())
        return false;
    // The card takes the new key only after the means has been read, so a failed read does not
    // leave it pointing to a means that is not loaded.
    Record().m_nProstr = key;
    // The list has to cover every control fed by the means, or an old value would remain beside
    // the new name. The last three exist only on the QMT card.
    ShowRecordValues(
        {kNazProstr, kTypProstr, kIdeMJ, kUzivRozlis, kIdeCzCpa, kKodSkp, kJkpov, kIdeMJPom, kIdeMJMan, kIdeNomen});
    // The conversions depend on the units of the means just read, so the order is recalculate,
    // show, then lock the fields that now belong to the catalogue.
    Record().RecalculateFields();
    QelShowCardComputed(*this, Record());
    UpdateKeptFields();
    return true;
}

void CEvidUctForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    if (!GetRecordset())
        return;
    // The base exchange does not fill the controls without a column, so they are written each time
    // a record is shown, and the locks are set for that record.
    QelShowCardComputed(*this, Record());
    UpdateKeptFields();
}

void CEvidUctForm::UnlockCurrentQuantity()
{
    // In browse state a card of another node ends here, before the question, because its quantity
    // could not be edited anyway.
    if (GetState() == kBrowse && !IsOwnNodeRecord())
        return;
    // No is the preset answer, and anything other than Yes leaves the field locked.
    if (ZyrAsk(EZyrMessage::Question, kCurrentQuantityQuestion, EZyrButtons::YesNo, EZyrAnswer::No) != EZyrAnswer::Yes)
        return;
    // The flag is set before editing begins, so that a state update caused by the command already
    // finds the consent.
    m_bCurrentUnlocked = true;
    if (GetState() == kBrowse)
        ZyrSendCommand(this, kCmdBeginEdit);
    // Outside browse state this call is what opens the field. If editing did not begin, the form
    // is still in browse state, and the same call clears the flag and keeps the field locked.
    UpdateControlStates();
    if (QWidget* current = GetControl(kMnoStav))
        current->setFocus(Qt::OtherFocusReason);
}

void CEvidUctForm::OpenDocumentItems(int nTemplateId)
{
    CQelParam* param = QelGetParam();
    // A new card has no stored key that document items could refer to, so the command does
    // nothing.
    if (!GetRecordset() || GetState() == kNew || !param)
        return;
    const long key = Record().m_nAnZdroje;
    if (!ZyrIsSetKey(key))
        return;
    // The list learns its card from the shared parameters, so the key must be in place before the
    // document opens.
    param->SetCurAnZdroje(key);
    CQelParamCreate request;
    OpenDocument(nTemplateId, &request);
}

bool CEvidUctForm::OnCommand(int nId, qintptr argument)
{
    // The document lists are tried before the switch, and any template id other than 0 ends the
    // command here.
    if (const int list = DocumentListOf(nId)) {
        OpenDocumentItems(list);
        return true;
    }
    switch (nId) {
    case kEditovatAktualni:
        UnlockCurrentQuantity();
        return true;
    case kDalsiMno:
        OpenLinkedWithOwnSet(kTplEvidDalsiMnoForm);
        return true;
    case kZdrojProstrVice:
        // A card with neither an identifier nor a resource name has no resource to show. The
        // command still counts as handled, so the base form does not see it.
        if (!GetRecordset() || (ZyrGetWindowText(GetControl(kIdeAnZdroje)).isEmpty() &&
                                ZyrGetWindowText(GetControl(kNazAnZdroje)).isEmpty()))
            return true;
        // The card's node is stored before the linked form opens, since the call itself is given
        // only the template.
        m_nNextNode = Record().m_nUzlu;
        OpenLinkedWithOwnSet(kTplZdrojeProstrForm);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

CEvidDalsiMnoForm::CEvidDalsiMnoForm() : CEntityForm(FurtherQuantitiesDeclaration())
{
    // The form only displays the card's quantities, so editing is switched off for the whole of
    // it, including the identification fields that are editable on the card.
    SetEditable(false);
}

void CEvidDalsiMnoForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    // The converted quantities have no column in the declaration and would stay empty without this
    // call.
    if (GetRecordset())
        QelShowCardComputed(*this, Record());
}

bool CEvidDalsiMnoForm::PrepareRecord(CRsAnZdrojeProstr& card)
{
    card.Initialize();
    // Only the means with its units and two classifications is needed. The aliases must match the
    // MJPom and MJMan columns in the declaration, as on the card form.
    CRsProstr& means = *card.m_pProstr;
    ResourcesUseLookup(&means);
    ResourcesUseLookup(means.m_pMJ);
    ResourcesUseLookup(means.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(means.m_pMJMan, QStringLiteral("MJMan"));
    ResourcesUseLookup(means.m_pSkp);
    ResourcesUseLookup(means.m_pCzCpa);
    means.RemoveUnusedLookups();
    // The card's own removal comes last, after the means has been marked as used, so that the
    // means remains.
    card.RemoveUnusedLookups();
    return true;
}
