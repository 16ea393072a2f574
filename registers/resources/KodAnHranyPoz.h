#pragma once

#include "product/core/CodeList.h"

// The kind of a task's resource requirement. Its texts depend on the task (a delivery or an own
// activity) and on the kind of means of the resource (a need or a consumption), while the codes
// stay the same, so that stored codes survive a change of either.
class CKodAnHranyPoz : public CCodeList
{
public:
    // Kind key: the Typy key of the resource's kind of means, the pseudo-null for no means
    // resource. Task kind: KodUkolu of the task (1 a delivery).
    CKodAnHranyPoz(long kindKey, long taskKind);
    // Only the kind, for the kind text; no requirement texts.
    explicit CKodAnHranyPoz(long kindKey);

    // The code of any of the texts, whatever this requirement's texts are; the pseudo-null for
    // another text.
    static long GetCode(const QString& text);
    QString GetText(long code) const { return CodeListTextAt(code); }
    // "Kapacitní" for a need kind, "Spotřební" for another, empty without a kind.
    QString GetKindText() const;
    bool IsNeed() const { return m_bNeed; }

private:
    long m_nKindKey;
    bool m_bNeed;
};
