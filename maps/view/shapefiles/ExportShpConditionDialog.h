#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"
#include "maps/TrExportShpCondition.h"

#include <functional>

// "Export do SHP podle podmínky": the base file shown, the output file typed or chosen, and two
// conditions (field, operator, value) that the exported shapes must both meet. The field combos
// list the fields of the base file's dBase table.
class CExportShpConditionDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8191;

    // Chooses the output of the browse button from the current name; the save dialog when not
    // set (tests set it). Empty: nothing chosen.
    using OutputChooser = std::function<QString(QWidget* parent, const QString& current)>;
    static void SetOutputChooser(OutputChooser chooser);

    explicit CExportShpConditionDialog(const CTrExportShpCondition::SChoice& choice, QWidget* parent = nullptr);

    // OK: the typed names and conditions are taken.
    void accept() override;
    bool OnCommand(int nId, qintptr argument) override;
    void OnBrowseOutput();

    // The dialog over the active window; false unless answered OK.
    static bool Ask(CTrExportShpCondition::SChoice& choice);

    CTrExportShpCondition::SChoice m_choice;

private:
    // The controls' texts into the choice.
    void TakeValues();
};
