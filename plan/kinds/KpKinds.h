#pragma once

#include <QString>
#include <span>

// The constructor forms a chapter kind offers: (title, GUID), with a comment, with a settings block, with both.
inline constexpr unsigned kFormA = 1;
inline constexpr unsigned kFormB = 2;
inline constexpr unsigned kFormC = 4;
inline constexpr unsigned kFormD = 8;

// One chapter kind: its code (stored in KpObj.KodTypuKpObj), its item class, its caption (the code in brackets at
// the end), whether the kind choice offers it in a processor's and in an emergency event's document, and the form
// that edits its chapters. The processor's needs and stocks (9 to 11) and the typical-plan kinds (17 to 23) are
// never offered: only outlines create such chapters.
struct SKpKind
{
    long code;
    const char* itemClass;
    const char* caption;
    bool offered;
    bool forEvents;
    const char* formClass;
    unsigned constructorForms;
};

inline constexpr SKpKind kKpKinds[] = {
#include "plan/kinds/KpKindRows.inc"
};

// The kind of the code; null for a code no kind has.
constexpr const SKpKind* QelFindKpKind(long code)
{
    for (const SKpKind& kind : kKpKinds) {
        if (kind.code == code)
            return &kind;
    }
    return nullptr;
}

// The form class that opens a chapter of the kind: the kind's own once it is registered, else the description
// chapter's form.
QString QelKpKindFormClass(long code);
