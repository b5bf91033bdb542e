#pragma once
// What the tests of the main program share: a program INI of their own, the central data
// module, companies on copies of the template database, users with their passwords and
// rights in a company's settings store, and a fake usage-statistics endpoint.

#include "runtime/TDMValdrik.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>
#include <memory>

class TDMValdrik;

namespace prueba {

class EntornoPrograma : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a company to the INI file as the configuration dialog saves it, on a fresh
    // copy of the template database opened by the embedded engine (empty server).
    // The administrator key is stored salted unless md5Heredado, as earlier releases did.
    QString agregaEmpresa(const QString& nombre, const QStringList& modulos,
                          const QString& claveAdmin = QStringLiteral("SECRETO"),
                          bool md5Heredado = false);
    // A user of the company with the given stored password entry and settings (rights and
    // options, section = the user).
    void agregaUsuario(const QString& empresa, const QString& usuario, const QString& entrada,
                       const std::map<QString, QString>& valores = {});
    // The stored value of the company's settings store.
    QString leeStore(const QString& empresa, const QString& seccion, const QString& clave);
    QString baseDe(const QString& empresa) const;
    // Sets the session globals as a login of that company would.
    void sesion(const QString& empresa, const QString& usuario, int administrador);

    QString dir_;
    QString ini_;
    std::unique_ptr<TDMValdrik> dm_;
    std::map<QString, QString> bases_;
};

// A fake endpoint on 127.0.0.1 answering every POST with the status; stopped by its pid.
class ServidorFalso {
public:
    ServidorFalso(int estado, const QString& registro);
    ~ServidorFalso();
    QString url() const { return url_; }
    // The bodies received, in order.
    QStringList cuerpos() const;
    QStringList rutas() const;

private:
    QProcess proceso_;
    QString registro_;
    QString url_;
};

}  // namespace prueba
