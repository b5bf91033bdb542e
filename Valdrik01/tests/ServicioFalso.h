#pragma once
// A fake HTTP service on 127.0.0.1 (a free port) for the tests of outside services:
// answers every request with the given status and keeps the last request as received.

#include <QString>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

class ServicioFalso {
public:
    explicit ServicioFalso(int estado, std::string cuerpo = "{}") : cuerpo_(std::move(cuerpo))
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 4);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        puerto_ = ntohs(a.sin_port);
        hilo_ = std::thread([this, estado] { atiende(estado); });
    }
    ~ServicioFalso()
    {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (hilo_.joinable()) hilo_.join();
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/s").arg(puerto_); }
    std::string peticion() const
    {
        std::lock_guard<std::mutex> l(m_);
        return peticion_;
    }
    int atendidas() const { return atendidas_; }

private:
    void atiende(int estado)
    {
        for (;;) {
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::string r;
            char buf[4096];
            size_t largo = std::string::npos;
            for (;;) {
                const ssize_t k = ::recv(c, buf, sizeof buf, 0);
                if (k <= 0) break;
                r.append(buf, static_cast<size_t>(k));
                const size_t fin = r.find("\r\n\r\n");
                if (fin == std::string::npos) continue;
                if (largo == std::string::npos) {
                    const size_t p = r.find("Content-Length:");
                    largo = fin + 4 + (p == std::string::npos ? 0 : std::stoul(r.substr(p + 15)));
                }
                if (r.size() >= largo) break;
            }
            {
                std::lock_guard<std::mutex> l(m_);
                peticion_ = r;
            }
            const std::string resp = "HTTP/1.1 " + std::to_string(estado) + " X\r\nContent-Length: "
                                     + std::to_string(cuerpo_.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo_;
            // counted before the answer leaves, so a caller that has its answer sees the count
            ++atendidas_;
            ::send(c, resp.data(), resp.size(), 0);
            ::close(c);
        }
    }
    std::string cuerpo_;
    int fd_ = -1;
    int puerto_ = 0;
    std::thread hilo_;
    std::string peticion_;
    mutable std::mutex m_;
    std::atomic<int> atendidas_{0};
};

