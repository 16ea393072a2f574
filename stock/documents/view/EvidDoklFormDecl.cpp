/*
 * Builds the declarations from which the receipt and issue forms get their controls, tabs and
 * buttons. Declaration is the entry: it hands protocols and transfers to their own declarations
 * and otherwise joins a header tab, an item tab and a row of buttons, with QMT variants of each.
 * The small builders such as Party, PersonRow and Picker return plain values that the larger ones
 * wrap and join, so a later step can still set the tab, the row or the link to the store. The
 * control ids tie the result to CEvidDoklForm, which finds its controls and commands by them.
 */
#include "stock/documents/view/EvidDoklFormDecl.h"

#include "codelists/view/classifications/CodeEd.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesControlIds.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockCodeCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace EvidDoklDecl {

namespace {

// Only the posting commands change it.
QWidget* PostingField(const CZyrControlDecl& declaration)
{
    // Made without a parent, so the caller of the factory has to take the widget over.
    // CEvidDoklForm::RunPosting looks for exactly this class by dynamic_cast; with another widget
    // here the posting commands would do nothing.
    auto* button = new CJeStavAktBt;
    button->setText(declaration.label);
    button->SetEditable(false);
    return button;
}

// The header fields that follow the store combo: its choice fills the first party.
CZyrControlDecl FromStore(CZyrControlDecl control)
{
    // Sets only these two members on its own copy and leaves id, column, row and the rest as they
    // were, so it can wrap any finished declaration. It relies on kEvidSklad being in the same
    // form, which Identification provides.
    control.follows = kEvidSklad;
    control.link = L::Linked;
    return control;
}

// The words of the header and the item area that name the direction of the document.
struct SDocumentWords
{
    const char* identifier;
    const char* group;
    const char* secondParty;
    const char* firstPerson;
    const char* firstPersonQmt;
    const char* secondPerson;
    const char* items;
    const char* newItem;
};

// The words are matched to the members by position, so a member added or moved in SDocumentWords
// has to be added or moved in both constants. firstPerson and secondPerson serve DocumentHeader,
// while QmtHeader takes firstPersonQmt for the first person and shows no second one.
const SDocumentWords kReceiptWords{"Ident.příjmu:", "Na invent. skup.:", "Dodavatel:",     "Přijal:",
                                   "Naskladnil:",   "Předal:",           "Položky příjmu", "Nová položka příjmu"};
const SDocumentWords kIssueWords{"Ident.výdeje:", "Z invent. skup.:", "Odběratel:",     "Vydal:",
                                 "Vyskladnil:",   "Převzal:",         "Položky výdeje", "Nová položka výdeje"};

// Opens both the plain and the QMT header. Besides the words, the direction also picks the field
// of the inventory group, one for the group a receipt goes to and one for the group an issue comes
// from; both are bound to the same column nEvidInventSkup.
std::vector<CZyrControlDecl> Identification(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
    // A control with a row names the control whose line it shares, so that one has to be declared
    // too: kDatEvidDokl sits beside kIdeEvidDokl, kIdeRezortu beside the store it follows.
    return {
        {.id = kIdeEvidDokl, .field = QelField<QE::IdeEvidDokl>, .column = "IdeEvidDokl", .label = words.identifier},
        {.id = kDatEvidDokl,
         .field = ZyrDateField,
         .column = "DatEvidDokl",
         .label = "Datum:",
         .row = kIdeEvidDokl,
         .resize = R::RightMove},
        {.id = kEvidSklad, .field = QelField<QS::IdeEvidSkladu>, .column = "nEvidSkladu", .label = "Evidenční sklad:"},
        FromStore({.id = kIdeRezortu,
                   .field = QelReadOnlyMember<QE::IdeRezortu>,
                   .column = "Rezorty.IdeRezortu",
                   .row = kEvidSklad}),
        {.id = kInventSkup,
         .field = receipt ? QelField<QS::NazEvidInventSkupNa> : QelField<QS::NazEvidInventSkupZ>,
         .column = "nEvidInventSkup",
         .label = words.group,
         .resize = R::Right},
        {.id = kKodDuvodu, .field = ReasonField, .column = "KodDuvodu", .label = "Typ důvodu:", .row = kInventSkup},
        {.id = kIdeDud, .field = ZyrEditField, .column = "IdeDud", .label = "DÚD č.:"},
        {.id = kIdeEvidUdal,
         .field = QelField<QS::IdeEvidUdal>,
         .column = "nUdal",
         .label = "Evid.č.kriz.sit.:",
         .row = kIdeDud,
         .resize = R::RightMove},
        {.id = kNazDuvodu, .field = ZyrEditField, .column = "NazDuvodu", .label = "Důvod:", .resize = R::Right},
    };
}

// The header: the document, its custodian and other party with their persons, and the persons who
// made and approved it. A receipt's store also names the person who took it in and the place.
std::vector<CZyrControlDecl> DocumentHeader(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
    // Built once and used below in two ways: on a receipt the function of the first person follows
    // the store, on an issue it is left to be typed.
    const CZyrControlDecl firstFunction = Plain(kNazFunkce1, "NazFunkce1", "Funkce:");
    // The first person and kZkrMista follow the store on both documents. FromStore may be applied
    // before PersonRow, since PersonRow overwrites only the row and the resize of the controls
    // after the person and keeps their link to the store.
    return StockJoinedControls({
        Identification(receipt),
        Party(1, "Ochraňovatel:", true),
        PersonRow(FromStore(Person<QE::NazOsoby1Dokl>(kNazOsoby1, "NazOsoby1", words.firstPerson)), kPickNazOsoby1,
                  {receipt ? FromStore(firstFunction) : firstFunction}),
        Party(2, words.secondParty, false),
        PersonRow(Person<QE::NazOsoby2Dokl>(kNazOsoby2, "NazOsoby2", words.secondPerson), kPickNazOsoby2,
                  {Plain(kNazFunkce2, "NazFunkce2", "Funkce:")}),
        PersonRow(Person<QE::NazOsoby3Dokl>(kNazOsoby3, "NazOsoby3", "Vyhotovil:"), kPickNazOsoby3,
                  {Date(kDat3, "Dat3")}),
        PersonRow(Person<QE::NazOsoby4Dokl>(kNazOsoby4, "NazOsoby4", "Schválil:"), kPickNazOsoby4,
                  {Date(kDat4, "Dat4")}),
        {FromStore(Plain(kZkrMista, "ZkrMista", "Zkr. místa:"))},
        Closing(),
    });
}

// Differs from DocumentHeader in its persons and its end: the second person and kZkrMista are left
// out, the third and fourth also get their function, and the first person comes after them with a
// picker only. The contract follows with an edit, its picker and a button that opens the
// contract's form.
std::vector<CZyrControlDecl> QmtHeader(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
    // Both contract buttons refer to kIdeSmlouvy, the picker to fill it and kSmlouvaVice to know
    // which contract to open, so a change of that id has to reach all three declarations.
    return StockJoinedControls({
        Identification(receipt),
        Party(1, "Ochraňovatel:", true),
        Party(2, words.secondParty, false),
        PersonRow(Person<QE::NazOsoby3Dokl>(kNazOsoby3, "NazOsoby3", "Vyhotovil:"), kPickNazOsoby3,
                  {Plain(kNazFunkce3, "NazFunkce3", "Funkce:"), Date(kDat3, "Dat3")}),
        PersonRow(Person<QE::NazOsoby4Dokl>(kNazOsoby4, "NazOsoby4", "Schválil:"), kPickNazOsoby4,
                  {Plain(kNazFunkce4, "NazFunkce4", "Funkce:"), Date(kDat4, "Dat4")}),
        PersonRow(FromStore(Person<QE::NazOsoby1Dokl>(kNazOsoby1, "NazOsoby1", words.firstPersonQmt)), kPickNazOsoby1,
                  {}),
        {{.id = kIdeSmlouvy,
          .field = QelField<QE::IdeSmlouvy>,
          .column = "Smlouvy.IdeSmlouvy",
          .label = "Číslo smlouvy:"},
         Picker(kPickSmlouvy, kIdeSmlouvy),
         {.id = kSmlouvaVice,
          .field = ZyrCommandButtonField,
          .label = "O smlouvě více",
          .row = kIdeSmlouvy,
          .resize = R::RightMove,
          .more = {.templateId = kTplSmlouvyForm, .field = kIdeSmlouvy}}},
        Closing(),
    });
}

// Collects the buttons as pairs of id and label in the order they are to stand. A plain receipt
// gets 7 of them, a plain issue 8, a QMT issue 9 and a QMT receipt 11. The ids are handled in
// CEvidDoklForm::OnCommand, so a new button needs its case there.
std::vector<CZyrControlDecl> Buttons(bool receipt, bool qmt)
{
    std::vector<std::pair<int, const char*>> buttons;
    if (receipt) {
        buttons.push_back({kWordPrijemka, "Vytvořit doc dokument příjemka"});
    } else {
        buttons.push_back({kWordDokl, "Vytvořit doc dokument výdejka"});
        // The sale document belongs to QMT issues, whose item area also has the sale prices.
        if (qmt)
            buttons.push_back({kWordProdejka, "Vytvořit doc dokument prodejka"});
        buttons.push_back({kPrijemkaZVydejky, "Vytvořit příjemku"});
    }
    buttons.insert(buttons.end(), {{kInsertPdf, "Vložit pdf dokument"},
                                   {kShowPdf, "Zobrazit pdf dokument"},
                                   {kRemovePdf, "Odstranit pdf dokument"}});
    // The same condition as in OnPdfCommand, which turns the certificate ids away on any other
    // document; the two have to change together. The button that makes an issue is also offered on
    // a QMT receipt only, whereas an issue has its counterpart button in both variants.
    if (receipt && qmt)
        buttons.insert(buttons.end(), {{kInsertCertifikat, "Vložit pdf certifikátu"},
                                       {kShowCertifikat, "Zobrazit pdf certifikátu"},
                                       {kRemoveCertifikat, "Odstranit pdf certifikátu"},
                                       {kVydejkaZPrijemky, "Vytvořit výdejku"}});
    buttons.insert(buttons.end(), {{kOdeslatData, "Odeslat data"},
                                   {kPromitnoutNaStav, "Promítnout na stav"},
                                   {kOdstranitZeStavu, "Odstranit ze stavu"}});
    return StockButtonRow(buttons);
}

} // namespace

// A factory in the form that a declaration's field member expects; the declaration itself is not
// needed, as the combo takes nothing from it.
QWidget* ReasonField(const CZyrControlDecl&)
{
    return new CKodDuvoduCb;
}

// Works on its own copy of the list and overwrites whatever tab a control had, so it belongs
// around a finished group. Controls that never pass through it, such as the button row in
// Declaration, keep the default tab.
std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls)
{
    for (CZyrControlDecl& control : controls)
        control.tab = tab;
    return controls;
}

// For a command button beside another control: row is the id of that control. Callers that give no
// resize, as for kProstrVice, get the default of the function's declaration.
CZyrControlDecl Button(int id, const char* label, int row, R resize)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = label, .row = row, .resize = resize};
}

// The id of the edit is used twice, to put the button on the edit's line and to name the control
// the choice is for. Picker(kPickSmlouvy, kIdeSmlouvy) thus gives a "..." button beside the
// contract number that picks into it.
CZyrControlDecl Picker(int id, int edit)
{
    return {
        .id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove, .picks = edit};
}

// Builds the name, picker, address and tax numbers of one party. Only 1 means the first party; any
// other number gives the ids and columns of the second. With party 1 the street is kUlice1 on
// column Ulice1, with party 2 it is kUlice2 on Ulice2.
std::vector<CZyrControlDecl> Party(int party, const char* label, bool fromStore)
{
    const bool first = party == 1;
    // Picks the column name of the party at hand; the names are plain ASCII, so reading them as
    // Latin-1 loses nothing.
    const auto side = [first](const char* one, const char* two) { return QString::fromLatin1(first ? one : two); };
    const int org = first ? kNazOrgOss : kNazOrg2;
    const int street = first ? kUlice1 : kUlice2;
    const int postCode = first ? kPSC1 : kPSC2;
    const int ico = first ? kIco1 : kIco2;
    std::vector<CZyrControlDecl> controls = {
        {.id = org,
         .field = first ? QelField<QE::NazOrg1Dokl> : QelField<QE::NazOrg2>,
         .column = side("NazOrg1", "NazOrg2"),
         .label = label,
         .resize = R::Right},
        Picker(first ? kPickNazOrg1 : kPickNazOrg2, org),
        {.id = street, .field = ZyrEditField, .column = side("Ulice1", "Ulice2"), .label = "Adresa:"},
        {.id = postCode, .field = ZyrEditField, .column = side("PSC1", "PSC2")},
        {.id = first ? kMisto1 : kMisto2, .field = ZyrEditField, .column = side("Misto1", "Misto2"), .row = postCode},
        {.id = ico, .field = ZyrEditField, .column = side("Ico1", "Ico2"), .label = "IČO:"},
        {.id = first ? kDic1 : kDic2,
         .field = ZyrEditField,
         .column = side("Dic1", "Dic2"),
         .label = "DIČ:",
         .row = ico},
    };
    // The controls to link are recognised by their column ending in 1. For party 1 these are the
    // six data fields from NazOrg1 to Dic1, while the picker has no column and is passed over. For
    // party 2 the columns end in 2, so the flag would link nothing. A new field of the first party
    // has to keep the ending to follow the store.
    if (fromStore) {
        for (CZyrControlDecl& control : controls) {
            if (control.column.endsWith(u'1'))
                control = FromStore(control);
        }
    }
    return controls;
}

// Puts a person, the picker and the controls after them on one line. PersonRow with kNazOsoby3,
// kPickNazOsoby3 and a date kDat3 returns three controls in that order, the last two with
// kNazOsoby3 as their row. An empty list after the picker is allowed and gives just the first two.
std::vector<CZyrControlDecl> PersonRow(CZyrControlDecl person, int picker, std::vector<CZyrControlDecl> after)
{
    std::vector<CZyrControlDecl> row = {person, Picker(picker, person.id)};
    for (CZyrControlDecl& control : after) {
        // Any row or resize the caller set on these controls is replaced here; other members, such
        // as a link to the store, stay.
        control.row = person.id;
        control.resize = R::RightMove;
        row.push_back(control);
    }
    return row;
}

// An edit without row or resize; a caller that wants it beside another control, as PersonRow does,
// sets the row afterwards.
CZyrControlDecl Plain(int id, const char* column, const char* label)
{
    return {.id = id, .field = ZyrEditField, .column = column, .label = label};
}

// The label is the same for each date, since the person on whose line it stands tells what it
// dates.
CZyrControlDecl Date(int id, const char* column)
{
    return {.id = id, .field = ZyrDateField, .column = column, .label = "Dne:"};
}

// Ends both headers, so the posting state is on the header tab. RunPosting finds the posting
// control by the id kJeStavAktDokl and clicks it.
std::vector<CZyrControlDecl> Closing()
{
    return {
        {.id = kJeStavAktDokl, .field = PostingField, .column = "JeStavAkt", .label = "Je doklad promítnut na stav?"},
        {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .resize = R::Right},
    };
}

// Builds the fields of the current item and, below them, the place of the item list, for each of
// the four kinds. The blocks are added in the order they are to appear: the account item, then a
// transfer's target or the type of the means, the means with its quantity and prices, the QMT
// fields, a protocol's documentation and the list.
std::vector<CZyrControlDecl> ItemArea(long kind, bool qmt)
{
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    const bool handover = kind == CRsEvidDokl::kHandover;
    const bool transfer = kind == CRsEvidDokl::kTransfer;
    // A protocol and a transfer get the issue's words here too, but only newItem is read from
    // them, and the label of kNovaPolozkaDokl has its own text for these two kinds.
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
    // The account item can be chosen by identifier or by name, each with its own picker. The two
    // detail buttons take their key from the field on their own line, kIdeAnZdroje for the account
    // item's form and kNazAnZdroje for the means' form.
    std::vector<CZyrControlDecl> controls = {
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeEvidUct>,
         .column = "AnZdroje.IdeAnZdroje",
         .label = transfer ? "Ze zdroje:" : "Ident.zdr.:"},
        Picker(kPickIdeProstr, kIdeAnZdroje),
        {.id = kUctPolVice,
         .field = ZyrCommandButtonField,
         .label = transfer ? "O účet pol." : "O účetní pol. více",
         .row = kIdeAnZdroje,
         .resize = R::RightMove,
         .more = {.templateId = kTplEvidUctForm, .field = kIdeAnZdroje, .itsNode = true}},
        {.id = kNazAnZdroje,
         .field = QelField<QE::NazEvidUct>,
         .column = "AnZdroje.NazAnZdroje",
         .label = "Název zdr.:",
         // An item needs what it has filled only (the form's own check): a document saves without items.
         .resize = R::Right},
        Picker(kPickNazProstr, kNazAnZdroje),
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = transfer ? "O zdroji" : "O zdroji více",
         .row = kNazAnZdroje,
         .resize = R::RightMove,
         .more = {.templateId = kTplZdrojeProstrForm, .field = kNazAnZdroje, .itsNode = true}},
    };
    // A transfer shows the target account item, bound to the second lookup AnZdroje2, where the
    // other kinds show the type of the means. Both detail buttons of the target refer to
    // kIdeAnZdroje2, the one field of the target that can be edited; its name is read-only and
    // follows from the choice.
    if (transfer)
        controls.insert(controls.end(),
                        {
                            {.id = kIdeAnZdroje2,
                             .field = QelField<QE::IdeEvidUct2>,
                             .column = "AnZdroje2.IdeAnZdroje",
                             .label = "Na zdroj:"},
                            Picker(kPickIdeEvidUct2, kIdeAnZdroje2),
                            {.id = kUctPolVice2,
                             .field = ZyrCommandButtonField,
                             .label = "O účet pol.",
                             .row = kIdeAnZdroje2,
                             .resize = R::RightMove,
                             .more = {.templateId = kTplEvidUctForm, .field = kIdeAnZdroje2, .itsNode = true}},
                            {.id = kNazAnZdroje2,
                             .field = QelReadOnlyMember<QE::NazEvidUct2>,
                             .column = "AnZdroje2.NazAnZdroje",
                             .label = "Název zdr.:",
                             .resize = R::Right},
                            {.id = kZdrojVice2,
                             .field = ZyrCommandButtonField,
                             .label = "O zdroji",
                             .row = kNazAnZdroje2,
                             .resize = R::RightMove,
                             .more = {.templateId = kTplZdrojeProstrForm, .field = kIdeAnZdroje2, .itsNode = true}},
                        });
    else
        controls.insert(controls.end(),
                        {
                            {.id = kTypProstr,
                             .field = QelDisabledField<QS::NazTypuProstr>,
                             .column = "Prostr.nTypuProstr",
                             .label = "Typ prostředku:",
                             .resize = R::Right},
                            {.id = kNazChar, .field = ZyrReadOnlyField, .row = kTypProstr, .resize = R::RightMove},
                        });
    // Common to the four kinds. Of these fields only the quantity is bound to a column of the item
    // itself; the name, unit, codes and unit price are read-only and come from its lookups. Those
    // that describe the means are emptied by ForgetPreviousMeans on a new row, so a field of the
    // means added here has to be added to its list as well. kCenCelkPol has no column, so no
    // stored value is bound to it here.
    controls.insert(
        controls.end(),
        {
            {.id = kNazProstr,
             .field = QelReadOnlyMember<QE::NazPozProstr>,
             .column = "Prostr.NazProstr",
             .label = "Název prostředku:",
             .resize = R::Right},
            Button(kProstrVice, "O prostředku více", kNazProstr),
            {.id = kMnoProstr, .field = QelField<QE::Mno>, .column = "EvidDoklPol.Mno", .label = "Množství:"},
            {.id = kIdeMJ,
             .field = QelReadOnlyMember<QE::IdeMJ>,
             .column = "MJ.IdeMJ",
             .label = "MJ:",
             .row = kMnoProstr},
            Button(kNovaPolozkaDokl,
                   handover   ? "Nová položka předání"
                   : transfer ? "Nová položka převodu"
                              : words.newItem,
                   kMnoProstr),
            {.id = kIdeCzCpa, .field = QelReadOnlyMember<QE::IdeCzCpa>, .column = "CzCpa.IdeCzCpa", .label = "CZ-CPA:"},
            {.id = kKodSkp,
             .field = QelReadOnlyMember<QE::KodSkp>,
             .column = "Skp.KodSkp",
             .label = "SKP:",
             .row = kIdeCzCpa},
            {.id = kJkpov, .field = ZyrReadOnlyField, .column = "Prostr.Jkpov", .label = "JKPOV:", .row = kIdeCzCpa},
            {.id = kCenJedn,
             .field = QelReadOnlyMember<QE::CenJedn>,
             .column = "AnZdroje.CenJedn",
             .label = "Cena / MJ:"},
            {.id = kCenCelkPol, .field = QelReadOnlyMember<QE::CenRoz>, .label = "Cena celkem:", .row = kCenJedn},
            {.id = kCenIndex,
             .field = ZyrReadOnlyLongField,
             .column = "AnZdroje.CenIndex",
             .label = "Cenový index:",
             .row = kCenJedn},
        });
    // Sub-account, batch and place are columns of AnZdroje, so they belong to the account item and
    // not to the document's item. Note that kIdeVerKp carries the column Sarze. kIdeNomen comes
    // from the means' side and is one of the controls ForgetPreviousMeans empties on a QMT form.
    if (qmt)
        controls.insert(
            controls.end(),
            {
                {.id = kPodpol, .field = QelField<QE::Podpol>, .column = "AnZdroje.Podpol", .label = "Podpol.:"},
                {.id = kPartie,
                 .field = QelField<QE::Partie>,
                 .column = "AnZdroje.Partie",
                 .label = "Partie:",
                 .row = kPodpol},
                {.id = kIdeVerKp,
                 .field = QelField<QE::Sarze>,
                 .column = "AnZdroje.Sarze",
                 .label = "Šarže:",
                 .row = kPodpol},
                {.id = kUmisteniText,
                 .field = QelField<QE::Umisteni>,
                 .column = "AnZdroje.Umisteni",
                 .label = "Umístění:",
                 .row = kIdeVerKp},
                {.id = kIdeNomen, .field = QelField<QE::IdeNomen>, .column = "Nomen.IdeNomen", .label = "Nomenkl.:"},
            });
    // An issue sells what it takes out.
    if (qmt && !receipt)
        controls.insert(controls.end(), {
                                            {.id = kCenJednProd,
                                             .field = QelField<QE::CenJednProd>,
                                             .column = "EvidDoklPol.CenJednProd",
                                             .label = "Cena / MJ prod.:"},
                                            {.id = kCenCelkProd,
                                             .field = QelReadOnlyMember<QE::CenCelkProd>,
                                             .column = "EvidDoklPol.CenCelkProd",
                                             .label = "Cena prodejní:",
                                             .row = kCenJednProd},
                                        });
    // Kept apart from the QMT block above so that an issue's sale prices come between the two. The
    // quantities in the manipulation and auxiliary units have no column and are read-only, while
    // their units are read through the lookups MJMan and MJPom.
    if (qmt)
        controls.insert(
            controls.end(),
            {
                {.id = kMnoManPol, .field = ZyrReadOnlyField, .label = "Množ. manipulační:"},
                {.id = kIdeMJMan, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJMan.IdeMJ", .row = kMnoManPol},
                {.id = kMnoPomPol, .field = ZyrReadOnlyField, .label = "Množ. pomocné:"},
                {.id = kIdeMJPom, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJPom.IdeMJ", .row = kMnoPomPol},
            });
    // Documentation is kept per item, in EvidDoklPol, and is offered on a protocol only.
    if (handover)
        controls.push_back({.id = kDokumentacePol,
                            .field = ZyrLongTextField,
                            .column = "EvidDoklPol.Dokumentace",
                            .label = "Dokumentace:",
                            .resize = R::Right});
    // Added last, after every conditional block, so the list comes below whatever fields the kind
    // has, and it grows with the form to the right and downwards.
    controls.push_back({.id = kEvidDoklPolPlace, .field = ZyrListPlaceField, .resize = R::BottomRight});
    return controls;
}

// Protocols and transfers leave first, without regard to qmt. After that anything that is not a
// receipt is treated as an issue, so a further document kind needs its own branch before this
// point.
CZyrFormDecl Declaration(long kind, bool qmt)
{
    if (kind == CRsEvidDokl::kHandover)
        return HandoverDeclaration();
    if (kind == CRsEvidDokl::kTransfer)
        return TransferDeclaration();
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    // Kind and variant choose one of four templates, and the one for a new document is chosen by
    // the same pattern. A QMT receipt gets kTplEvidDoklPriQmtForm and, for adding,
    // kTplEvidDoklPriQmtFormAdd; the two expressions have to stay in step.
    const int form = receipt ? (qmt ? kTplEvidDoklPriQmtForm : kTplEvidDoklPriForm)
                             : (qmt ? kTplEvidDoklVydQmtForm : kTplEvidDoklVydForm);
    const int newForm = receipt ? (qmt ? kTplEvidDoklPriQmtFormAdd : kTplEvidDoklPriFormAdd)
                                : (qmt ? kTplEvidDoklVydQmtFormAdd : kTplEvidDoklVydFormAdd);
    // The buttons are joined without OnTab, so they are not assigned to either tab. The captions
    // stand in the order header, items, and the second takes its text from the words of the
    // direction.
    return {.templateId = form,
            .newTemplateId = newForm,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({OnTab(kHeaderTab, qmt ? QmtHeader(receipt) : DocumentHeader(receipt)),
                                             OnTab(kItemsTab, ItemArea(kind, qmt)), Buttons(receipt, qmt)}),
            .tabs = {{.caption = "Doklad"}, {.caption = (receipt ? kReceiptWords : kIssueWords).items}}};
}

} // namespace EvidDoklDecl
