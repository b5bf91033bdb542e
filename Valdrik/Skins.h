#pragma once
// The skins of the application: the names kept in the INI file and offered in the login
// dialog's skin menu, each shown as a Qt style with a palette of its own.

#include <QString>
#include <QStringList>

namespace skins {

// The 32 names, in the order of the skin buttons ("UserSkin" among them).
const QStringList& nombres();
// The names the skin menu offers: every one but "UserSkin".
QStringList menu();

// Applies the skin to the whole application and remembers its name; an unknown name is
// kept as it is and shown with the default look.
void aplica(const QString& nombre);
// The name last applied ("Sharp" before any).
QString actual();

}  // namespace skins
