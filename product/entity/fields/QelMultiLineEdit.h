#pragma once

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

#include <QPlainTextEdit>

// The multi-line edit of a text column: the bound edit's commit, check and exchange over a plain text of several
// lines, cut at the column's length or at the limit given.
class CQelMultiLineEdit : public QPlainTextEdit, public CZyrBoundEdit
{
public:
    explicit CQelMultiLineEdit(const QString& columnName = QString(), int nLimit = 0, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    QWidget* GetEditWidget() override { return this; }
    QString GetWindowText() const override { return toPlainText(); }
    void SetWindowText(const QString& text) override;
    void SetTextLimit(int nChars) override;
    bool IsReadOnlyControl() const override { return isReadOnly(); }
    void SetReadOnlyControl(bool on) override { setReadOnly(on); }

    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_nTextLimit;
    // The edit itself puts the text in: no change of the user.
    bool m_bLoading = false;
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
