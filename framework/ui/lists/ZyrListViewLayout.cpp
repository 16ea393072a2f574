#include "framework/data/ZyrDataApp.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListView.h"

#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>

namespace {

struct MenuItem
{
    int nId; // 0: a separator
    const char* text;
    const char* status;
};

// The column menus: 20025 with every item, 20026 without sorting, 20027 with one sort.
const std::vector<MenuItem>& MenuItems(int nMenuId)
{
    static const MenuItem ascending{kCmdSortAscending, "Setřídit vzestupně", "Setřídí záznamy vzestupně"};
    static const MenuItem descending{kCmdSortDescending, "Setřídit sestupně", "Setřídí záznamy sestupně"};
    static const MenuItem original{kCmdSortOriginal, "Setřídit původně", "Setřídí záznamy původně"};
    static const MenuItem sortBy{kCmdSortBy, "Setřídit", "Setřídí záznamy"};
    static const MenuItem left{kCmdColumnLeft, "Doleva", "Posune sloupec vlevo"};
    static const MenuItem right{kCmdColumnRight, "Doprava", "Posune sloupec vpravo"};
    static const MenuItem hide{kCmdHideColumn, "Skrýt sloupec", "Skryje sloupec"};
    static const MenuItem restore{kCmdRestoreColumns, "Obnovit všechny sloupce", ""};
    static const MenuItem separator{0, "", ""};
    static const std::vector<MenuItem> all{ascending, descending, original, separator, left,
                                           right,     separator,  hide,     restore};
    static const std::vector<MenuItem> noSort{left, right, separator, hide, restore};
    static const std::vector<MenuItem> partSort{sortBy, original, separator, left, right, separator, hide, restore};
    return nMenuId == kMenuListColumnsNoSort ? noSort : nMenuId == kMenuListColumnsPartSort ? partSort : all;
}

QString Indexed(const char* word, int i)
{
    return QLatin1String(word) + QString::number(i);
}

} // namespace

QString CZyrListView::GetLayoutSection() const
{
    const CZyrFrameWnd* frame = GetParentFrame();
    return (frame ? frame->GetPositionSection() : QString()) + QStringLiteral("\\List") + QString::number(m_nCtrlId);
}

void CZyrListView::LoadLayout()
{
    if (!GetParentFrame())
        return;
    const QString section = GetLayoutSection();
    m_strListSort = ReadProfileString(section, QStringLiteral("sort") + GetSettingsVersion());
    m_columnOrder.clear();
    const int count = GetProfileInt(section, QStringLiteral("cnt"), 0);
    for (int i = 0; i < count; ++i) {
        const int id = GetProfileInt(section, Indexed("id", i), -1);
        const int width = GetProfileInt(section, Indexed("width", i), -1);
        const bool hidden = GetProfileInt(section, Indexed("hide", i), -1) == 1;
        if (id >= 0 && width >= 0)
            m_layoutColumns.push_back(std::make_unique<CZyrListViewCol>(id, QString(), QString(), width, hidden));
        if (id > 0 && !hidden)
            m_columnOrder.push_back(id);
    }
}

void CZyrListView::SaveLayout()
{
    if (!GetParentFrame())
        return;
    const QString section = GetLayoutSection();
    if (m_pSet)
        WriteProfileString(section, QStringLiteral("sort") + GetSettingsVersion(), m_pSet->GetOrderBy());
    ZyrOrderByCaptionIds(m_layoutColumns, m_columnOrder);
    for (size_t i = 0; i < m_layoutColumns.size(); ++i) {
        const CZyrListViewCol& column = *m_layoutColumns[i];
        if (column.m_strName.isEmpty())
            continue;
        WriteProfileInt(section, Indexed("id", int(i)), column.m_nCaptionId);
        WriteProfileInt(section, Indexed("width", int(i)), GetColumnWidthByName(column.m_strName));
        WriteProfileInt(section, Indexed("hide", int(i)), column.m_bHidden ? 1 : 0);
    }
    if (!m_layoutColumns.empty())
        WriteProfileInt(section, QStringLiteral("cnt"), int(m_layoutColumns.size()));
}

void CZyrListView::OnColumnClick(int nSection)
{
    m_nClickedColumn = nSection + 1;
    if (m_nClickedColumn >= m_columnNames.size())
        return;
    int menu = kMenuListColumns;
    const int fieldIndex = m_fieldIndexes[size_t(m_nClickedColumn)];
    if (fieldIndex < 0) {
        QString sortText;
        menu = m_pSet && m_pSet->GetVariableSortText(-fieldIndex, sortText) ? kMenuListColumnsPartSort
                                                                            : kMenuListColumnsNoSort;
    }
    if (!GetSortExpression(m_columnNames[m_nClickedColumn]).isEmpty())
        menu = kMenuListColumnsPartSort;
    ShowColumnMenu(menu);
}

QMenu* CZyrListView::ShowColumnMenu(int nMenuId)
{
    if (m_pColumnMenu)
        m_pColumnMenu->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuItem& item : MenuItems(nMenuId)) {
        if (item.nId == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* action = ZyrCommandAction(menu, item.nId, QString::fromUtf8(item.text), this);
        action->setStatusTip(QString::fromUtf8(item.status));
        if (item.nId == m_nSortCommand) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        menu->addAction(action);
    }
    m_pColumnMenu = menu;
    menu->popup(QCursor::pos());
    return menu;
}

void CZyrListView::SortByColumn(int nCommand)
{
    const int k = m_nClickedColumn;
    if (!m_pSet || k < 1 || size_t(k) > m_shown.size())
        return;
    const QString expression = m_shown[size_t(k - 1)].sortExpression;
    switch (nCommand) {
    case kCmdSortAscending:
        m_pSet->SetOrderBy(expression);
        break;
    case kCmdSortDescending:
        // The word follows the whole expression: of several columns only the last runs down.
        m_pSet->SetOrderBy(expression + QStringLiteral(" DESC"));
        break;
    case kCmdSortOriginal:
        m_pSet->SetOrderBy(m_pSet->GetDefaultOrderBy());
        break;
    case kCmdSortBy: {
        QString sort = GetSortExpression(m_columnNames[k]);
        if (sort.isEmpty() && m_fieldIndexes[size_t(k)] < 0)
            m_pSet->GetVariableSortText(-m_fieldIndexes[size_t(k)], sort);
        m_pSet->SetOrderBy(sort);
        break;
    }
    default:
        return;
    }
    m_nSortCommand = nCommand;
    const long current = m_nCurrentKey;
    ZyrSendCommand(this, kCmdReload);
    // Where a form goes along the list beside it, the row it stood on stays current at its new place, as a click
    // chooses it: the form keeps its record.
    if (const int row = FindRowByKey(current); HasFormInFrame() && row >= 0 && row != m_nCurrentRow)
        SelectRow(row);
}

void CZyrListView::HideColumn()
{
    const int k = m_nClickedColumn;
    if (k < 1 || size_t(k) > m_shown.size())
        return;
    if (m_shown.size() == 1) {
        ZyrWarn(ZyrUiString(kStrLastColumn));
        return;
    }
    ShownColumn& shown = m_shown[size_t(k - 1)];
    if (!shown.bCanHide) {
        ZyrShowMessage(EZyrMessage::Error, ZyrUiFormatString(kStrColumnNotHideable, shown.caption));
        return;
    }
    const QString name = m_columnNames[k];
    GetListModel()->RemoveColumn(k - 1);
    m_hiddenNames << name;
    for (const auto& layout : m_layoutColumns) {
        if (layout->m_strName == name) {
            layout->m_bHidden = true;
            m_columnOrder.erase(std::remove(m_columnOrder.begin(), m_columnOrder.end(), layout->m_nCaptionId),
                                m_columnOrder.end());
        }
    }
    m_columnNames.removeAt(k);
    m_fieldIndexes.erase(m_fieldIndexes.begin() + k);
    m_shown.erase(m_shown.begin() + (k - 1));
    if (k == 1 && m_pSet && m_pSet->IsOpen()) {
        m_pSet->MoveFirstRow();
        ResetContent();
    }
}

void CZyrListView::RestoreAllColumns()
{
    m_columnOrder.clear();
    for (const auto& layout : m_layoutColumns)
        layout->m_bHidden = false;
    RebuildColumns();
}

void CZyrListView::MoveColumnLeftRight(int nCommand)
{
    const int count = int(m_shown.size());
    const int from = m_nClickedColumn - 1;
    int to = nCommand == kCmdColumnLeft ? from - 1 : from + 1;
    if (to < 0)
        to = count - 1;
    else if (to > count - 1)
        to = 0;
    MoveColumn(from, to);
}

void CZyrListView::MoveColumn(int nFrom, int nTo)
{
    const int last = int(m_columnOrder.size()) - 1;
    if (nFrom < 0 || nFrom > last || nTo < 0 || nTo > last)
        return;
    if (nFrom == 0 && nTo >= 2)
        std::rotate(m_columnOrder.begin(), m_columnOrder.begin() + 1, m_columnOrder.end());
    else if (nTo == 0 && nFrom >= 2)
        std::rotate(m_columnOrder.rbegin(), m_columnOrder.rbegin() + 1, m_columnOrder.rend());
    else
        std::swap(m_columnOrder[size_t(nFrom)], m_columnOrder[size_t(nTo)]);
    RebuildColumns();
}

bool CZyrListView::OnHeaderEndDrag(int nOldPosition, int nNewPosition)
{
    if (nNewPosition == nOldPosition || nNewPosition < 0 || size_t(nOldPosition) >= m_columnOrder.size() ||
        size_t(nNewPosition) >= m_columnOrder.size())
        return false;
    // The header keeps its items in place; the list rebuilds them in the new order.
    {
        const QSignalBlocker blocker(horizontalHeader());
        horizontalHeader()->moveSection(nNewPosition, nOldPosition);
    }
    const int id = m_columnOrder[size_t(nOldPosition)];
    m_columnOrder.erase(m_columnOrder.begin() + nOldPosition);
    m_columnOrder.insert(m_columnOrder.begin() + nNewPosition, id);
    RebuildColumns();
    return true;
}

void CZyrListView::ClearColumns()
{
    GetListModel()->ClearColumns();
    m_nSelectedColumns = 0;
    m_hiddenNames.clear();
    m_columnNames.clear();
    m_strSelectList.clear();
    m_fieldIndexes.clear();
    m_shown.clear();
}

void CZyrListView::RebuildColumns()
{
    ClearColumns();
    m_bRegistering = true;
    BuildColumns();
    m_bRegistering = false;
    BuildColumns();
    if (CZyrDocument* document = GetDocument())
        document->SetListFetch(m_nBatchSize, m_strSelectList);
    if (m_pSet)
        m_pSet->SetMultiFetch(m_nBatchSize, m_strSelectList);
    ZyrSendCommand(this, kCmdReload);
    if (GetRowCount() > 0)
        SelectRow(0);
}
