#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

struct CZyrControlDecl;

// "Zadání hesla k soukromému klíči": asks for the password of the node's private key, masked,
// at least 6 and at most 40 characters. The caller takes the password after OK and forgets it
// when its operation ends.
class CKeyLoginDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8212;
    static constexpr int kPasswordEdit = 20440;
    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 40;

    explicit CKeyLoginDialog(QWidget* parent = nullptr);

    // The masked edit of the password, as every page that asks for it shows it.
    static CZyrControlDecl PasswordControl();

    void DoDataExchange(CDataExchange* pDX) override;
    // OK: a password that is too short keeps the dialog open.
    void accept() override;

    QString GetPassword() const { return m_strPassword; }

private:
    QString m_strPassword;
};
