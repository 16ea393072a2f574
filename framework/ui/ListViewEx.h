#pragma once

#include <QTableView>

class CZyrListModel;

// The report-style list that draws its rows itself: whole rows highlighted, texts shortened with
// an ellipsis, and negative numbers of money and numeric columns in red where the list allows
// it. Base of the system's lists.
class CListViewEx : public QTableView
{
public:
    explicit CListViewEx(QWidget* parent = nullptr);

    // May a negative numeric cell of the shown column be drawn red?
    virtual bool IsCellColored(int nColumn) const;
    // The SQL type of the shown column's field; -1 when unknown. 2 (numeric) and 60 (money) are
    // drawn red when negative.
    virtual int GetColumnSqlType(int nColumn) const;

    // The cell is drawn in red: a negative number of a numeric or money column, where the list
    // allows it.
    bool DrawsCellRed(const QModelIndex& index) const;

    CZyrListModel* GetListModel() const { return m_pModel; }
    // The list is a control of a dialog, form or wizard page.
    bool IsEmbedded() const { return m_bEmbedded; }
    void SetEmbedded(bool embedded) { m_bEmbedded = embedded; }
    // 100 at 96 dots per inch; widths declared for that resolution are scaled by it.
    int GetResolutionPercent() const { return m_nResolutionPercent; }

protected:
    // The font and the resolution of the screen the list shows on.
    void InitialUpdateEx();

private:
    CZyrListModel* m_pModel;
    bool m_bEmbedded = false;
    int m_nResolutionPercent = 100;
};
