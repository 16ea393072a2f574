#pragma once

#include "product/entity/CodeListForm.h"
#include "product/entity/EntityForm.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/consequences/RsPriciny.h"

// The forms of the consequence and the cause registers. Each opens the threats that have the
// shown entry (8619), and the threats where the entry of the same name in the other register
// stands on the other side (8620).

class CDusledkyForm : public CEntityForm<CRsDusledky, CCodeListForm>
{
public:
    static constexpr int kNazDusledku = 7193;
    static constexpr int kNazDuslSkup = 7195;
    static constexpr int kPopis = 7595;
    static constexpr int kDopadPrum = 6312;
    static constexpr int kCmdThreats = 8619;
    static constexpr int kCmdThreatsAsCause = 8620;

    CDusledkyForm();

    bool PrepareRecord(CRsDusledky& consequence) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened for a new consequence.
class CDusledkyFormAdd : public CDusledkyForm
{
public:
    CDusledkyFormAdd();
};

class CPricinyForm : public CEntityForm<CRsPriciny, CCodeListForm>
{
public:
    static constexpr int kNazPriciny = 7353;
    static constexpr int kPopis = 7614;
    static constexpr int kCmdThreats = 8619;
    static constexpr int kCmdThreatsAsConsequence = 8620;

    CPricinyForm();

    bool PrepareRecord(CRsPriciny& cause) override;
    bool OnCommand(int nId, qintptr argument) override;
};

// The same form opened for a new cause.
class CPricinyFormAdd : public CPricinyForm
{
public:
    CPricinyFormAdd();
};
