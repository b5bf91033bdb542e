#pragma once
// A fake HTTP service on 127.0.0.1 (a free port) for the tests of outside services:
// answers every request with the given status and keeps the last request as received.

#include "PuertoMudo.h"

#include <QString>
#include <atomic>
#include <mutex>
#include <string>
#include <sys/socket.h>
#include <thread>

class ServicioFalso {
public:
    explicit ServicioFalso(int estado, std::string cuerpo = "{}") : cuerpo_(std::move(cuerpo))
    {
        hilo_ = std::thread([this, estado] { atiende(estado); });
    }
    ~ServicioFalso()
    {
        puerto_.cierra();
        if (hilo_.joinable()) hilo_.join();
    }
    QString url() const { return puerto_.url(); }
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
            const int c = ::accept(puerto_.descriptor(), nullptr, nullptr);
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
    PuertoMudo puerto_;
    std::thread hilo_;
    std::string peticion_;
    mutable std::mutex m_;
    std::atomic<int> atendidas_{0};
};

