#pragma once

#include <QColor>
#include <QFont>
#include <QTableView>

class CZyrListModel;
class QFontMetrics;

// The report-style list that draws its rows itself: a selected row is highlighted over its
// whole width up to the right edge of the window, texts too wide for their column end in "...",
// and negative amounts of money and numeric columns are drawn red where the list allows it. Base
// of the system's lists.
class CListViewEx : public QTableView
{
public:
    explicit CListViewEx(QWidget* parent = nullptr);

    // ---- Virtual operations, in the order of the framework.
    // Whether the shown column draws texts that begin with "-" in red; no column here.
    virtual bool ShowNegativeInRed(int nColumn) const;
    // The SQL type of the shown column's field (2 numeric, 60 money); -1 when unknown.
    virtual int GetColumnSqlType(int nColumn) const;

    // The cell is drawn in red: a text beginning with "-" in a numeric or money column whose
    // list allows it.
    bool DrawsCellRed(const QModelIndex& index) const;
    // The text itself when it fits the width with the margin, else a copy shortened at its end
    // so that it fits with "..." (at least one character stays).
    static QString FitTextToWidth(const QFontMetrics& metrics, const QString& text, int nWidth, int nMargin);

    // Every shown column at its width (none for a list that takes its form's width) and about ten
    // rows, room kept for the vertical scroll bar that more rows bring.
    QSize sizeHint() const override;

    CZyrListModel* GetListModel() const { return m_pModel; }
    // The list is a control of a dialog, form or wizard page.
    bool IsEmbedded() const { return m_bEmbedded; }
    void SetEmbedded(bool embedded) { m_bEmbedded = embedded; }
    // A grid of many columns in a form takes the width the form's fields give it and scrolls its
    // further columns, so that it does not widen the form beyond the screen.
    void TakeFormWidth() { m_bTakesFormWidth = true; }
    // 100 at 96 dots per inch; widths declared for that resolution are scaled by it.
    int GetResolutionPercent() const { return m_nResolutionPercent; }
    // Whether the highlight of a selected row reaches the right edge of the window.
    void SetSelectionToClientEdge(bool on) { m_bSelToClientEdge = on; }
    QColor GetTextBackground() const { return m_crTextBack; }
    void SetTextBackground(const QColor& colour) { m_crTextBack = colour; }

protected:
    // The font (Tahoma, 11 pixels at 96 dots per inch, Central European) and the resolution of
    // the screen the list shows on.
    void InitialUpdateEx();
    void paintEvent(QPaintEvent* event) override;

private:
    CZyrListModel* m_pModel;
    bool m_bEmbedded = false;
    bool m_bTakesFormWidth = false;
    bool m_bSelToClientEdge = true;
    int m_nResolutionPercent = 100;
    QColor m_crTextBack;
};
