#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QString>

class CRsEvidInvent;

// "Účetní stav": the summed accounting quantity and price of an inventory, an inventory group or a
// record store, computed when the dialog opens.
class CEvidUctSumDlg : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8189;

    CEvidUctSumDlg(long inventoryKey, QWidget* parent = nullptr);
    // Either key 0: the other alone.
    CEvidUctSumDlg(long groupKey, long storeKey, QWidget* parent = nullptr);

    // Runs the sums and shows them; after a failed run, whose message the command showed, both
    // fields stay empty.
    void OnInitDialog();
    void DoDataExchange(CDataExchange* pDX) override;

    // The state of the inventory of a form, once the form's checks pass: an inventory needs its
    // group (else nothing happens) and its record store, a logistics one its warehouse.
    static void ShowInventory(const CRsEvidInvent& inventory, bool logistics, QWidget* parent);
    // The state of an inventory group (store 0) or of a record store (group 0).
    static void ShowScope(long groupKey, long storeKey, QWidget* parent);

    long m_nEvidInvent = 0;
    long m_nEvidInventSkup = 0;
    long m_nEvidSkladu = 0;
    QString m_strMnoUct;
    QString m_strCenUct;
};
