#include "app/QelAboutDlg.h"

#include "framework/ui/ZyrMessageBox.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

CQelZyrAboutDlg::CQelZyrAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O aplikaci QELZYR"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("QELZYR, verze 8.30.4"), this));
    layout->addWidget(new QLabel(QStringLiteral("Informační systém krizového řízení. © Turvex"), this));
    layout->addWidget(new QLabel(QStringLiteral("Telefon: +420 000 000 000"), this));
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(QLatin1String(kWebAddress)), this);
    link->setObjectName(QStringLiteral("8702"));
    link->setOpenExternalLinks(true);
    layout->addWidget(link);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* mail = buttons->addButton(QStringLiteral("Zaslat email"), QDialogButtonBox::ActionRole);
    mail->setObjectName(QString::number(kMailCommand));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(mail, &QPushButton::clicked, this, [this] { SendMail(); });
    layout->addWidget(buttons);
}

QString CQelZyrAboutDlg::GetMailUrl()
{
    return QStringLiteral("mailto:") + QLatin1String(kSupportMail) + QStringLiteral("?subject=QELZYR%20dotaz");
}

void CQelZyrAboutDlg::SendMail()
{
    if (!QDesktopServices::openUrl(QUrl(GetMailUrl())))
        ZyrWarn(QStringLiteral("Nepodařilo se spustit emailového klienta !"));
}

CZyrAboutDlg::CZyrAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("O aplikaci QEL"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("QEL, verze 5.90"), this));
    layout->addWidget(new QLabel(QStringLiteral("Autoři: Turvex"), this));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}
