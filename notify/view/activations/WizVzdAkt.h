#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

class QPlainTextEdit;

// The one page of the local activation: the message text, started with the code's own text.
class CWizVzdAkt : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8650;

    // The subtitle names the code's kind.
    CWizVzdAkt(bool notification, const QString& text);
    bool OnSetActive() override;

    QString GetText() const;
    QPlainTextEdit* TextEdit() const;
};

// The wizard of a local activation: its one page, then Finish.
class CWizVzdAktSheet : public CZyrPropertySheetEx
{
public:
    CWizVzdAktSheet(bool notification, const QString& text, QWidget* parent = nullptr);
    void AddPages() override;

    CWizVzdAkt m_page;
};
