#pragma once
// The modules a company can switch on: each caption is at once the text of the module
// checklist of the company configuration and the key of the module's switch ("Si"/"No")
// in the company's section of the program INI file.

#include <QString>

// The 57 captions, each followed by a comma.
extern const QString sisModulos;
