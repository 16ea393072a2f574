#pragma once

#include "framework/ui/controls/ZyrBoundControl.h"

#include <QByteArray>
#include <QTextEdit>

class CDataExchange;
class CLongBinary;
class CRecordset;

// A rich-text field of a form bound to a long-binary column that keeps the text as RTF. It takes
// part in the commit protocol like the other bound controls: a change asks the form to begin
// editing, leaving the field within its frame (or 20429) commits it through a single-control
// exchange and the form hears 20430 or 20428. Formatting goes through QTextEdit's own interface.
class CZyrRichEditCtrl : public QTextEdit, public CZyrBoundControl
{
public:
    // The most characters the user may enter.
    static constexpr int kTextLimit = 0xFFFFF;
    static constexpr int kDefaultFontSize = 11;

    explicit CZyrRichEditCtrl(const QString& columnName = QString(), QWidget* parent = nullptr);

    virtual void DoFieldExchange(CDataExchange* pDX, CLongBinary& value, CRecordset* pSet);

    // Binds to the long-binary column of the form's recordset, applies the default format and
    // clears the undo buffer.
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
    // The whole content from RTF; bytes that are not RTF show as plain Windows-1250 text.
    void SetRtf(const QByteArray& rtf);
    QByteArray GetRtf() const;
    // Empties the bound value (NULL when the column allows it) and the field.
    void ClearValue();

    void SetFixedAfterSave(bool on) { m_bFixedAfterSave = on; }
    void SetFontSize(int points) { m_nFontSize = points; }

protected:
    QWidget* GetControlWidget() override { return this; }
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void OnTextChanged();
    // Cuts what the user added beyond the text limit.
    void OnContentsChange(int position, int removed, int added);
    // A fixed field of an existing record: its value changes only before the first save.
    bool IsChangeRefused() const;

    bool m_bFixedAfterSave = false;
    bool m_bLoading = false;
    int m_nFontSize = kDefaultFontSize;
};

// The uniform default format of the rich-text field and the rich-edit view: the application's
// font face in the size, automatic colour, no emphasis, no tabs; the undo buffer and the
// modified state are cleared afterwards.
void ZyrResetRichTextFormat(QTextEdit* edit, int points);

// The field's content as RTF into the long binary (size 0 and NULL when the field is empty), or
// the long binary's RTF into the field.
void DDX_FieldRichText(CDataExchange* pDX, int nId, CLongBinary& value, CRecordset* pSet, CZyrRichEditCtrl* pCtrl);
