#pragma once

#include "registers/sites/view/QelEditMemberSites.h"

// The unit abbreviation shown beside a quantity, the name of a PKW code, and the batch, sub-item,
// consignment and place in store of a means resource.
namespace QelEditSpecs {
extern const E IdeMJ;
extern const E NazUcelUziti;
extern const E Sarze;
extern const E Podpol;
extern const E Partie;
extern const E Umisteni;
// The quantity of a task's requirement: of a means, or the number of workers of a force.
extern const E Mno;
extern const E MnoPocetPrac;
// The means of a request item, which reads the resources and the catalogue of this register.
extern const E NazPozProstr;
} // namespace QelEditSpecs

// The means of a request item: a means name committed fills the item from this node's stock item
// of that means, or else from the means catalogue.
class CNazPozProstrEd : public CNazProstrEd
{
public:
    using CNazProstrEd::CNazProstrEd;
    bool CanCommit() override;
};
