/*
 * Creates a local activation of an activation code. DoPrepare checks the code and its node, runs
 * the wizard and keeps the text and date in members; Exec then writes them as a new row, so it
 * relies on a successful DoPrepare.
 */
#include "notify/view/activations/TrWizVzdAkt.h"

#include "framework/ui/docview/ZyrCommandIds.h"
#include "notify/dispatch/RsVzdAkt.h"
#include "notify/dispatch/RsVzdKod.h"
#include "notify/view/activations/WizVzdAkt.h"
#include "product/core/QelParam.h"

#include <QWidget>

CTrWizVzdAkt::CTrWizVzdAkt(long nVzdKod, QObject* callingWindow) : CZyrTransaction(callingWindow), m_nVzdKod(nVzdKod) {}

CTrWizVzdAkt::CTrWizVzdAkt(long nVzdKod, CZyrDatabase* database) : CZyrTransaction(database, true), m_nVzdKod(nVzdKod)
{
}

bool CTrWizVzdAkt::DoPrepare()
{
    // Cleared first, so a failed run does not leave the key of an earlier one.
    m_nNewActivation = 0;
    CRsVzdKod code(nullptr, false);
    code.InitializeWithoutLookups();
    code.SetKeyFilter(m_nVzdKod);
    code.OpenOrThrow();
    if (code.IsEOF()) {
        SetResultText(QStringLiteral("Nebyl nalezen aktivační kód !"));
        return false;
    }
    CQelParam* param = QelGetParam();
    // A missing context is refused just like a foreign node.
    if (!param || code.m_nUzlu != param->GetOwnNode()) {
        SetResultText(QStringLiteral("V cizím uzlu nelze aktivovat !"));
        return false;
    }
    const bool notification = code.m_nKodVzdKod == CRsVzdKod::kNotification;
    m_dtDatZacRes = code.m_dtDatZacRes;
    CWizVzdAktSheet sheet(notification, code.m_strTextZpravy, qobject_cast<QWidget*>(GetCallingWindow()));
    sheet.AddPages();
    // A set runner takes the place of the modal dialog. Any result but finish ends the command
    // without a message.
    if ((m_runner ? m_runner(sheet) : sheet.DoModal()) != kCmdWizFinish)
        return false;
    m_strText = sheet.m_page.GetText();
    // Only notification codes require a text; others may go on with an empty one.
    if (m_strText.isEmpty() && notification) {
        SetResultText(QStringLiteral("Nebyl zadán text vyrozumění !"));
        return false;
    }
    return true;
}

bool CTrWizVzdAkt::Exec()
{
    CRsVzdAkt activation(GetDatabase(), false);
    activation.InitializeWithoutLookups();
    // The recordset is opened only to add a row, so no existing ones are wanted.
    activation.SetEmptyFilter();
    if (!activation.Open())
        return false;
    activation.AddNew();
    activation.m_nVzdKod = m_nVzdKod;
    activation.m_strJeMistni = QStringLiteral("A");
    activation.m_strTextZpravy = m_strText;
    activation.m_dtDatZacRes = m_dtDatZacRes;
    if (!activation.Update())
        return false;
    m_nNewActivation = activation.GetKey();
    SetResultText(QStringLiteral("Byla vytvořena místní aktivace !"));
    return true;
}
