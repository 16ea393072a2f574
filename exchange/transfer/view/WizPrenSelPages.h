#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

class QButtonGroup;
class QRadioButton;

// The direction of the transfer: export or import.
class CWizPrenSelBase : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8452;
    static constexpr int kExport = 7912;
    static constexpr int kImport = 7913;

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
    static constexpr int kFirstOption = 7900;
    static constexpr int kWithoutPersonalData = 7906;
    static constexpr int kTpkvProperty = 7907;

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
    static constexpr int kTpkvOption = 7900;

    explicit CWizPrenSelExpTpkv(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    // The kind of the property export by the context node's designation.
    static int KindOfDesignation(int designation);

private:
    QButtonGroup* m_pOption;
};
