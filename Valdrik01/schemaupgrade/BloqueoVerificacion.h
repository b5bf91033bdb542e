#pragma once
// Keeps two workstations from verifying the schema of one company database at the same
// time. The lock is the row of GRVER_GRVER held by an open transaction for the whole
// run: a workstation that closes or dies releases it with its attachment, so it never
// outlives the verification that took it.

#include <QString>
#include <memory>

class FbDatabase;
class FbTransaction;

class BloqueoVerificacion {
public:
    enum class Resultado { Tomado, Ocupado };

    explicit BloqueoVerificacion(FbDatabase& baseDatos);
    // Releases the lock when it is held.
    ~BloqueoVerificacion();
    BloqueoVerificacion(const BloqueoVerificacion&) = delete;
    BloqueoVerificacion& operator=(const BloqueoVerificacion&) = delete;

    // Takes the lock, waiting up to `esperaSegundos` (at least one) while another
    // attachment holds it. `esperó()` tells afterwards whether it had to wait.
    Resultado toma(int esperaSegundos, const QString& usuario, const QString& release);
    // Records this attachment as the last one that verified and frees the lock.
    void libera();
    bool tomado() const;
    bool espero() const { return espero_; }

private:
    FbDatabase* db_;
    std::unique_ptr<FbTransaction> tr_;
    bool espero_ = false;
};
