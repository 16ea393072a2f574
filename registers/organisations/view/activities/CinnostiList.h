#pragma once

#include "product/entity/bases/CodeListList.h"
#include "product/entity/bases/EntityList.h"
#include "registers/organisations/RsCinnosti.h"

// The list of the economic activities of a node, in the order the database gives them until the
// user sorts a column.
class CCinnostiList : public CEntityList<CRsCinnosti, CCodeListList>
{
public:
    static constexpr int kCapNazCinnosti = 4463;
    static constexpr int kCapKategorie = 4312;
    static constexpr int kCapOddil = 4624;

    CCinnostiList();
};
