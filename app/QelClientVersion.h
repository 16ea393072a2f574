#pragma once

#include "framework/util/ZyrVersion.h"

#include <QString>
#include <vector>

class CMainTreeView;
class QTreeWidgetItem;

// The edition of the installation: which customer and general edition runs, which toolbar the
// main window shows, which plan outlines a new document may start from, and the content of the
// main navigation tree with the templates its items open.
class CQelClientVersion : public CZyrVersion
{
public:
    // The general edition words of the edition text.
    static constexpr const char16_t* kAdminWord = u"ADMIN";
    static constexpr const char16_t* kManualWord = u"MANUAL";
    static constexpr const char16_t* kBasicWord = u"ZAKLAD";
    static constexpr const char16_t* kStandardWord = u"STANDARD";

    CQelClientVersion(const QString& editionText = QString(), const QString& productWord = QString());

    int UsersDefined() const override;
    int IsManualEdition() const override;
    QString GetEditionText() const override { return m_strEdition; }
    virtual QString GetProductWord() const;
    virtual bool IsAdminEdition() const;
    virtual bool IsPkltEdition() const;
    virtual bool IsRvltEdition() const;
    virtual bool IsTpkvEdition() const;
    virtual bool IsQelZyrProduct() const { return false; }
    virtual bool IsProductVariantA() const { return false; }
    virtual bool IsProductVariantB() const { return false; }
    virtual bool HasDispatcherBranch() const { return true; }
    virtual bool HasActivationFeatures() const;
    virtual bool HasFlatToolbars() const { return true; }
    virtual int GetToolbarId() const;
    // The main menu of the edition's main window.
    int GetMainMenuId() const;

    // Offers the outlines 201, 3 and 302 of those registered.
    virtual void SelectPlanOutlines(const std::vector<long>& registeredIds);
    bool IsOutlineSelected(long nId) const;

    // ---- The main tree's branch builders.
    virtual void AddStockYearItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddZukaStockItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddResourceItems(QTreeWidgetItem* item, int designation);
    virtual void AddSolverItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddProcessorBaseItems(QTreeWidgetItem* item, const QString& processorKey);
    virtual void AddCatalogueItems(QTreeWidgetItem* item, int designation);
    virtual void AddPremisesItems(QTreeWidgetItem* item, int designation);
    virtual void AddCodeListItems(QTreeWidgetItem* item);
    virtual void AddNodeDataItems(QTreeWidgetItem* item, const QString& nodeKey, int designation);
    virtual void AddMessageItems(QTreeWidgetItem* item);
    virtual void AddDispatcherItems(QTreeWidgetItem* item);
    virtual void AddZepoItems(QTreeWidgetItem* item);
    virtual void AddBortekItems(QTreeWidgetItem* item);
    virtual void AddReferenceCatalogueItems(QTreeWidgetItem* item);
    virtual void AddPlanTextItem(QTreeWidgetItem* item, const QString& planKey);
    virtual void AddPlanItems(QTreeWidgetItem* item, const QString& processorKey);
    virtual void AddProcessorItems(QTreeWidgetItem* item, const QString& nodeKey);
    virtual void AddNodeBranches(QTreeWidgetItem* nodeItem, const QString& nodeKey, bool isOwnNode, int designation);
    // Opens what the item stands for; result set to 1 when a template was run.
    virtual void OpenTreeItem(QTreeWidgetItem* item, long* pResult);
    virtual void FillMainTree(CMainTreeView* treeView, QTreeWidgetItem* rootItem);

    void OpenTemplateFromTree(int nTemplateId, long* pResult);
    // The template that an item with this item data opens; 0 when none.
    static int GetItemTemplate(long nItemData);

private:
    bool HasWord(const char16_t* word) const;

    QString m_strEdition;
    QString m_strProductWord;
    CMainTreeView* m_pTreeView = nullptr;
    std::vector<long> m_arrOutlines;
};

// The kinds of main-tree items, which are also their image indices.
enum EQelTreeKind
{
    kTreeRoot = 0,
    kTreeProcessor = 1,
    kTreePlan = 2,
    kTreeRegister = 3,
    kTreeFolder = 4,
    kTreeWizard = 5,
    kTreeEditionBranch = 6,
    kTreeGroup = 8,
    kTreeOwnNode = 9,
    kTreeDocuments = 13,
    kTreeOtherNode = 14,
    kTreePlanning = 16,
    kTreeSolver = 17,
    kTreeSimulatedEvents = 18,
    kTreeRealEvents = 19,
    kTreeSolvers = 20,
    kTreeCodeList = 21,
};

// An item appended as the last child of the parent, with its kind and item data.
QTreeWidgetItem* QelAddTreeItem(QTreeWidgetItem* parent, const QString& caption, int kind, long data = 0);
int QelTreeItemKind(const QTreeWidgetItem* item);
long QelTreeItemData(const QTreeWidgetItem* item);
