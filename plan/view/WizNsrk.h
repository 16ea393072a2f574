#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "plan/view/WizInsKp.h"

#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// What the card wizard chose: the document, the processor by its names, the group, the
// selection texts and what the cards become.
struct SNsrkChoice
{
    QString path;
    QString organisation;
    QString processor;
    long group = 0;
    QString provadi;
    QString spolupracuje;
    bool kartaNsrk = true;
    bool katList = false;
};

// The document page: the path of the Word file, typed or chosen; required.
class CWizNsrkVyhledat : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8744;
    // The chosen file with its folder; empty when none was chosen.
    using CFileChooser = std::function<QString()>;

    CWizNsrkVyhledat();
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnCommand(int nId, qintptr argument) override;

    // Takes the chosen file unless its extension is not a Word document's, which is refused.
    void Browse();
    void SetFileChooser(CFileChooser chooser) { m_chooser = std::move(chooser); }
    QLineEdit* Path() const { return m_pPath; }

private:
    CFileChooser m_chooser;
    QLineEdit* m_pPath;
};

// The processor page: an organisation, then one of its processors of the own node.
class CWizNsrkZpr : public CWizInsKpZpr
{
public:
    static constexpr int kTemplate = 8745;

    CWizNsrkZpr();
};

// The page of the rest: the measure group (required), what the cards become, and the selection
// texts.
class CWizNsrkUdaje : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8746;

    CWizNsrkUdaje();
    bool OnSetActive() override;
    bool OnWizardFinish() override;

    long GetGroup() const;
    QComboBox* Groups() const { return m_pGroups; }
    QCheckBox* KartaNsrk() const { return m_pKartaNsrk; }
    QCheckBox* KatList() const { return m_pKatList; }
    QLineEdit* Provadi() const { return m_pProvadi; }
    QLineEdit* Spolupracuje() const { return m_pSpolupracuje; }

private:
    void ReadGroups();

    QComboBox* m_pGroups;
    QCheckBox* m_pKartaNsrk;
    QCheckBox* m_pKatList;
    QLineEdit* m_pProvadi;
    QLineEdit* m_pSpolupracuje;
};

// The wizard of the card insert: the document, the processor, then the group and options.
class CWizNsrk : public CZyrPropertySheetEx
{
public:
    explicit CWizNsrk(QWidget* parent = nullptr);
    void AddPages() override;
    // What the pages hold.
    SNsrkChoice Take() const;

    CWizNsrkVyhledat m_pageVyhledat;
    CWizNsrkZpr m_pageZpr;
    CWizNsrkUdaje m_pageUdaje;
};
