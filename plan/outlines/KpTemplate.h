#pragma once

#include "plan/kinds/KpObjParam.h"
#include "plan/kinds/KpTemplateItem.h"

#include <QString>
#include <functional>
#include <memory>

class CRsKp;
class CZyrProgressCallback;
struct SKpOutlineComment;
struct SKpOutlineTable;

// A chapter outline built into the program: its tree of chapter items, built on demand, becomes the first chapters of
// a new plan document.
class CKpTemplate
{
public:
    // The progress window of the chapters' creation; null when it cannot be shown.
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>()>;

    CKpTemplate() = default;
    virtual ~CKpTemplate() = default;
    CKpTemplate(const CKpTemplate&) = delete;
    CKpTemplate& operator=(const CKpTemplate&) = delete;

    // The document's chapters from the built tree, the root below none at position 1, one progress step per row; a
    // cancel or a failing save ends it with the database error, for the caller's transaction to undo. Without a
    // progress window the chapters are still made, without cancel. Nothing without a tree.
    virtual void CreateChapters(CRsKp& document, const ProgressFactory& progress);
    // Builds the tree; once, on a fresh outline.
    virtual void BuildOutline() {}
    virtual QString GetDisplayName() const { return QString(); }
    virtual long GetKind() const { return -1; }

    // The root and every item below it; 0 before the tree is built.
    int GetItemCount() const;
    const CKpTemplateItem* GetRoot() const { return m_pRoot.get(); }
    // Preset 1 to 18 of the settings blocks the outlines give their items.
    static const CKpObjParam& GetPreset(int number);
    // The comment as the chapter stores it: a rich-text document of its paragraphs in Times New Roman CE.
    static QString CommentRtf(const SKpOutlineComment& comment);

protected:
    CKpTemplateItem* SetRoot(std::unique_ptr<CKpTemplateItem> root);
    // The tree of the table's rows, each made by the factory of its kind and added in table order.
    void BuildFromTable(const SKpOutlineTable& table);

private:
    std::unique_ptr<CKpTemplateItem> m_pRoot;
};
