#pragma once

#include "framework/ui/lists/ListViewEx.h"

// The single-selection list that a dialog or wizard page shows in place of one of its list
// controls: columns by caption string, rows filled cell by cell in the order given, unsorted.
class CZyrListViewSingleEx : public CListViewEx
{
public:
    // Takes the place of the parent's control with the id.
    CZyrListViewSingleEx(QWidget* parent, int nControlId);

    // Appends a column with the caption of the string id (at most 255 characters; false and no
    // column when the string is unknown); a width of 0 fits the caption with a margin of 15.
    static bool AppendColumn(CListViewEx& list, int nCaptionId, int nFormat, int nWidth);
    bool InsertColumn(int nCaptionId, int nFormat, int nWidth)
    {
        return AppendColumn(*this, nCaptionId, nFormat, nWidth);
    }
    // Column 1 starts a new row (its key is its row index), a higher column fills that cell of the
    // last row; a column outside the header is ignored. At most 1023 characters are kept.
    void SetItemText(int nColumn, const QString& text);
};
