#pragma once

#include "framework/ui/controls/ZyrEditTxt.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

// The multi-line edit of a text column in the product's forms: Tab leaves it, it asks for room of a few lines, and a
// limit of its own stays when the column is longer.
class CQelMultiLineEdit : public CZyrEditTxt
{
public:
    explicit CQelMultiLineEdit(const QString& columnName = QString(), int nLimit = 0, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void SetTextLimit(int nChars) override;
};

// The text of a message: column "TextMulti", at most 1350 characters.
class CTextMultiEd : public CQelMultiLineEdit
{
public:
    static constexpr int kLength = 1350;
    explicit CTextMultiEd(QWidget* parent = nullptr) : CQelMultiLineEdit(QStringLiteral("TextMulti"), kLength, parent)
    {
    }
};

// The field class of a multi-line text column in a control table.
QWidget* QelMultiLineField(const CZyrControlDecl& declaration);
