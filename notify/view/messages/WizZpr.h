#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageListEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "notify/view/messages/WizZprSearch.h"

#include <QString>

class CTextMultiEd;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct SZprInput;

// The text page: the message, at most 1350 characters on several lines; Next once there is a text.
class CWizZprText : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8522;

    CWizZprText();
    bool OnSetActive() override;
    bool UpdateControls() override;

    QString GetText() const;
    CTextMultiEd* TextEdit() const { return m_pText; }

private:
    CTextMultiEd* m_pText;
};

// The addressee page: the fields edit one addressee, the list holds those chosen; hand-typed addressees stay as
// typed.
class CWizZprAdresat : public CZyrPropertyPageListEx
{
public:
    static constexpr int kTemplate = 8517;
    static constexpr int kAddresseeLength = 250;

    CWizZprAdresat();
    bool OnSetActive() override;
    bool UpdateControls() override;
    void DefineColumns() override;
    void StoreRow() override;
    void LoadRow() override;
    bool AddNew() override;
    bool Save() override;
    bool OnCommand(int nId, qintptr argument) override;

    // A found contact joins the list unless a row has its type and reduced contact already.
    void AddAddressee(const QString& type, const QString& contact, const QString& addressee, const QString& person,
                      const QString& organisation);
    bool CanSave() const;
    bool HasInput() const;
    // A contact as it is queued: an e-mail address unchanged, any other contact its digits with a leading "+".
    static QString ReduceContact(const QString& type, const QString& contact);

    QComboBox* Type() const { return m_pType; }
    QLineEdit* Field(int nId) const;
    QPushButton* Button(int nId) const;

private:
    void ClearFields();

    QComboBox* m_pType;
    QLineEdit* m_pKodSpoje;
    QLineEdit* m_pAdresat;
    QLineEdit* m_pIdeOsobyAdr;
    QLineEdit* m_pNazOrgAdr;
    bool m_bLoading = false;
};

// The confirmation page: the text on one line, the addressees as they will be queued, and whether reception is
// to be confirmed.
class CWizZprConfirm : public CZyrPropertyPageListEx
{
public:
    static constexpr int kTemplate = 8518;

    CWizZprConfirm(const CWizZprText& text, const CWizZprAdresat& addressees);
    bool OnSetActive() override;
    void DefineColumns() override;

    // What the command queues.
    void Take(SZprInput& input) const;
    QCheckBox* Confirm() const { return m_pConfirm; }
    QString GetText() const { return m_strText; }

private:
    const CWizZprText& m_textPage;
    const CWizZprAdresat& m_addressees;
    QPlainTextEdit* m_pText;
    QCheckBox* m_pConfirm;
    QString m_strText;
};

// The message wizard: the text, the addressees and their confirmation.
class CWizZpr : public CZyrPropertySheetEx
{
public:
    explicit CWizZpr(QWidget* parent = nullptr);
    void AddPages() override;
    // Runs the wizard; true after Finish, with what was confirmed.
    bool Ask(SZprInput& input);

    CWizZprText m_pageText;
    CWizZprAdresat m_pageAdresat;
    CWizZprConfirm m_pageConfirm;
    CWizZprOrgQ m_pageOrgQ;
    CWizZprOsobyQ m_pageOsobyQ;
    CWizZprSkrQ m_pageSkrQ;
};
