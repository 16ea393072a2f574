#pragma once

class QWidget;
struct CZyrControlDecl;

// A contact person of the organisation (bound by the form to its first, second or third contact
// person), shown with his mobile and phone in full at the form's first size.
QWidget* QelContactPersonField(const CZyrControlDecl& declaration);
