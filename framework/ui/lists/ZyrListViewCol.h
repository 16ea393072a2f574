#pragma once

#include <QString>
#include <algorithm>
#include <memory>
#include <vector>

// Header alignments of list columns.
inline constexpr int kColumnLeft = 0;
inline constexpr int kColumnRight = 1;
inline constexpr int kColumnCentre = 2;

// What the cells of a column hold: their field's text, the plain text of the rich-text document
// whose key the field holds, or the key of a picture, which whoever renders the list draws.
enum class EZyrColumnContent
{
    Text,
    DocumentText,
    Picture,
};

// One row of a list's column table: the column, the id of its caption, its alignment and width;
// a computed column is a variable of the recordset, shown but not selected.
struct CZyrColumnDecl
{
    const char* column;
    int captionId;
    int align = kColumnLeft;
    int width = 100;
    bool computed = false;
    EZyrColumnContent content = EZyrColumnContent::Text;
    // What a click on the caption sorts by, when not the column itself.
    const char* sort = nullptr;
};

// A column of a list's layout: the caption that identifies it, its name, width and hidden flag,
// and what the field choosers may offer it for.
class CZyrListViewCol
{
public:
    CZyrListViewCol(int nCaptionId, const QString& caption, const QString& name, int nWidth, bool bHidden)
        : m_nCaptionId(nCaptionId), m_strCaption(caption), m_strName(name), m_nWidth(nWidth), m_bHidden(bHidden)
    {
    }
    virtual ~CZyrListViewCol() = default;

    int m_nCaptionId;
    QString m_strCaption;
    QString m_strName;
    int m_nWidth;
    bool m_bHidden;
    int m_nAttribute = 0;
    bool m_bCanHide = true;
    bool m_bOfferedAsColumn = true;
    bool m_bOfferedForFilter = true;
    bool m_bOfferedForSort = true;
};

// The declaration of one list column: a plain column (a name of the SELECT, or a pseudo-column
// when computed) or an expression column ("(" expression ") AS " alias), with its format, its
// running total or added field, and the ORDER BY text of its sort.
class CZyrListViewInsertCol : public CZyrListViewCol
{
public:
    enum EKind
    {
        kPlain = 0,
        kExpression = 1,
    };

    // A plain column.
    CZyrListViewInsertCol(const QString& name, int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                          bool bComputed, bool bRunningTotal, const QString& addField, const QString& sortExpression);
    // An expression column; the expression is also its name.
    CZyrListViewInsertCol(const QString& expression, const QString& alias, int nCaptionId, int nFormat, int nWidth,
                          bool bSelectOnly, bool bRunningTotal, const QString& addField, const QString& sortExpression);

    QString GetName() const { return m_strName; }
    QString GetExpression() const { return m_strExpression; }
    QString GetAlias() const { return m_strAlias; }
    QString GetAddField() const { return m_strAddField; }
    QString GetSortExpression() const { return m_strSortExpression; }
    // The name or, for an expression column, the expression: what the list knows the column by.
    QString GetKeyName() const { return m_eKind == kExpression ? m_strExpression : m_strName; }
    // A document or picture key means nothing in a filter or a sort: the column is offered as an
    // output column only.
    void SetContent(EZyrColumnContent content);
    bool IsDocumentText() const { return m_eContent == EZyrColumnContent::DocumentText; }
    bool IsPicture() const { return m_eContent == EZyrColumnContent::Picture; }

    EKind m_eKind;
    QString m_strExpression;
    QString m_strAlias;
    int m_nFormat;
    bool m_bSelectOnly;
    bool m_bComputed;
    bool m_bRunningTotal;
    QString m_strAddField;
    QString m_strSortExpression;
    EZyrColumnContent m_eContent = EZyrColumnContent::Text;
};

// Puts the columns in the order of the caption ids: for each id the first remaining column with
// it, then the columns that matched no id, in their previous order.
template <typename Column>
void ZyrOrderByCaptionIds(std::vector<std::unique_ptr<Column>>& columns, const std::vector<int>& order)
{
    if (order.empty())
        return;
    std::vector<std::unique_ptr<Column>> ordered;
    for (const int id : order) {
        const auto found =
            std::find_if(columns.begin(), columns.end(), [id](const auto& c) { return c && c->m_nCaptionId == id; });
        if (found != columns.end())
            ordered.push_back(std::move(*found));
    }
    for (auto& column : columns) {
        if (column)
            ordered.push_back(std::move(column));
    }
    columns = std::move(ordered);
}
