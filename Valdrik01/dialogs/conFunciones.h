#pragma once
// Turns an account written as text in the accounting configuration into its level
// numbers and the share of an amount that belongs to it, and finds the account a
// beneficiary is configured with. The expense and bank-transfer captures call it once
// per configured account while they build a journal entry.
//
// Syntax: "[&|*]n1-n2-...-n10[/share]". Levels past the tenth are dropped; a level that
// is not a number reads 0. A share "%p" is p per cent of the amount; any other share
// gives no amount (0), so an unreadable share never posts the whole amount twice.

#include <QString>
#include <array>

class FbDatabase;

class conFunciones {
public:
    // On the company database of the central data module.
    conFunciones();
    explicit conFunciones(FbDatabase& baseDatos);

    // Fills the levels, the marks and the amount from the code; returns 1.
    int procesaCodContable(const QString& codigo, double importe);
    // The configured account text of the beneficiary: the charge account when credito is
    // 0, else the credit one; empty when none is configured. Raises FbError when the
    // configuration cannot be read.
    QString procesaCodBenef(long beneficiario, long credito);

    int nivel(int n) const { return (n >= 1 && n <= 10) ? niveles_[n - 1] : 0; }
    const std::array<int, 10>& niveles() const { return niveles_; }
    double importe() const { return importe_; }
    bool ampersand() const { return ampersand_; }
    bool asterisco() const { return asterisco_; }

private:
    FbDatabase* db_;
    std::array<int, 10> niveles_{};
    double importe_ = 0;
    bool ampersand_ = false;
    bool asterisco_ = false;
};
