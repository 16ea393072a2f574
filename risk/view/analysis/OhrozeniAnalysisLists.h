#pragma once

#include "risk/view/threats/OhrozeniList.h"

// The analysis views of threats: each lists the threats, or one row per consequence, cause or
// threatened building of a threat, with its own columns, filters and sort, and does everything
// else the overview of threats does, except that their frames have no memory bar.

// One row per consequence of a threat (1543, and 1179 under its processor), narrowed to the
// context consequence, the highest yearly risk first.
class COhrozeniAnalyzaList : public COhrozeniList
{
public:
    COhrozeniAnalyzaList() { SetMemoryBar(false); }

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};

// The threats with their summed risk (1547), the highest first.
class COhrozeniAnalyzaSumList : public COhrozeniList
{
public:
    COhrozeniAnalyzaSumList() { SetMemoryBar(false); }

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};

// The prevention measures (1181 under its processor): one row per cause of a threat, by cause.
class COhrozeniPrevopaList : public COhrozeniList
{
public:
    COhrozeniPrevopaList() { SetMemoryBar(false); }

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};

// One row per cause of a threat (1559), narrowed to the context cause, by threat and cause.
class COhrozeniPricinyList : public COhrozeniList
{
public:
    COhrozeniPricinyList() { SetMemoryBar(false); }

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};

// One row per threatened building of a threat (1561), beside the building that threatens it, of
// the context risk place; Enter opens the threatened building.
class COhrozeniBudovyList : public COhrozeniList
{
public:
    COhrozeniBudovyList();

    bool AcceptRecord(CRsOhrozeni& threats) override;
    void DefineColumns() override;
};
