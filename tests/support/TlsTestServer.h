#pragma once
// TlsTestServer.h: an HTTPS server on 127.0.0.1 and a free port, for tests of the HTTP client. It
// makes its own certificates: a test CA (written to a PEM file for the client to trust) and a
// server certificate signed by it, or a self-signed one nobody trusts. Each request is answered by
// the test's handler on the server's thread. Link OpenSSL.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace testsupport {

class TlsTestServer {
public:
    enum class Certificate {
        Trusted,         // signed by the CA, for 127.0.0.1
        OtherHost,       // signed by the CA, for another host name only
        SelfSigned,      // for 127.0.0.1, signed by nobody the client trusts
    };
    struct Reply {
        int status = 200;
        std::string body;
        int delayMs = 0;             // before the reply is sent
        long declaredLength = -1;    // Content-Length sent; -1 the body's true length
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit TlsTestServer(Handler handler, Certificate certificate = Certificate::Trusted);
    ~TlsTestServer();
    TlsTestServer(const TlsTestServer&) = delete;
    TlsTestServer& operator=(const TlsTestServer&) = delete;

    bool Ok() const { return port > 0; }
    int Port() const { return port; }
    const std::string& CaFile() const { return caFile; }   // the test CA, PEM
    int Requests() const { return requests.load(); }

private:
    struct Tls;
    void Serve();
    void Answer(int client);

    Handler handler;
    std::unique_ptr<Tls> tls;
    int listener = -1;
    int port = 0;
    std::string caFile;
    std::atomic<bool> stopping{false};
    std::atomic<int> requests{0};
    std::thread thread;
};

}  // namespace testsupport
