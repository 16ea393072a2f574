/*
 * Answers questions about the edition by looking for words in one edition text, and builds and
 * serves the main navigation tree. FillMainTree remembers the tree view, reads the nodes from the
 * database and has AddNodeBranches fill the item of each node it shows. Later OpenTreeItem turns
 * an item's stored kind or data into a template id and sends it to that remembered view, so
 * nothing opens before the tree has been filled. UsersDefined reads the database too, while the
 * other edition queries need just the text and the virtual product flags.
 */
#include "app/QelClientVersion.h"

#include "app/MainTreeView.h"
#include "app/QelShellApp.h"
#include "app/ZyrClassRegistry.h"
#include "framework/data/RsUzle.h"
#include "framework/data/RsZyrSys.h"
#include "framework/data/ZyrRecordsetClass.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"

#include <QHash>
#include <QTreeWidgetItem>

namespace {

// Kind and data lie under two roles of column 0. QelAddTreeItem writes them and the two readers
// below depend on the same column and roles.
constexpr int kKindRole = Qt::UserRole;
constexpr int kDataRole = Qt::UserRole + 1;
constexpr long kOwnNodeGuidValue = 100001;

// The fixed items of the main tree and the templates they open.
const QHash<long, int>& ItemTemplates()
{
    // Built once, on the first call. If the included rows repeat a key, the later row wins.
    static const QHash<long, int> table = {
#include "app/QelTreeItemTemplates.inc"
    };
    return table;
}

// Builds the exception for an Open that returned false without throwing; the caller throws it.
CDBException TableNotOpened(const CZyrRecordset& set)
{
    return CDBException(SQL_ERROR, QStringLiteral("HY000"), 0,
                        QStringLiteral("Nepodařilo se otevřít tabulku '") + set.GetDefaultSQL() + QStringLiteral("'!"));
}

} // namespace

QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data)
{
    auto* item = new QTreeWidgetItem(parent, QStringList(caption));
    item->setData(0, kKindRole, kind);
    // QVariant has a constructor for qlonglong but none for long, hence the cast here and the way
    // back in QelTreeItemData.
    item->setData(0, kDataRole, static_cast<qlonglong>(data));
    item->setIcon(0, CMainTreeView::ImageOfKind(kind));
    return item;
}

int QelTreeItemKind(const QTreeWidgetItem* item)
{
    // -1 is no tree kind, whereas 0 would pass a missing item off as kTreeRoot.
    return item ? item->data(0, kKindRole).toInt() : -1;
}

long QelTreeItemData(const QTreeWidgetItem* item)
{
    return item ? static_cast<long>(item->data(0, kDataRole).toLongLong()) : 0;
}

CQelClientVersion::CQelClientVersion(const QString& editionText, const QString& productWord)
    : m_strEdition(editionText), m_strProductWord(productWord)
{
}

bool CQelClientVersion::HasWord(const char16_t* word) const
{
    // A case-sensitive substring test: "X ADMIN 2" has the word ADMIN, "X Admin 2" does not.
    return m_strEdition.contains(QString::fromUtf16(word), Qt::CaseSensitive);
}

int CQelClientVersion::UsersDefined() const
{
    // The administrator edition is answered before the database is touched, so it needs no
    // connection here.
    if (IsAdminEdition())
        return 0;
    CQelShellApp* app = QelGetShellApp();
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    const QString guid = CRsZyrSys(database).GetValue(kOwnNodeGuidValue);

    CRsUzle nodes(database);
    nodes.DisableBaseFilter();
    nodes.SetMultiFetchRows(10);
    // The system value holds the node's guid, but the users refer to the node by its key, so the
    // node row is looked up first to translate one into the other.
    nodes.m_strFilter = QStringLiteral("gUzlu = ") + SqlTextLiteral(guid);
    if (!nodes.Open())
        throw TableNotOpened(nodes);
    if (nodes.IsEOF()) {
        nodes.Close();
        return 0;
    }
    // The key has to be read before the recordset closes. It goes into the users' filter as a bare
    // number: key 12 gives "nUzlu = 12".
    const QString node = nodes.GetFieldText(0, true, true);
    nodes.Close();

    // Without the users' recordset in the program there is nobody to check.
    const CZyrRecordsetClass* usersClass = ZyrFindRecordsetClass(QStringLiteral("CRsUziv"));
    if (!usersClass)
        return 0;
    std::unique_ptr<CZyrRecordset> users = usersClass->CreateObject(database);
    users->SetMultiFetchRows(10);
    users->AddFilter(QStringLiteral("nUzlu = ") + node);
    users->AddFilter(QStringLiteral("JeAktivni = 'A'"));
    if (!users->Open())
        throw TableNotOpened(*users);
    const bool any = !users->IsEOF();
    users->Close();
    // A yes or no, not a count: five active users also give 1.
    return any ? 1 : 0;
}

int CQelClientVersion::IsManualEdition() const
{
    return HasWord(kManualWord) ? 1 : 0;
}

QString CQelClientVersion::GetProductWord() const
{
    // The product's own word counts as no special word, so callers get an empty string for it;
    // other words pass unchanged.
    return m_strProductWord == QStringLiteral("QELZYR") ? QString() : m_strProductWord;
}

bool CQelClientVersion::IsAdminEdition() const
{
    return HasWord(kAdminWord);
}

bool CQelClientVersion::IsPkltEdition() const
{
    return HasWord(u"PKLT");
}

bool CQelClientVersion::IsRvltEdition() const
{
    return HasWord(u"RVLT");
}

bool CQelClientVersion::IsTpkvEdition() const
{
    return HasWord(u"TPKV");
}

bool CQelClientVersion::HasActivationFeatures() const
{
    // True unless one of the three words occurs, so an edition text with an unknown word keeps the
    // features.
    return !(HasWord(u"TPKV") || HasWord(kBasicWord) || HasWord(kStandardWord));
}

int CQelClientVersion::GetToolbarId() const
{
    // The order of the tests decides: a TPKV edition gets 130 even if a derived class also reports
    // a product. In this class both product flags are false, which leaves 130 or 107.
    // GetMainMenuId tests in the same order, so keep the two in step.
    if (IsTpkvEdition())
        return 130;
    if (IsQelZyrProduct())
        return 108;
    if (IsProductVariantB())
        return 109;
    return 107;
}

int CQelClientVersion::GetMainMenuId() const
{
    if (IsTpkvEdition())
        return 102;
    if (IsQelZyrProduct())
        return 100;
    if (IsProductVariantB())
        return 114;
    return 101;
}

void CQelClientVersion::SelectPlanOutlines(const std::vector<long>& registeredIds)
{
    // Each call replaces the earlier selection. The result follows the fixed order, not that of
    // registration: {3, 7, 201} gives {201, 3}.
    m_arrOutlines.clear();
    for (long id : {201L, 3L, 302L}) {
        if (std::find(registeredIds.begin(), registeredIds.end(), id) != registeredIds.end())
            m_arrOutlines.push_back(id);
    }
}

bool CQelClientVersion::IsOutlineSelected(long nId) const
{
    return std::find(m_arrOutlines.begin(), m_arrOutlines.end(), nId) != m_arrOutlines.end();
}

int CQelClientVersion::GetItemTemplate(long nItemData)
{
    return ItemTemplates().value(nItemData, 0);
}

void CQelClientVersion::OpenTreeItem(QTreeWidgetItem* item, long* pResult)
{
    int templateId = 0;
    // Three kinds have a fixed template, whatever their item data. The rest go by the data, and a
    // null item ends there too, with kind -1 and data 0.
    switch (QelTreeItemKind(item)) {
    case kTreeRoot:
        templateId = 1474;
        break;
    case kTreePlan:
        templateId = 1118;
        break;
    case kTreePlanning:
        templateId = 1112;
        break;
    default:
        templateId = GetItemTemplate(QelTreeItemData(item));
        break;
    }
    // With template 0 nothing is run and the caller's result stays as it was, so the caller sets
    // its starting value.
    if (templateId != 0)
        OpenTemplateFromTree(templateId, pResult);
}

void CQelClientVersion::OpenTemplateFromTree(int nTemplateId, long* pResult)
{
    if (m_pTreeView)
        m_pTreeView->ExecuteItemCommand(nTemplateId, pResult);
}

void CQelClientVersion::FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem)
{
    // Kept without ownership for OpenTemplateFromTree, so the view must outlive its use there. It
    // is stored before the reading, so that a failed read does not leave the tree without it.
    m_pTreeView = treeView;
    CQelShellApp* app = QelGetShellApp();
    CQelShellContext* context = app ? app->GetContext() : nullptr;
    const QString ownGuid = context ? context->GetOwnNodeGuid() : QString();

    CRsUzle nodes(app ? app->GetDatabase() : nullptr);
    nodes.SetMultiFetch(10, QStringLiteral("NazUzlu,gUzlu,JeSkryt,KodUrceniTpkv"));
    nodes.SetSort(QStringLiteral("PorUzlu, nUzlu"));
    try {
        if (!nodes.Open())
            return;
        // This installation's node first, then the others in their order.
        for (bool ownPass : {true, false}) {
            // Both passes walk the same open recordset, so each has to start again at the first
            // row. With rows A, B (own) and C (hidden), the first pass adds B and the second adds
            // A.
            nodes.MoveFirstRow();
            while (!nodes.IsEOF()) {
                const bool hidden = nodes.GetFieldTextByName(QStringLiteral("JeSkryt"), true, true) == u"A";
                const bool own = nodes.GetFieldTextByName(QStringLiteral("gUzlu"), true, true) == ownGuid;
                if (!hidden && own == ownPass) {
                    const QString key = nodes.GetFieldText(0, true, true);
                    const int designation =
                        nodes.GetFieldTextByName(QStringLiteral("KodUrceniTpkv"), true, true).toInt();
                    QTreeWidgetItem* item =
                        QelAddTreeItem(rootItem, nodes.GetFieldTextByName(QStringLiteral("NazUzlu"), true, true),
                                       own ? kTreeOwnNode : kTreeOtherNode);
                    AddNodeBranches(item, key, own, designation);
                    if (own)
                        item->setExpanded(true);
                    item->setData(0, kDataRole, key.toLongLong());
                }
                nodes.MoveNextRow();
            }
        }
    } catch (const CDBException&) {
        // The recordset layer has reported it; the tree shows what was read.
    }
    nodes.Close();
}
