/*
 * Sets up a read-only table view that selects whole rows and shows negative numbers in red. The
 * delegate asks the list through DrawsCellRed for each cell it prepares, and the answer rests on
 * two virtual hooks: the column's SQL type and the permission to colour it. As the base reports
 * type -1, red appears only in lists that override GetColumnSqlType.
 */
#include "framework/ui/ListViewEx.h"

#include "framework/ui/ZyrListModel.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace {

inline constexpr int kSqlNumeric = 2;
inline constexpr int kSqlMoney = 60;

// Draws a negative numeric cell in red when its list allows it.
class CListRowDelegate : public QStyledItemDelegate
{
public:
    explicit CListRowDelegate(CListViewEx* list) : QStyledItemDelegate(list), m_pList(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call goes first because it may set the text colour from the model's foreground
        // role.
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_pList->DrawsCellRed(index)) {
            option->palette.setColor(QPalette::Text, Qt::red);
            // Selected rows are painted with HighlightedText, so the red has to be set there too.
            option->palette.setColor(QPalette::HighlightedText, Qt::red);
        }
    }

private:
    CListViewEx* m_pList;
};

} // namespace

CListViewEx::CListViewEx(QWidget* parent) : QTableView(parent), m_pModel(new CZyrListModel(this))
{
    setModel(m_pModel);
    setItemDelegate(new CListRowDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTextElideMode(Qt::ElideRight);
    setWordWrap(false);
    setShowGrid(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

bool CListViewEx::IsCellColored(int) const
{
    return true;
}

int CListViewEx::GetColumnSqlType(int) const
{
    return -1;
}

bool CListViewEx::DrawsCellRed(const QModelIndex& index) const
{
    const int type = GetColumnSqlType(index.column());
    // The displayed text decides, by its leading minus sign, not a numeric value.
    return (type == kSqlNumeric || type == kSqlMoney) && index.data().toString().startsWith(u'-') &&
           IsCellColored(index.column());
}

void CListViewEx::InitialUpdateEx()
{
    QFont listFont = font();
    listFont.setFamily(QStringLiteral("Tahoma"));
    setFont(listFont);
    // The row height depends on the font, so it is computed again after the change to Tahoma.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    const int dpi = logicalDpiY();
    // 120 dots per inch give 100 * 120 / 96 = 125.
    m_nResolutionPercent = dpi > 0 ? 100 * dpi / 96 : 100;
}
