#pragma once

#include "product/entity/fields/CodeListCb.h"

// Security clearance of a person: a person without clearance ("Ne") has no security briefing
// either, so choosing it also clears the briefing code of the form's row.
class CKodBezpProvCb : public CCodeListCb
{
public:
    explicit CKodBezpProvCb(QWidget* parent = nullptr);
    bool Validate() override;
};
