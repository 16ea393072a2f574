#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>
#include <array>

// The options of the catalogue sheet of means: which sections are written, whether the accounting
// items come from all nodes or only with a non-zero quantity, and whether each record starts a page.
// A locked page hides the accounting-item choices its caller has settled.
class CWrdProstrPage : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8636;

    CWrdProstrPage();

    // The option of the check box with the control id.
    bool IsOn(int controlId) const;
    void SetOn(int controlId, bool on);
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool IsLocked() const { return m_bLocked; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool UpdateControls() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    static constexpr std::size_t kOptionCount = 9;

    // "A" or "N", as the check boxes exchange them, in the order of the controls.
    std::array<QString, kOptionCount> m_options;
    bool m_bLocked = false;
};

// The one-page wizard of the catalogue sheet.
class CWrdProstrSheet : public CZyrPropertySheetEx
{
public:
    explicit CWrdProstrSheet(QWidget* parent = nullptr);
    void AddPages() override;

    CWrdProstrPage m_page;
};
