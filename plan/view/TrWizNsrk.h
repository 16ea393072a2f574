#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CWizNsrk;
class CZyrDocModel;
class QObject;

// One measure card of the document as read: its seven cells in order.
struct NsrkCard
{
    static inline const QString kGoal = QStringLiteral("Cíl:");
    static inline const QString kGestor = QStringLiteral("Gestor:");
    static inline const QString kCooperating = QStringLiteral("Spolupracuje:");
    static inline const QString kContent = QStringLiteral("Obsah opatření:");
    static inline const QString kNotes = QStringLiteral("Poznámky:");

    QString ncrs;
    QString name;
    QString goal;
    QString gestor;
    QString cooperating;
    QString content;
    QString notes;
    QStringList contentLines;
    QStringList notesLines;

    // The labels out of the labelled cells, which are trimmed; content and notes split into
    // lines, a run of line breaks counting as one.
    void Normalize();
};

// What the wizard chose for the cards of one document.
struct SNsrkOptions
{
    QString path;
    long group = 0;
    long processor = 0;
    // Selection texts; both empty take every card.
    QString provadi;
    QString spolupracuje;
    bool kartaNsrk = true;
    bool katList = false;
};

// Inserts the measure cards of a Word document as crisis measures of one processor and group,
// each line of a card's content a procedure; all cards of a run are kept together or none.
class CTrWizNsrk : public CZyrTransaction
{
public:
    // Asks the user on the wizard's pages; false cancels the command.
    using Wizard = std::function<bool(CWizNsrk&)>;

    explicit CTrWizNsrk(QObject* callingWindow = nullptr);

    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    // The wizard's choice, its processor found among the own node's by its names.
    bool DoPrepare() override;
    bool Exec() override;

    // The cards of the document in reading order: each the first seven cells of a table that
    // follows a line of five characters or a line equal to the document's first line, or that
    // follows the first line itself. Fails with the reading messages.
    static std::vector<NsrkCard> ReadCards(const CZyrDocModel& document);
    // Whether the selection texts take the card.
    bool IsSelected(const NsrkCard& card) const;

private:
    void StoreCards(const std::vector<NsrkCard>& cards);

    Wizard m_wizard;
    SNsrkOptions m_options;
    int m_nFound = 0;
    int m_nInserted = 0;
};
