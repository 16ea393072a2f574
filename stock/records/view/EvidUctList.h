#pragma once

#include "product/entity/bases/EntityList.h"
#include "registers/resources/RsAnZdroje.h"

// The stock cards of a node, of one record store or of one inventory group with their accounting
// quantities and totals; the selected cards are exported to another store and node.
class CEvidUctList : public CEntityList<CRsAnZdrojeProstr>
{
public:
    CEvidUctList();

    // The card's store, group, means, units, organisations, warehouse and contract, as the cards
    // list joins them; the turnover views join their accounting items the same way.
    static void UseCardLookups(CRsAnZdrojeProstr& cards);
    bool AcceptRecord(CRsAnZdrojeProstr& cards) override;
    void DefineColumns() override;
    void ExportToWord() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;
    // Beside the count of selected cards, the bar says which cards the list shows and, of all stores, how to see
    // one store's.
    void UpdateSelectionBar() override;

protected:
    // The list of a QMT node's cards, with the register's columns when asked.
    explicit CEvidUctList(bool qmt, bool withRegister);

private:
    // Hands the selected cards to the transfer command after the user confirms.
    void ExportSelected();
    // Which store, group and cards the list shows, from the context it was opened with.
    QString ScopeText();

    bool m_bQmt = false;
    bool m_bRegister = false;
};

// The cards of a QMT node.
class CEvidUctQmtList : public CEvidUctList
{
public:
    CEvidUctQmtList();

protected:
    using CEvidUctList::CEvidUctList;
};

// The cards of a QMT node beside the authority's register, with the differences computed in SQL.
class CEvidZepoQmtList : public CEvidUctQmtList
{
public:
    CEvidZepoQmtList();
};
