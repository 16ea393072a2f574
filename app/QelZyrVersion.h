#pragma once

#include "framework/util/ZyrVersion.h"

// The edition object of this program, as far as the start-up asks it: whether users are checked.
class CQelZyrVersion : public CZyrVersion
{
public:
    // Whether this installation's node has an active user; a table that cannot be opened throws
    // the database error "Nepodařilo se otevřít tabulku '...'!".
    int UsersDefined() const override;
};
