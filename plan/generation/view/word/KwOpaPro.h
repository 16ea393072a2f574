#pragma once

#include "plan/generation/view/word/QelWrdKp.h"

// The feasibility variants linked to the chapter, each computed and written as compact tables.
class CKwOpaPro : public CQelWrdKp
{
public:
    using CQelWrdKp::CQelWrdKp;
    void Write() override;
};
