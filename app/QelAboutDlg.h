#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

// The about box of the product, behind the About command of the main window: the program and
// its version, the maker's notice and the button that writes an e-mail to the support.
class CQelZyrAboutDlg : public CZyrDialog
{
public:
    static constexpr int kWebLink = 8702;
    static constexpr const char* kSupportMail = "podpora@turvex.cz";
    static constexpr const char* kWebAddress = "https://www.turvex.cz";

    explicit CQelZyrAboutDlg(QWidget* parent = nullptr);

    // The mail address with the subject of a question.
    static QString GetMailUrl();
    // Asks the mail program to write to the support; a warning when none answers.
    void SendMail();
    bool OnCommand(int nId, qintptr argument) override;
};

// The framework's plain about box.
class CZyrAboutDlg : public CZyrDialog
{
public:
    explicit CZyrAboutDlg(QWidget* parent = nullptr);
};
