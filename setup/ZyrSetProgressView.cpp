/*
 * Turns a bar position into percentage text: in the range 0 to 50, position 51 gives "2%".
 */
#include "setup/ZyrSetProgressView.h"

QString CZyrSetProgressView::PercentText(int position, int lower, int upper)
{
    const int span = upper - lower;
    const int percent = span == 0 ? 0 : (position - lower) * 100 / span;
    return QString::number(percent == 100 ? percent : percent % 100) + u'%';
}
