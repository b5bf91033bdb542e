#pragma once
// The program INI file beside the executable: its fixed sections, the workstation's own
// section, the company list and the administrator keys. Each use opens the file anew
// (IniFile reads it at every call), so every reader sees the last write.

#include <QString>
#include <QVector>

class IniFile;

namespace iniprograma {

// Sections of fixed name.
QString seccionEmpresas();       // "Empresas": company -> "server:file", in file order
QString seccionCianom();         // "Cianom": company -> legal name
QString seccionClaves();         // "Claves de Administrador": company -> key (hashed)
QString seccionSupervisores();   // "Supervisores": kept by other parts of the system
QString seccionPrograma();       // "Valdrik": settings of the program itself

// The workstation's section: the computer name followed by the system user's name.
QString seccionEstacion();

// The legal name shown for a company without one in "Cianom".
QString razonSocialPorOmision();

// Why a company name cannot be a key and a section of the file ("=", "[", "]", a line
// break, blanks at either end, a comment mark, a reserved section name); empty when it
// can.
QString motivoNombreInvalido(const QString& nombre);

// The address the usage statistics are posted to ("Valdrik" / "URLEstadisticas");
// empty means the upload is switched off.
QString urlEstadisticas();
// The maker's web address shown in the main window's status bar ("Valdrik" / "PaginaWeb").
QString paginaWeb();

// Seconds the attach of a company database may take ("Valdrik" / "EsperaConexion"; 15,
// at least 1) before the user gets the login dialog back.
int esperaConexion();

struct Empresa {
    QString nombre;
    QString razonSocial;
    QString rfc;
    QString servidor;
    QString baseDatos;
    int indice = 0;
};

// The companies in file order and the position to select: the workstation's "Ultima
// Empresa", or the last company when no company has that position.
QVector<Empresa> leeEmpresas(int* seleccion = nullptr);

// Checks a typed administrator key (already upper-cased) against the company's entry.
// An entry of an earlier release (the MD5 digest) that matches is replaced at once by
// its salted form. A company without an entry accepts no key.
bool verificaClaveAdministrador(const QString& empresa, const QString& clave);

}  // namespace iniprograma
