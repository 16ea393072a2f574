#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>

// What the buildings list from the map area is going to write: the area, the threat's processor
// and the threat, read-only; the threat's previous list goes.
class CWizMapBudovyInfo : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8622;

    CWizMapBudovyInfo();

    // Shows the threat's texts; a threat that cannot be read leaves the fields empty.
    void ShowThreat(long nOhrozeni);
    // Only Finish: there is no other page.
    bool OnSetActive() override;
    QString GetAreaName() const;
};

// The one-page wizard of the buildings list from the threat's map area.
class CWizMapBudovy : public CZyrPropertySheetEx
{
public:
    explicit CWizMapBudovy(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard for the threat; true after Finish, with the area's name as shown.
    static bool Ask(long nOhrozeni, QWidget* parent, QString& areaName);

    CWizMapBudovyInfo m_pageInfo;
};
