#pragma once

#include "product/entity/fields/QelEditMember.h"

// The request a derived logistics document comes from, by its identifier: the key of the request of the form's node
// with that identifier; the pseudo-NULL long when there is none.
class CIdePozOSS : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    long FindRequestKey();
};

namespace QelEditSpecs {
// The identifier of the request a logistics document comes from, and the same that finds its request.
extern const E IdeEvidDokl2;
extern const E IdePozOSS;
} // namespace QelEditSpecs
