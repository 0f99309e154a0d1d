// TlsTestServer.cpp: certificates made in memory with OpenSSL, one connection at a time.
#include "support/TlsTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>

namespace testsupport {

namespace {

// The caller owns the returned key; Tls frees both keys made here.
EVP_PKEY* MakeKey() { return EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"); }

// The context names issuer and subject, so OpenSSL can build extensions that depend on either
// certificate. X509_add_ext stores a copy, which is why ext is freed here, and -1 appends it after
// those already there.
void AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value)) {
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
}

// A certificate for `key`, named `cn`, signed by `issuerKey` (itself when issuer is null).
X509* MakeCert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuerKey, bool ca, const char* altName) {
    // Certificates from one issuer need different serial numbers. The counter is shared by the
    // whole process and atomic, so servers built on different threads get different ones too.
    static std::atomic<long> serial{1};
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 version 3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
    // Valid from one hour ago until 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    // This copies the name as it stands, so the CN has to be added before it for a self-signed
    // certificate to name itself as issuer.
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    AddExtension(cert, issuer ? issuer : cert, NID_basic_constraints, ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
    if (ca) AddExtension(cert, cert, NID_key_usage, "critical,keyCertSign,cRLSign");
    if (altName) AddExtension(cert, issuer ? issuer : cert, NID_subject_alt_name, altName);
    // Signing comes last because the signature covers every field and extension set above.
    X509_sign(cert, issuer ? issuerKey : key, EVP_sha256());
    return cert;
}

}  // namespace

// Owns the OpenSSL objects for the server's lifetime. The free functions accept null, so a partly
// filled Tls can be destroyed. The context holds its own references to the certificate and key.
struct TlsTestServer::Tls {
    EVP_PKEY* caKey = nullptr;
    X509* caCert = nullptr;
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SSL_CTX* ctx = nullptr;
    ~Tls() {
        SSL_CTX_free(ctx);
        X509_free(cert);
        EVP_PKEY_free(key);
        X509_free(caCert);
        EVP_PKEY_free(caKey);
    }
};

// The thread starts last, when the context, CA file and port are ready for it. If a socket call
// fails, port stays 0, Ok() is false and no thread runs.
TlsTestServer::TlsTestServer(Handler h, Certificate certificate) : handler(std::move(h)), tls(std::make_unique<Tls>()) {
    // The setting is process-wide and outlasts the server; by default the signal would end the
    // test process.
    std::signal(SIGPIPE, SIG_IGN);   // a client that gave up closes its end before we write
    tls->caKey = MakeKey();
    tls->caCert = MakeCert(tls->caKey, "zhulu test CA", nullptr, nullptr, true, nullptr);
    tls->key = MakeKey();
    switch (certificate) {
        case Certificate::Trusted:
            tls->cert = MakeCert(tls->key, "127.0.0.1", tls->caCert, tls->caKey, false, "IP:127.0.0.1");
            break;
        // The chain to the CA is good here, so only the host name gives a client a reason to
        // refuse.
        case Certificate::OtherHost:
            tls->cert = MakeCert(tls->key, "elsewhere.invalid", tls->caCert, tls->caKey, false, "DNS:elsewhere.invalid");
            break;
        // With no issuer, MakeCert signs with the certificate's own key. The address matches, so
        // what fails is trust in the CA file, which is still written.
        case Certificate::SelfSigned:
            tls->cert = MakeCert(tls->key, "127.0.0.1", nullptr, nullptr, false, "IP:127.0.0.1");
            break;
    }
    tls->ctx = SSL_CTX_new(TLS_server_method());
    SSL_CTX_use_certificate(tls->ctx, tls->cert);
    SSL_CTX_use_PrivateKey(tls->ctx, tls->key);

    std::mt19937_64 rng(std::random_device{}());
    // The random number keeps servers that run at the same time from sharing a file.
    caFile = (std::filesystem::temp_directory_path() / ("zhulu-ca-" + std::to_string(rng()) + ".pem")).string();
    if (std::FILE* f = std::fopen(caFile.c_str(), "w")) {
        PEM_write_X509(f, tls->caCert);
        std::fclose(f);
    }

    listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;   // the system picks a free port
    socklen_t len = sizeof addr;
    // getsockname replaces the zero port in addr with the one the system picked. Up to about 8
    // clients can queue while another is being answered.
    if (listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(listener, 8) == 0 &&
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len) == 0) {
        port = ntohs(addr.sin_port);
        thread = std::thread([this] { Serve(); });
    }
}

TlsTestServer::~TlsTestServer() {
    stopping.store(true);
    // Join before closing the listener and before the members go away, as Serve uses both. The
    // error_code form of remove below keeps a failed removal from throwing out of the destructor.
    if (thread.joinable()) thread.join();
    if (listener >= 0) close(listener);
    std::error_code ec;
    std::filesystem::remove(caFile, ec);
}

void TlsTestServer::Serve() {
    while (!stopping.load()) {
        pollfd p{listener, POLLIN, 0};
        // The 20 ms timeout lets an idle loop notice stopping; a bare accept could block for good.
        if (poll(&p, 1, 20) <= 0) continue;
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        close(client);
    }
}

void TlsTestServer::Answer(int client) {
    SSL* ssl = SSL_new(tls->ctx);
    SSL_set_fd(ssl, client);
    // A failed handshake neither counts as a request nor reaches the handler. OpenSSL's error
    // queue belongs to the thread, so it is emptied before the next connection uses it.
    if (SSL_accept(ssl) <= 0) {   // the client refused our certificate, as it should at times
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    std::string head;
    char buf[1024];
    // Reads until the blank line that ends the headers. The size is checked before each read, so
    // head can pass 16384 by up to 1023 bytes. A request body is not waited for.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 16384) {
        const int n = SSL_read(ssl, buf, sizeof buf);
        if (n <= 0) break;
        head.append(buf, size_t(n));
    }
    if (head.find("\r\n\r\n") == std::string::npos) {   // the client left mid-handshake or mid-request
        SSL_free(ssl);
        ERR_clear_error();
        return;
    }
    ++requests;
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so the path is the 6 characters from
    // 4: "/a?b=1", query included.
    std::string path;
    if (const size_t sp = head.find(' '); sp != std::string::npos)
        path = head.substr(sp + 1, head.find(' ', sp + 1) - sp - 1);
    const Reply reply = handler(path);
    // A delay in small steps, so that a closing server is not held up by it.
    for (int waited = 0; waited < reply.delayMs && !stopping.load(); waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // A declared length of 0 or more is sent even if it is wrong: 10 with a 5-byte body leaves the
    // client waiting for 5 bytes that never come.
    const long length = reply.declaredLength >= 0 ? reply.declaredLength : long(reply.body.size());
    const std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\nContent-Type: application/json\r\n" +
                            "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" + reply.body;
    SSL_write(ssl, out.data(), int(out.size()));
    // Sends the close notice without waiting for the client's. SSL_free leaves the socket open, as
    // SSL_set_fd does not hand over ownership; Serve closes it.
    SSL_shutdown(ssl);
    SSL_free(ssl);
}

}  // namespace testsupport
