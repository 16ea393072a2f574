#pragma once

#include "exchange/import/QelXmlImport.h"
#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/view/ExchangeModule.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ZyrCryptFunction.h"
#include "product/core/testkit/ProductTestSupport.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

// The transfer wizard driven as a user does, over a seeded database with the own node, a target node with a key and
// one without, two key pairs and a server label; the pages' controls are found by their ids. Each test file names
// its own suite after this fixture.
namespace WizPrenTesting {

using namespace Qt::StringLiterals;

inline const QString kOwnGuid = u"11111111-2222-3333-4444-555555555555"_s;
inline const QString kTargetGuid = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;
inline const QString kKeylessGuid = u"77777777-7777-8888-9999-BBBBBBBBBBBB"_s;
inline const QString kSenderPassword = u"heslo odesílatele"_s;
inline const QString kTargetPassword = u"heslo příjemce"_s;

// The editions of a test: the general one, or TPKV.
class CTestEdition : public CTestProductVersion
{
public:
    bool IsTpkvEdition() const override { return m_bTpkv; }
    bool m_bTpkv = false;
};

inline QAbstractButton* Button(const QWidget& parent, int nId)
{
    return qobject_cast<QAbstractButton*>(ZyrFindControl(&parent, nId));
}

inline QLineEdit* Edit(const QWidget& parent, int nId)
{
    return qobject_cast<QLineEdit*>(ZyrFindControl(&parent, nId));
}

inline int ActivePage(const CWizPren& sheet)
{
    return sheet.GetActivePage() ? sheet.GetActivePage()->GetTemplateId() : 0;
}

inline CZyrComboBox* ComboOf(const QWidget& parent, int nId)
{
    return dynamic_cast<CZyrComboBox*>(ZyrFindControl(&parent, nId));
}

// Chooses the item of the text as a click does; the items the combo offered.
inline QStringList Choose(const QWidget& page, int nId, const QString& text)
{
    CZyrComboBox* combo = ComboOf(page, nId);
    if (!combo) {
        ADD_FAILURE() << nId;
        return {};
    }
    QStringList items;
    for (int item = 0; item < combo->count(); ++item)
        items << combo->itemText(item);
    const int item = combo->findText(text, Qt::MatchExactly);
    EXPECT_GE(item, 0) << text.toStdString() << " among " << items.join(u'|').toStdString();
    combo->setCurrentIndex(item);
    emit combo->activated(item);
    return items;
}

// The wizard on its active page, as a picture in the folder named by QELZYR_GRAB_DIR.
inline void Grab(CWizPren& sheet)
{
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    sheet.grab().save(folder + u"/wizpren-%1.png"_s.arg(ActivePage(sheet)));
}

inline void SelectNode(QTreeWidget& list, const QString& guid)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        list.topLevelItem(row)->setSelected(list.topLevelItem(row)->text(1) == guid);
}

inline QStringList NodeGuids(const QTreeWidget& list)
{
    QStringList guids;
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        guids << list.topLevelItem(row)->text(1);
    return guids;
}

// The wizard of a command, shown without its modal loop and driven by the test's steps.
class CDrivenWizard : public CTrWizPrenSheet
{
public:
    explicit CDrivenWizard(std::function<void(CWizPren&)> steps) : m_steps(std::move(steps)) {}
    bool Run(CTrWizPrenChoice& choice) override
    {
        m_sheet.Open(choice);
        m_steps(m_sheet);
        if (m_sheet.GetResult() != kCmdWizFinish)
            return false;
        choice = m_sheet.GetChoice();
        return true;
    }

private:
    CWizPren m_sheet;
    std::function<void(CWizPren&)> m_steps;
};

class WizPrenTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu) VALUES (1, 'R1', 'MO')"_s);
        Exec(u"INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu) VALUES (4, 'E4', 'SKLAD-4')"_s);
        QelRegisterExchangeModule();
        // The nodes of an imported file are taken without the dialog's question.
        CQelXmlImport::SetNodesQuestion({});
        auto edition = std::make_unique<CTestEdition>();
        m_pEdition = edition.get();
        m_shell.m_pEdition = std::move(edition);
        m_shell.m_pContext->m_nOwnNode = 1;
        m_shell.m_pContext->m_strOwnGuid = kOwnGuid;
        QelSetShellApp(&m_shell);
        Product().TestCore().TestParam().m_strOwnNodeGuid = kOwnGuid;
        Product().TestCore().TestParam().m_nOwnNode = 1;
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"sender.txt"_s), kSenderPassword, m_strSenderKey),
                  QString());
        ASSERT_EQ(CZyrCryptFunction::GenRSAKeyPair(1024, Path(u"target.txt"_s), kTargetPassword, m_strTargetKey),
                  QString());
        // The database's own node is the context's, as at start-up.
        Exec(u"UPDATE ZyrSys SET HodnZyrSys = '%1' WHERE nZyrSys = %2"_s.arg(kOwnGuid).arg(CRsZyrSys::kNodeGuid));
        Exec(u"DELETE FROM Uzle"_s);
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu, PorUzlu, PubKeyUzlu) VALUES (1, '%1', 'Krajský úřad', 1, "
             "'%2'), (2, '%3', 'Obec Lhota', 2, '%4'), (3, '%5', 'Obec Bez klíče', 3, NULL)"_s.arg(
                 kOwnGuid, m_strSenderKey, kTargetGuid, m_strTargetKey, kKeylessGuid));
        QFile settings(SettingsPath());
        ASSERT_TRUE(settings.open(QIODevice::Append));
        settings.write("\r\n[Ftps]\r\nLabel=Výměnný server\r\n");
    }
    void TearDown() override
    {
        CTrWizPren::SetSheetFactory({});
        QelSetShellApp(nullptr);
        SeededProductTest::TearDown();
    }
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    // Two organisations of the own node with a processor each of the same name, one of another
    // node; the first processor's plan in two versions with their chapters, the second's plan.
    void SeedPlans()
    {
        // A database from before the rule was held keeps the two processors of one name in the node.
        Exec(u"DROP INDEX UX_Zpr_NazZpr"_s);
        Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (10, 'G-O-10', 1, 'Krajský úřad'), "
             "(11, 'G-O-11', 1, 'Hasičský záchranný sbor'), (12, 'G-O-12', 2, 'Obecní úřad Lhota')"_s);
        Exec(u"INSERT INTO Zpr (nZpr, gZpr, nUzlu, nOrg, PorZpr, NazZpr) VALUES "
             "(30, 'G-Z-30', 1, 10, 1, 'Odbor krizového řízení'), (31, 'G-Z-31', 1, 11, 1, 'Odbor krizového řízení'), "
             "(32, 'G-Z-32', 2, 12, 1, 'Starosta')"_s);
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, nZpr, NazKp, IdeVerKp) VALUES "
             "(50, 'G-K-50', 1, 30, 'Krizový plán', '1.0'), (51, 'G-K-51', 1, 30, 'Krizový plán', '2.0'), "
             "(52, 'G-K-52', 1, 31, 'Havarijní plán', '1.0')"_s);
        Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nZpr, nKpObjVys, PorKpObj, NazKpObj, KodTypuKpObj, "
             "JeNazSkryt, WbsKpObj) VALUES "
             "(60, 'G-KO-60', 1, 50, 30, NULL, NULL, 'Krizový plán', 201, 'N', '1'), "
             "(61, 'G-KO-61', 1, 50, 30, 60, 1, 'Úvod', 0, 'N', '1.1'), "
             "(62, 'G-KO-62', 1, 50, 30, 60, 2, 'Ohrožení', 0, 'N', '1.2'), "
             "(63, 'G-KO-63', 1, 50, 30, 62, 1, 'Povodně', 0, 'N', '1.2.1'), "
             "(70, 'G-KO-70', 1, 51, 30, NULL, NULL, 'Krizový plán', 201, 'N', '1'), "
             "(71, 'G-KO-71', 1, 51, 30, 70, 1, 'Část A', 0, 'N', '1.1')"_s);
    }
    // A choice of a command that signs with the sender's key.
    CTrWizPrenChoice Choice(int startPage = CTrWizPrenChoice::kPageDirection) const
    {
        CTrWizPrenChoice choice;
        choice.startPage = startPage;
        choice.privateKeyFile = Path(u"sender.txt"_s);
        return choice;
    }
    void Next(CWizPren& sheet) { sheet.OnCommand(kCmdWizNext, 0); }
    void Back(CWizPren& sheet) { sheet.OnCommand(kCmdWizBack, 0); }
    void Finish(CWizPren& sheet) { sheet.OnCommand(kCmdWizFinish, 0); }
    QStringList Boxes() { return Product().m_messages.Texts(); }
    // Runs the command with the wizard driven by the steps; the command's result.
    bool RunCommand(const std::function<void(CWizPren&)>& steps, const QString& keyFile)
    {
        CTrWizPren::SetSheetFactory([steps](QObject*) { return std::make_unique<CDrivenWizard>(steps); });
        CTrWizPren command;
        command.SetPrivateKeyFile(keyFile);
        return command.Execute();
    }

    QTemporaryDir m_folder;
    CTestShellApp m_shell;
    CTestEdition* m_pEdition = nullptr;
    QString m_strSenderKey;
    QString m_strTargetKey;
};

} // namespace WizPrenTesting
