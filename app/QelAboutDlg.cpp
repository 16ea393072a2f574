/*
 * Declares two about boxes as lists of controls and buttons that the dialog base class builds.
 * Only the product's box adds behaviour: a link for the browser and a button whose command asks
 * the system to start a mail program.
 */
#include "app/QelAboutDlg.h"

#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace {

// The maker's web address, which the browser opens.
QWidget* WebLinkField(const CZyrControlDecl& declaration)
{
    // The cast is unchecked and relies on ZyrTextField creating a QLabel.
    auto* link = static_cast<QLabel*>(ZyrTextField(declaration));
    link->setWordWrap(false);
    // Without this a click on the link would only emit a signal.
    link->setOpenExternalLinks(true);
    return link;
}

// The address replaces both %1 marks, so it is the link's target and its visible text at once.
CZyrFormDecl ProductDeclaration()
{
    return {
        .templateId = 0,
        .controls =
            {
                {.id = kZyrStaticText, .field = ZyrTextField, .label = QStringLiteral("QELZYR, verze 8.30.4")},
                {.id = kZyrStaticText,
                 .field = ZyrTextField,
                 .label = QStringLiteral("Informační systém krizového řízení. © Turvex")},
                {.id = kZyrStaticText, .field = ZyrTextField, .label = QStringLiteral("Telefon: +420 000 000 000")},
                {.id = CQelZyrAboutDlg::kWebLink,
                 .field = WebLinkField,
                 .label = QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(CQelZyrAboutDlg::kWebAddress))},
            },
        .buttons =
            {
                {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = QStringLiteral("OK")},
                {.id = kZaslatEmail, .field = ZyrCommandButtonField, .label = QStringLiteral("Zaslat email")},
            },
    };
}

CZyrFormDecl PlainDeclaration()
{
    return {
        .templateId = 0,
        .controls =
            {
                {.id = kZyrStaticText, .field = ZyrTextField, .label = QStringLiteral("QEL, verze 5.90")},
                {.id = kZyrStaticText, .field = ZyrTextField, .label = QStringLiteral("Autoři: Turvex")},
            },
        .buttons = {{.id = kCmdOk, .field = ZyrDefaultButtonField, .label = QStringLiteral("OK")}},
    };
}

} // namespace

CQelZyrAboutDlg::CQelZyrAboutDlg(QWidget* parent) : CZyrDialog(ProductDeclaration(), parent)
{
    setWindowTitle(QStringLiteral("O aplikaci QELZYR"));
}

QString CQelZyrAboutDlg::GetMailUrl()
{
    // The address goes into a URL, so the subject is already percent-encoded: %20 is the space. A
    // new subject needs the same treatment.
    return QStringLiteral("mailto:") + QLatin1String(kSupportMail) + QStringLiteral("?subject=QELZYR%20dotaz");
}

void CQelZyrAboutDlg::SendMail()
{
    // Success means only that the system accepted the request, not that a message was sent.
    if (!QDesktopServices::openUrl(QUrl(GetMailUrl())))
        ZyrWarn(QStringLiteral("Nepodařilo se spustit emailového klienta !"));
}

bool CQelZyrAboutDlg::OnCommand(int nId, qintptr argument)
{
    // Other ids, the OK button's among them, go to the base class.
    if (nId == kZaslatEmail) {
        SendMail();
        return true;
    }
    return CZyrDialog::OnCommand(nId, argument);
}

CZyrAboutDlg::CZyrAboutDlg(QWidget* parent) : CZyrDialog(PlainDeclaration(), parent)
{
    setWindowTitle(QStringLiteral("O aplikaci QEL"));
}
