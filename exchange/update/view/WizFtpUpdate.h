#pragma once

#include "exchange/update/ZyrUpdateSet.h"
#include "framework/ui/dialogs/ZyrPropertyPageListEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CTrWizFtpUpdate;
class QPushButton;

// The one page of the update wizard: the sets that the server offers, of which the user removes
// those not wanted, and the server they come from.
class CWizFtpUpdateSelFile : public CZyrPropertyPageListEx
{
public:
    static constexpr int kTemplate = 8660;

    CWizFtpUpdateSelFile();

    void SetTexts(const QString& label, const QString& address, const QList<CZyrUpdateSet>& candidates);
    // The labels of the rows left.
    QStringList GetLabels() const;

    void DefineColumns() override;
    void FillRows() override;
    // Finish only with a server to update from; there is no other page.
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;

    QPushButton* RemoveButton() const;

private:
    QList<CZyrUpdateSet> m_candidates;
};

// The update wizard of command 1602 over the command's server and candidates.
class CWizFtpUpdate : public CZyrPropertySheetEx
{
public:
    explicit CWizFtpUpdate(QWidget* parent = nullptr);
    void AddPages() override;

    // The wizard of the command, run to its end: the labels left after Finish, none after Cancel.
    static std::optional<QStringList> Run(const CTrWizFtpUpdate& command);

    CWizFtpUpdateSelFile m_pageSelFile;
};
