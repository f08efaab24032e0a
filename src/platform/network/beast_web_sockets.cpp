/*
 * Runs web socket connections on Boost.Beast, with completion handlers that run only inside
 * `Poll`, on the caller's thread. A connection looks up its host, connects, does a TLS handshake
 * if the URL is secure, upgrades to a web socket and then reads in a loop; each handler starts the
 * next step. Results are queued as events, which `Poll` raises after the network steps. The
 * client's handle, the list in `Network` and each pending operation share ownership of the
 * connection.
 */
#include "platform/network/beast_web_sockets.h"

#include "engine/services/web_socket_events.h"
#include "platform/network/web_socket_url.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <deque>

namespace qb::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using Kind = WebSocketEvents::Event::Kind;

// One span for the TCP connect and the handshakes together: it starts in `OnResolved`, after the
// name lookup, and is lifted in `OnOpen`.
constexpr std::chrono::seconds kConnectTimeout{15};
// Bounds the time that a flooding peer can take from one frame.
constexpr int kMaxStepsPerPoll = 1024;

// A connection's events. On its own it is one that failed before it had a socket.
class Connection {
public:
    explicit Connection(WebSocketHandlers handlers) : events(std::move(handlers)) {}
    virtual ~Connection() = default;

    virtual void Send(std::string) {}

    void End(int status, std::string reason = {}) {
        // The first end wins. The flag is set before the socket closes, so operations that the
        // closing cancels find it set and report neither an error nor a second close.
        if (std::exchange(hasEnded, true)) return;
        events.Push({Kind::Close, std::move(reason), status});
        CloseSocket();
    }

    void Fail(std::string message) {
        if (!hasEnded) events.Push({Kind::Error, std::move(message)});
        End(kAbnormalClosure);
    }

    WebSocketEvents events;

protected:
    virtual void CloseSocket() {}

    bool hasEnded = false;
};

template <class Transport>
class StreamConnection final : public Connection,
                               public std::enable_shared_from_this<StreamConnection<Transport>> {
public:
    // The pack is empty for a plain connection and holds the TLS context for a secure one, which
    // the stream's constructor then needs.
    template <class... Tls>
    StreamConnection(WebSocketUrl url, WebSocketHandlers handlers, asio::io_context& io, Tls&... tls)
        : Connection(std::move(handlers)), url(std::move(url)), resolver(io), stream(io, tls...) {}

    void Start() {
        // Such names always mean loopback (RFC 6761). libcurl knows that, but the system's resolver may not.
        const std::string host = url.host.ends_with(".localhost") ? "localhost" : url.host;
        // Only the lookup uses the replaced name; the TLS steps still check against `url.host`.
        resolver.async_resolve(host, url.port, Then(&StreamConnection::OnResolved));
    }

    void Send(std::string bytes) override {
        if (hasEnded || events.State() != WebSocketState::Open) return;
        outbox.push_back(std::move(bytes));
        // A stream allows one write at a time. A size of 1 means that none is running; after three
        // sends in a row, the first starts a write and `OnWritten` sends the other two in turn.
        if (outbox.size() == 1) WriteNext();
    }

private:
    // A completion handler that keeps the connection alive, and goes on to `next` if all went well.
    template <class... Results>
    auto Then(void (StreamConnection::*next)(Results...)) {
        return [self = this->shared_from_this(), next](beast::error_code error, Results... results) {
            if (error) return self->OnError(error);
            // An operation may have succeeded just before the connection ended. Its result is
            // dropped here, so that no further step starts on a closed socket.
            if (!self->hasEnded) ((*self).*next)(results...);
        };
    }

    beast::tcp_stream& Socket() { return beast::get_lowest_layer(stream); }

    void OnResolved(const Tcp::resolver::results_type& addresses) {
        Socket().expires_after(kConnectTimeout);
        Socket().async_connect(addresses, Then(&StreamConnection::OnConnected));
    }

    void OnConnected(const Tcp::endpoint&) {
        beast::error_code ignored;
        // Sends small messages at once instead of gathering them. The connection works without
        // this option, so a failure is ignored.
        Socket().socket().set_option(Tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Transport, TlsStream>) {
            TlsStream& tls = stream.next_layer();
            beast::error_code notAnAddress;
            asio::ip::make_address(url.host, notAnAddress);
            if (notAnAddress) SSL_set_tlsext_host_name(tls.native_handle(), url.host.data());
            // Verifying the peer alone proves only that a known authority signed the certificate;
            // this also requires it to be issued for this host. It must be set before the
            // handshake.
            tls.set_verify_callback(asio::ssl::host_name_verification(url.host));
            tls.async_handshake(asio::ssl::stream_base::client, Then(&StreamConnection::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() { stream.async_handshake(url.authority, url.target, Then(&StreamConnection::OnOpen)); }

    void OnOpen() {
        // Without this, the connect timeout would still run and cut an open connection after 15
        // seconds.
        Socket().expires_never();
        stream.binary(true);
        // A longer message fails the read, which ends the connection through `OnError`.
        stream.read_message_max(BeastWebSockets::kMaxMessageBytes);
        events.Push({Kind::Open});
        ReadNext();
    }

    void ReadNext() { stream.async_read(inbox, Then(&StreamConnection::OnRead)); }

    void OnRead(size_t) {
        events.Push(
            {stream.got_binary() ? Kind::Binary : Kind::Text, beast::buffers_to_string(inbox.data())});
        // `async_read` appends to the buffer, so the next message would otherwise begin with the
        // bytes of this one.
        inbox.clear();
        ReadNext();
    }

    // The buffer only refers to the string, which must stay in place until `OnWritten` removes it.
    // Adding to the back of a deque does not move it.
    void WriteNext() { stream.async_write(asio::buffer(outbox.front()), Then(&StreamConnection::OnWritten)); }

    void OnWritten(size_t) {
        outbox.pop_front();
        if (!outbox.empty()) WriteNext();
    }

    void OnError(beast::error_code error) {
        // After the peer's close message, how the socket went down no longer matters.
        const beast::websocket::close_reason& close = stream.reason();
        // A peer that closes with 1001 gives a single close event with that status, while a socket
        // that breaks without a close message gives an error and then an abnormal closure.
        if (close || error == beast::websocket::error::closed) return End(close.code, close.reason.c_str());
        Fail(error.message());
    }

    void CloseSocket() override {
        // Pending operations now complete with an error and let go of the connection at a later
        // poll. The peer gets no web socket close message.
        resolver.cancel();
        Socket().close();
    }

    WebSocketUrl url;
    Tcp::resolver resolver;
    beast::websocket::stream<Transport, /*deflateSupported=*/false> stream;
    beast::flat_buffer inbox;
    std::deque<std::string> outbox;
};

class Handle final : public WebSocket {
public:
    explicit Handle(std::shared_ptr<Connection> connection) : connection(std::move(connection)) {}

    ~Handle() override {
        // The connection can outlive its handle, so its events are silenced before the abort
        // pushes a close.
        connection->events.Silence();
        Abort();
    }

    WebSocketState State() const override { return connection->events.State(); }
    void Send(std::string bytes) override { connection->Send(std::move(bytes)); }
    void Abort() override { connection->End(kAbnormalClosure); }

private:
    std::shared_ptr<Connection> connection;
};

asio::ssl::context MakeTlsContext(const std::filesystem::path& extraCaFile) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    tls.set_verify_mode(asio::ssl::verify_peer);
    // The system's folder of certificates is read on demand; parsing its bundle would take frames.
    SSL_CTX_set_default_verify_dir(tls.native_handle());
    // Adds to the system's certificates and does not replace them. A file that cannot be loaded
    // throws, which `Open` turns into a failed connection.
    if (!extraCaFile.empty()) tls.load_verify_file(extraCaFile.string());
    return tls;
}

}  // namespace

struct BeastWebSockets::Network {
    template <class Transport, class... Tls>
    std::shared_ptr<Connection> Start(const WebSocketUrl& url, const WebSocketHandlers& handlers,
                                      Tls&... context) {
        const auto connection = std::make_shared<StreamConnection<Transport>>(url, handlers, io, context...);
        connection->Start();
        return connection;
    }

    std::shared_ptr<Connection> Open(std::string_view text, const WebSocketHandlers& handlers) {
        try {
            const std::optional<WebSocketUrl> url = WebSocketUrl::Parse(text);
            if (!url) throw std::invalid_argument("Not a valid ws:// or wss:// URL");
            if (!url->isSecure) return Start<beast::tcp_stream>(*url, handlers);
            // Made for the first secure URL and shared by later ones. If making it throws, it
            // stays empty and the next secure URL tries again.
            if (!tls) tls = MakeTlsContext(extraCaFile);
            return Start<TlsStream>(*url, handlers, *tls);
        } catch (const std::exception& error) {
            // The caller gets a connection in any case. This one has already ended, and its error
            // and close wait for the next poll like those of any other.
            auto failed = std::make_shared<Connection>(handlers);
            failed->Fail(error.what());
            return failed;
        }
    }

    std::filesystem::path extraCaFile;
    std::optional<asio::ssl::context> tls;
    asio::io_context io;
    std::vector<std::shared_ptr<Connection>> connections;
};

BeastWebSockets::BeastWebSockets(std::filesystem::path extraCaFile) : network(std::make_unique<Network>()) {
    network->extraCaFile = std::move(extraCaFile);
}

BeastWebSockets::~BeastWebSockets() = default;

std::unique_ptr<WebSocket> BeastWebSockets::Connect(std::string url, WebSocketHandlers handlers) {
    network->connections.push_back(network->Open(url, handlers));
    return std::make_unique<Handle>(network->connections.back());
}

void BeastWebSockets::Poll() {
    // A context that has run out of work counts as stopped, and `poll_one` would then run nothing.
    network->io.restart();
    for (int step = 0; step < kMaxStepsPerPoll; ++step) {
        if (network->io.poll_one() == 0) break;
    }

    // By index: a handler may connect again.
    auto& connections = network->connections;
    // The count is taken beforehand, so a connection made by a handler gets its first events at
    // the next poll.
    for (size_t i = 0, count = connections.size(); i < count; ++i) connections[i]->events.Raise();
    // Gives up only the list's share: a handle that still exists keeps its connection and can go
    // on asking for the state.
    std::erase_if(connections,
                  [](const auto& each) { return each->events.State() == WebSocketState::Closed; });
}

}  // namespace qb::platform
