#pragma once

#include "framework/ui/controls/ZyrBoundEdit.h"

#include <QLineEdit>

// The single-line edit of a bound value that every form, wizard page and dialog uses; the typed
// edits derive from it and replace the value-specific steps.
class CZyrEdit : public QLineEdit, public CZyrBoundEdit
{
public:
    // The column may name a lookup's column ("Org.NazOrg"); the edit then works on that lookup.
    explicit CZyrEdit(const QString& columnName = QString(), QWidget* parent = nullptr);

    // As wide as the bound column's length suggests, or as the characters set.
    QSize sizeHint() const override;
    // The field's natural width is this many characters, narrower than its column's (a short code); a value shown
    // for reading only still asks for the room of its whole text.
    void SetNaturalChars(int nChars);

protected:
    QWidget* GetEditWidget() override { return this; }
    QString GetWindowText() const override { return text(); }
    void SetWindowText(const QString& text) override { setText(text); }
    void SetTextLimit(int nChars) override;
    bool IsReadOnlyControl() const override { return isReadOnly(); }
    void SetReadOnlyControl(bool on) override { setReadOnly(on); }

    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // A text pasted beyond the field's limit is refused whole with the length message: the edit would keep only
    // the part that fits, without a word.
    bool RefusesPaste();

    int m_nNaturalChars = 0;
};
