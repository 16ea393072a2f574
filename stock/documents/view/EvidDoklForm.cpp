#include "stock/documents/view/EvidDoklForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/util/NumberText.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsRezorty.h"
#include "registers/codes/RsSkp.h"
#include "registers/codes/view/classifications/CodeEd.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyEd.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/services/view/SluzbyCb.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesControlIds.h"
#include "stock/documents/view/EvidDoklPolBodyList.h"
#include "stock/documents/view/EvidDoklPolPodList.h"
#include "stock/documents/view/EvidDoklPolQmtList.h"
#include "stock/documents/view/EvidDoklPolRows.h"
#include "stock/documents/view/StockDocumentPicks.h"
#include "stock/documents/view/StockItemCheck.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"
#include "stock/operations/view/TrEvidVydToPre.h"
#include "stock/operations/view/TrEvidVydToPri.h"
#include "stock/records/view/StockPdfCommands.h"
#include "stock/reports/view/TrEvidWrd2011.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockCodeCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

// A document's pdf is at most 4 MB and opens under the name of its kind; a receipt's certificate
// may take 16 MB.
const CStockPdfCommands kIssuePdf(4096, QStringLiteral("Vydejka "));
const CStockPdfCommands kReceiptPdf(4096, QStringLiteral("Prijemka "));
const CStockPdfCommands kCertificatePdf(16384, QStringLiteral("Certifikat k prijemce "));
const CStockPdfCommands kTransferPdf(4096, QStringLiteral("Prevodka "));
// A protocol keeps a pdf of any size.
const CStockPdfCommands kHandoverPdf(kQelNoPdfLimit, QStringLiteral("Protokol "));

QWidget* ReasonField(const CZyrControlDecl&)
{
    return new CKodDuvoduCb;
}

// Only the posting commands change it.
QWidget* PostingField(const CZyrControlDecl& declaration)
{
    auto* button = new CJeStavAktBt;
    button->setText(declaration.label);
    button->SetEditable(false);
    return button;
}

// The header and the items each fill a tab, so that the form fits the screen.
constexpr int kHeaderTab = 0;
constexpr int kItemsTab = 1;

std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls)
{
    for (CZyrControlDecl& control : controls)
        control.tab = tab;
    return controls;
}

CZyrControlDecl Button(int id, const char* label, int row, R resize = R::RightMove)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = label, .row = row, .resize = resize};
}

CZyrControlDecl Picker(int id, int edit)
{
    return {
        .id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove, .picks = edit};
}

// The header fields that follow the store combo: its choice fills the first party.
CZyrControlDecl FromStore(CZyrControlDecl control)
{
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

const SDocumentWords kReceiptWords{"Ident.příjmu:", "Na invent. skup.:", "Dodavatel:",     "Přijal:",
                                   "Naskladnil:",   "Předal:",           "Položky příjmu", "Nová položka příjmu"};
const SDocumentWords kIssueWords{"Ident.výdeje:", "Z invent. skup.:", "Odběratel:",     "Vydal:",
                                 "Vyskladnil:",   "Převzal:",         "Položky výdeje", "Nová položka výdeje"};

std::vector<CZyrControlDecl> Identification(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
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

// A party's organisation with its picker, address and numbers.
std::vector<CZyrControlDecl> Party(int party, const char* label, bool fromStore)
{
    const bool first = party == 1;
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
    if (fromStore) {
        for (CZyrControlDecl& control : controls) {
            if (control.column.endsWith(u'1'))
                control = FromStore(control);
        }
    }
    return controls;
}

template <const auto& S> CZyrControlDecl Person(int id, const char* column, const char* label)
{
    return {.id = id, .field = QelField<S>, .column = column, .label = label, .resize = R::Right};
}

// A person's name with its picker and, where the form has it, the function or the date.
std::vector<CZyrControlDecl> PersonRow(CZyrControlDecl person, int picker, std::vector<CZyrControlDecl> after)
{
    std::vector<CZyrControlDecl> row = {person, Picker(picker, person.id)};
    for (CZyrControlDecl& control : after) {
        control.row = person.id;
        control.resize = R::RightMove;
        row.push_back(control);
    }
    return row;
}

CZyrControlDecl Plain(int id, const char* column, const char* label)
{
    return {.id = id, .field = ZyrEditField, .column = column, .label = label};
}

CZyrControlDecl Date(int id, const char* column)
{
    return {.id = id, .field = ZyrDateField, .column = column, .label = "Dne:"};
}

std::vector<CZyrControlDecl> Closing()
{
    return {
        {.id = kJeStavAktDokl, .field = PostingField, .column = "JeStavAkt", .label = "Je doklad promítnut na stav?"},
        {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .resize = R::Right},
    };
}

// The header: the document, its custodian and other party with their persons, and the persons who
// made and approved it. A receipt's store also names the person who took it in and the place.
std::vector<CZyrControlDecl> DocumentHeader(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
    const CZyrControlDecl firstFunction = Plain(kNazFunkce1, "NazFunkce1", "Funkce:");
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

std::vector<CZyrControlDecl> QmtHeader(bool receipt)
{
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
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

// The current item: its account item, means, quantity and prices, above the list of all items.
std::vector<CZyrControlDecl> ItemArea(long kind, bool qmt)
{
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    const bool handover = kind == CRsEvidDokl::kHandover;
    const bool transfer = kind == CRsEvidDokl::kTransfer;
    const SDocumentWords& words = receipt ? kReceiptWords : kIssueWords;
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
         // A protocol's item needs what it has filled only (its own check).
         .required = handover ? 0 : kCapNazAnZdroje,
         .resize = R::Right},
        Picker(kPickNazProstr, kNazAnZdroje),
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = transfer ? "O zdroji" : "O zdroji více",
         .row = kNazAnZdroje,
         .resize = R::RightMove,
         .more = {.templateId = kTplZdrojeProstrForm, .field = kNazAnZdroje, .itsNode = true}},
    };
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
    controls.insert(
        controls.end(),
        {
            {.id = kNazProstr,
             .field = QelReadOnlyMember<QE::NazPozProstr>,
             .column = "Prostr.NazProstr",
             .label = "Název prostředku:",
             .resize = R::Right},
            Button(kProstrVice, "O prostředku více", kNazProstr),
            {.id = kMnoProstr,
             .field = QelField<QE::Mno>,
             .column = "EvidDoklPol.Mno",
             .label = "Množství:",
             .required = handover ? 0 : kCapMno},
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
    if (qmt)
        controls.insert(
            controls.end(),
            {
                {.id = kMnoManPol, .field = ZyrReadOnlyField, .label = "Množ. manipulační:"},
                {.id = kIdeMJMan, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJMan.IdeMJ", .row = kMnoManPol},
                {.id = kMnoPomPol, .field = ZyrReadOnlyField, .label = "Množ. pomocné:"},
                {.id = kIdeMJPom, .field = QelReadOnlyMember<QE::IdeMJ>, .column = "MJPom.IdeMJ", .row = kMnoPomPol},
            });
    if (handover)
        controls.push_back({.id = kDokumentacePol,
                            .field = ZyrLongTextField,
                            .column = "EvidDoklPol.Dokumentace",
                            .label = "Dokumentace:",
                            .resize = R::Right});
    controls.push_back({.id = kEvidDoklPolPlace, .field = ZyrListPlaceField, .resize = R::BottomRight});
    return controls;
}

std::vector<CZyrControlDecl> Buttons(bool receipt, bool qmt)
{
    std::vector<std::pair<int, const char*>> buttons;
    if (receipt) {
        buttons.push_back({kWordPrijemka, "Vytvořit doc dokument příjemka"});
    } else {
        buttons.push_back({kWordDokl, "Vytvořit doc dokument výdejka"});
        if (qmt)
            buttons.push_back({kWordProdejka, "Vytvořit doc dokument prodejka"});
        buttons.push_back({kPrijemkaZVydejky, "Vytvořit příjemku"});
    }
    buttons.insert(buttons.end(), {{kInsertPdf, "Vložit pdf dokument"},
                                   {kShowPdf, "Zobrazit pdf dokument"},
                                   {kRemovePdf, "Odstranit pdf dokument"}});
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

// The handover protocol: the header above the parties, the items and the two texts printed after the
// items and after the signatures, each on a tab.
constexpr int kPartiesTab = 0;
constexpr int kHandoverItemsTab = 1;
constexpr int kTextAfterItemsTab = 2;
constexpr int kTextAfterSignaturesTab = 3;

std::vector<CZyrControlDecl> HandoverHeader()
{
    return {
        {.id = kIdeEvidDokl, .field = QelField<QE::IdeEvidDokl>, .column = "IdeEvidDokl", .label = "Ident.protokolu:"},
        {.id = kCisloJednaci,
         .field = ZyrEditField,
         .column = "CisloJednaci",
         .label = "Číslo jednací:",
         .row = kIdeEvidDokl,
         .resize = R::Right},
        {.id = kDatEvidDokl,
         .field = ZyrDateField,
         .column = "DatEvidDokl",
         .label = "Datum:",
         .row = kIdeEvidDokl,
         .resize = R::RightMove},
        {.id = kEvidSklad, .field = QelField<QS::IdeEvidSkladu>, .column = "nEvidSkladu", .label = "Evidenční sklad:"},
        {.id = kIdeRezortu,
         .field = QelReadOnlyMember<QE::IdeRezortu>,
         .column = "Rezorty.IdeRezortu",
         .follows = kEvidSklad,
         .link = L::Linked,
         .row = kEvidSklad},
        {.id = kIdeDud,
         .field = ZyrEditField,
         .column = "IdeDud",
         .label = "Z příjemky/výdejky/převodky č.:",
         .row = kEvidSklad,
         .resize = R::RightMove},
        {.id = kInventSkup,
         .field = QelField<QS::NazEvidInventSkupZ>,
         .column = "nEvidInventSkup",
         .label = "Invent. skup.:",
         .resize = R::Right},
        {.id = kIdeEvidUdal,
         .field = QelField<QS::IdeEvidUdal>,
         .column = "nUdal",
         .label = "Evid.č.kriz.sit.:",
         .row = kInventSkup,
         .resize = R::RightMove},
        Button(kPolozkyZVydejky, "Přidat položky z výdejky", kIdeEvidDokl),
        Button(kPolozkyZPrijemky, "Přidat položky z příjemky", kEvidSklad),
        Button(kPolozkyZPrevodky, "Přidat položky z převodky", kInventSkup),
    };
}

// A party of the protocol: its organisation with the address, and the person who represents it.
std::vector<CZyrControlDecl> HandoverParty(int party, const char* label)
{
    const bool first = party == 1;
    const auto side = [first](const char* one, const char* two) { return QString::fromLatin1(first ? one : two); };
    const int org = first ? kNazOrgOss : kNazOrg2;
    const int postCode = first ? kPSC1 : kPSC2;
    std::vector<CZyrControlDecl> controls = {
        {.id = org,
         .field = first ? QelField<QE::NazOrg1Dokl> : QelField<QE::NazOrg2>,
         .column = side("NazOrg1", "NazOrg2"),
         .label = label,
         .resize = R::Right},
        Picker(first ? kPickNazOrg1 : kPickNazOrg2, org),
        {.id = first ? kUlice1 : kUlice2,
         .field = ZyrEditField,
         .column = side("Ulice1", "Ulice2"),
         .label = "Adresa:"},
        {.id = postCode, .field = ZyrEditField, .column = side("PSC1", "PSC2")},
        {.id = first ? kMisto1 : kMisto2, .field = ZyrEditField, .column = side("Misto1", "Misto2"), .row = postCode},
    };
    const std::vector<CZyrControlDecl> person =
        first ? PersonRow(Person<QE::NazOsoby1Dokl>(kNazOsoby1, "NazOsoby1", "Zastoupen:"), kPickNazOsoby1,
                          {Plain(kNazFunkce1, "NazFunkce1", "Funkce:")})
              : PersonRow(Person<QE::NazOsoby2Dokl>(kNazOsoby2, "NazOsoby2", "Zastoupen:"), kPickNazOsoby2,
                          {Plain(kNazFunkce2, "NazFunkce2", "Funkce:")});
    controls.insert(controls.end(), person.begin(), person.end());
    return controls;
}

template <const auto& S> std::vector<CZyrControlDecl> Place(int id, const char* column, const char* label, int picker)
{
    return {{.id = id, .field = QelField<S>, .column = column, .label = label, .resize = R::Right}, Picker(picker, id)};
}

std::vector<CZyrControlDecl> HandoverParties()
{
    return StockJoinedControls({
        HandoverParty(1, "Předávající:"),
        HandoverParty(2, "Přebírající:"),
        {{.id = kNazOrg6,
          .field = QelField<QE::NazOrg6>,
          .column = "NazOrg6",
          .label = "Přepravce:",
          .resize = R::Right},
         Picker(kPickNazOrg6, kNazOrg6)},
        PersonRow(Person<QE::NazOsoby6Dokl>(kNazOsoby6, "NazOsoby6", "Zastoupen:"), kPickNazOsoby6, {}),
        {Plain(kIdeOsoby6, "IdeOsoby6", "Identifikace osoby přepravce (např. číslo OP):"),
         {.id = kNazDuvodu, .field = ZyrEditField, .column = "NazDuvodu", .label = "Důvod:", .resize = R::Right}},
        Place<QE::NazMista>(kNazMista, "NazMista", "Místo předání a převzetí:", kPickBudovy),
        Place<QE::NazMista2>(kNazMista2, "NazMista2", "Místo užití předmětu:", kPickNazMista2),
    });
}

std::vector<CZyrControlDecl> HandoverTexts()
{
    return {
        {.id = kTextZaPolozkami,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = "EvidDoc.DataDoc",
         .tab = kTextAfterItemsTab,
         .fill = EZyrFill::Page},
        {.id = kTextZaPodpisy,
         .field = ZyrFieldOf<CZyrRichEditCtrl>,
         .column = "EvidDocPozn.DataDoc",
         .tab = kTextAfterSignaturesTab,
         .fill = EZyrFill::Page},
    };
}

CZyrFormDecl HandoverDeclaration()
{
    std::vector<CZyrControlDecl> parties = OnTab(kPartiesTab, HandoverParties());
    std::vector<CZyrControlDecl> items = OnTab(kHandoverItemsTab, ItemArea(CRsEvidDokl::kHandover, false));
    return {.templateId = kTplEvidDoklPreForm,
            .newTemplateId = kTplEvidDoklPreFormAdd,
            .focusId = kIdeEvidDokl,
            .controls =
                StockJoinedControls({HandoverHeader(), parties, items, HandoverTexts(),
                                     StockButtonRow({{kWordProtokol, "Vytvořit doc dokument předávací protokol"},
                                                     {kInsertPdf, "Vložit pdf dokument"},
                                                     {kShowPdf, "Zobrazit pdf dokument"},
                                                     {kRemovePdf, "Odstranit pdf dokument"},
                                                     {kOdeslatData, "Odeslat data"}})}),
            .tabs = {{.caption = "Předávající a přebírající"},
                     {.caption = "Předané položky"},
                     {.caption = "Text za položkami"},
                     {.caption = "Text za podpisy"}}};
}

// A custodian box: ticked, it fills its side's party from the store's building.
template <typename Button> QWidget* CustodianField(const CZyrControlDecl& declaration)
{
    auto* button = new Button;
    button->setText(declaration.label);
    return button;
}

// The transfer: from one store and group into another, the custodian on either side.
std::vector<CZyrControlDecl> TransferHeader()
{
    return StockJoinedControls({
        {
            {.id = kIdeEvidDokl,
             .field = QelField<QE::IdeEvidDokl>,
             .column = "IdeEvidDokl",
             .label = "Ident.převodu:"},
            {.id = kDatEvidDokl,
             .field = ZyrDateField,
             .column = "DatEvidDokl",
             .label = "Datum:",
             .row = kIdeEvidDokl,
             .resize = R::RightMove},
            {.id = kEvidSklad,
             .field = QelField<QS::IdeEvidSkladu>,
             .column = "nEvidSkladu",
             .label = "Z evid. skladu:"},
            {.id = kIdeRezortu,
             .field = QelReadOnlyMember<QE::IdeRezortu>,
             .column = "Rezorty.IdeRezortu",
             .follows = kEvidSklad,
             .link = L::Linked,
             .row = kEvidSklad},
            {.id = kIdeEvidSkladu2,
             .field = QelField<QS::IdeEvidSkladu>,
             .column = "nEvidSkladu2",
             .label = "Na evid. sklad:",
             .row = kEvidSklad,
             .resize = R::RightMove},
            {.id = kInventSkup,
             .field = QelField<QS::NazEvidInventSkupZ>,
             .column = "nEvidInventSkup",
             .label = "Z invent. skup.:",
             .resize = R::Right},
            {.id = kNazEvidInventSkup2,
             .field = QelField<QS::NazEvidInventSkupNa>,
             .column = "nEvidInventSkup2",
             .label = "Na invent. skup.:",
             .row = kInventSkup,
             .resize = R::RightMove},
            {.id = kIdeDud, .field = ZyrEditField, .column = "IdeDud", .label = "DÚD č.:"},
            {.id = kKodDuvodu, .field = ReasonField, .column = "KodDuvodu", .label = "Typ důvodu:", .row = kIdeDud},
            {.id = kIdeEvidUdal,
             .field = QelField<QS::IdeEvidUdal>,
             .column = "nUdal",
             .label = "Evid.č.kriz.sit.:",
             .row = kIdeDud,
             .resize = R::RightMove},
            {.id = kNazDuvodu, .field = ZyrEditField, .column = "NazDuvodu", .label = "Důvod:", .resize = R::Right},
            {.id = kJeOchr1,
             .field = CustodianField<CJeOchr1Bt>,
             .column = "JeOchr1",
             .label = "Ochraňovatel předává ?",
             .fill = EZyrFill::Row},
            {.id = kJeOchr2,
             .field = CustodianField<CJeOchr2Bt>,
             .column = "JeOchr2",
             .label = "Ochraňovatel přebírá ?",
             .row = kJeOchr1},
        },
        Party(1, "Ochraňovatel:", false),
        PersonRow(Person<QE::NazOsoby1Dokl>(kNazOsoby1, "NazOsoby1", "Osoba ochr.:"), kPickNazOsoby1,
                  {Plain(kNazFunkce1, "NazFunkce1", "Funkce:")}),
        Party(2, "Organizace:", false),
        PersonRow(Person<QE::NazOsoby2Dokl>(kNazOsoby2, "NazOsoby2", "Osoba org.:"), kPickNazOsoby2,
                  {Plain(kNazFunkce2, "NazFunkce2", "Funkce:")}),
        PersonRow(Person<QE::NazOsoby3Dokl>(kNazOsoby3, "NazOsoby3", "Vyhotovil:"), kPickNazOsoby3,
                  {Date(kDat3, "Dat3")}),
        PersonRow(Person<QE::NazOsoby4Dokl>(kNazOsoby4, "NazOsoby4", "Schválil:"), kPickNazOsoby4,
                  {Date(kDat4, "Dat4")}),
        {Plain(kZkrMista, "ZkrMista", "Zkratka místa z:"),
         {.id = kZkrMista2,
          .field = ZyrEditField,
          .column = "ZkrMista2",
          .label = "Zkratka místa do:",
          .row = kZkrMista,
          .resize = R::RightMove}},
        Closing(),
    });
}

CZyrFormDecl TransferDeclaration()
{
    std::vector<CZyrControlDecl> items = ItemArea(CRsEvidDokl::kTransfer, false);
    return {.templateId = kTplEvidDoklPodForm,
            .newTemplateId = kTplEvidDoklPodFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({OnTab(kHeaderTab, TransferHeader()), OnTab(kItemsTab, items),
                                             StockButtonRow({{kWordDokl, "Vytvořit doc dokument převodka"},
                                                             {kInsertPdf, "Vložit pdf dokument"},
                                                             {kShowPdf, "Zobrazit pdf dokument"},
                                                             {kRemovePdf, "Odstranit pdf dokument"},
                                                             {kZpetnaPrevodka, "Vytvořit zpětnou převodku"},
                                                             {kOdeslatData, "Odeslat data"},
                                                             {kPromitnoutNaStav, "Promítnout na stav"},
                                                             {kOdstranitZeStavu, "Odstranit ze stavu"}})}),
            .tabs = {{.caption = "Doklad"}, {.caption = "Položky převodu"}}};
}

CZyrFormDecl Declaration(long kind, bool qmt)
{
    if (kind == CRsEvidDokl::kHandover)
        return HandoverDeclaration();
    if (kind == CRsEvidDokl::kTransfer)
        return TransferDeclaration();
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    const int form = receipt ? (qmt ? kTplEvidDoklPriQmtForm : kTplEvidDoklPriForm)
                             : (qmt ? kTplEvidDoklVydQmtForm : kTplEvidDoklVydForm);
    const int newForm = receipt ? (qmt ? kTplEvidDoklPriQmtFormAdd : kTplEvidDoklPriFormAdd)
                                : (qmt ? kTplEvidDoklVydQmtFormAdd : kTplEvidDoklVydFormAdd);
    return {.templateId = form,
            .newTemplateId = newForm,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({OnTab(kHeaderTab, qmt ? QmtHeader(receipt) : DocumentHeader(receipt)),
                                             OnTab(kItemsTab, ItemArea(kind, qmt)), Buttons(receipt, qmt)}),
            .tabs = {{.caption = "Doklad"}, {.caption = (receipt ? kReceiptWords : kIssueWords).items}}};
}

// The fields of the item area that an account item fills, which change with it.
std::vector<int> AccountItemFields(long kind, bool qmt)
{
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    // A transfer's target follows its source.
    if (kind == CRsEvidDokl::kTransfer)
        return {kNazProstr, kIdeMJ,      kJkpov,    kKodSkp,       kCenIndex,
                kCenJedn,   kCenCelkPol, kIdeCzCpa, kIdeAnZdroje2, kNazAnZdroje2};

    std::vector<int> ids = {kNazProstr, kTypProstr, kNazChar, kIdeMJ,      kJkpov,
                            kKodSkp,    kCenIndex,  kCenJedn, kCenCelkPol, kIdeCzCpa};
    if (qmt)
        ids.insert(ids.end(), {kIdeMJMan, kIdeMJPom, kMnoManPol, kMnoPomPol});
    if (qmt && !receipt)
        ids.insert(ids.end(), {kCenJednProd, kCenCelkProd});
    return ids;
}

// The controls that a posted document locks.
std::vector<int> LockedWhenPosted(long kind, bool qmt)
{
    // A posted protocol keeps its header editable.
    if (kind == CRsEvidDokl::kHandover)
        return {kIdeAnZdroje, kNazAnZdroje, kMnoProstr};
    if (kind == CRsEvidDokl::kTransfer)
        return {kIdeAnZdroje, kNazAnZdroje,
                kMnoProstr,   kIdeEvidDokl,
                kDatEvidDokl, kIdeDud,
                kNazDuvodu,   kUlice1,
                kMisto1,      kPSC1,
                kIco1,        kDic1,
                kNazFunkce1,  kDat3,
                kUlice2,      kMisto2,
                kPSC2,        kIco2,
                kDic2,        kNazFunkce2,
                kDat4,        kPozn,
                kZkrMista,    kZkrMista2,
                kNazOrgOss,   kNazOrg2,
                kNazOsoby1,   kNazOsoby2,
                kNazOsoby3,   kNazOsoby4,
                kEvidSklad,   kIdeEvidSkladu2,
                kKodDuvodu,   kNazEvidInventSkup2};
    const bool receipt = kind == CRsEvidDokl::kReceipt;
    std::vector<int> ids = {kIdeAnZdroje, kNazAnZdroje, kMnoProstr, kIdeEvidDokl, kDatEvidDokl, kEvidSklad, kKodDuvodu,
                            kIdeDud,      kNazDuvodu,   kUlice1,    kMisto1,      kPSC1,        kIco1,      kDic1,
                            kUlice2,      kMisto2,      kPSC2,      kIco2,        kDic2,        kPozn,      kNazOrgOss,
                            kNazOrg2,     kNazOsoby1,   kNazOsoby3, kNazOsoby4,   kDat3,        kDat4};
    if (qmt)
        ids.insert(ids.end(),
                   {kNazFunkce3, kNazFunkce4, kPodpol, kPartie, kIdeVerKp, kUmisteniText, kIdeNomen, kIdeSmlouvy});
    else
        ids.insert(ids.end(), {kNazFunkce1, kNazOsoby2, kNazFunkce2, kZkrMista});
    if (qmt && !receipt)
        ids.push_back(kCenJednProd);
    return ids;
}

bool HoldsPdf(long key)
{
    return key != 0 && key != kPseudoNullLong;
}

} // namespace

CEvidDoklForm::CEvidDoklForm(long kind, bool qmt)
    : CEntityForm(Declaration(kind, qmt)), m_nKind(kind), m_bReceipt(kind == CRsEvidDokl::kReceipt), m_bQmt(qmt)
{
    if (kind == CRsEvidDokl::kHandover)
        SetHasFormatBar();
    // Either account-item edit changed empties what the other one and the account item filled.
    for (const int source : {kIdeAnZdroje, kNazAnZdroje}) {
        ZyrLinkControls(GetControl(source), GetControl(source == kIdeAnZdroje ? kNazAnZdroje : kIdeAnZdroje),
                        L::Dependent);
        for (const int field : AccountItemFields(kind, qmt))
            ZyrLinkControls(GetControl(source), GetControl(field), L::Dependent);
    }
    using Pairs = std::vector<std::pair<int, int>>;
    const Pairs persons =
        kind == CRsEvidDokl::kHandover
            ? Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrg2, kNazOsoby2}, {kNazOrg6, kNazOsoby6}, {kNazOrg6, kIdeOsoby6}}
        : qmt ? Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrgOss, kNazOsoby3}, {kNazOrgOss, kNazOsoby4}}
              : Pairs{{kNazOrgOss, kNazOsoby1}, {kNazOrg2, kNazOsoby2}};
    for (const auto& [org, person] : persons)
        ZyrLinkControls(GetControl(org), GetControl(person), L::Dependent);
    // The account items offered are those of the document's store and group, and on a QMT node those
    // that begin with the typed sub-account, consignment, batch, place and nomenclature.
    const auto edit = [this](int id) { return dynamic_cast<CZyrBoundEdit*>(GetControl(id)); };
    for (const int id : {kIdeAnZdroje, kNazAnZdroje}) {
        auto* accounting = dynamic_cast<CQelAccountingEd*>(GetControl(id));
        if (!accounting)
            continue;
        accounting->m_pStoreCombo = dynamic_cast<CZyrComboBox*>(GetControl(kEvidSklad));
        accounting->m_pGroupCombo = dynamic_cast<CZyrComboBox*>(GetControl(kInventSkup));
        if (qmt) {
            accounting->m_pSubItemEdit = edit(kPodpol);
            accounting->m_pConsignmentEdit = edit(kPartie);
            accounting->m_pBatchEdit = edit(kIdeVerKp);
            accounting->m_pLocationEdit = edit(kUmisteniText);
            accounting->m_pNomenEdit = edit(kIdeNomen);
        }
    }
}

bool CEvidDoklForm::PrepareRecord(CRsEvidDokl& document)
{
    // The form keeps to its own kind of document.
    if (document.GetKind() != m_nKind)
        return false;
    // The document may prepare the recordset more than once; the items and the list are attached once.
    if (document.IsOpen() || m_pItem)
        return true;
    CZyrDatabase* database = document.GetDatabase();
    document.Initialize();
    ResourcesUseLookup(document.m_pUdal);
    ResourcesUseLookup(document.m_pSoub);
    CRsEvidSklady& store = *document.m_pEvidSklady;
    ResourcesUseLookup(&store);
    ResourcesUseLookup(store.m_pRezorty);
    store.m_pRezorty->SetReadOnly(true);
    store.RemoveUnusedLookups();
    store.SetReadOnly(true);
    if (m_bQmt)
        ResourcesUseLookup(document.m_pSmlouvy);
    if (m_bReceipt && m_bQmt)
        ResourcesUseLookup(document.m_pSoub2);
    const bool handover = m_nKind == CRsEvidDokl::kHandover;
    if (handover) {
        ResourcesUseLookup(document.m_pEvidDocText);
        ResourcesUseLookup(document.m_pEvidDocPozn);
    }
    document.RemoveUnusedLookups();

    auto* items = document.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklPol_nEvidDokl_Mf"),
                                    std::make_unique<CRsEvidDoklPol>(database));
    auto item = std::make_unique<CRsEvidDoklPol>(database);
    item->Initialize();
    // A protocol's item has no quantity until one is typed.
    if (!handover)
        item->m_strDefaultMno = QStringLiteral("1");
    item->m_nDefaultZnam = document.GetZnam();
    // The account item and its means are found, never written from the document.
    CRsAnZdrojeProstr* accounting = item->m_pAnZdroje;
    ResourcesUseLookup(accounting);
    accounting->SetLookupPolicy(EZyrLookupPolicy::Find);
    // The lookup of a typed identifier or name keeps to the document's store and group.
    for (CZyrRecordset* scope :
         {static_cast<CZyrRecordset*>(accounting->m_pEvidSklady), accounting->m_pEvidInventSkup}) {
        ResourcesUseLookup(scope);
        if (scope)
            scope->SetReadOnly(true);
    }
    CRsProstr& means = *accounting->m_pProstr;
    ResourcesUseLookup(&means);
    means.SetReadOnly(true);
    ResourcesUseLookup(means.m_pMJ);
    ResourcesUseLookup(means.m_pSkp);
    ResourcesUseLookup(means.m_pCzCpa);
    ResourcesUseLookup(means.m_pTypy);
    if (m_bQmt) {
        ResourcesUseLookup(means.m_pMJPom, QStringLiteral("MJPom"));
        ResourcesUseLookup(means.m_pMJMan, QStringLiteral("MJMan"));
        ResourcesUseLookup(means.m_pNomen);
    }
    means.RemoveUnusedLookups();
    accounting->RemoveUnusedLookups();
    item->RemoveUnusedLookups();
    if (m_nKind == CRsEvidDokl::kTransfer)
        AttachTransferTarget(*item);
    long* owner = &item->m_nEvidDokl;
    m_pItem = document.AddSubRecord(items, std::move(item), owner, kIdeAnZdroje);
    if (handover)
        m_pItemList = new CEvidDoklPolPreBodyList(items);
    else if (m_nKind == CRsEvidDokl::kTransfer)
        m_pItemList = new CEvidDoklPolPodBodyList(items);
    else if (m_bReceipt)
        m_pItemList = m_bQmt ? static_cast<CEvidDoklPolBodyList*>(new CEvidDoklPolPriQmtBodyList(items))
                             : new CEvidDoklPolPriBodyList(items);
    else
        m_pItemList = m_bQmt ? static_cast<CEvidDoklPolBodyList*>(new CEvidDoklPolVydQmtBodyList(items))
                             : new CEvidDoklPolVydBodyList(items);
    m_pItemList->TakeFormWidth();
    AddDetailList(m_pItemList)->EmbedInForm(kEvidDoklPolPlace);
    return true;
}

void CEvidDoklForm::AttachTransferTarget(CRsEvidDoklPol& item)
{
    EvidDoklPolRows::AttachTargetSide(item);
    auto* link = dynamic_cast<CRsEvidDoklPolVaz*>(item.FindDetail(CRsEvidDoklPol::kLinkDetail));
    if (!link)
        return;
    // The target item follows the source item into the document; its account item is found or made
    // by the target search, never written from the form.
    CRsEvidDoklPol& target = *link->m_pEvidDoklPolDo;
    target.SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    target.m_nDefaultZnam = 1;
    target.m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::Find);
    target.m_pAnZdroje->SetReadOnly(true);
}

bool CEvidDoklForm::AddNewRecord()
{
    // A new document shows no department until its store is chosen.
    if (GetRecordset() && Record().m_pEvidSklady && Record().m_pEvidSklady->m_pRezorty)
        Record().m_pEvidSklady->m_pRezorty->m_strIdeRezortu.clear();
    return CEntityForm::AddNewRecord();
}

bool CEvidDoklForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // A protocol records what was handed over wherever it is kept.
    if (m_nKind == CRsEvidDokl::kHandover)
        return true;
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    return CStockItemCheck(GetRecordset()->GetDatabase(), QelOwnNode())
        .Check(text(kEvidSklad), text(kInventSkup), text(kIdeAnZdroje), text(kNazAnZdroje));
}

bool CEvidDoklForm::IsPosted() const
{
    return GetRecordset() && Record().m_strJeStavAkt == QLatin1String("A");
}

bool CEvidDoklForm::HasStoredFile() const
{
    return GetRecordset() && HoldsPdf(Record().m_nSoub);
}

void CEvidDoklForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    const bool posted = IsPosted();
    // Another node's document stays as locked as the base leaves it.
    const bool editable = IsEditable();
    for (const int id : LockedWhenPosted(m_nKind, m_bQmt))
        ChangeControlEditable(id, editable && !posted);
    for (const int id : {kJeOchr1, kJeOchr2}) {
        if (auto* custodian = dynamic_cast<CZyrButton*>(GetControl(id)))
            custodian->SetEditable(editable && !posted);
    }
    if (m_nKind != CRsEvidDokl::kHandover) {
        ChangeControlEditable(kIdeEvidUdal, editable && !posted);
        // A posted document may still be given the group it lacks.
        const bool hasGroup = ZyrIsSetKey(Record().m_nEvidInventSkup) && Record().m_nEvidInventSkup > 0;
        if (auto* group = dynamic_cast<CZyrComboBox*>(GetControl(kInventSkup)))
            group->ChangeEditable(editable && (!posted || !hasGroup));
    }
    ZyrShowControl(GetControl(kPickSmlouvy), !posted);

    const bool browse = GetState() == kBrowse;
    const bool own = IsOwnNodeRecord();
    const bool file = HasStoredFile();
    ZyrShowControl(GetControl(kInsertPdf), browse && own && !file);
    ZyrShowControl(GetControl(kShowPdf), browse && file);
    ZyrShowControl(GetControl(kRemovePdf), browse && own && file);
    const bool certificate = HoldsPdf(Record().m_nSoub2);
    ZyrShowControl(GetControl(kInsertCertifikat), browse && own && !certificate);
    ZyrShowControl(GetControl(kShowCertifikat), browse && certificate);
    ZyrShowControl(GetControl(kRemoveCertifikat), browse && own && certificate);
    // An issue may be made from any node's receipt, posted or not.
    ZyrShowControl(GetControl(kVydejkaZPrijemky), browse);
    for (const int id : {kWordPrijemka, kWordDokl, kWordProdejka, kPrijemkaZVydejky, kOdeslatData, kWordProtokol})
        ZyrShowControl(GetControl(id), browse && own);
    ZyrShowControl(GetControl(kPromitnoutNaStav), browse && own && !posted);
    ZyrShowControl(GetControl(kOdstranitZeStavu), browse && own && posted);
    ZyrShowControl(GetControl(kZpetnaPrevodka), browse && own);

    // What the item computes shows beside what it is bound to: the value as money, the converted
    // quantities as the item rounded them.
    if (m_pItem) {
        const QString& total = m_pItem->m_varCenCelk;
        ZyrSetWindowText(GetControl(kCenCelkPol),
                         total.isEmpty() ? total : FormatCurrencyText(RoundNumberText(total, 2)));
        ZyrSetWindowText(GetControl(kNazChar), m_pItem->m_varNazChar);
        // A unit that the means rounds shows whole quantities.
        const CRsProstr* means = m_pItem->m_pAnZdroje ? m_pItem->m_pAnZdroje->m_pProstr.get() : nullptr;
        const auto converted = [](const QString& quantity, const QString& rounds) {
            return quantity.isEmpty() || rounds != QLatin1String("A") ? quantity : RoundNumberText(quantity, 0);
        };
        ZyrSetWindowText(GetControl(kMnoManPol),
                         converted(m_pItem->m_varMnoMan, means ? means->m_strJeZaokrMJMan : QString()));
        ZyrSetWindowText(GetControl(kMnoPomPol),
                         converted(m_pItem->m_varMnoPom, means ? means->m_strJeZaokrMJPom : QString()));
    }
}

void CEvidDoklForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (m_nKind == CRsEvidDokl::kHandover && pDX->m_bSaveAndValidate && !IsSingleControlExchange() && GetRecordset())
        CheckHandoverItem(pDX);
}

void CEvidDoklForm::CheckHandoverItem(CDataExchange* pDX)
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)).trimmed(); };
    const auto require = [pDX](int id, const QString& value, int caption) {
        if (value.isEmpty())
            pDX->PrepareCtrl(id);
        DDV_Required(pDX, value, caption);
        return !value.isEmpty();
    };
    if (!text(kIdeAnZdroje).isEmpty() && text(kNazProstr).isEmpty() &&
        !require(kNazAnZdroje, text(kNazAnZdroje), kCapNazAnZdroje))
        return;
    const bool filled =
        !text(kIdeAnZdroje).isEmpty() || !text(kNazAnZdroje).isEmpty() || !text(kDokumentacePol).isEmpty();
    if (filled)
        require(kMnoProstr, text(kMnoProstr), kCapMno);
}

bool CEvidDoklForm::CanDelete()
{
    return CEntityForm::CanDelete() && IsOwnNodeRecord() && !IsPosted();
}

bool CEvidDoklForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeAnZdroje:
    case kNazAnZdroje:
    case kIdeSmlouvy:
        return !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
    default:
        return false;
    }
}

bool CEvidDoklForm::PrepareLookup(int nPickerId)
{
    const long node = QelOwnNode();
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    switch (nPickerId) {
    case kPickIdeProstr:
    case kPickNazProstr:
        // A posted document takes no further items.
        return !IsPosted();
    case kPickNazOrg1:
    case kPickNazOrg2:
    case kPickNazOrg6: {
        const int org = nPickerId == kPickNazOrg1 ? kNazOrgOss : nPickerId == kPickNazOrg2 ? kNazOrg2 : kNazOrg6;
        OpenLookup(kTplOrgExtList, nPickerId, GetRecordset(), StockOrganisationFilter(node, text(org)),
                   QStringLiteral("NazOrg"));
        return false;
    }
    case kPickBudovy:
    case kPickNazMista2:
        OpenLookup(kTplBudovyList, nPickerId, GetRecordset(),
                   StockBuildingFilter(node, text(nPickerId == kPickBudovy ? kNazMista : kNazMista2)),
                   QStringLiteral("NazBudovy DESC"));
        return false;
    case kPickNazOsoby1:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
    case kPickNazOsoby4:
    case kPickNazOsoby6: {
        static const std::pair<int, int> kPersonOf[] = {{kPickNazOsoby1, kNazOsoby1},
                                                        {kPickNazOsoby2, kNazOsoby2},
                                                        {kPickNazOsoby3, kNazOsoby3},
                                                        {kPickNazOsoby4, kNazOsoby4},
                                                        {kPickNazOsoby6, kNazOsoby6}};
        int person = 0;
        for (const auto& [picker, edit] : kPersonOf) {
            if (picker == nPickerId)
                person = edit;
        }
        const int organisation = nPickerId == kPickNazOsoby2   ? kNazOrg2
                                 : nPickerId == kPickNazOsoby6 ? kNazOrg6
                                                               : kNazOrgOss;
        OpenLookup(kTplOsobyList, nPickerId, GetRecordset(), StockPersonFilter(node, text(organisation), text(person)),
                   QStringLiteral("Prijmeni"));
        return false;
    }
    default:
        return CEntityForm::PrepareLookup(nPickerId);
    }
}

bool CEvidDoklForm::TakeAccountItem(CZyrRecordset* pPicked)
{
    auto* picked = dynamic_cast<CRsAnZdroje*>(pPicked);
    if (!picked || !m_pItem || (GetState() == kBrowse && !BeginEdit()))
        return false;
    CRsAnZdrojeProstr* accounting = m_pItem->m_pAnZdroje;
    if (accounting->IsOpen())
        accounting->Close();
    accounting->SetKeyFilter(picked->m_nAnZdroje);
    if (!accounting->Open() || accounting->IsEOF())
        return false;
    m_pItem->m_nAnZdroje = picked->m_nAnZdroje;
    if (m_bQmt && !m_bReceipt) {
        // The register's unit price sells the item where it is known, else the exact one.
        const QString& known = accounting->m_strCenJednZepo;
        const bool hasKnown = !known.isEmpty() && known.toDouble() != 0.0;
        m_pItem->m_strCenJednProd = hasKnown ? known : accounting->m_strCenJednPresn;
        ShowRecordValues({kCenJednProd});
    }
    if (m_bQmt)
        ShowRecordValues({kPodpol, kPartie, kIdeVerKp, kUmisteniText, kIdeNomen, kIdeMJMan, kIdeMJPom});
    ShowRecordValues({kIdeAnZdroje, kNazAnZdroje, kCenIndex, kCenJedn});
    return TakeMeans(nullptr);
}

bool CEvidDoklForm::TakeMeans(CZyrRecordset*)
{
    ShowRecordValues({kNazProstr, kTypProstr, kIdeMJ, kJkpov, kKodSkp, kIdeCzCpa});
    if (m_bQmt)
        ShowRecordValues({kIdeNomen});
    UpdateControlStates();
    return true;
}

bool CEvidDoklForm::TakeOrganisation(int nPickerId, CZyrRecordset* pPicked)
{
    auto* org = dynamic_cast<CRsOrg*>(pPicked);
    if (!org || (GetState() == kBrowse && !BeginEdit()))
        return false;
    if (nPickerId == kPickNazOrg6) {
        Record().SetText(Record().m_strNazOrg6, org->m_strNazOrg);
        ShowRecordValues({kNazOrg6});
        return true;
    }
    const bool first = nPickerId == kPickNazOrg1;
    Record().SetPartyOrg(first ? 1 : 2, *org);
    if (first)
        ShowRecordValues({kNazOrgOss, kUlice1, kMisto1, kPSC1, kIco1, kDic1});
    else
        ShowRecordValues({kNazOrg2, kUlice2, kMisto2, kPSC2, kIco2, kDic2});
    return true;
}

bool CEvidDoklForm::TakePerson(int nPickerId, CZyrRecordset* pPicked)
{
    auto* person = dynamic_cast<CRsOsoby*>(pPicked);
    if (!person || (GetState() == kBrowse && !BeginEdit()))
        return false;
    person->ComposeFullName();
    person->ComposeFunctions();
    CRsEvidDokl& document = Record();
    const QString& functions = person->GetFunctionsText();
    switch (nPickerId) {
    case kPickNazOsoby1:
        document.SetText(document.m_strNazOsoby1, person->m_varJmenoPlne);
        if (!m_bQmt)
            document.SetText(document.m_strNazFunkce1, functions);
        ShowRecordValues({kNazOsoby1, kNazFunkce1});
        break;
    case kPickNazOsoby2:
        document.SetText(document.m_strNazOsoby2, person->m_varJmenoPlne);
        document.SetText(document.m_strNazFunkce2, functions);
        ShowRecordValues({kNazOsoby2, kNazFunkce2});
        break;
    case kPickNazOsoby6:
        document.SetText(document.m_strNazOsoby6, person->m_varJmenoPlne);
        document.SetText(document.m_strIdeOsoby6, person->m_strIdeOsoby);
        ShowRecordValues({kNazOsoby6, kIdeOsoby6});
        break;
    case kPickNazOsoby3:
        document.SetText(document.m_strNazOsoby3, person->m_varJmenoPlne);
        if (m_bQmt)
            document.SetText(document.m_strNazFunkce3, functions);
        ShowRecordValues({kNazOsoby3, kNazFunkce3});
        break;
    default:
        document.SetText(document.m_strNazOsoby4, person->m_varJmenoPlne);
        if (m_bQmt)
            document.SetText(document.m_strNazFunkce4, functions);
        ShowRecordValues({kNazOsoby4, kNazFunkce4});
        break;
    }
    return true;
}

bool CEvidDoklForm::TakeBuilding(int nPickerId, CZyrRecordset* pPicked)
{
    auto* building = dynamic_cast<CRsBudovy*>(pPicked);
    if (!building || (GetState() == kBrowse && !BeginEdit()))
        return false;
    const bool handover = nPickerId == kPickBudovy;
    Record().SetText(handover ? Record().m_strNazMista : Record().m_strNazMista2, building->m_strNazBudovy);
    ShowRecordValues({handover ? kNazMista : kNazMista2});
    return true;
}

bool CEvidDoklForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (bSave || !pValue || !GetRecordset())
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickIdeProstr:
    case kPickNazProstr:
    case kZdrojProstrVice:
    case kUctPolVice:
        return TakeAccountItem(pValue);
    case kPickNazOrg1:
    case kPickNazOrg2:
    case kPickNazOrg6:
        return TakeOrganisation(nCtrlId, pValue);
    case kPickNazOsoby1:
    case kPickNazOsoby2:
    case kPickNazOsoby3:
    case kPickNazOsoby4:
    case kPickNazOsoby6:
        return TakePerson(nCtrlId, pValue);
    case kPickBudovy:
    case kPickNazMista2:
        return TakeBuilding(nCtrlId, pValue);
    case kProstrVice: {
        const bool taken = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
        return TakeMeans(pValue) && taken;
    }
    default:
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}

void CEvidDoklForm::NewItem()
{
    if (IsPosted() || !m_pItemList)
        return;
    for (const int id : {kTypProstr, kNazChar, kNazProstr, kIdeMJ, kJkpov, kKodSkp, kIdeCzCpa})
        ZyrSetWindowText(GetControl(id), QString());
    if (m_bQmt) {
        for (const int id : {kIdeNomen, kIdeMJMan, kIdeMJPom})
            ZyrSetWindowText(GetControl(id), QString());
    }
    ZyrSendCommand(m_pItemList, kCmdNew);
}

void CEvidDoklForm::CreateCounterpart()
{
    if (!SaveIfEditing())
        return;
    const long source = Record().m_nEvidDokl;
    const std::unique_ptr<CTrEvidVydToPri> command =
        m_bReceipt ? std::make_unique<CTrEvidPriToVyd>(source, this, m_counterpartQuestion)
                   : std::make_unique<CTrEvidVydToPri>(source, this, m_counterpartQuestion);
    if (!command->Execute())
        return;
    OpenCreatedDocument(command->GetNewKey(), m_bReceipt ? kTplEvidDoklVydForm : kTplEvidDoklPriForm);
}

void CEvidDoklForm::OpenCreatedDocument(long key, int templateId)
{
    if (key <= 0)
        return;
    // The command wrote the document on its own connection: it opens once this one reads it.
    CRsEvidDokl created(GetRecordset()->GetDatabase());
    created.InitializeWithoutLookups();
    if (!created.OpenWaitForRows(key))
        return;
    created.Close();
    CQelParamCreate request;
    request.m_strFilter = QStringLiteral("EvidDokl.nEvidDokl = ") + QString::number(key);
    OpenDocument(templateId, &request);
}

void CEvidDoklForm::AddToProtocol(int nId)
{
    if (!SaveIfEditing())
        return;
    const long key = Record().m_nEvidDokl;
    const std::unique_ptr<CTrEvidVydToPre> command =
        nId == kPolozkyZPrevodky   ? std::make_unique<CTrEvidPodToPre>(key, this)
        : nId == kPolozkyZPrijemky ? std::make_unique<CTrEvidPriToPre>(key, this)
                                   : std::make_unique<CTrEvidVydToPre>(key, this);
    command->Execute();
    Requery(false);
}

void CEvidDoklForm::RunWord(bool salePrices)
{
    if (!SaveIfEditing())
        return;
    CTrEvidWrd2011 writer(this);
    const long key = Record().m_nEvidDokl;
    if (m_nKind == CRsEvidDokl::kHandover)
        writer.SetPre(key);
    else if (m_nKind == CRsEvidDokl::kTransfer)
        writer.SetPod(key);
    else if (m_bReceipt && m_bQmt)
        writer.SetPriQmt(key);
    else if (m_bReceipt)
        writer.SetPri(key);
    else if (salePrices)
        writer.SetVydQmtProd(key);
    else if (m_bQmt)
        writer.SetVydQmt(key);
    else
        writer.SetVyd(key);
    writer.Execute();
}

void CEvidDoklForm::RunPosting()
{
    if (!IsOwnNodeRecord())
        return;
    if (auto* posting = dynamic_cast<CJeStavAktBt*>(GetControl(kJeStavAktDokl)))
        posting->OnClicked();
}

bool CEvidDoklForm::OnCommand(int nId, qintptr argument)
{
    if (!GetRecordset())
        return CEntityForm::OnCommand(nId, argument);
    if (m_nKind == CRsEvidDokl::kHandover && OnHandoverCommand(nId))
        return true;
    switch (nId) {
    case kNovaPolozkaDokl:
        NewItem();
        return true;
    case kWordDokl:
        RunWord(false);
        return true;
    case kWordProdejka:
        RunWord(true);
        return true;
    case kPrijemkaZVydejky:
        if (m_bReceipt)
            return CEntityForm::OnCommand(nId, argument);
        CreateCounterpart();
        return true;
    case kWordPrijemka:
        RunWord(false);
        return true;
    case kVydejkaZPrijemky:
        if (!m_bReceipt)
            return CEntityForm::OnCommand(nId, argument);
        CreateCounterpart();
        return true;
    case kOdeslatData:
        CheckAndTransfer();
        return true;
    case kPromitnoutNaStav:
    case kOdstranitZeStavu:
        RunPosting();
        return true;
    default:
        return OnPdfCommand(nId) || CEntityForm::OnCommand(nId, argument);
    }
}

bool CEvidDoklForm::OnHandoverCommand(int nId)
{
    switch (nId) {
    case kPolozkyZVydejky:
    case kPolozkyZPrijemky:
    case kPolozkyZPrevodky:
        AddToProtocol(nId);
        return true;
    case kWordProtokol:
        RunWord(false);
        return true;
    default:
        return false;
    }
}

bool CEvidDoklForm::OnPdfCommand(int nId)
{
    CRsEvidDokl& document = Record();
    const bool certificate = nId == kInsertCertifikat || nId == kShowCertifikat || nId == kRemoveCertifikat;
    if (certificate && !(m_bReceipt && m_bQmt))
        return false;
    const bool handover = m_nKind == CRsEvidDokl::kHandover;
    const bool transfer = m_nKind == CRsEvidDokl::kTransfer;
    const CStockPdfCommands& pdf = certificate  ? kCertificatePdf
                                   : handover   ? kHandoverPdf
                                   : transfer   ? kTransferPdf
                                   : m_bReceipt ? kReceiptPdf
                                                : kIssuePdf;
    CRsSoub* file = certificate ? document.m_pSoub2.get() : document.m_pSoub.get();
    // Only the own node changes what a document keeps.
    const bool mayChange = GetState() != kBrowse || IsOwnNodeRecord();
    switch (nId) {
    case kInsertPdf:
    case kInsertCertifikat:
        if (mayChange)
            pdf.Insert(*this, file, QStringLiteral("doc"), QStringLiteral("Soubor dokumentu"));
        return true;
    case kShowPdf:
    case kShowCertifikat:
        pdf.Show(file, document.m_strIdeEvidDokl);
        return true;
    case kRemovePdf:
    case kRemoveCertifikat: {
        const QString question = certificate
                                     ? QStringLiteral("Přejete si opravdu odstranit pdf certifikát z příjemky '")
                                 : handover ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z protokolu '")
                                 : transfer ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z převodky '")
                                 : m_bReceipt ? QStringLiteral("Přejete si opravdu odstranit pdf dokument z příjemky '")
                                              : QStringLiteral("Přejete si opravdu odstranit pdf dokument z výdejky '");
        if (mayChange)
            pdf.Remove(*this, file, certificate ? document.m_nSoub2 : document.m_nSoub, question,
                       document.m_strIdeEvidDokl);
        return true;
    }
    default:
        return false;
    }
}
