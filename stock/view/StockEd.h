#pragma once

#include "product/entity/fields/QelEditMember.h"

// The members that pick a stock event or an inventory group, the symbol of a store or group, and
// the prices and converted quantities of a stock card.
namespace QelEditSpecs {
extern const E IdeEvidUdal;
extern const E NazEvidUdal;
extern const E NazEvidInventSkup;
// The symbol of the identification of resources that a record store or an inventory group gives.
extern const E SymZdroje;
// The reference means of a register material, by its name.
extern const E NazProstrZepo;
extern const E CenJedn;
extern const E CenJednPresn;
// The precise unit price of a receipt or issue plan, held as text.
extern const E CenJednPresnPlan;
// The quantity of a plan, held as text too.
extern const E MnoPlan;
extern const E CenJednZepo;
extern const E CenUctCelk;
extern const E CenStavCelk;
extern const E CenZepoCelk;
// The current quantity in the auxiliary and in the handling unit of the card's means.
extern const E MnoStavPom;
extern const E MnoStavMan;
// The identifier, the parties with their persons and the sale prices of a stock document and its item.
extern const E IdeEvidDokl;
extern const E NazOrg1Dokl;
extern const E NazOrg2;
extern const E NazOsoby1Dokl;
extern const E NazOsoby2Dokl;
extern const E NazOsoby3Dokl;
extern const E NazOsoby4Dokl;
// The handover protocol's carrier and places.
extern const E NazOrg6;
extern const E NazOsoby6Dokl;
extern const E NazMista;
extern const E NazMista2;
extern const E CenJednProd;
extern const E CenCelkProd;
} // namespace QelEditSpecs

// A quantity converted into a further unit of the means: a whole number when the means rounds
// that unit, else at the spec's decimals.
class CMnoStavJednEd : public CQelEditMember
{
public:
    // The member converts into the handling unit, else into the auxiliary one.
    static constexpr unsigned kHandlingUnit = SQelEditSpec::kClassFlags;

    using CQelEditMember::CQelEditMember;
    int GetDecimals() override;
};
