/*
 * Supplies the parts that check pages assemble: control makers for their form declarations, a node
 * record tied to the node combo, and a starting or browsed folder. A page makes its combo through
 * CheckNodeField, binds it with CheckBindNodeRecord, then passes the record to CheckExchangeNode
 * at each data exchange. Both folder sources go through CheckFolderWithSlash, so a file name can
 * be appended directly.
 */
#include "stock/checks/view/CheckPageParts.h"

#include "framework/data/system/RsUzle.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/dialogs/ZyrDialog.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazUzluGidCb.h"

#include <QFileInfo>
#include <QLineEdit>

QWidget* CheckNodeField(const CZyrControlDecl&)
{
    return new CNazUzluGCb;
}

QWidget* CheckFolderField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 60);
    return edit;
}

CZyrControlDecl CheckText(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = QString::fromUtf8(text), .fill = EZyrFill::Row};
}

std::unique_ptr<CRsUzle> CheckBindNodeRecord(CZyrDialog& page, const QString& start)
{
    auto node = std::make_unique<CRsUzle>();
    node->InitializeWithoutLookups();
    // No row meets this condition, so opening loads nothing and AddNew supplies the only record.
    node->SetFilter(QStringLiteral("1 = 0"));
    if (!node->Open())
        return nullptr;
    node->AddNew();
    node->m_gUzlu = start;
    static_cast<CNazUzluGCb*>(page.GetControl(kNodeControl))->Bind(&page, kNodeControl, &node->m_gUzlu, node.get());
    return node;
}

void CheckExchangeNode(CZyrDialog& page, CDataExchange* pDX, CRsUzle* node)
{
    // A page may exchange data before its record is bound; the node is then skipped.
    if (node)
        static_cast<CNazUzluGCb*>(page.GetControl(kNodeControl))
            ->DoFieldExchange(pDX, kNodeControl, node->m_gUzlu, node);
}

QString CheckStartFolder()
{
    // An installed program's folder cannot take the files.
    const QString program = QString::fromStdString(GetProgramFolder());
    return CheckFolderWithSlash(QFileInfo(program).isWritable() ? program : GetDocumentsFolder());
}

QString CheckFolderWithSlash(const QString& folder)
{
    // An empty folder stays empty, since a lone "/" would mean the root; "C:/Data" becomes
    // "C:/Data/".
    return folder.isEmpty() || folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool CheckBrowseFolder(QWidget* parent, QString& folder)
{
    CZyrFolderDialog dialog(QStringLiteral("Vyberte složku:"), folder, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    folder = CheckFolderWithSlash(dialog.GetPath());
    return true;
}
