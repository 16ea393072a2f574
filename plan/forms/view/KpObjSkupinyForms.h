#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

#include <QFont>

class CRsKpData;

// The chapter of one crisis-management group: the group and which of its parts the document shows.
class CKpObjSkupinyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8236;
    CKpObjSkupinyForm();
};

// The persons' current security clearances: only the valid ones or all, and their order.
class CKpObjOpravneniForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8735;
    CKpObjOpravneniForm();
};

// The name tags of a group's members: the sheet's layout and the ordered text lines of one tag, each with its text
// kind, its own text, font and colour.
class CKpObjJmenovkyForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8219;
    // The face a line without one is printed in, kept by name even where it is not installed.
    static constexpr const char* kDefaultFace = "MS Sans Serif";
    static constexpr int kCapFontName = 4132;

    CKpObjJmenovkyForm();

    bool OnCommand(int nId, qintptr argument) override;

    // The font of a line as the dialog shows it, and the line's font columns from the chosen one; the character set
    // is not a font's and keeps its value (0 for a new line).
    static QFont LineFont(const CRsKpData& line);
    static void TakeLineFont(CRsKpData& line, const QFont& font);

protected:
    // The font dialog on the line's font; false when it is cancelled.
    virtual bool ChooseFont(QFont& font);

private:
    void OnFont();
};
