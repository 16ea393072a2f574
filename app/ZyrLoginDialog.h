#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

class QLineEdit;

// The dialog in which the user types the login name and the password; both texts are taken as
// typed, without any check. The product layers only give it their caption.
class CZyrLoginDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 20022;
    static constexpr int kNameEdit = 20439;
    static constexpr int kPasswordEdit = 20440;

    explicit CZyrLoginDialog(QWidget* parent = nullptr);

    // Shows the dialog with the texts of the last time; true when it ended with OK.
    bool RunModal();

    QString m_strName;
    QString m_strPassword;

protected:
    virtual QString GetCaption() const;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit(int nId) const;
};

class CQelLoginDialog : public CZyrLoginDialog
{
public:
    using CZyrLoginDialog::CZyrLoginDialog;

protected:
    QString GetCaption() const override;
};

// The dialog this program shows.
class CQelZyrLoginDialog : public CQelLoginDialog
{
public:
    using CQelLoginDialog::CQelLoginDialog;

protected:
    QString GetCaption() const override;
};
