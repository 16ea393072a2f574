/*
 * Declares the layout of the handover protocol form as data: each helper returns a list of control
 * declarations, and HandoverDeclaration joins them with the tabs and the button row. The header
 * and the buttons are given no tab here, while the parties, the items and the two texts are each
 * assigned to one. Controls refer to one another by id, for a shared row, a followed field or a
 * picker's target, so an id changed in one place must be changed wherever it is named.
 */
#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/documents/view/EvidDoklFormDecl.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace EvidDoklDecl {

namespace {

// The handover protocol: the header above the parties, the items and the two texts printed after the
// items and after the signatures, each on a tab.
constexpr int kPartiesTab = 0;
// The tab numbers are positions in the .tabs list of HandoverDeclaration, counted from 0. Moving a
// caption there without changing these constants would put the controls under the wrong heading.
constexpr int kHandoverItemsTab = 1;
constexpr int kTextAfterItemsTab = 2;
constexpr int kTextAfterSignaturesTab = 3;

// A control that names another in .row stands beside it, and one without .row begins a new row:
// the number, the reference and the date share the first. The rezort is a read-only column of a
// joined table and follows the chosen store instead of being entered.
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
        // The commands that fill the protocol stand in a row of their own under the header: beside its rows they
        // would make the window wider than the screen.
        {.id = kPolozkyZVydejky,
         .field = ZyrCommandButtonField,
         .label = "Přidat položky z výdejky",
         .resize = R::RightMove},
        Button(kPolozkyZPrijemky, "Přidat položky z příjemky", kPolozkyZVydejky),
        Button(kPolozkyZPrevodky, "Přidat položky z převodky", kPolozkyZVydejky),
    };
}

// A party of the protocol: its organisation with the address, and the person who represents it.
std::vector<CZyrControlDecl> HandoverParty(int party, const char* label)
{
    // Any number other than 1 selects the second party; the callers pass 1 and 2.
    const bool first = party == 1;
    // Latin-1 is enough for the column names, which are plain ASCII. The Czech label does not go
    // through this helper.
    const auto side = [first](const char* one, const char* two) { return QString::fromLatin1(first ? one : two); };
    // The organisation's id is kept because its picker must name the same control, and the post
    // code's because the town is placed in its row.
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
    // The person's field is a template argument and cannot be chosen by a value known only at run
    // time, so both calls are written out. The ids, the column and the picker in each branch must
    // belong to the same party.
    const std::vector<CZyrControlDecl> person =
        first ? PersonRow(Person<QE::NazOsoby1Dokl>(kNazOsoby1, "NazOsoby1", "Zastoupen:"), kPickNazOsoby1,
                          {Plain(kNazFunkce1, "NazFunkce1", "Funkce:")})
              : PersonRow(Person<QE::NazOsoby2Dokl>(kNazOsoby2, "NazOsoby2", "Zastoupen:"), kPickNazOsoby2,
                          {Plain(kNazFunkce2, "NazFunkce2", "Funkce:")});
    // The person goes after the organisation and address, which keeps the controls in the order in
    // which they are declared for the form.
    controls.insert(controls.end(), person.begin(), person.end());
    return controls;
}

// The field descriptor S is bound at compile time and therefore has to be an object with static
// storage. The one id serves both the edit field and its picker, so the picker always points at
// the field beside it.
template <const auto& S> std::vector<CZyrControlDecl> Place(int id, const char* column, const char* label, int picker)
{
    return {{.id = id, .field = QelField<S>, .column = column, .label = label, .resize = R::Right}, Picker(picker, id)};
}

std::vector<CZyrControlDecl> HandoverParties()
{
    // The carrier does not go through HandoverParty: it has no address and no function, so its
    // person row gets an empty list of extra controls and the person's identification follows as a
    // plain field.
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

// Both texts are columns named DataDoc, told apart only by their source, EvidDoc or EvidDocPozn;
// swapping the prefixes would swap the printed texts. Each control sets its own tab and fills that
// page, which is why HandoverDeclaration adds this list without OnTab.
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

} // namespace

CZyrFormDecl HandoverDeclaration()
{
    // OnTab puts a whole list on one tab, so HandoverParties itself need not know where it is
    // shown.
    std::vector<CZyrControlDecl> parties = OnTab(kPartiesTab, HandoverParties());
    // The kind and the false flag are the same pair that CEvidDoklPreForm passes to its base, so
    // the item area and the form agree on the document they serve.
    std::vector<CZyrControlDecl> items = OnTab(kHandoverItemsTab, ItemArea(CRsEvidDokl::kHandover, false));
    // One set of controls serves two templates, the one for an existing protocol and the one for a
    // new one, so a change to a control reaches both.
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

} // namespace EvidDoklDecl
