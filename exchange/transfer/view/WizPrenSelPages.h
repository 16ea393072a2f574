#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

class QButtonGroup;
class QRadioButton;

// The direction of the transfer: export or import.
class CWizPrenSelBase : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8452;

    explicit CWizPrenSelBase(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;

private:
    QButtonGroup* m_pDirection;
};

// The export type of the general editions: the export mode is the chosen option's position.
class CWizPrenSelExp : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8453;

    explicit CWizPrenSelExp(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;

private:
    QButtonGroup* m_pMode;
};

// The export type of the TPKV edition: its property, the archive of the whole database, or the
// Excel tables.
class CWizPrenSelExpTpkv : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8639;

    explicit CWizPrenSelExpTpkv(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    // The kind of the property export by the context node's designation.
    static int KindOfDesignation(int designation);

private:
    QButtonGroup* m_pOption;
};
