#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

#include <functional>

class CTrCopyHlas;
class QLineEdit;

// The page of a new report of a given event: the template it is made from, typed by its
// identifier or picked from the own node's templates.
class CHlasPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8699;
    static constexpr int kCapSheet = 3296;
    static constexpr int kCapSubtitle = 3297;
    static constexpr int kCapIdeHlas = 5362;

    // Runs the sheet to its end and answers its result; the tests answer it themselves.
    using SheetRunner = std::function<int(CZyrPropertySheetEx&)>;

    CHlasPage();

    QString GetIdentifier() const { return m_strIdeHlas; }
    QLineEdit* IdentifierEdit() const;

    // Shows the page in its sheet and gives the command the chosen template; false cancels.
    static bool Run(CTrCopyHlas& copy, const SheetRunner& run = {});
    // The page alone in a sheet of the caption over the command's window, run to its end: true
    // when the user finished it.
    static bool ShowInSheet(CZyrPropertyPageEx& page, int captionId, const CTrCopyHlas& copy, const SheetRunner& run);

    void DoDataExchange(CDataExchange* pDX) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

private:
    QString m_strIdeHlas;
};
