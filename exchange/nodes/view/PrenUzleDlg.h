#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QStringList>

class CZyrListViewSingleEx;

// "Uzle": the nodes that a transfer file holds, by name and GUID in the caller's order, with a
// warning when this installation's own node is among them; "Ano" goes on with their import,
// "Ne" (the default button, also Enter and Esc) stops it.
class CPrenUzleDlg : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8349;

    explicit CPrenUzleDlg(QWidget* parent = nullptr);

    // ---- Virtual operations after the base dialog's.
    virtual void FillRows();
    virtual void DefineColumns();

    // Fills the list; the warning shows only with the own node.
    void OnInitDialog();

    // One name and one GUID per node, in the same order.
    QStringList m_arrNazUzlu;
    QStringList m_arrGidUzlu;
    bool m_bOwnNodeInFile = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CZyrListViewSingleEx* m_pList;
    bool m_bInitialised = false;
};
