#pragma once

#include "product/entity/fields/QelComboBoxMember.h"

class CZyrPictureCtrl;

// A map icon by its name. Chosen for a map style it puts the icon's picture into the style's icon
// lookup, which the style form shows read only in m_pPictureCtrl; the style itself keeps only the key.
class CNazMapObrCb : public CQelKeyComboMember
{
public:
    using CQelKeyComboMember::CQelKeyComboMember;
    bool Validate() override;

    CZyrPictureCtrl* m_pPictureCtrl = nullptr;
};

namespace QelComboSpecs {
// The map icon of a style.
extern const C NazMapObr;
// A colour of a map style, a Windows colour value; the empty item stands for no colour (NULL). The
// control table names the colour column.
extern const C KodBarvy;
} // namespace QelComboSpecs
