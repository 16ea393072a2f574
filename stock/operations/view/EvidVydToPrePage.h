#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "stock/operations/view/OnePageWizard.h"
#include "stock/operations/view/TrEvidVydToPre.h"

class CRsEvidDokl;

// The page that asks for the identifier of the receipt, issue or transfer to add to a handover
// protocol, typed or picked from the own node's documents of the kind, newest first. The edit is
// bound to a new row of its own that is never saved.
class CEvidVydToPrePage : public CZyrPropertyPageEx
{
public:
    using SheetRunner = COnePageWizard::SheetRunner;

    explicit CEvidVydToPrePage(const CTrEvidVydToPre::SVariant& variant);

    const CTrEvidVydToPre::SVariant& GetVariant() const { return m_variant; }
    // What the page took over when it was finished.
    QString GetIdentifier() const;

    // The page alone in a wizard of its caption over the window: true when the user finished it.
    static bool RunInSheet(CEvidVydToPrePage& page, QObject* callingWindow, const SheetRunner& run = {});

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;

private:
    CRsEvidDokl* GetBuffer() const;

    const CTrEvidVydToPre::SVariant& m_variant;
    std::vector<CZyrControlDecl> m_controls;
};
