#pragma once
// A free TCP port on 127.0.0.1 that takes connections (the kernel completes them) and
// never says a word unless its owner answers on descriptor(). Closing it resets the
// connections still waiting, which frees whoever is stuck on them.

#include <QString>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

class PuertoMudo {
public:
    PuertoMudo()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in dir{};
        dir.sin_family = AF_INET;
        dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || ::listen(fd_, 16) != 0)
            return;  // puerto() stays 0 and the test says so
        socklen_t largo = sizeof dir;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&dir), &largo);
        puerto_ = ntohs(dir.sin_port);
    }
    ~PuertoMudo() { cierra(); }
    PuertoMudo(const PuertoMudo&) = delete;
    PuertoMudo& operator=(const PuertoMudo&) = delete;

    // Also wakes a thread blocked in accept() on it.
    void cierra()
    {
        if (fd_ < 0) return;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        fd_ = -1;
    }
    int descriptor() const { return fd_; }
    int puerto() const { return puerto_; }
    QString url(const QString& ruta = QStringLiteral("/s")) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(puerto_) + ruta;
    }

private:
    int fd_ = -1;
    int puerto_ = 0;
};
