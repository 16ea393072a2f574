#pragma once

#include "query/view/pages/WizQPage.h"

// The owner of the projects a search page of measures looks at: the processor of a crisis plan
// or the solver of emergency events. A processor page and its solver twin are one declaration
// built for each owner.
struct SWizQOwner
{
    bool solver;
    CQelListFactory ownerSet;
    void (*prepare)(CZyrRecordset& buffer);
    int orgCombo;
    int ownerCombo;
    CZyrFieldFactory orgField;
    CZyrFieldFactory ownerField;
    QString orgLabel;
    QString ownerLabel;
    QString ownerColumn; // the owner's name in the record and its alias in the lists' statements
    QString ownedTerm;   // the projects that have this owner
    QString measureLabel;
};

namespace WizQOwner {

// A button of a radio group that a page keeps as the position of its checked button.
QWidget* RadioField(const CZyrControlDecl& declaration);

// The two owners; functions, so that the pages' tables, made at start, find them made.
const SWizQOwner& Processor();
const SWizQOwner& Solver();

// The event-kind radio group of a solver page (none for a processor), its two kinds side by side,
// the node combo, the organisation combo and the owner combo, which follow the node and each other.
std::vector<CZyrControlDecl> OwnerControls(const SWizQOwner& owner);
// The node buffer and the owner buffer with its organisation lookup.
std::vector<SWizQBuffer> OwnerBuffers(const SWizQOwner& owner);
// The node, organisation and owner terms; orgAlias names the owner's organisation.
std::vector<SWizQCriterion> OwnerCriteria(const SWizQOwner& owner, const QString& orgAlias);
// The terms of the solution code of the event kind, on the projects' alias ("AnPrjHlv").
std::vector<SWizQCriterion> EventKindCriteria(const SWizQOwner& owner, const QString& alias);
// The projects of the owner, then on a solver page the solution code of the event kind.
std::vector<SWizQCriterion> BaseCriteria(const SWizQOwner& owner, const QString& owned);
// A plan picker's last terms: the solution code of the event kind, then the owned projects.
std::vector<SWizQCriterion> PlanPickerTail(const SWizQOwner& owner, const QString& owned);
// The task buffer of the task-kind combo, whose kind starts as NULL.
SWizQBuffer TaskKindBuffer();
// The radio group of a solver page.
std::vector<std::vector<int>> RadioGroups(const SWizQOwner& owner);
// The measure picker's template: the measures of plans, or the solutions of the event kind.
std::vector<std::pair<QString, int>> MeasureTemplates(const SWizQOwner& owner);
// The measure picker: the owner's measures (a solver's solutions of the event kind) by the node,
// organisation, owner and measure name; the pick fills the measure and clears the ids given.
SWizQPicker MeasurePicker(const SWizQOwner& owner, const std::vector<int>& cleared);
// The node, organisation and owner terms of a picker, on the lists' "Org" alias.
std::vector<SWizQCriterion> PickerOwnerTerms(const SWizQOwner& owner);
// Appends the more to the rows.
template <class T> std::vector<T> Joined(std::vector<T> rows, const std::vector<T>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}
} // namespace WizQOwner
