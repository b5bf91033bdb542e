#pragma once
// An INI file read and written by the rules of the Windows profile functions, so the
// files the program has always kept (company list, per-workstation options) read the
// same and stay as their owners wrote them:
// - "[Section]" and "key=value" lines; names may hold blanks and are looked up without
//   regard to case; blanks around the key and the value do not count; a value inside
//   matching quotes ("..." or '...') loses them on read; no escaping of any kind;
// - the first of two equal keys wins; ';' lines are comments;
// - a write changes only the line it concerns: the order of sections and keys, comments,
//   blank lines, stray lines, the file's encoding and line ending all stay.
// Every Write*/Erase*/Delete* reaches the disk at once through a temporary file and a
// rename, so a crash never leaves half a file. Every call looks at the file again (it is
// small), so two objects or programs on one file never undo each other's writes.
// One object is not meant to be shared between threads.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The text of bytes in Windows-1252, the code page the older program wrote its files in
// (INI files, exchange files); any byte sequence reads back unchanged.
QString textoWindows1252(const QByteArray& bytes);

class IniFile {
public:
    explicit IniFile(const QString& ruta);

    QString FileName() const { return ruta_; }

    QString ReadString(const QString& section, const QString& key, const QString& defecto) const;
    // Decimal, or hexadecimal with "0x" (or "$"); the default when missing or not a number.
    int ReadInteger(const QString& section, const QString& key, int defecto) const;
    // A number: 0 is false, any other true; the default when missing or not a number.
    bool ReadBool(const QString& section, const QString& key, bool defecto) const;
    // Decimal point '.'; the default when missing or not a number.
    double ReadFloat(const QString& section, const QString& key, double defecto) const;

    // Throw std::invalid_argument for a section or key that cannot be written as one
    // (empty, a line break, ']' in a section, '=' in a key, a key starting with ';' or
    // '['), std::runtime_error when the file cannot be written.
    void WriteString(const QString& section, const QString& key, const QString& valor);
    void WriteInteger(const QString& section, const QString& key, int valor);
    void WriteBool(const QString& section, const QString& key, bool valor);
    void WriteFloat(const QString& section, const QString& key, double valor);

    // These fill the list after clearing it.
    void ReadSection(const QString& section, QStringList& claves) const;
    void ReadSections(QStringList& secciones) const;
    void ReadSectionValues(const QString& section, QStringList& lineas) const;

    // As the profile functions see it: a section exists when it holds at least one key.
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes are never held back; this writes what the object holds (creating a missing
    // file), for callers that want the file to exist.
    void UpdateFile();

    // Where a file read with bytes replaced is reported (the program's error log); by
    // default a Qt warning. Set once at start-up.
    static void setAvisoCodificacion(std::function<void(const QString&)> aviso);

private:
    static void avisaCodificacion(const QString& texto);
    enum class Codificacion { Utf8, Utf8ConBom, Windows1252 };

    struct Clave {
        int linea = -1;
        QString nombre;
        QString valor;
    };

    struct Seccion {
        int cabecera = -1;      // line of "[...]"
        int fin = -1;           // one past its last line (the next header or the end)
        int ultimoContenido = -1;  // last line that is neither blank nor a comment
        QString nombre;
    };

    // Takes in what is on disk now; false when the file exists but cannot be read.
    bool actualiza() const;
    void preparaEscritura();
    void carga(const QByteArray& bytes) const;
    QByteArray bytes() const;
    void guarda();

    std::vector<Seccion> secciones() const;
    std::optional<Seccion> buscaSeccion(const QString& section) const;
    std::vector<Clave> claves(const Seccion& s) const;
    const Clave* buscaClave(const std::vector<Clave>& cs, const QString& key) const;

    QString ruta_;
    mutable QStringList lineas_;
    mutable Codificacion codificacion_ = Codificacion::Utf8;
    mutable QString salto_ = QStringLiteral("\n");
    mutable bool saltoFinal_ = true;
    mutable QByteArray crudo_;  // the bytes lineas_ came from
    mutable bool cargado_ = false;
};
