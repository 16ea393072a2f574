#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

// "Zašifrování hesla do databáze": turns a database password into the enciphered text that the
// settings file takes in its place. The password is never shown; only the enciphered text, which
// the administrator copies into the settings.
class CPswSecDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8731;
    static constexpr int kMinLength = 1;
    static constexpr int kMaxLength = 30;

    explicit CPswSecDialog(QWidget* parent = nullptr);
    ~CPswSecDialog() override;

    void DoDataExchange(CDataExchange* pDX) override;
    // "ZAŠIFROVAT": the dialog stays open with the enciphered text.
    void OnSifra();
    bool OnCommand(int nId, qintptr argument) override;

    QString GetEnciphered() const { return m_strEnciphered; }

private:
    QString m_strPassword;
    QString m_strEnciphered;
};
