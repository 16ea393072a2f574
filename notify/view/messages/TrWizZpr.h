#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CZyrProgressCallback;
class QObject;

// One confirmed addressee as the wizard hands it over: the texts of the list's five columns.
struct CZpravyOde
{
    QString type = {};
    QString contact = {};
    QString addressee = {};
    QString person = {};
    QString organisation = {};
};

// What the message wizard ends with: the addressees in list order, the text made one line, whether reception is
// to be confirmed ("A"/"N") and how many failed attempts the server may make.
struct SZprInput
{
    std::vector<CZpravyOde> addressees = {};
    QString text = {};
    QString confirm = QStringLiteral("A");
    long pocetChybMax = 1;
};

// Queues a notification: the wizard collects the text and the addressees, and one outgoing message row in state 0
// is written per addressee and part of at most 150 characters, all in one transaction; a cancel between
// addressees undoes the whole run.
class CTrWizZpr : public CZyrTransaction
{
public:
    // Asks the user; false cancels the command.
    using Wizard = std::function<bool(SZprInput&)>;
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>()>;

    static constexpr int kPartLength = 150;

    explicit CTrWizZpr(QObject* callingWindow = nullptr);
    // On the database given (the tests' connection).
    explicit CTrWizZpr(CZyrDatabase* database);

    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    bool DoPrepare() override;
    bool Exec() override;

    // The parts of a text: up to 150 characters each, a part of full length ending after its last blank but the
    // first one; empty for an empty text.
    static QStringList SplitText(const QString& text);
    // How many rows the last run queued.
    int GetQueuedCount() const { return m_nQueued; }

private:
    Wizard m_wizard;
    ProgressFactory m_progressFactory;
    SZprInput m_input;
    int m_nQueued = 0;
};
