#pragma once

#include "registers/resources/RsAnZdroje.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <span>

class CBaseForm;
class CRsEvidDokl;
class CRsEvidDoklOsoby;
class CRsEvidDoklPol;
class CZyrListView;
class CZyrRecordset;

// What the shared commands of one logistics form differ by: whether a branch node may only view and delete its
// documents, which quantity of a picked resource an open document's item takes (none: the item keeps its own), whether
// it takes the resource's area too (the dispatch) and its store (the receipt and the dispatch), the pdf's
// temporary-name prefix and removal question, those of the attachments where the form keeps them, and its Word button.
struct SEvidZukaFormKind
{
    bool viewOnlyOnBranch = false;
    QString CRsAnZdroje::*resourceQuantity = nullptr;
    bool resourceArea = false;
    bool resourceStore = false;
    const char* pdfPrefix = nullptr;
    const char* pdfQuestion = nullptr;
    const char* attachmentsPrefix = nullptr;
    const char* attachmentsQuestion = nullptr;
    int wordButton = 0;
};

// The commands that the six logistics document forms share, owned by each form: the "O ... více" buttons, the person,
// means and resource pickers and what they bring back, the new person and item rows, the pdf commands, the chain and
// Word commands, the request's follow-up lists, who may add, change and delete, and which buttons show.
class CEvidZukaCommands
{
public:
    CEvidZukaCommands(CBaseForm& form, const SEvidZukaFormKind& kind);

    // The person and item rows of the form: their edit recordsets and embedded lists.
    void SetPersons(CRsEvidDoklOsoby* person, CZyrListView* list);
    void SetItems(CRsEvidDoklPol* item, CZyrListView* list);

    // The form shows a document row.
    bool HasRow() const;
    // The document is complete (JeStavAkt "A").
    bool IsComplete() const;
    // The form keeps a stored pdf, or attachments.
    bool HasFile() const;
    bool HasAttachments() const;
    bool KeepsAttachments() const { return m_kind.attachmentsPrefix != nullptr; }

    // The rules of new and edit, and of delete, given the form base's own-node test.
    bool CanAddNew(bool own) const;
    bool CanDelete(bool own) const;

    // A "..." button of the means or the resource opens its field's lookup unless the document is complete.
    bool PrepareLookup(int nPickerId);
    // The row a picker or a linked form handed back, into the fields of the command; false for a command of another.
    std::optional<bool> TakePick(int nCommandId, CZyrRecordset* pPicked);
    // A shared command carried out; false for a command of another.
    bool OnCommand(int nId);

    // The controls' editable state and the shared buttons' visibility: every field but the unlocked ones follows the
    // form's state and is locked on a complete document; the pdf and Word buttons follow the document and the state.
    void UpdateControlStates(std::span<const int> fields, std::initializer_list<int> unlocked);

private:
    CRsEvidDokl* Document() const;
    QString Text(int nId) const;
    // The organisation named in the branch's organisation field; pseudo-NULL when none.
    long BranchOrg() const;
    // The person pickers list this node's persons of the chosen unit or, for the manager, of the branch's
    // organisation outside its branches; nothing on a complete document.
    void PickPerson(int nPickerId);
    void OpenFiltered(int nTemplateId, const QString& filter);
    void OpenPerson(long organisation, int identifierId);
    void OpenPersonPicker(int nPickerId, const QString& condition);
    bool TakePerson(int nPickerId, CZyrRecordset* pPicked);
    bool TakeMeans(long means);
    bool TakeResource(CZyrRecordset* pPicked);
    void NewPerson();
    // The chain's next document of the kind, opened in its form when made.
    void RunChainStep(long newKind, int templateId);
    void RunWord();
    bool RunPdf(int nId);

    CBaseForm& m_form;
    SEvidZukaFormKind m_kind;
    CRsEvidDoklOsoby* m_pPerson = nullptr;
    CZyrListView* m_pPersonList = nullptr;
    CRsEvidDoklPol* m_pItem = nullptr;
    CZyrListView* m_pItemList = nullptr;
};
