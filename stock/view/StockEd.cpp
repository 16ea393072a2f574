/*
 * Defines the edit specs behind the members of the stock forms, and the one member class here
 * whose decimals depend on the card shown. A spec is constant data: the column it edits and, where
 * needed, a caption, a picker target with its lookup table, flags, and a create function that
 * chooses the member class. The three Document functions build the parties, persons and places of
 * a document from one pattern each. The header has to be included ahead of the definitions, as its
 * extern declarations give them external linkage; a constexpr object is otherwise local to its
 * source file.
 */
#include "stock/view/StockEd.h"

#include "framework/ui/forms/ZyrRecordView.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "stock/StockDecimals.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockTemplateIds.h"

namespace QelEditSpecs {
constexpr E IdeEvidUdal{.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .flags = kS};
constexpr E NazEvidUdal{.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .flags = kS};
constexpr E NazEvidInventSkup{.column = "NazEvidInventSkup", .captionId = kCapNazEvidInventSkup, .flags = kS};
constexpr E SymZdroje{.column = "SymZdroje", .captionId = kCapSymZdroje};
// The lookup and query columns carry the table's name, unlike the plain column the member edits,
// so that ZepoProstr's own NazProstr is meant even in a query that joins another table with a
// column of that name.
constexpr E NazProstrZepo{.column = "NazProstr",
                          .captionId = kCapNazProstrRef,
                          .targetId = kPickProstr,
                          .templateId = kTplZepoRefProstrList,
                          .flags = kS,
                          .lookupTable = "ZepoProstr",
                          .lookupColumn = "ZepoProstr.NazProstr",
                          .queryColumn = "ZepoProstr.NazProstr"};
// The prices are number edits on their NUMERIC columns, which refuse letters by the price's name.
constexpr E CenJedn{.column = "CenJedn", .captionId = kCapCenJednList};
// Has the same column name and caption as CenJednPresnPlan below. The choice between them follows
// the type of the column: this one is for a numeric column, the other for a text one.
constexpr E CenJednPresn{.column = "CenJednPresn", .captionId = kCapCenJednPresn};
// A plan keeps its unit price in a text column: the member reads what the user types as a number of the price's
// decimals, so that the column holds plain decimal text whichever separator was typed.
constexpr E CenJednPresnPlan{.column = "CenJednPresn",
                             .captionId = kCapCenJednPresn,
                             .flags = E::kFixedFormat,
                             .maxLength = 30,
                             .decimals = 9,
                             .fieldType = 2};
// So is its quantity, which takes only a number.
constexpr E MnoPlan{.column = "Mno",
                    .captionId = kCapMno,
                    .flags = E::kFixedFormat,
                    .maxLength = 30,
                    .decimals = kStockQuantityDecimals,
                    .fieldType = 2};
constexpr E CenJednZepo{.column = "CenJednZepo", .captionId = kCapCenJednZepo};
constexpr E CenUctCelk{.column = "CenUctCelk", .captionId = kCapCenUctCelk};
constexpr E CenStavCelk{.column = "CenStavCelk", .captionId = kCapCenStavCelk};
constexpr E CenZepoCelk{.column = "CenZepoCelk", .captionId = kCapCenZepoCelk};
// The 5 decimals are what remains when CMnoStavJednEd::GetDecimals finds no rounding for the unit;
// a means that rounds it gets 0 instead.
constexpr E MnoStavPom{
    .column = "varMnoStavPom", .flags = kFF, .decimals = 5, .fieldType = 2, .create = QelEditOf<CMnoStavJednEd>};
// The kHandlingUnit bit is what makes GetDecimals read the rounding of the handling unit. Without
// it the member would follow the auxiliary unit, as MnoStavPom does.
constexpr E MnoStavMan{.column = "varMnoStavMan",
                       .flags = kFF | CMnoStavJednEd::kHandlingUnit,
                       .decimals = 5,
                       .fieldType = 2,
                       .create = QelEditOf<CMnoStavJednEd>};
constexpr E IdeEvidDokl{.column = "IdeEvidDokl", .captionId = kCapIdeEvidDokl, .flags = E::kStartsEdit};
// The parties and persons of a stock document: names the pickers look up, a new one added to its
// code list on save.
constexpr E DocumentOrg(const char* column, int targetId)
{
    // The edited column and the looked-up one differ: NazOrg2 is filled from NazOrg of the table
    // Org. The separate target id tells the pickers of one document apart.
    return {.column = column,
            .captionId = kCapNazOrg,
            .targetId = targetId,
            .templateId = kTplOrgExtList,
            .flags = kSA | E::kRelink,
            .lookupTable = "Org",
            .lookupColumn = "NazOrg",
            .queryColumn = "NazOrg",
            .create = QelEditOf<CNazOrgEd>};
}
constexpr E DocumentPerson(const char* column, int targetId)
{
    // No caption is set here, unlike for the parties, and the lookup goes by Prijmeni.
    return {.column = column,
            .targetId = targetId,
            .templateId = kTplOsobyList,
            .flags = kSA | E::kRelink,
            .lookupTable = "Osoby",
            .lookupColumn = "Prijmeni",
            .queryColumn = "Prijmeni"};
}
constexpr E NazOrg1Dokl = DocumentOrg("NazOrg1", kPickNazOrg1);
constexpr E NazOrg2 = DocumentOrg("NazOrg2", kPickNazOrg2);
constexpr E NazOsoby1Dokl = DocumentPerson("NazOsoby1", kPickNazOsoby1);
constexpr E NazOsoby2Dokl = DocumentPerson("NazOsoby2", kPickNazOsoby2);
constexpr E NazOsoby3Dokl = DocumentPerson("NazOsoby3", kPickNazOsoby3);
constexpr E NazOsoby4Dokl = DocumentPerson("NazOsoby4", kPickNazOsoby4);
constexpr E NazOrg6 = DocumentOrg("NazOrg6", kPickNazOrg6);
constexpr E NazOsoby6Dokl = DocumentPerson("NazOsoby6", kPickNazOsoby6);
// A place is a building of the node, or any text typed.
constexpr E DocumentPlace(const char* column, int captionId, int targetId)
{
    // The flags leave out the kSA and kRelink that the parties and persons have, as a place may
    // stay plain text with no row in Budovy.
    return {.column = column,
            .captionId = captionId,
            .targetId = targetId,
            .templateId = kTplBudovyList,
            .flags = kS,
            .lookupTable = "Budovy",
            .lookupColumn = "NazBudovy",
            .queryColumn = "NazBudovy"};
}
constexpr E NazMista = DocumentPlace("NazMista", kCapNazMista, kPickBudovy);
constexpr E NazMista2 = DocumentPlace("NazMista2", kCapNazMista2, kPickNazMista2);
constexpr E CenJednProd{.column = "CenJednProd", .captionId = kCapCenJednProdSml};
constexpr E CenCelkProd{.column = "CenCelkProd", .captionId = kCapCenCelkProd, .create = QelEditOf<CQelCurrencyMember>};
} // namespace QelEditSpecs

int CMnoStavJednEd::GetDecimals()
{
    // The member edits no column: the card is the record of the form it lies in.
    const CZyrRecordView* form = nullptr;
    // Climbs from the member's parent to the nearest record view and stops there, so the depth at
    // which the member is nested does not matter. With no such view above it, form stays null.
    for (const QWidget* parent = parentWidget(); parent && !form; parent = parent->parentWidget())
        form = dynamic_cast<const CZyrRecordView*>(parent);
    // Each step may give null: no form, a record set of another class, or a card with no means
    // loaded. Any of these leads to the base class's decimals below.
    const auto* card = dynamic_cast<const CRsAnZdroje*>(form ? form->GetRecordset() : nullptr);
    const CRsProstr* means = card ? card->m_pProstr.get() : nullptr;
    if (means) {
        const bool handling = (Spec().flags & kHandlingUnit) != 0;
        if ((handling ? means->m_strJeZaokrMJMan : means->m_strJeZaokrMJPom) == QLatin1String("A"))
            return 0;
    }
    // Reached also when the unit's rounding mark is anything but "A". For example, a means with
    // "A" for the handling unit only shows MnoStavMan with 0 decimals, while MnoStavPom comes
    // here.
    return CQelEditMember::GetDecimals();
}
