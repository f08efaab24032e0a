/*
 * Plays the server's side of one connection for the network tests. The constructor listens on a
 * free port and starts a thread, which accepts a client, wraps its socket in an OpenSSL stream and
 * hands that to the test's callback. Reads and writes use the stream in the same way with and
 * without TLS. A read or write that finds the client gone throws, which ends the callback, and the
 * destructor waits for the thread.
 */
#include "platform/network/loopback_server.h"

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace qb::platform {
namespace {

struct ClientGone {};

void Serve(int listener, const std::function<void(ServedClient&)>& serve, SSL_CTX* tls) {
    const int socket = accept(listener, nullptr, nullptr);
    // The destructor's shutdown of the listener ends the wait for a client that never came.
    if (socket < 0) return;
    BIO* stream = BIO_new_socket(socket, BIO_CLOSE);
    // The TLS layer sits on top of the socket's, so freeing the chain from its top also closes the
    // socket.
    if (tls) stream = BIO_push(BIO_new_ssl(tls, /*client=*/0), stream);
    try {
        ServedClient client(stream);
        serve(client);
    } catch (const ClientGone&) {
    }
    BIO_free_all(stream);
}

}  // namespace

TestCertificate::TestCertificate(const std::string& hostName)
    : serverContext(SSL_CTX_new(TLS_server_method()), SSL_CTX_free) {
    constexpr long kHour = 3600;
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> owner(X509_new(), X509_free);
    X509* certificate = owner.get();

    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("Test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    const std::shared_ptr<X509_EXTENSION> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("DNS:" + hostName).c_str()),
        X509_EXTENSION_free);
    X509_add_ext(certificate, hosts.get(), -1);
    // The signature covers the fields set above, so it comes after all of them.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::shared_ptr<BIO> output(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(output.get(), certificate);
    SSL_CTX_use_certificate(serverContext.get(), certificate);
    SSL_CTX_use_PrivateKey(serverContext.get(), key.get());
}

std::string ServedClient::Read(size_t count) {
    std::string bytes(count, '\0');
    for (size_t done = 0, read = 0; done < count; done += read) {
        if (!BIO_read_ex(stream, bytes.data() + done, count - done, &read)) throw ClientGone();
    }
    return bytes;
}

// Goes byte by byte so as to take nothing of the body, which a following `Read` then gets from its
// start.
std::string ServedClient::ReadHeader() {
    std::string header;
    while (!header.ends_with("\r\n\r\n")) header += Read(1);
    return header;
}

void ServedClient::Write(std::string_view bytes) {
    for (size_t written = 0; !bytes.empty(); bytes.remove_prefix(written)) {
        if (!BIO_write_ex(stream, bytes.data(), bytes.size(), &written)) throw ClientGone();
    }
}

// Unlike `Read`, this returns when the client goes, so the callback can still act on it.
void ServedClient::WaitUntilGone() {
    char byte = 0;
    while (BIO_read(stream, &byte, 1) > 0) continue;
}

LoopbackServer::LoopbackServer(std::function<void(ServedClient&)> serve, const TestCertificate* tls)
    : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // Otherwise a write to a client that has gone would kill the process instead of failing.
    std::signal(SIGPIPE, SIG_IGN);
    // The port stays 0, so the system picks a free one, and `getsockname` tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, 1) || getsockname(listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread(Serve, listener, std::move(serve), tls ? tls->serverContext.get() : nullptr);
}

LoopbackServer::~LoopbackServer() {
    // The shutdown wakes a thread still waiting in accept, and the descriptor is closed only after
    // the join because the thread uses it until then. A connection already accepted is not cut, so
    // the join lasts until the callback returns.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const {
    return fmt::format("{}://localhost:{}{}", scheme, port, path);
}

}  // namespace qb::platform
