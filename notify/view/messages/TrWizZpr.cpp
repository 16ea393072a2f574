/*
 * Turns the outcome of the wizard into rows of outgoing messages. DoPrepare fills m_input, from
 * the injected function if one is set and otherwise from the real dialog, and Exec then reads it.
 * Exec splits the text once and writes the same parts for each addressee. It returns false when
 * nothing was queued and throws when a row cannot be written or the user cancels.
 */
#include "notify/view/messages/TrWizZpr.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrProgress.h"
#include "notify/messages/RsZpravyOde.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/messages/WizZpr.h"
#include "product/core/KodEnums.h"

#include <QWidget>

CTrWizZpr::CTrWizZpr(QObject* callingWindow) : CZyrTransaction(callingWindow)
{
    SetRight(CZyrUser::kDispatcher, -1);
}

CTrWizZpr::CTrWizZpr(CZyrDatabase* database) : CZyrTransaction(database, true)
{
    SetRight(CZyrUser::kDispatcher, -1);
}

bool CTrWizZpr::DoPrepare()
{
    // Starts from the defaults, so no addressee or text of an earlier run is left over.
    m_input = {};
    if (m_wizard)
        return m_wizard(m_input);
    CWizZpr wizard;
    return wizard.Ask(m_input);
}

// The blank stays at the end of its part, so the parts joined together give the original text.
// Take 200 characters with the last blank of the first 150 at index 140: the first part gets 141
// characters, the second the other 59.
QStringList CTrWizZpr::SplitText(const QString& text)
{
    QStringList parts;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype length = std::min<qsizetype>(rest.size(), kPartLength);
        // A rest of exactly 150 characters is also cut at its last blank. Without a usable blank
        // the part keeps all 150, which splits a word but always moves forward.
        if (length == kPartLength) {
            // A full part ends after its last blank; a blank only at its start does not count.
            for (qsizetype position = kPartLength - 1; position >= 1; --position) {
                if (rest.at(position) == u' ') {
                    length = position + 1;
                    break;
                }
            }
        }
        parts << rest.left(length);
        rest = rest.mid(length);
    }
    return parts;
}

bool CTrWizZpr::Exec()
{
    m_nQueued = 0;
    SetResultText(QString());
    const auto count = int(m_input.addressees.size());
    if (count == 0) {
        ShowMessage(QStringLiteral("Nejsou uvedení žádní adresáti zprávy !\n\nZpráva nebude odeslána."),
                    EZyrMessage::Warning);
        return false;
    }
    std::unique_ptr<CZyrProgressCallback> progress;
    if (m_progressFactory) {
        progress = m_progressFactory();
    } else {
        auto window = std::make_unique<CZyrProgressStatus>(kStrQueueProgress);
        if (window->Create(qobject_cast<QWidget*>(GetCallingWindow())))
            progress = std::move(window);
    }
    // A progress window that could not be created ends the run before any row is written.
    if (!progress)
        return false;
    progress->SetRange(0, count);
    progress->SetStep(1);
    progress->SetText(QStringLiteral("Probíhá zařazování zpráv ..."));

    CRsZpravyOde messages(GetDatabase());
    messages.InitializeWithoutLookups();
    messages.SetEmptyFilter();
    messages.OpenOrThrow();
    const CTypZpravy types;
    const QStringList parts = SplitText(m_input.text);
    for (const CZpravyOde& addressee : m_input.addressees) {
        if (parts.isEmpty()) {
            ShowMessage(QStringLiteral("Není uveden žádný text zprávy !\n\nZpráva nebude odeslána."),
                        EZyrMessage::Warning);
        }
        // Each addressee starts with group key 0. With three parts, the first row is written under
        // 0 and the other two under the first row's key, which is known only after its Update.
        messages.SetGroupKey(0);
        for (int part = 0; part < parts.size(); ++part) {
            messages.AddNew();
            messages.m_nTypZpravy = types.CodeListIndexOf(addressee.type);
            messages.m_strKodSpoje = addressee.contact;
            messages.m_strAdresat = addressee.addressee;
            messages.m_strIdeOsobyAdr = addressee.person;
            messages.m_strNazOrgAdr = addressee.organisation;
            messages.m_strTextZpravy = parts.at(part);
            messages.m_nPocetChybMax = m_input.pocetChybMax;
            messages.m_strPotvrdit = m_input.confirm;
            // Total and position, counted from 1: two parts are stored as 2 and 1, then 2 and 2.
            messages.m_nMultiMno = long(parts.size());
            messages.m_nMultiPor = part + 1;
            if (!messages.Update())
                ZyrThrowDbError(QStringLiteral("Zprávu se nepodařilo zařadit k odeslání !"));
            ++m_nQueued;
            // The further parts belong to the first one.
            if (part == 0)
                messages.SetGroupKey(messages.GetKey());
        }
        if (progress->TakeCancel())
            ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
        progress->StepIt();
    }
    // Nothing queued: the warnings said why, and no success follows.
    if (m_nQueued == 0)
        return false;
    SetResultText(ZyrUiString(kStrQueued));
    return true;
}
