/*
 * Holds the items that registers place in the sections of the main tree and fills a section from
 * them. Registration claims each item's data and its place before the span is kept. Filling
 * gathers the items of all modules that the node shows, sorts them by order and descends into the
 * section below each.
 */
#include "product/entity/QelTreeSectionItems.h"

#include "framework/util/ZyrRegistrant.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelParam.h"
#include "product/entity/QelTreeItem.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<std::span<const SQelTreeSectionItem>>& Registered()
{
    static std::vector<std::span<const SQelTreeSectionItem>> items;
    return items;
}

} // namespace

CZyrRegistrants& QelTreeItemRegistrants()
{
    static CZyrRegistrants registrants(QStringLiteral("položky hlavního stromu"));
    return registrants;
}

void QelRegisterTreeSectionItems(std::span<const SQelTreeSectionItem> items)
{
    // Static, so that places are compared across modules and not just within one call. Section 3
    // with order 20 is claimed as "3/20".
    static CZyrRegistrants places(QStringLiteral("místa v sekci hlavního stromu"));
    for (const SQelTreeSectionItem& item : items) {
        QelTreeItemRegistrants().Claim(int(item.id));
        places.Claim(QStringLiteral("%1/%2").arg(int(item.section)).arg(item.order));
    }
    // The span is kept, not the items; QelTreeSectionCaptionOf also hands out pointers from it, so
    // the module's array must stay alive.
    Registered().push_back(items);
}

const std::vector<std::span<const SQelTreeSectionItem>>& QelRegisteredTreeSectionItems()
{
    return Registered();
}

const char16_t* QelTreeSectionCaptionOf(int opens)
{
    for (std::span<const SQelTreeSectionItem> items : Registered()) {
        for (const SQelTreeSectionItem& item : items) {
            // An item may open nothing and hold 0 here; without the first test a search for 0
            // would return such an item's caption.
            if (opens != 0 && item.opens == opens)
                return item.caption;
        }
    }
    return nullptr;
}

void QelFillTreeSection(EQelTreeSection section, QTreeWidgetItem* item, const SQelTreeBranchKey& node)
{
    std::vector<const SQelTreeSectionItem*> shown;
    for (std::span<const SQelTreeSectionItem> items : Registered()) {
        for (const SQelTreeSectionItem& entry : items) {
            if (entry.section == section && (!entry.shown || entry.shown(node)))
                shown.push_back(&entry);
        }
    }
    // Modules register in their own sequence, so orders 10 and 30 of one and 20 of another come
    // out as 10, 20, 30.
    std::ranges::stable_sort(shown, {}, &SQelTreeSectionItem::order);
    for (const SQelTreeSectionItem* entry : shown) {
        QTreeWidgetItem* added = QelAddTreeItem(item, QString::fromUtf16(entry->caption), entry->kind, entry->id);
        // The recursion ends only if no section leads back to itself through the items below it.
        if (entry->below != kSectionNone)
            QelFillTreeSection(entry->below, added, node);
    }
}

bool QelShownOutsideTpkv(const SQelTreeBranchKey& node)
{
    // The edition must be set in the key: its default is null, and the edition conditions
    // dereference it unchecked.
    return !node.edition->IsTpkvEdition();
}

bool QelShownOnTpkv(const SQelTreeBranchKey& node)
{
    return node.edition->IsTpkvEdition();
}

bool QelShownOnExtendedEdition(const SQelTreeBranchKey& node)
{
    return node.edition->IsExtendedEdition();
}

bool QelShownOutsideZuka(const SQelTreeBranchKey& node)
{
    return !CQelParam::IsZukaDesignation(node.designation);
}

bool QelShownOnGeneralNode(const SQelTreeBranchKey& node)
{
    return !CQelParam::IsZukaDesignation(node.designation) && !CQelParam::IsQmtDesignation(node.designation);
}
