#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

class CRsSkupiny;

// The page that asks for another group of this node by its identifier, typed or picked from the
// groups list, which shows the group's name. Its buffer record is never saved.
class CSkupinaPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kDialog = 8620;

    // The caption of the command that asks.
    explicit CSkupinaPage(int nCaptionId);

    // The page in a one-page wizard under the caption, shown modally; true and the identifier when
    // the user finished it.
    static bool Ask(int nCaptionId, QString& identifier);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;

    // The buffer with the identifier and the name; null before the page is initialised.
    CRsSkupiny* GetBuffer() const;

private:
    // The groups list as the identifier's picker, narrowed to what is typed.
    void PickGroup();
};
