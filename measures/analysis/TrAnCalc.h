#pragma once

#include "measures/analysis/TrAnalysis.h"

// The link check of one project: its network is loaded and checked, nothing is written.
class CTrAnCheck : public CTrAnalysis
{
public:
    CTrAnCheck(long mainKey, QObject* parentWindow);

    bool Exec() override;
};

// The plan computation of one project: its previous plans are replaced by the computed ones.
class CTrAnCalc : public CTrAnalysis
{
public:
    CTrAnCalc(long mainKey, QObject* parentWindow);

    // Off: success says nothing, as when all plans are recomputed.
    void SetSuccessShown(bool shown) { m_bSuccessShown = shown; }
    bool Exec() override;

private:
    bool m_bSuccessShown = true;
};

// The link overview of one project: every refused sub-project and edge is reported and skipped,
// and the overview holds the edges that were loaded.
class CTrAnVazby : public CTrAnalysis
{
public:
    CTrAnVazby(long mainKey, QObject* parentWindow);

    bool Exec() override;
};

// Reads one project tree for the command it runs in, which then walks the model's structure.
class CTrAnReadPrj : public CTrAnalysis
{
public:
    CTrAnReadPrj(long mainKey, CZyrTransaction* parent);

    bool Exec() override;
};
