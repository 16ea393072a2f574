/*
 * Gives the framework's multi-line edit a Tab that leaves it, a roomier size hint and a text limit
 * that later calls can only lower.
 */
#include "product/entity/fields/QelMultiLineEdit.h"

#include <algorithm>

CQelMultiLineEdit::CQelMultiLineEdit(const QString& columnName, int nLimit, QWidget* parent)
    : CZyrEditTxt(columnName, parent)
{
    setTabChangesFocus(true);
    if (nLimit > 0)
        CZyrEditTxt::SetTextLimit(nLimit);
}

QSize CQelMultiLineEdit::sizeHint() const
{
    // About sixty characters wide and six lines high.
    constexpr int kChars = 60;
    constexpr int kLines = 6;
    const QSize own = QPlainTextEdit::sizeHint();
    return {std::max(own.width(), fontMetrics().horizontalAdvance(u'x') * kChars),
            std::max(own.height(), fontMetrics().lineSpacing() * kLines)};
}

// With 1350 in force, a column of 4000 changes nothing and one of 500 lowers the limit to 500;
// zero or less is ignored.
void CQelMultiLineEdit::SetTextLimit(int nChars)
{
    if (nChars > 0 && nChars < GetTextLimit())
        CZyrEditTxt::SetTextLimit(nChars);
}

QWidget* QelMultiLineField(const CZyrControlDecl& declaration)
{
    return new CQelMultiLineEdit(declaration.column);
}
