#pragma once

#include "framework/ui/docview/ZyrView.h"

#include <QTextEdit>

// The view of the rich-edit frame: one formatted text in a window of its own, in a uniform
// default format, whose modified state enables its save and refresh commands.
class CZyrRichEditView : public QTextEdit, public CZyrView
{
public:
    static constexpr int kDefaultFontSize = 11;

    explicit CZyrRichEditView(QWidget* parent = nullptr);

    // ---- Hooks, in the order of the framework.
    // The first change since the last save or revert.
    virtual void OnFirstChange() {}
    // Both clear the modified state; a derived view reloads or stores the text first.
    virtual bool Revert(int nMode);
    virtual bool MarkSaved();

    QWidget* GetViewWidget() override { return this; }
    void OnInitialUpdate() override {}
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

protected:
    bool event(QEvent* event) override;

private:
    void OnChange();
    void ResetModified();

    bool m_bFirstChange = true;
};
