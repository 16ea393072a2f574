#pragma once

#include "product/entity/fields/QelEditMember.h"

// The traffic point of a record, by its identifier or its name. The variants stand for the points
// of a route (Bodu), of a line section (Z, Do), of a train specification (VlakuZ, VlakuDo) and of a
// traction-vehicle specification (VozidlaZ, VozidlaDo): each returns its pick under its own id.
namespace QelEditSpecs {
extern const E IdeDopravny;
extern const E NazDopravny;
extern const E IdeDopravnyBodu;
extern const E NazDopravnyBodu;
extern const E IdeDopravnyZ;
extern const E IdeDopravnyDo;
extern const E NazDopravnyZ;
extern const E NazDopravnyDo;
extern const E IdeDopravnyVlakuZ;
extern const E IdeDopravnyVlakuDo;
extern const E NazDopravnyVlakuZ;
extern const E NazDopravnyVlakuDo;
extern const E IdeDopravnyVozidlaZ;
extern const E IdeDopravnyVozidlaDo;
extern const E NazDopravnyVozidlaZ;
extern const E NazDopravnyVozidlaDo;
} // namespace QelEditSpecs
