#pragma once

#include <QString>

// The text without its trailing white space (fixed-width columns pad with blanks). Read through a const view: a
// text shared with another owner is copied only when it has spaces to lose.
QString ZyrTrimmedRight(QString text);
