/*
 * Turns a built-in outline table into a tree of chapter items, and that tree into the chapters of
 * a document. BuildFromTable makes the items and hands the first to m_pRoot, which owns the tree;
 * CreateChapters and GetItemCount start from that root, so they find nothing until the tree is
 * built.
 */
#include "plan/outlines/KpTemplate.h"

#include "framework/util/ZyrProgressCallback.h"
#include "plan/outlines/KpOutlineTable.h"
#include "plan/outlines/KpPresets.h"

#include <algorithm>
#include <vector>

void CKpTemplate::CreateChapters(CRsKp& document, const ProgressFactory& progress)
{
    if (!m_pRoot)
        return;
    std::unique_ptr<CZyrProgressCallback> window = progress ? progress() : nullptr;
    if (window) {
        window->SetRange(0, GetItemCount());
        window->SetStep(1);
    }
    m_pRoot->CreateKpObj(window.get(), &document, kPseudoNullLong, 1);
}

int CKpTemplate::GetItemCount() const
{
    return m_pRoot ? 1 + m_pRoot->CountDescendants() : 0;
}

const CKpObjParam& CKpTemplate::GetPreset(int number)
{
    return QelKpPresets().at(size_t(number - 1));
}

QString CKpTemplate::CommentRtf(const SKpOutlineComment& comment)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl{\\f0\\fnil\\fcharset238{\\*"
                                 "\\fname Times New Roman;}Times New Roman CE;}}\\viewkind4\\uc1\\pard\\f0\\fs24");
    // The blank after \par ends the control word; without it the next paragraph's first letters
    // would be read as part of it. The text is added as it stands, so a brace or backslash in it
    // counts as RTF.
    const auto add = [&rtf](const char16_t* paragraph) {
        rtf += QString::fromUtf16(paragraph) + QStringLiteral("\\par ");
    };
    std::ranges::for_each(comment.paragraphs, add);
    std::ranges::for_each(comment.tail, add);
    return rtf + QLatin1Char('}');
}

CKpTemplateItem* CKpTemplate::SetRoot(std::unique_ptr<CKpTemplateItem> root)
{
    m_pRoot = std::move(root);
    return m_pRoot.get();
}

void CKpTemplate::BuildFromTable(const SKpOutlineTable& table)
{
    // The last item made at each depth: the parent of the next row one level deeper.
    std::vector<CKpTemplateItem*> path;
    // The one block the single-flag items take their copies from.
    CKpObjParam working;
    for (const SKpOutlineRow& row : table.rows) {
        CKpObjParam block;
        if (row.preset > 0) {
            block = GetPreset(row.preset);
        } else if (row.log > 0) {
            // A row with log 3 sets only m_strLog[2]; the reset first takes back the flag of the
            // row before.
            working.ResetLogFlags();
            working.m_strLog[row.log - 1] = QStringLiteral("A");
            block = working;
        }
        const QString comment = row.comment > 0 ? CommentRtf(table.comments[size_t(row.comment - 1)]) : QString();
        std::unique_ptr<CKpTemplateItem> item =
            QelCreateKpItem(row.kind, QString::fromUtf16(row.caption), QString::fromLatin1(row.guid), comment, block);
        // Cutting the path to the row's depth leaves the parent last. With depths 0, 1, 2, 1 the
        // fourth row cuts it to the root alone and becomes the root's second child. So a row may
        // lie at most one level below the row before it, and only the first row may have depth 0.
        path.resize(size_t(row.depth));
        path.push_back(path.empty() ? SetRoot(std::move(item)) : path.back()->AddChild(std::move(item)));
    }
}
