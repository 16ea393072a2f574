#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// The parts of a typical crisis plan (and the crisis state's description): a few chapter columns and one rich text
// that edits the chapter's own text document in place, the text after the data part or, for the characteristics,
// the text before it. The type a chapter names is shown from the code list and never written.
class CKpObjTypicalTextForm : public CKpObjDeclForm
{
public:
    // Which of the chapter's lookups the form shows with the chapter.
    struct SText
    {
        bool textBefore = false;
        bool type = false;       // the type, read only
        bool parentType = false; // and the type's parent
    };

    CKpObjTypicalTextForm(const CDecl& decl, SText text);

    bool PrepareRecord(CRsKpObj& chapter) override;
    void OnInitialUpdate() override;

private:
    SText m_text;
};

class CKpObjTpKsTyp2Form : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8243;
    CKpObjTpKsTyp2Form();
};

class CKpObjTpKsTypForm : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8244;
    CKpObjTpKsTypForm();
};

class CKpObjTpKsDopadForm : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8240;
    CKpObjTpKsDopadForm();
};

class CKpObjTpKsOdpForm : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8242;
    CKpObjTpKsOdpForm();
};

class CKpObjPopStavForm : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8232;
    CKpObjPopStavForm();
};

// The characteristics of the crisis-situation type; its command takes the description of the type that the plan's
// first typed chapter of the older type list names.
class CKpObjTpKsCharForm : public CKpObjTypicalTextForm
{
public:
    static constexpr int kDialog = 8241;
    static inline const QString kNoTypeInPlan =
        QStringLiteral("Nebyl nalezen typ krizové situace v aktuálním dokumentu !");
    static inline const QString kNoTypeInCodes =
        QStringLiteral("Nebyl nalezen typ krizové situace v typech, informujte administrátora programu !");

    CKpObjTpKsCharForm();
    bool OnCommand(int nId, qintptr argument) override;

private:
    void InsertByType();
};

// Which identification data of the plan's processor are printed.
class CKpObjTpZpridentForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8247;
    static constexpr int kFlagCount = 14;
    CKpObjTpZpridentForm();
};

// The typical measures: an ordered list of measures of the national crisis-response list, each with its own state
// and region flags.
class CKpObjTpOpaForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8246;

    CKpObjTpOpaForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    // A new row that names no measure is not written with the chapter.
    bool ValidateRecord() override;
};
