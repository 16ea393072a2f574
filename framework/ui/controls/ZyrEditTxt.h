#pragma once

#include "framework/ui/controls/ZyrBoundEdit.h"

#include <QPlainTextEdit>

class CLongBinary;

// The multi-line edit of a long text held in a long binary (memo text in Windows-1250) or in a text
// column; it shares the bound edit's commit, check and exchange and keeps its own text limit for a
// long binary, the column's length for a text. Clearing it sets only its own field NULL.
class CZyrEditTxt : public QPlainTextEdit, public CZyrBoundEdit
{
public:
    static constexpr int kTextLimit = 1048575;

    explicit CZyrEditTxt(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoTextExchange(CDataExchange* pDX, CLongBinary* pValue, CZyrRecordset* pSet);

    void ClearValue() override;
    bool IsEmpty() const override;
    void Exchange(CDataExchange* pDX) override;
    void ExchangeValue(CDataExchange* pDX, void* pValue, CZyrRecordset* pSet) override;
    void ValidateRequired(CDataExchange* pDX, int nCaptionId) override;
    // A long binary is no column of a search condition.
    QString GetSearchCondition() override { return m_bText ? CZyrBoundEdit::GetSearchCondition() : QString(); }
    int GetMaxLength() override { return m_bText ? CZyrBoundEdit::GetMaxLength() : kTextLimit; }

    bool Bind(QWidget* pParent, int nId, CLongBinary* pValue, CZyrRecordset* pSet);

protected:
    bool BindMember(QWidget* pParent, int nId, void* pMember, CZyrRecordset* pSet) override;

    QWidget* GetEditWidget() override { return this; }
    QString GetWindowText() const override { return toPlainText(); }
    void SetWindowText(const QString& text) override;
    void SetTextLimit(int nChars) override { m_nTextLimit = nChars; }
    int GetTextLimit() const { return m_nTextLimit; }
    bool IsReadOnlyControl() const override { return isReadOnly(); }
    void SetReadOnlyControl(bool on) override { setReadOnly(on); }

    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnContentsChange(int position, int added);

    int m_nTextLimit = kTextLimit;
    // Bound to a text column, not a long binary.
    bool m_bText = false;
    // The edit itself puts the text in: no change of the user.
    bool m_bLoading = false;
};
