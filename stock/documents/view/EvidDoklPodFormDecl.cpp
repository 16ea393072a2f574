/*
 * Describes the transfer form as data: which control edits which column, how the controls share
 * rows and tabs, and which buttons stand below them. TransferHeader builds the first tab, the
 * shared item area fills the second, and TransferDeclaration joins both with the button row. The
 * control identifiers are the tie to CEvidDoklPodForm, which finds the target store, group and
 * custodian buttons by them, so an identifier changed here must be changed there too.
 */
#include "codelists/view/classifications/CodeEd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklFormDecl.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace EvidDoklDecl {

namespace {

// A custodian box: ticked, it fills its side's party from the store's building.
template <typename Button> QWidget* CustodianField(const CZyrControlDecl& declaration)
{
    // The concrete button class matters: the form's constructor casts these controls to CJeOchr1Bt
    // and CJeOchr2Bt to connect the pair, and a plain button would leave them unconnected. The
    // button is created without a parent, so the caller takes it over.
    auto* button = new Button;
    button->setText(declaration.label);
    return button;
}

// The transfer: from one store and group into another, the custodian on either side.
std::vector<CZyrControlDecl> TransferHeader()
{
    // Source and target come in pairs on one row: nEvidSkladu beside nEvidSkladu2, nEvidInventSkup
    // beside nEvidInventSkup2. Each row entry names a control declared above it, so keep that
    // order when moving controls. The department is read-only and follows the source store. Party
    // 1 is the custodian and party 2 the organisation; persons 1 and 2 carry a function, persons 3
    // and 4 a date. The two custodian boxes write the flags of which ValidateRecord wants at least
    // one to be "A".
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

} // namespace

// Gives one set of controls to two templates, one for an existing transfer and one for a new one,
// so a change here shows in both. The buttons are put on neither tab. Of their commands, the form
// itself handles kZpetnaPrevodka and passes the others to its base. The two captions belong to the
// header tab and the items tab, so another tab needs both a caption and its own OnTab group.
CZyrFormDecl TransferDeclaration()
{
    // The kind and the flag are the same two values the form's constructor hands to its base;
    // change them together, so that the item controls fit the form that works with them.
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

} // namespace EvidDoklDecl
