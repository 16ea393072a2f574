#pragma once

#include "framework/document/ZyrDocContent.h"

#include <QStringList>

// The rows of the story's tables, each the texts of its cells joined by "|", a cell's paragraphs
// by "/".
inline QStringList WordTableRows(const CZyrDocStory& story)
{
    QStringList rows;
    for (const CZyrDocBlock& block : story) {
        const auto* table = std::get_if<CZyrDocTable>(&block);
        if (!table)
            continue;
        for (const CZyrDocRow& row : table->rows) {
            QStringList cells;
            for (const CZyrDocCell& cell : row.cells) {
                QStringList texts;
                for (const CZyrDocParagraph& paragraph : cell.paragraphs)
                    texts << paragraph.Text();
                cells << texts.join(u'/');
            }
            rows << cells.join(u'|');
        }
    }
    return rows;
}
