/*
 * Builds a line edit whose minimum width fits 50 average characters of its font.
 */
#include "registers/ruian/view/RuianFolderField.h"

#include <QLineEdit>

namespace {

constexpr int kEditChars = 50;

} // namespace

QWidget* RuianFolderField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kEditChars);
    return edit;
}
